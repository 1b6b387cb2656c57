#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/blocks/Orientation.h"
#include "hostapi/textlayout/TabStops.h"
#include "pagemodel/BriefLetterGeometry.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"
#include "tessil/RleArray.h"
#include "tessil/UnicodeString.h"
#include "textmodel/CoordsConverter.h"
#include "textmodel/letters/PreFontSummary.h"

#include <cstdint>

namespace DocumentProcessing {
class ITextBlock;
}
namespace TextLayout {
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;

/// A tab character of a brief text with a known place, and the stop that it leads to.
struct CBriefTab {
    int lineIndex = 0;
    /// Of the tab character in its line.
    int offsetInLine = 0;
    /// Of the tab character, in text coordinates.
    int left = 0;
    int right = 0;
    /// The host's tab offset of the character, by which its stop is found.
    int tabOffset = 0;
    TextLayout::CTabStop stop;

    friend bool operator==(const CBriefTab&, const CBriefTab&) = default;
};

/// The leading characters of a paragraph that are drawn as a drop capital.
struct CBriefLeadingChars {
    int firstLine = 0;
    int charCount = 0;
    /// The number of lines that stand beside them.
    int linesBeside = 0;
    /// Of those of the characters that were recognised, on the image.
    Tsl::CRect rect;

    friend bool operator==(const CBriefLeadingChars&, const CBriefLeadingChars&) = default;
};

/// The text of one text element, read once from the host text when the brief page is built: its characters with
/// their geometry and value runs, its paragraphs and lines, tabs, drop capitals and languages. The analyses read it
/// while the host text may be unloaded, and change it through the edits below, which keep an attached host text in
/// step. Its page element owns it.
///
/// Invariants (CheckConsistency): every per-character array covers the characters, the line values cover the
/// lines; paragraphs and lines are numbered by their places and the paragraphs cover the lines in order; every line
/// lies within the text's rectangle; while attached, the host text has as many paragraphs, lines and characters.
class CBriefText {
public:
    /// Reads the host text of an element. The page must be built up to the element.
    CBriefText(CBriefPageElement& element, TextLayout::IText& hostText,
               const DocumentProcessing::ITextBlock* hostBlock);
    /// Takes paragraphs `firstParagraph` to the end away from `source`, for a new element.
    CBriefText(CBriefText& source, int firstParagraph, CBriefPageElement& element);
    CBriefText(const CBriefText&) = delete;
    CBriefText& operator=(const CBriefText&) = delete;
    ~CBriefText();

    CBriefPageElement& GetElement() const { return *element; }
    void SetElement(CBriefPageElement& newElement) { element = &newElement; }
    CBriefPage& GetPage() const { return *page; }
    /// Null while detached.
    TextLayout::IText* GetHostText() const { return hostText; }
    bool IsAttached() const { return hostText != nullptr; }
    const DocumentProcessing::CTextOrientation& GetOrientation() const { return orientation; }
    /// The text stands on a coloured background of its block.
    bool HasBlockBackground() const { return hasBlockBackground; }
    /// From 0 for clean text to 100 for noise.
    int GetGarbageScore() const { return garbageScore; }
    const CCoordsConverter& GetImageToText() const { return imageToText; }
    const CCoordsConverter& GetTextToImage() const { return textToImage; }
    /// The union of the lines' rectangles, in image pixels.
    const Tsl::CRect& GetRect() const { return rect; }

    const Tsl::CUnicodeString& GetChars() const { return chars; }
    int GetLetterCount() const { return chars.Length(); }
    const Tsl::CArray<CBriefLetterGeometry>& GetLetterGeometry() const { return letterGeometry; }
    int GetParagraphCount() const { return paragraphs.Size(); }
    CBriefParagraph& GetParagraph(int index) const { return *paragraphs[index]; }
    std::span<CBriefParagraph* const> GetParagraphs() const { return paragraphs.Span(); }
    int GetLineCount() const { return lines.Size(); }
    CBriefLine& GetLine(int index) const { return *lines[index]; }
    std::span<CBriefLine* const> GetLines() const { return lines.Span(); }
    const Tsl::CArray<CBriefTab>& GetTabs() const { return tabs; }
    const Tsl::CArray<CBriefLeadingChars>& GetLeadingChars() const { return leadingChars; }
    const Tsl::CHashTable<Glotta::LanguageId>& GetLanguages() const { return languages; }

    /// What a letter is taken for until the pre-font finder has looked at it, in tenths of a point.
    static constexpr int DefaultLetterSize = 100;
    static constexpr int DefaultLetterThickness = 50;

    /// The first estimates of the letters, set by the pre-font finder: flags, size and stroke thickness, both in
    /// tenths of a point. They start as no flags, 100 and 50.
    const Tsl::CRleArray<BriefCharFlags>& GetCharFlags() const { return charFlags; }
    void SetCharFlags(Tsl::CRleArray<BriefCharFlags> flags);
    const Tsl::CRleArray<int>& GetLetterSizes() const { return letterSizes; }
    const Tsl::CRleArray<int>& GetLetterThicknesses() const { return letterThicknesses; }
    void SetLetterValues(Tsl::CRleArray<int> sizes, Tsl::CRleArray<int> thicknesses);
    /// Of the letter sizes and thicknesses of the whole text.
    const CPreFontRecord& GetSummary() const { return summary; }
    void SetSummary(const CPreFontRecord& record) { summary = record; }
    /// The index of each letter's formatting in the batch's formattings table; NoFormatting for none.
    static constexpr int NoFormatting = -1;
    const Tsl::CRleArray<int>& GetFormattingRuns() const { return formattingRuns; }
    void SetFormattingRuns(Tsl::CRleArray<int> runs);
    /// One value for each line: the line-spacing group of its host paragraph.
    const Tsl::CRleArray<int>& GetLineValues() const { return lineValues; }

    /// Internal error unless every invariant holds; changes nothing.
    void CheckConsistency() const;
    /// Of the attached host text.
    int GetHostCharCount() const;

    // Edits

    /// Cuts paragraph `paragraphIndex` so that its first `lineOffset` lines stay and the rest becomes the next
    /// paragraph, which is returned; null for an offset of 0. An attached host text is cut to match.
    static CBriefParagraph* SplitParagraph(CBriefText& text, int paragraphIndex, int lineOffset);
    /// The same on the brief data alone.
    static CBriefParagraph* SplitParagraphRecord(CBriefText& text, int paragraphIndex, int lineOffset);
    /// Takes the lines of the paragraph after `paragraphIndex` into it; the later paragraphs move up by one. An
    /// attached host text is joined to match.
    static void JoinParagraphWithNext(CBriefText& text, int paragraphIndex);
    /// Attaches a detached text to a host text, whose paragraphs are cut and joined to match the brief ones. A cut
    /// hands inset and simple-list bookmarks on to both parts.
    static void AttachHostText(CBriefText& text, TextLayout::IText& hostText);
    /// Leaves the text detached; returns the host text that it had.
    TextLayout::IText& DetachHostText();
    /// Inserts a character that was inserted into the host text at `offset` in paragraph `paragraphIndex`, with
    /// the attributes of the character before it.
    static void InsertCharAt(CBriefText& text, char16_t code, int paragraphIndex, int offset);

    /// The rectangles of all lines, united.
    void UpdateRect();
    /// Summarises the letter sizes and thicknesses again.
    void UpdateSummary();

private:
    CBriefPageElement* element;
    CBriefPage* page;
    TextLayout::IText* hostText = nullptr;
    DocumentProcessing::CTextOrientation orientation;
    bool hasBlockBackground = false;
    int garbageScore = 0;
    CCoordsConverter imageToText;
    CCoordsConverter textToImage;
    Tsl::CRect rect;
    Tsl::CUnicodeString chars;
    Tsl::CArray<CBriefLetterGeometry> letterGeometry;
    Tsl::CPointerArray<CBriefParagraph> paragraphs;
    Tsl::CPointerArray<CBriefLine> lines;
    Tsl::CArray<CBriefTab> tabs;
    Tsl::CArray<CBriefLeadingChars> leadingChars;
    Tsl::CRleArray<BriefCharFlags> charFlags;
    Tsl::CRleArray<int> letterSizes;
    Tsl::CRleArray<int> letterThicknesses;
    CPreFontRecord summary;
    Tsl::CRleArray<int> formattingRuns;
    Tsl::CRleArray<int> lineValues;
    Tsl::CHashTable<Glotta::LanguageId> languages;

    void ReadParagraph(const TextLayout::IParagraph& paragraph, int& recognizedLineBefore);
    void ReadCharAttributes(const TextLayout::IParagraph& paragraph);
    void ReadCharFormattings(const TextLayout::IParagraph& paragraph);
    void CollectLanguages(const TextLayout::IParagraph& paragraph);
    void ReadLeadingChars(const TextLayout::IParagraph& paragraph, int firstLine);
    void ReadTabs(const TextLayout::IParagraph& paragraph, int firstLine);
    void ReadParagraphLines(const TextLayout::IParagraph& paragraph, int firstChar, int& recognizedLineBefore);
    void SplitHostParagraphs();
    void JoinHostParagraphs();
    void CheckPerCharacterArrays() const;
    void CheckParagraphsAndLines() const;
    void CheckAgainstHost() const;
};

} // namespace Lumora
