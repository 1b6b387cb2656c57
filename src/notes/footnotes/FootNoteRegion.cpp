/*
 * Works out where the footnotes at the foot of a column begin, and offers two plausibility tests
 * for such a start. FindRegionStart tries the host's mark, then a rule, then a line gap, and the
 * first that yields a position wins; it does not run the plausibility tests itself. The rule
 * search and the mark search share IsFootnoteSeparator, which does its horizontal comparisons in
 * mirrored coordinates for right-to-left sections, so that the start of a column is its left edge
 * there. Nothing is kept between calls, and ratios are compared by cross-multiplying in 64 bits
 * instead of dividing.
 */
#include "notes/footnotes/FootNoteRegion.h"

#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/Units.h"
#include "notes/footnotes/FootNoteColumnLines.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Errors.h"
#include "textmodel/letters/PreFontSummary.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

// The class that the separator classification gives to the rule above footnotes; unclassified rules count too.
constexpr int FootnoteSeparatorClass = 6;
// A rule reaches at most a tenth of its length into the next column, and covers at least a tenth of its own.
constexpr int NeighbourReachDivisor = 10;
constexpr int MinColumnShareDivisor = 10;
// A rule that its column holds at least half of: it has no neighbour to reach into.
constexpr int MaxWidthPerOverlap = 2;
// The rule starts at the start of the column: within a third of its length, or a fifth of the column's width.
constexpr int StartSlackOfRule = 3;
constexpr int StartSlackOfColumn = 5;
// Footnotes are not in the upper sixth of the page.
constexpr int TopBandDivisor = 6;
// The top of a column is raised towards the section above, by three quarters of the way.
constexpr int RaiseParts = 4;
constexpr int RaisedShare = 3;
// A gap of more than twice the mean, or half as wide again as the gaps beside it, opens the region.
constexpr int WideGapFactor = 2;
constexpr int GapNumerator = 3;
constexpr int GapDenominator = 2;
// Sums of gaps are halved before they overflow.
constexpr int MaxGapCount = 16777216;
// Italic lines under ten thirteenths of the others' height are not footnotes.
constexpr int ItalicHeightNumerator = 13;
constexpr int ItalicHeightDenominator = 10;
// Footnote type is at most a tenth larger than the body's.
constexpr int BodySizeNumerator = 11;
constexpr int BodySizeDenominator = 10;

// The column index must be valid for the section; the assertion guards the access that follows.
const CLumoraColumn& ColumnOf(const CLumoraSection& section, int columnIndex)
{
    TSL_ASSERT(section.GetColumns().IsValidIndex(columnIndex));
    return *section.GetColumns()[columnIndex];
}

// Reflects the rectangle about the vertical middle of an image of this width: with a width of
// 1000, a span from 600 to 900 becomes 100 to 400. The two edges swap roles, so left stays below
// right.
Tsl::CRect Mirrored(const Tsl::CRect& rect, int width)
{
    return {width - rect.right, rect.top, width - rect.left, rect.bottom};
}

// The rectangle of a neighbouring column, mirrored as the column is.
Tsl::CRect NeighbourRect(const CLumoraSection& section, int index)
{
    const Tsl::CRect& rect = section.GetColumns()[index]->GetRect();
    return section.IsRightToLeft() ? Mirrored(rect, section.GetPage().GetImageSize().width) : rect;
}

// Counts the element at the given index itself. A footnote region has to run to the end of its
// column without a table or picture, and the callers use this to drop a start that has one below
// it.
bool AreAllTextFrom(const CLumoraColumn& column, int first)
{
    const auto& elements = column.GetElements();
    return std::all_of(elements.begin() + first, elements.end(),
                       [](const CBriefPageElement* element) { return IsTextElement(*element); });
}

const Tsl::CRect& LineRect(const CBriefLine& line)
{
    return line.GetLetterRect();
}

// Within the page's content, from its top.
int ContentTop(const CBriefPage& page)
{
    return page.GetContentRect().top;
}

int ContentHeight(const CBriefPage& page)
{
    return page.GetContentRect().Height();
}

// The element must be a text element, since its text is dereferenced unchecked. A line counts as
// soon as its bottom passes the given height, so a line that the rule cuts through is taken too.
// The line number in the result is relative to its paragraph, and nothing is returned when the
// whole text ends above the height.
std::optional<CFootNoteTextPosition> FirstLineBelow(const CBriefPageElement& element, int elementIndex, int top)
{
    const CBriefText& text = *element.GetText();
    for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
        if (paragraph->GetRect().bottom <= top) {
            continue;
        }
        for (int line = 0; line < paragraph->GetLineCount(); ++line) {
            if (LineRect(paragraph->GetLine(line)).bottom > top) {
                return CFootNoteTextPosition{elementIndex, paragraph->GetIndex(), line, 0};
            }
        }
    }
    return std::nullopt;
}

// The line gaps of a region: each line's distance from the one before, by the lines' vertical references.
struct CGapRun {
    std::vector<CColumnLine> lines;
    std::vector<int> tops;
    std::vector<std::int64_t> gaps;
    std::int64_t sum = 0;
    std::int64_t count = 0;
};

// Measures only the run of text at the very end of the column. The three lists stay parallel to
// the lines: the gap at an index is the one between that line and the line before it, so the first
// gap is always 0. The sum and count take in positive gaps alone, which keeps unmeasurable ones
// from pulling the mean down.
CGapRun MeasureGaps(const CLumoraColumn& column)
{
    const auto& elements = column.GetElements();
    int first = 0;
    for (int index = 0; index < elements.Size(); ++index) {
        if (!IsTextElement(*elements[index])) {
            // Moves past each table or picture, so that after the loop this is the element behind
            // the last of them, or the size of the list when the column ends in one.
            first = index + 1;
        }
    }
    CGapRun run;
    if (first < elements.Size()) {
        run.lines = CollectColumnLines(column, {first, 0, 0, 0});
    }
    for (std::size_t index = 0; index < run.lines.size(); ++index) {
        const CBriefLine& line = *run.lines[index].line;
        // The -1 marks a line without a letter rectangle; StartAtLineGap steps over such lines.
        run.tops.push_back(LineRect(line).IsEmpty() ? -1 : LineRect(line).top);
        std::int64_t gap = 0;
        if (index > 0) {
            const int before = run.lines[index - 1].line->GetMeanLetterMeasure();
            const int own = line.GetMeanLetterMeasure();
            // A line whose measure is 0 gives no distance, and a line that is level with or above
            // its predecessor would give none or a negative one; both are recorded as 0 and so
            // left out of the mean.
            gap = before == 0 || own == 0 ? 0 : own - before;
            gap = gap < 1 ? 0 : gap;
        }
        run.gaps.push_back(gap);
        if (gap > 0) {
            run.sum += gap;
            ++run.count;
            if (run.count > MaxGapCount) {
                // Halving both together leaves their quotient, the mean gap, practically
                // unchanged.
                run.sum /= 2;
                run.count /= 2;
            }
        }
    }
    return run;
}

// The line whose gap to the line before stands out, or the first line.
std::size_t FindWideGap(const CGapRun& run)
{
    // Covers an empty run and a single line as well, so the subtraction below cannot wrap around
    // and the sum is positive in the tests.
    if (run.count == 0) {
        return 0;
    }
    const std::size_t last = run.lines.size() - 1;
    // Goes from the bottom up, so the lowest conspicuous gap wins when there are several.
    for (std::size_t index = last; index >= 1; --index) {
        const std::int64_t gap = run.gaps[index];
        // Compares with the mean without dividing. For gaps of 20, 20, 20, 20 and 70 the sum is
        // 150 and the count 5, and 70 * 5 = 350 exceeds 2 * 150 = 300, so the last line is
        // returned.
        if (gap * run.count > WideGapFactor * run.sum) {
            return index;
        }
        // The gap must beat both neighbours: 45 between 20 and 25 passes, as 90 is more than 60
        // and 75. The last line has no gap after it and needs to beat just the one before. The
        // second line has no real gap before it, so it can be chosen by the mean test alone.
        const bool widerThanBefore = index > 1 && gap * GapDenominator > GapNumerator * run.gaps[index - 1];
        const bool widerThanAfter = index == last || gap * GapDenominator > GapNumerator * run.gaps[index + 1];
        if (widerThanBefore && widerThanAfter) {
            return index;
        }
    }
    return 0;
}

bool IsItalic(const CBriefLine& line)
{
    // Without this an empty line would pass the loop and count as italic.
    if (line.GetLetterCount() == 0) {
        return false;
    }
    for (int slot = 0; slot < line.GetLetterCount(); ++slot) {
        const CFSFormatting* formatting = line.GetLetterFormatting(slot);
        // One letter without formatting is enough to make the line count as not italic.
        if (formatting == nullptr || !formatting->formatFlags.Has(FSFormattingFlag::Italic)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CFootNoteRegion::IsFootnoteSeparator(const CBriefSeparator& separator, const CLumoraSection& section,
                                          int columnIndex, int previousSectionBottom)
{
    const CLumoraColumn& column = ColumnOf(section, columnIndex);
    // The page model keeps no host flag of separators: every one counts as the analyses' own.
    if (separator.orientation != SeparatorOrientation::Horizontal ||
        (separator.separatorClass != CBriefSeparator::Unclassified &&
         separator.separatorClass != FootnoteSeparatorClass)) {
        return false;
    }
    const CBriefPage& page = section.GetPage();
    Tsl::CRect columnRect = column.GetRect();
    Tsl::CRect rule = separator.rect;
    if (previousSectionBottom <= columnRect.top) {
        // The top moves up so that a rule lying between the sections still meets the column. With
        // the section above ending at 100 and the column starting at 180, the new top is (180 + 3
        // * 100) / 4 = 120.
        columnRect.top = RoundDiv(columnRect.top + std::int64_t{RaisedShare} * previousSectionBottom, RaiseParts);
    }
    // The comparisons below take the left edge as the start of the column, so column and rule are
    // both reflected here; NeighbourRect does the same for the columns beside it.
    if (section.IsRightToLeft()) {
        columnRect = Mirrored(columnRect, page.GetImageSize().width);
        rule = Mirrored(rule, page.GetImageSize().width);
    }
    const Tsl::CRect common = columnRect & rule;
    // A rule that does not meet the raised column at all belongs elsewhere.
    if (common.IsEmpty()) {
        return false;
    }
    const std::int64_t ruleWidth = rule.Width();
    const std::int64_t columnWidth = columnRect.Width();
    const std::int64_t commonWidth = common.Width();
    const bool isWithinColumn = ruleWidth <= MaxWidthPerOverlap * commonWidth;
    if (columnIndex > 0) {
        // On a side with a neighbour, the reach into it decides: a rule 300 wide may extend 30
        // into the column before, and 31 rejects it. On a side without one, at the first or last
        // column, the rule must instead lie at least half within its own column.
        if (NeighbourReachDivisor * std::int64_t{NeighbourRect(section, columnIndex - 1).right - rule.left} >
            ruleWidth) {
            return false;
        }
    } else if (!isWithinColumn) {
        return false;
    }
    if (columnIndex + 1 < section.GetColumns().Size()) {
        if (NeighbourReachDivisor * std::int64_t{rule.right - NeighbourRect(section, columnIndex + 1).left} >
            ruleWidth) {
            return false;
        }
    } else if (!isWithinColumn) {
        return false;
    }
    const std::int64_t startOffset = common.left - columnRect.left;
    // Both limits must hold, brought to the common factor 15. For a rule 300 wide in a column 1000
    // wide they are 100 and 200, so an offset of 100 passes (1500 against 1500) and 101 does not.
    const bool startsAtColumn = StartSlackOfRule * StartSlackOfColumn * startOffset <=
                                std::min(StartSlackOfColumn * ruleWidth, StartSlackOfRule * columnWidth);
    // The height is measured from the top of the page's content, not of the image.
    const bool isBelowTopBand =
        TopBandDivisor * std::int64_t{rule.top - ContentTop(page)} >= std::int64_t{ContentHeight(page)};
    return MinColumnShareDivisor * commonWidth >= columnWidth && startsAtColumn && isBelowTopBand;
}

std::optional<CFootNoteRegionStart> CFootNoteRegion::FindRegionStart(const CLumoraSection& section, int columnIndex,
                                                                     int previousSectionBottom)
{
    const CLumoraColumn& column = ColumnOf(section, columnIndex);
    const auto& elements = column.GetElements();
    // Searches from the bottom, so the lowest element with the footnote role is the one examined.
    for (int k = elements.Size() - 1; k >= 0; --k) {
        if (elements[k]->GetBlock().GetRole() != DocumentProcessing::TextBlockRole::Footnote) {
            continue;
        }
        // Footnote text is text to the end of the column; a table or picture below makes the host's mark doubtful.
        if (!AreAllTextFrom(column, k)) {
            // Marks further up need no look, since the same table or picture would lie below them
            // too. The search goes on with rules and gaps.
            break;
        }
        CFootNoteRegionStart start{{k, 0, 0, 0}, false, true};
        if (k > 0) {
            const Tsl::CRect& above = elements[k - 1]->GetRect();
            const Tsl::CRect& marked = elements[k]->GetRect();
            for (const CBriefSeparator* separator : section.GetPage().GetSeparators()) {
                if (IsFootnoteSeparator(*separator, section, columnIndex, previousSectionBottom) &&
                    separator->rect.bottom <= above.bottom && separator->rect.top >= marked.top) {
                    start.hasSeparator = true;
                    break;
                }
            }
        }
        return start;
    }
    // The mark is missing or was not usable; a rule is the stronger of the two remaining signs, so
    // the line gap is consulted last.
    if (const auto position = StartBelowSeparator(section, columnIndex, previousSectionBottom)) {
        return CFootNoteRegionStart{*position, true, false};
    }
    if (const auto position = StartAtLineGap(section, columnIndex)) {
        return CFootNoteRegionStart{*position, false, false};
    }
    return std::nullopt;
}

// Goes through the page's separators in whatever order they are listed and keeps the lowest start,
// so the result does not depend on that order. A rule with no text line below it in the column
// contributes nothing.
std::optional<CFootNoteTextPosition> CFootNoteRegion::StartBelowSeparator(const CLumoraSection& section,
                                                                          int columnIndex, int previousSectionBottom)
{
    const CLumoraColumn& column = ColumnOf(section, columnIndex);
    const auto& elements = column.GetElements();
    std::optional<CFootNoteTextPosition> start;
    for (const CBriefSeparator* separator : section.GetPage().GetSeparators()) {
        if (!IsFootnoteSeparator(*separator, section, columnIndex, previousSectionBottom)) {
            continue;
        }
        const int top = separator->rect.top;
        for (int index = 0; index < elements.Size(); ++index) {
            if (elements[index]->GetRect().bottom <= top) {
                continue;
            }
            // Stops for this rule when its text would begin in an element above the start already
            // found, or when something other than text follows. Later elements are not tried, as
            // they would not be directly below the rule.
            if ((start && index < start->element) || !AreAllTextFrom(column, index)) {
                break;
            }
            const auto candidate = FirstLineBelow(*elements[index], index, top);
            if (!candidate) {
                // The element's rectangle reaches below the rule but none of its lines does, so
                // the next element gets its turn.
                continue;
            }
            // A rule above the start found so far leaves it where it is, even within the start's element.
            const bool isBeforeStart = start && candidate->element == start->element &&
                                       (candidate->paragraph < start->paragraph ||
                                        (candidate->paragraph == start->paragraph && candidate->line < start->line));
            if (!isBeforeStart) {
                start = candidate;
            }
            break;
        }
    }
    return start;
}

std::optional<CFootNoteTextPosition> CFootNoteRegion::StartAtLineGap(const CLumoraSection& section, int columnIndex)
{
    // Just one column of a section is searched for a gap: the first by index, or the last when the
    // section runs right to left.
    const int examined = section.IsRightToLeft() ? section.GetColumns().Size() - 1 : 0;
    if (columnIndex != examined) {
        return std::nullopt;
    }
    const CGapRun run = MeasureGaps(ColumnOf(section, columnIndex));
    if (run.lines.empty()) {
        return std::nullopt;
    }
    // This is 0 when no gap stands out, and the region then begins with the first line of the text
    // run, provided that it passes the test of the page half below.
    std::size_t start = FindWideGap(run);
    while (start < run.lines.size() && run.tops[start] == -1) {
        // A line without a letter rectangle has no height on the page to test, so the start moves
        // down to the next one that has; the region is given up if none is left.
        ++start;
    }
    if (start == run.lines.size()) {
        return std::nullopt;
    }
    const CBriefPage& page = section.GetPage();
    if (2 * std::int64_t{run.tops[start] - ContentTop(page)} < ContentHeight(page)) {
        return std::nullopt;
    }
    CFootNoteTextPosition position = run.lines[start].position;
    position.ordinal = 0;
    return position;
}

bool CFootNoteRegion::IsRejectedByItalicLines(const CLumoraColumn& column, const CFootNoteTextPosition& start)
{
    TSL_ASSERT(column.GetElements().IsValidIndex(start.element));
    std::int64_t italicHeight = 0;
    std::int64_t otherHeight = 0;
    std::int64_t italicCount = 0;
    std::int64_t otherCount = 0;
    // Collects from the beginning of the start's element, not from the start itself, so lines
    // above the region in the same element enter the averages too.
    for (const CColumnLine& entry : CollectColumnLines(column, {start.element, 0, 0, 0})) {
        const CBriefLine& line = *entry.line;
        const int resolution = line.GetText().GetPage().GetResolution();
        // Brings pixel heights to a unit that does not depend on the scan's resolution.
        const std::int64_t height = std::int64_t{LineRect(line).Height()} * TextLayout::UnitsPerInch / resolution;
        if (IsItalic(line)) {
            italicHeight += height;
            ++italicCount;
        } else {
            otherHeight += height;
            ++otherCount;
        }
    }
    // With one kind of line there is nothing to compare, and the averages below would divide by
    // zero.
    if (italicCount == 0 || otherCount == 0) {
        return false;
    }
    // The averages are whole numbers. If the other lines average 130, italic lines averaging 99
    // are rejected (1287 against 1300), while 100 gives equality and is let through.
    return italicHeight / italicCount * ItalicHeightNumerator < otherHeight / otherCount * ItalicHeightDenominator;
}

// Judges each line by its own median letter size, so a few large letters do not disqualify it. A
// single line that is too large is enough to fail, and a region without lines passes.
bool CFootNoteRegion::IsNotLargerThanBody(const CBriefPage& page, const CLumoraColumn& column,
                                          const CFootNoteTextPosition& start)
{
    const std::int64_t bodySize = page.GetOwner().GetDocumentSummary().medianSize;
    for (const CColumnLine& entry : CollectColumnLines(column, start)) {
        const CBriefLine& line = *entry.line;
        const CBriefText& text = line.GetText();
        CPreFontSummary summary;
        summary.AddLetterRange(text.GetLetterSizes(), line.GetFirstLetter(), line.GetSlotCount(), PreFontMeasure::Size);
        summary.AddLetterRange(text.GetLetterThicknesses(), line.GetFirstLetter(), line.GetSlotCount(),
                               PreFontMeasure::Thickness);
        // With a body median of 100, a line median of 110 still passes and 111 fails.
        if (BodySizeDenominator * std::int64_t{summary.GetSummary().medianSize} > BodySizeNumerator * bodySize) {
            return false;
        }
    }
    return true;
}

} // namespace Lumora
