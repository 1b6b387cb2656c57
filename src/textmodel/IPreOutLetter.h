#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/image/Color.h"
#include "hostapi/recognition/RecognizedWord.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "textmodel/FlagsOwner.h"
#include "textmodel/SpecialChars.h"
#include "textmodel/letters/LetterBinding.h"

#include <cstdint>
#include <string_view>

namespace Lumora {

class CCoordsConverter;
class IPreOutLine;

/// The host index of a letter that has no character in the host text.
constexpr int NoHostIndex = -1;
/// The place in its host word of a letter that has none.
constexpr int NoCharacterIndex = -1;
constexpr int NoBaseline = -1;
constexpr int NoXHeight = -1;
/// The font style index, or the PDF style index, of a letter that has none.
constexpr int NoStyleIndex = -1;

enum class LetterFlag : std::uint32_t {
    Italic = 0x1,
    Underline = 0x2,
    StrikeOut = 0x4,
    Subscript = 0x8,
    Superscript = 0x10,
    SmallCapital = 0x20,
    /// Never both; with neither, the weight is not known yet.
    Bold = 0x40,
    NotBold = 0x80,
    /// The character is the recogniser's guess, or a correction has replaced it.
    Corrected = 0x100,
    /// Has the same rectangle as a neighbour, or was made of two letters.
    SharedRect = 0x200,
    /// A hyphen at the end of a line whose word goes on in the next line.
    ContinuesOnNextLine = 0x400,
    /// A guessed colour does not replace this letter's colour.
    SureColor = 0x800,
    /// Nothing on the image stands for the letter.
    Inserted = 0x1000,
    /// In vertical writing: turned by a quarter against its line.
    Rotated = 0x2000,
    /// Its place on the image is only an estimate.
    EstimatedRect = 0x4000,
    /// Stands in a right-to-left run, once its line is in reading order.
    RightToLeft = 0x8000,
    /// Belongs to an inset.
    Inset = 0x40000,
    /// Stands outside the body of its line, as a drop capital does.
    EdgeLetter = 0x80000,
    /// In vertical writing: one of a few characters set side by side in one cell.
    Combined = 0x100000
};
TSL_DECLARE_FLAGS(LetterFlag);
using LetterFlags = Tsl::CFlags<LetterFlag>;

/// Letters that stand off the baseline, and so stay out of most measurements.
inline constexpr LetterFlags SubOrSuperscript = LetterFlag::Subscript | LetterFlag::Superscript;

enum class ColorCertainty { Guessed, Sure };

/// One character of a recognised text, owned by its line. Lengths are in pixels. A letter is tied to the recogniser's
/// character that it was made from (the host word) and to its place in the block's host text (the host index).
class IPreOutLetter : public virtual Tsl::IObject, public CFlagsOwner<LetterFlag> {
public:
    /// A copy for another line, which has yet to add it.
    virtual Tsl::CPtr<IPreOutLetter> Clone(IPreOutLine& newLine) const = 0;

    virtual char16_t GetChar() const = 0;
    /// The form that is printed: the contextual form of an Arabic letter, the leader of a tab, mostly the character.
    virtual char16_t GetShapedChar() const = 0;
    /// Changes the model alone and returns the previous character. A new character drops the binding.
    virtual char16_t SetChar(char16_t character, char16_t shapedChar) = 0;
    virtual void SetCharAndWriteToHost(char16_t character, char16_t shapedChar) = 0;
    /// Marks the letter as corrected and shapes the new character between its neighbours. Changes the model alone.
    virtual void ReplaceChar(char16_t character) = 0;
    bool IsCorrected() const { return Has(LetterFlag::Corrected); }
    virtual bool IsFirstOfWord() const = 0;
    virtual void SetFirstOfWord(bool isFirst) = 0;

    virtual const Tsl::CRect& ImageRect() const = 0;
    /// The same box in the upright frame of the text.
    virtual const Tsl::CRect& TextRect() const = 0;
    /// Each of these sets both rectangles; an empty one makes both all zero.
    virtual void SetImageRect(const Tsl::CRect& rect, const CCoordsConverter& imageToText) = 0;
    virtual void SetTextRect(const Tsl::CRect& rect, const CCoordsConverter& textToImage) = 0;
    /// In the upright frame, or NoBaseline.
    virtual int GetBaseline() const = 0;
    virtual void SetBaseline(int baseline) = 0;
    virtual CLetterBinding GetBinding() const = 0;
    virtual void SetBinding(CLetterBinding binding) = 0;

    /// The whole letter lies below its baseline.
    virtual bool IsBelowBaseline() const = 0;
    /// The whole letter lies above the x-height of its line; false when the line has none.
    virtual bool IsAboveXHeight() const = 0;
    /// An x that is more likely the cross in a check box than a letter.
    virtual bool IsCheckMarkLike() const = 0;
    /// A large capital that opens a paragraph.
    virtual bool IsDropCapCandidate() const = 0;

    virtual Glotta::LanguageId GetLanguage() const = 0;
    virtual void SetLanguage(Glotta::LanguageId language) = 0;
    virtual const Tsl::CUnicodeString& GetLanguageName() const = 0;
    virtual void SetLanguageName(std::u16string_view name) = 0;

    virtual Image::CColor GetColor() const = 0;
    bool HasSureColor() const { return Has(LetterFlag::SureColor); }
    /// A guess leaves a sure colour as it is.
    virtual void SetColor(Image::CColor color, ColorCertainty certainty) = 0;
    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;

    /// Sets the two weight flags as opposites, so that every judged letter carries one of them.
    virtual void SetBold(bool isBold) = 0;
    /// In twentieths of a point; 0 until it is found.
    virtual int GetFontSize() const = 0;
    virtual void SetFontSize(int size) = 0;
    virtual int GetFontStyleIndex() const = 0;
    virtual void SetFontStyleIndex(int index) = 0;
    /// Among the PDF font styles of the page.
    virtual int GetPdfStyleIndex() const = 0;
    virtual void SetPdfStyleIndex(int index) = 0;

    /// The index of the letter's character in the host text, or NoHostIndex. The edits of the model keep it exact.
    /// In a line that was put into reading order, the indexes need not ascend.
    virtual int GetHostIndex() const = 0;
    /// Lets a function change the TextLayout::CRecognizedCharParams of the letter's character in the host text.
    /// It is not called for a letter without one.
    template<class Function>
    void ModifyHostCharParams(Function modify)
    {
        if (GetHostIndex() != NoHostIndex) {
            TextLayout::CRecognizedCharParams params = ReadHostCharParams();
            modify(params);
            WriteHostCharParams(params);
        }
    }

    /// Null for a letter that was inserted.
    virtual const DocumentProcessing::CRecognizedWord* GetHostWord() const = 0;
    bool HasHostWord() const { return GetHostWord() != nullptr; }
    /// The letter's place in the chosen reading of its host word, or NoCharacterIndex.
    virtual int GetCharacterIndex() const = 0;
    /// What the recogniser read and measured. An internal error without a host word.
    virtual const DocumentProcessing::CRecognizedChar& GetHostChar() const = 0;
    /// The binarisation threshold at which the letter was recognised, or DocumentProcessing::NoThreshold.
    virtual int GetThreshold() const = 0;
    /// Null unless the letter comes from the text layer of a PDF file.
    virtual const DocumentProcessing::CPdfTextRun* GetPdfRun() const = 0;

private:
    virtual TextLayout::CRecognizedCharParams ReadHostCharParams() const = 0;
    virtual void WriteHostCharParams(const TextLayout::CRecognizedCharParams& params) = 0;
};

} // namespace Lumora
