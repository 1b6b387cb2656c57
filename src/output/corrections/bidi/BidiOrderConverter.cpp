/*
 * Puts the letters of a text into reading order by way of a table with one record per letter.
 * Lines without right-to-left writing first lose such languages, the single paragraph is split
 * where the direction turns, and each resulting paragraph is then resolved, reordered and, if its
 * order changed, written back. The records point to the text's own letters, so those of a line
 * must not be read again once that line has been replaced.
 */
#include "output/corrections/bidi/BidiOrderConverter.h"

#include "output/corrections/bidi/BidiLevels.h"
#include "output/corrections/bidi/DirectionClass.h"
#include "output/corrections/bidi/ReorderedLine.h"
#include "output/corrections/bidi/TextLanguages.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// A record for every letter of a text, line after line.
class CBidiTable {
public:
    explicit CBidiTable(const IPreOutText& text)
    {
        // Each start is the sum of the line lengths before it: lines of 3, 0 and 2 letters give 0,
        // 3, 3, 5, so Line(1) is empty and Lines(0, 2) spans all 5 records.
        lineStarts.Add(0);
        for (const IPreOutLine& line : text.Lines()) {
            lineStarts.Add(lineStarts.Last() + line.GetLetterCount());
        }
        chars.SetBufferSize(lineStarts.Last());
        for (const IPreOutLine& line : text.Lines()) {
            int letterIndex = 0;
            for (const IPreOutLetter& letter : line.Letters()) {
                chars.Add({&letter, letterIndex++, Glotta::Unicode::GetBidiCategory(letter.GetChar())});
            }
        }
    }

    std::span<CBidiChar> Line(int index) { return Lines(index, index); }
    std::span<CBidiChar> Lines(int first, int last)
    {
        return chars.Span(lineStarts[first], lineStarts[last + 1] - lineStarts[first]);
    }

private:
    Tsl::CArray<CBidiChar> chars;
    // Ends with the number of records.
    Tsl::CArray<int> lineStarts;
};

bool BelongsToRightToLeftWriting(const CBidiChar& character)
{
    using enum BidiCategory;
    const BidiCategory category = character.category;
    return category == R || category == AL || category == RLE || category == RLO || category == AN;
}

void ClearRightToLeftLanguages(IPreOutLine& line, Glotta::LanguageId leftToRightLanguage)
{
    for (IPreOutLetter& letter : line.Letters()) {
        if (IsRightToLeftLanguage(letter.GetLanguage())) {
            letter.SetLanguage(leftToRightLanguage);
        }
    }
}

// A line of figures or signs runs from right to left when a neighbour does and no neighbour runs the other way.
void FillInUndirectedLines(Tsl::CArray<DirectionClass>& lines)
{
    // Works in place from the top, so the previous line is already settled while the next may
    // still be None. RightToLeft, None, None, LeftToRight becomes two lines of each direction;
    // with no directed line at all, everything becomes LeftToRight.
    for (int index = 0; index < lines.Size(); ++index) {
        if (lines[index] != DirectionClass::None) {
            continue;
        }
        const DirectionClass previous = index > 0 ? lines[index - 1] : DirectionClass::None;
        const DirectionClass next = index + 1 < lines.Size() ? lines[index + 1] : DirectionClass::None;
        const bool isRightToLeft =
            (IsRightToLeft(previous) || IsRightToLeft(next)) && !IsLeftToRight(previous) && !IsLeftToRight(next);
        lines[index] = isRightToLeft ? DirectionClass::RightToLeft : DirectionClass::LeftToRight;
    }
}

void SplitParagraphsByLineDirection(IPreOutText& text, CBidiTable& table)
{
    Tsl::CArray<DirectionClass> lines;
    for (int index = 0; index < text.GetLineCount(); ++index) {
        lines.Add(GetDirectionClass(table.Line(index)));
    }
    FillInUndirectedLines(lines);

    TSL_ASSERT(text.GetParagraphCount() == 1);
    // From the last line up, paragraph 0 always holds the lines still to be compared, so an index
    // into the text is also an index into that paragraph.
    for (int index = lines.Size() - 1; index > 0; --index) {
        if (IsRightToLeft(lines[index]) != IsRightToLeft(lines[index - 1])) {
            text.SplitParagraph(0, index, ParagraphFlag::DirectionChange);
        }
    }
}

bool IsOrderChanged(std::span<const CBidiChar> line)
{
    return !std::ranges::is_sorted(
        line, [](const CBidiChar& a, const CBidiChar& b) { return a.letterIndex < b.letterIndex; });
}

void WriteParagraph(IPreOutParagraph& paragraph, CBidiTable& table, const CTextLanguages& languages)
{
    for (int index = 0; index < paragraph.GetLineCount(); ++index) {
        const std::span<const CBidiChar> chars = table.Line(paragraph.GetFirstLineIndex() + index);
        paragraph.ReplaceLine(index, BuildReorderedLine(paragraph, paragraph.GetLine(index), chars, languages));
    }
}

void ConvertParagraph(IPreOutParagraph& paragraph, CBidiTable& table, const CTextLanguages& languages)
{
    const std::span<CBidiChar> chars = table.Lines(paragraph.GetFirstLineIndex(), paragraph.GetLastLineIndex());
    // Has to come before ResolveLevels, which overwrites the categories that are counted here.
    const DirectionClass direction = GetDirectionClass(chars);
    // Set before the lines are rebuilt, because the rebuilding reads it to place tabs.
    paragraph.SetRightToLeft(IsRightToLeft(direction));
    // A mostly left-to-right paragraph goes on, because it may have right-to-left words to turn.
    if (direction == DirectionClass::None || direction == DirectionClass::LeftToRight) {
        return;
    }

    const BidiLevel baseLevel = IsRightToLeft(direction) ? BidiLevel::RightToLeft : BidiLevel::LeftToRight;
    ResolveLevels(chars, baseLevel);
    bool isOrderChanged = false;
    for (int index = paragraph.GetFirstLineIndex(); index <= paragraph.GetLastLineIndex(); ++index) {
        ReorderLine(table.Line(index), baseLevel);
        isOrderChanged |= IsOrderChanged(table.Line(index));
    }
    // One line out of order is enough to rebuild all lines of the paragraph.
    if (isOrderChanged) {
        WriteParagraph(paragraph, table, languages);
    }
}

} // namespace

void CBidiOrderConverter::Convert(IPreOutText& text)
{
    if (text.IsVerticalWriting() || text.GetLineCount() == 0) {
        return;
    }
    // Counted before the clearing below, which changes the languages of letters.
    const CTextLanguages languages = FindTextLanguages(text);
    CBidiTable table(text);
    for (int index = 0; index < text.GetLineCount(); ++index) {
        const std::span<const CBidiChar> chars = table.Line(index);
        // GetDirectionClass counts a blank in Hebrew or Arabic as right to left, so a stray one in
        // a Latin line has to be cleared before the lines are classed.
        if (std::ranges::none_of(chars, BelongsToRightToLeftWriting)) {
            ClearRightToLeftLanguages(text.GetLine(index), languages.LeftToRightOrEnglish());
        }
    }

    SplitParagraphsByLineDirection(text, table);
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        ConvertParagraph(paragraph, table, languages);
    }
}

} // namespace Lumora
