/*
 * Implements the letter interface as a holder of values with two ties, one to the line it belongs
 * to and one to the host's recognition result. Simple properties are read and stored inline, while
 * setters that must keep several values in step are defined apart. The place in the host's word
 * and the place in the host's text are independent and set by separate calls.
 */
#pragma once

#include "textmodel/IPreOutLetter.h"

namespace Lumora {

class CPreOutLine;

class CPreOutLetter final : public IPreOutLetter {
public:
    /// An English letter without a character, a place or any tie to the host. The line has yet to add it.
    explicit CPreOutLetter(CPreOutLine& line);

    /// Ties the letter to a character of the word's chosen reading. A null word goes with NoCharacterIndex.
    void SetHostWord(const DocumentProcessing::CRecognizedWord* word, int characterIndex);
    void SetHostIndex(int index);
    void CopyLanguageFrom(const IPreOutLetter& other);
    // Compares identity, so another line with equal contents is not the owner.
    bool BelongsTo(const CPreOutLine& owner) const { return line == &owner; }

    // The ties to the host are copied along with the other values; the line is replaced by the new
    // one.
    Tsl::CPtr<IPreOutLetter> Clone(IPreOutLine& newLine) const override;

    char16_t GetChar() const override { return character; }
    char16_t GetShapedChar() const override { return shapedChar; }
    char16_t SetChar(char16_t newChar, char16_t newShapedChar) override;
    void SetCharAndWriteToHost(char16_t newChar, char16_t newShapedChar) override;
    void ReplaceChar(char16_t newChar) override;
    bool IsFirstOfWord() const override { return isFirstOfWord; }
    void SetFirstOfWord(bool isFirst) override { isFirstOfWord = isFirst; }

    const Tsl::CRect& ImageRect() const override { return imageRect; }
    const Tsl::CRect& TextRect() const override { return textRect; }
    void SetImageRect(const Tsl::CRect& rect, const CCoordsConverter& imageToText) override;
    void SetTextRect(const Tsl::CRect& rect, const CCoordsConverter& textToImage) override;
    int GetBaseline() const override { return baseline; }
    void SetBaseline(int value) override { baseline = value; }
    CLetterBinding GetBinding() const override { return binding; }
    void SetBinding(CLetterBinding value) override { binding = value; }

    // Coordinates grow downwards, so the whole letter lies on or under the baseline when its top
    // does.
    bool IsBelowBaseline() const override { return textRect.top >= baseline; }
    bool IsAboveXHeight() const override;
    bool IsCheckMarkLike() const override;
    bool IsDropCapCandidate() const override;

    Glotta::LanguageId GetLanguage() const override { return language; }
    void SetLanguage(Glotta::LanguageId value) override { language = value; }
    const Tsl::CUnicodeString& GetLanguageName() const override { return languageName; }
    void SetLanguageName(std::u16string_view name) override { languageName = name; }

    Image::CColor GetColor() const override { return color; }
    void SetColor(Image::CColor value, ColorCertainty certainty) override;
    Image::CColor GetBackgroundColor() const override { return backgroundColor; }
    void SetBackgroundColor(Image::CColor value) override { backgroundColor = value; }

    void SetBold(bool isBold) override;
    int GetFontSize() const override { return fontSize; }
    void SetFontSize(int size) override { fontSize = size; }
    int GetFontStyleIndex() const override { return fontStyleIndex; }
    void SetFontStyleIndex(int index) override { fontStyleIndex = index; }
    int GetPdfStyleIndex() const override { return pdfStyleIndex; }
    void SetPdfStyleIndex(int index) override { pdfStyleIndex = index; }

    int GetHostIndex() const override { return hostIndex; }
    const DocumentProcessing::CRecognizedWord* GetHostWord() const override { return hostWord.Get(); }
    int GetCharacterIndex() const override { return characterIndex; }
    const DocumentProcessing::CRecognizedChar& GetHostChar() const override;
    int GetThreshold() const override;
    const DocumentProcessing::CPdfTextRun* GetPdfRun() const override;

private:
    /// Never null.
    CPreOutLine* line;
    Tsl::CPtr<const DocumentProcessing::CRecognizedWord> hostWord;
    // Counts within the first variant of hostWord, and has a meaning only while that is set.
    int characterIndex = NoCharacterIndex;
    // The place in the host's text. Without it, SetCharAndWriteToHost changes the letter alone.
    int hostIndex = NoHostIndex;

    char16_t character = 0;
    // The form the character takes between its neighbours, such as an Arabic joining form. SetChar
    // takes it from the caller, ReplaceChar works it out.
    char16_t shapedChar = 0;
    CLetterBinding binding;
    Glotta::LanguageId language;
    Tsl::CUnicodeString languageName;

    Tsl::CRect imageRect;
    // The same place as imageRect in the coordinates of the text; setting either rectangle
    // recomputes the other.
    Tsl::CRect textRect;
    // Not moved along when a rectangle is set, so a letter that changes place needs SetBaseline as
    // well.
    int baseline = NoBaseline;

    // Whether this is sure or guessed is kept in the letter's flags.
    Image::CColor color = Image::UndefinedColor;
    Image::CColor backgroundColor = Image::NoColor;
    int fontSize = 0;
    int fontStyleIndex = NoStyleIndex;
    int pdfStyleIndex = NoStyleIndex;
    bool isFirstOfWord = false;

    void UpdateShapedChar();

    TextLayout::CRecognizedCharParams ReadHostCharParams() const override;
    void WriteHostCharParams(const TextLayout::CRecognizedCharParams& params) override;
};

} // namespace Lumora
