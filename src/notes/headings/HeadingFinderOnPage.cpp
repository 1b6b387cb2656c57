/*
 * Turns the paragraphs of one page into clusters of heading candidates and drops the clusters that
 * read as something else. Data flows one way: the sections' paragraphs fill the candidates, the
 * acceptable ones become measured hypotheses, neighbouring hypotheses may be joined, and each then
 * starts a cluster in the result for the clusterizer to unite. The filters delete whole clusters
 * and spare those marked as headings by role or matched to the outline. A candidate's index serves
 * as its order in hypotheses and outline items alike, so the candidates must stay unchanged once
 * they are collected.
 */
#include "notes/headings/HeadingFinderOnPage.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "notes/headings/HeadingClusterizer.h"
#include "notes/headings/HeadingStatisticsCalculator.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraFrame.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/PdfOutline.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "textmodel/letters/PreFontSummary.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

namespace {

// A run-in heading is a first line whose letters are all more than 10/9 the size of the second line's, or a short
// line standing a line height above a line half again as wide.
constexpr int RunInSizeNumerator = 10;
constexpr int RunInSizeDenominator = 9;
constexpr int MaxRunInLetters = 12;
constexpr int RunInWidthNumerator = 2;
constexpr int RunInWidthDenominator = 3;
constexpr int RunInLines = 2;
// Paragraphs of a heading: sizes within 1/40 of their sum, strokes within 1/10.
constexpr int MergeSizeTolerance = 40;
constexpr int MergeStrokeTolerance = 10;
// A heading of several paragraphs is larger than the body by a fifth, or heavier by three tenths.
constexpr double MergeSizeRatio = 1.2;
constexpr double MergeStrokeRatio = 1.3;
// Paragraphs follow each other at most a fifth further apart than their own lines, or four line heights without a
// pitch of their own.
constexpr double MergePitchRatio = 1.2;
constexpr int MergeLineHeights = 4;
// A contents line: a title of at least 8 letters, a tab, and at most 5 letters; four of them make a contents page.
constexpr int MinTocTitleLetters = 8;
constexpr int MaxTocNumberLetters = 5;
constexpr int MinTocLines = 4;
// A candidate of more lines than a heading takes, or a kind whose headings take this many lines on average, is
// paragraphs of text.
constexpr int MaxExtraLines = 5;
constexpr int MaxLinesPerHeading = 3;

bool Has(std::span<const CBriefParagraph* const> set, const CBriefParagraph* paragraph)
{
    return std::ranges::find(set, paragraph) != set.end();
}

// Both letter arrays are read over the line's own slots, so the record describes this line alone
// and not the paragraph around it.
CPreFontRecord SummarizeLine(const CBriefLine& line)
{
    const CBriefText& text = line.GetText();
    CPreFontSummary summary;
    summary.AddLetterRange(text.GetLetterSizes(), line.GetFirstLetter(), line.GetSlotCount(), PreFontMeasure::Size);
    summary.AddLetterRange(text.GetLetterThicknesses(), line.GetFirstLetter(), line.GetSlotCount(),
                           PreFontMeasure::Thickness);
    return summary.GetSummary();
}

// Merging is on when no option is set. An enabling option, from the task or from debugging, is
// asked first and wins over a disabling one; without it, a single disabling option switches
// merging off.
bool IsMultiParagraphMergeOn()
{
    if (TaskOptions::IsMultiParagraphHeadingsEnabled.Get() ||
        DebugOptions::IsMultiParagraphHeadingsEnabled.GetValue()) {
        return true;
    }
    return !TaskOptions::IsMultiParagraphHeadingsDisabled.Get() &&
           !DebugOptions::IsMultiParagraphHeadingsDisabled.GetValue();
}

// The largest distance of a paragraph's line to the next one's that still reads as the same text.
int LinePitchLimit(std::span<CBriefLine* const> lines)
{
    // Three lines at 100, 140 and 181 have a pitch of 81 / 2 = 40 and a limit of 48. A single
    // line, a measure of zero at either end or lines that do not descend give no pitch; then the
    // tallest line counts, and a height of 30 allows 120.
    const int count = static_cast<int>(lines.size());
    const int first = lines.front()->GetMeanLetterMeasure();
    const int last = lines.back()->GetMeanLetterMeasure();
    if (count > 1 && first != 0 && last != 0 && first < last) {
        // The pitch is taken in whole pixels before it is widened.
        const int pitch = (last - first) / (count - 1);
        return RoundToInt(pitch * MergePitchRatio);
    }
    int height = 0;
    for (const CBriefLine* line : lines) {
        height = std::max(height, line->GetLetterRect().Height());
    }
    return MergeLineHeights * height;
}

// The size tolerance grows with the sizes: 1000 and 1050 differ by 50, which is within 2050 / 40,
// while 1000 and 1100 do not agree. The secondFontSize field holds the median stroke thickness.
bool AreAlikeInFont(const CHeadingStatistics& a, const CHeadingStatistics& b)
{
    return AgreeWithinShareOfSum(a.fontSize, b.fontSize, MergeSizeTolerance) &&
           AgreeWithinShareOfSum(a.secondFontSize, b.secondFontSize, MergeStrokeTolerance) &&
           a.hasLetterAttribute1 == b.hasLetterAttribute1 && a.hasLetterAttribute20 == b.hasLetterAttribute20 &&
           a.isUpperCase == b.isUpperCase;
}

// Neither size nor stroke may fall below the body's, and one of them must clearly exceed it.
// Against a body of size 1000 and stroke 80, size 1250 with stroke 80 passes, size 1250 with
// stroke 70 does not, and size 1000 needs a stroke above 104.
bool StandsOut(const CHeadingStatistics& s)
{
    return s.fontSize >= s.bodyFontSize && s.secondFontSize >= s.bodySecondFontSize &&
           (s.fontSize > MergeSizeRatio * s.bodyFontSize || s.secondFontSize > MergeStrokeRatio * s.bodySecondFontSize);
}

// Tests whether b continues the heading a: first by the statistics, then by the distance between
// the last line of a and the first line of b. An outline level on b blocks the merge, since b then
// begins an outline entry of its own; a level on a does not.
bool CanMergeParagraphs(const CHeadingHypothesis& a, const CHeadingHypothesis& b)
{
    const CHeadingStatistics& sa = a.GetStatistics();
    const CHeadingStatistics& sb = b.GetStatistics();
    if (!b.IsDirectlyAfter(a) || sb.HasOutlineLevel() || !AreAlikeInFont(sa, sb) || !StandsOut(sa) ||
        (sa.isCentred && sb.isOffCentre) || (sb.isCentred && sa.isOffCentre)) {
        return false;
    }
    Tsl::CArray<CBriefLine*> linesA;
    Tsl::CArray<CBriefLine*> linesB;
    GetHeadingLines(a, linesA);
    GetHeadingLines(b, linesB);
    TSL_ASSERT(!linesA.IsEmpty() && !linesB.IsEmpty());
    const CBriefLine& last = *linesA.Last();
    const CBriefLine& next = *linesB.First();
    // A measure of zero is taken as unknown, and the lines of a transformed text cannot be
    // compared by their position on the page, so no distance is formed in these cases.
    if (IsOutsideFlow(last.GetText()) || IsOutsideFlow(next.GetText()) || last.GetMeanLetterMeasure() == 0 ||
        next.GetMeanLetterMeasure() == 0) {
        return false;
    }
    // A negative distance means that b starts higher up than a ends, as at the top of a following
    // column. The limits of both headings must hold, so wide spacing within one cannot bridge a
    // gap that the other rules out.
    const int distance = next.GetMeanLetterMeasure() - last.GetMeanLetterMeasure();
    if (distance < 0 || distance > LinePitchLimit(linesA) || distance > LinePitchLimit(linesB)) {
        return false;
    }
    const CBriefPageElement& elementA = last.GetText().GetElement();
    const CBriefPageElement& elementB = next.GetText().GetElement();
    return &elementA == &elementB || &elementA.GetBlock() == &elementB.GetBlock();
}

// A single candidate of several lines is a paragraph. A kind of several headings on the page is judged by the lines
// its headings take on average and by its share of long ones, not by their sum or by its one longest member: headings
// of a narrow column wrap, and the more of them a page holds, the more lines they take in all.
bool ReadsAsParagraphs(const CHeadingStatistics& s)
{
    if (s.paragraphCount <= 1) {
        // For one paragraph this means six lines or more, unless it already counts as long.
        return s.longParagraphCount > 0 || s.lineCount - s.paragraphCount >= MaxExtraLines;
    }
    // The average is a whole-number division: four headings of 11 lines give 2 and stay, with 12
    // lines they give 3 and read as text. Of four headings, two long ones are tolerated and three
    // are not.
    return 2 * s.longParagraphCount > s.paragraphCount || s.lineCount / s.paragraphCount >= MaxLinesPerHeading;
}

Tsl::CRect FrameRect(const CLumoraFrame& frame)
{
    return frame.GetRegion().GetBoundingRect();
}

} // namespace

// The output array is emptied first, so a caller can reuse it. For a merged heading the last line
// belongs to the paragraph that was joined last.
void GetHeadingLines(const CHeadingHypothesis& heading, Tsl::CArray<CBriefLine*>& lines)
{
    lines.DeleteAll();
    for (const CBriefParagraph* paragraph : heading.GetParagraphs()) {
        CBriefLineAllocator::AppendBlockLines(lines, *paragraph);
    }
}

CHeadingFinderOnPage::CHeadingFinderOnPage(CBriefPage& page, CPdfOutlineItemList& outlineList, CHeadingClusters& result)
    : page(page), outlineList(outlineList), result(result)
{
}

void CHeadingFinderOnPage::Find()
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage() && result.IsEmpty());
    CollectCandidates();
    CreateHypotheses();
    if (IsMultiParagraphMergeOn()) {
        MergeMultiParagraphHeadings();
    }
    // Each hypothesis starts as a cluster of its own. Clustering has to come before the filters,
    // because they judge by the statistics of a whole cluster, and FindTocArea has to run before
    // FilterTocClusters, which reads the two lists it fills.
    TSL_ASSERT(result.IsEmpty());
    for (const Tsl::CPtr<CHeadingHypothesis>& hypothesis : hypotheses) {
        result.Add(Tsl::MakeObject<CHeadingCluster>(page.GetOwner(), hypothesis));
    }
    CHeadingClusterizerByMainFeatures().Clusterize(page.GetOwner(), result);
    FilterBodyText();
    FindTocArea();
    FilterTocClusters();
    FilterByShape();
}

void CHeadingFinderOnPage::CollectCandidates()
{
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    for (const CLumoraSection* section : structure->GetSections()) {
        CollectSectionCandidates(*section);
    }
}

// Frames above the columns come first and frames below them last; frames beside the columns hold no headings.
void CHeadingFinderOnPage::CollectSectionCandidates(const CLumoraSection& section)
{
    Tsl::CRect columns;
    for (const CLumoraColumn* column : section.GetColumns()) {
        // The first rectangle is taken as it is, so that the empty starting rectangle does not
        // take part in the union.
        columns = columns.IsEmpty() ? column->GetRect() : columns.Union(column->GetRect());
    }
    Tsl::CArray<const CLumoraFrame*> upper;
    Tsl::CArray<const CLumoraFrame*> lower;
    for (const CLumoraFrame* frame : section.GetFrames()) {
        const Tsl::CRect rect = FrameRect(*frame);
        // Without columns there is nothing to stand above or below, so all frames go to the upper
        // list and are ordered by height alone.
        if (columns.IsEmpty() || rect.bottom <= columns.top) {
            upper.Add(frame);
        } else if (rect.top >= columns.bottom) {
            lower.Add(frame);
        }
    }
    const auto byCentre = [](const CLumoraFrame* a, const CLumoraFrame* b) {
        // The sum of top and bottom is twice the centre, which orders the frames the same way
        // without a rounding division.
        return FrameRect(*a).top + FrameRect(*a).bottom < FrameRect(*b).top + FrameRect(*b).bottom;
    };
    Tsl::QuickSort(upper, byCentre);
    Tsl::QuickSort(lower, byCentre);
    const auto addFrames = [this](std::span<const CLumoraFrame* const> frames) {
        for (const CLumoraFrame* frame : frames) {
            for (const CPageElementPrimaryResult* binding : frame->GetBindings()) {
                AddElement(binding->GetElement());
            }
        }
    };
    addFrames(upper);
    for (const CLumoraColumn* column : section.GetColumns()) {
        for (const CBriefPageElement* element : column->GetElements()) {
            AddElement(*element);
        }
    }
    addFrames(lower);
}

// Splits are made before any paragraph of this text is stored, so the candidates hold both parts
// of a split paragraph as separate entries.
void CHeadingFinderOnPage::AddElement(const CBriefPageElement& element)
{
    // Pictures, tables and barcodes hold no paragraph of their own.
    if (element.GetType() != TextLayout::PageElementType::Text) {
        return;
    }
    CBriefText* text = element.GetText();
    TSL_ASSERT(text != nullptr);
    // The loop runs backwards because a split adds a paragraph behind the current index. The
    // indices still to be visited keep their meaning, and the new parts are not tested again.
    for (int index = text->GetParagraphCount() - 1; index >= 0; --index) {
        if (IsRunInHeading(text->GetParagraph(index))) {
            CBriefText::SplitParagraph(*text, index, 1);
        }
    }
    for (CBriefParagraph* paragraph : text->GetParagraphs()) {
        candidates.Add(paragraph);
    }
}

// Accepts a paragraph of exactly two lines in one of two ways: by a clear difference in letter
// size, or by a short first line with a wide gap below it.
bool CHeadingFinderOnPage::IsRunInHeading(const CBriefParagraph& paragraph) const
{
    if (paragraph.GetLineCount() != RunInLines) {
        return false;
    }
    const CBriefLine& first = paragraph.GetLine(0);
    const CBriefLine& second = paragraph.GetLine(1);
    const CPreFontRecord firstSummary = SummarizeLine(first);
    const CPreFontRecord secondSummary = SummarizeLine(second);
    const bool isFirstBig = firstSummary.medianSize >= secondSummary.medianSize;
    const CPreFontRecord& big = isFirstBig ? firstSummary : secondSummary;
    const CPreFontRecord& small = isFirstBig ? secondSummary : firstSummary;
    // Applies to both ways. The larger line must reach 10/9 of the page's median size: with a
    // median of 1000, 1112 is enough and 1111 is not.
    if (RunInSizeDenominator * big.medianSize < RunInSizeNumerator * page.GetPreFontSummary().medianSize) {
        return false;
    }
    // The smallest letter of the larger line is held against the largest of the smaller line, so
    // one letter of an in-between size is enough to fail this test.
    if (RunInSizeDenominator * big.minSize > RunInSizeNumerator * small.maxSize) {
        return true;
    }
    if (first.GetLetterCount() > MaxRunInLetters) {
        return false;
    }
    const Tsl::CRect rect1 = first.GetUprightLetterRect7200();
    const Tsl::CRect rect2 = second.GetUprightLetterRect7200();
    if (rect1.IsEmpty() || rect2.IsEmpty()) {
        return false;
    }
    const int height = std::max(rect1.Height(), rect2.Height());
    return rect2.top - rect1.bottom >= height &&
           RunInWidthDenominator * rect1.Width() < RunInWidthNumerator * rect2.Width();
}

// Skipped candidates leave gaps in the numbering, since k counts candidates and not hypotheses. An
// outline item whose first line is in a skipped paragraph gets no order here.
void CHeadingFinderOnPage::CreateHypotheses()
{
    for (int k = 0; k < candidates.Size(); ++k) {
        CBriefParagraph& paragraph = *candidates[k];
        const CBriefDaBlock& block = paragraph.GetText().GetElement().GetBlock();
        const bool mayBeHeading = block.GetPossiblePurposes().Has(DocumentProcessing::TextPurpose::Heading) ||
                                  block.GetCertainPurposes().Has(DocumentProcessing::TextPurpose::Heading);
        const CBriefLine& firstLine = paragraph.GetLine(0);
        const CBriefLine& lastLine = paragraph.GetLine(paragraph.GetLineCount() - 1);
        // The paragraph mark is not counted, so a paragraph that holds nothing but its mark is
        // skipped as empty.
        const int chars = paragraph.GetCharCount() - (lastLine.Has(BriefLineFlag::EndsWithMark) ? 1 : 0);
        const Tsl::CRect& rect = paragraph.GetRect();
        if (!mayBeHeading || chars <= 0 || firstLine.Has(BriefLineFlag::DropCapStart) || rect.left >= rect.right ||
            rect.top >= rect.bottom) {
            continue;
        }
        CPdfOutlineItem* outlineItem = nullptr;
        for (CPdfOutlineItem& item : outlineList.Items()) {
            // Lines are matched by identity, not by their text, and the first item that begins
            // with this line wins.
            if (!item.lines.IsEmpty() && item.lines[0] == &firstLine) {
                item.order = k;
                outlineItem = &item;
                break;
            }
        }
        auto hypothesis = Tsl::MakeObject<CHeadingHypothesis>(paragraph, page.GetPageIndex(), k);
        hypothesis->GetStatistics() = CHeadingStatisticsCalculator(paragraph, outlineItem).Calculate();
        hypotheses.Add(std::move(hypothesis));
    }
}

void CHeadingFinderOnPage::MergeMultiParagraphHeadings()
{
    int i = 1;
    while (i < hypotheses.Size()) {
        // After a merge the index stays, so the grown heading is tested against the next
        // hypothesis and can take in a third or fourth paragraph.
        if (CanMergeParagraphs(*hypotheses[i - 1], *hypotheses[i])) {
            hypotheses[i - 1]->Merge(*hypotheses[i]);
            hypotheses.DeleteAt(i);
        } else {
            ++i;
        }
    }
}

// A cluster goes only if it is both body-sized and without emphasis; either a different size or
// some emphasis keeps it. Like the other filters, it walks backwards so that a deletion does not
// shift the clusters still to be visited.
void CHeadingFinderOnPage::FilterBodyText()
{
    for (int i = result.Size() - 1; i >= 0; --i) {
        const CHeadingCluster& cluster = *result[i];
        const CHeadingStatistics& s = cluster.GetStatistics();
        if (!s.isRoleMarked && !s.HasOutlineLevel() && cluster.IsBodySized() && !cluster.IsAnyEmphasised()) {
            result.DeleteAt(i);
        }
    }
}

// Searches all candidates, including those that became no hypothesis, because contents lines count
// as evidence even where a heading is ruled out.
void CHeadingFinderOnPage::FindTocArea()
{
    int firstCandidate = -1;
    int lastCandidate = -1;
    int lineCount = 0;
    Tsl::CArray<CBriefTab> tabs;
    for (int k = 0; k < candidates.Size(); ++k) {
        const CBriefParagraph& paragraph = *candidates[k];
        for (int i = 0; i < paragraph.GetLineCount(); ++i) {
            const CBriefLine& line = paragraph.GetLine(i);
            tabs.DeleteAll();
            line.CollectTabs(tabs);
            if (tabs.IsEmpty()) {
                continue;
            }
            // Only the last tab counts, so tabs inside the title do no harm. A line of 24 letters
            // with its last tab at 20 leaves 4 and passes; with that tab at 6 the title is too
            // short.
            const int position = tabs.Last().offsetInLine;
            if (position < MinTocTitleLetters || line.GetLetterCount() - position > MaxTocNumberLetters) {
                continue;
            }
            if (!Has(tocLines, &paragraph)) {
                tocLines.Add(&paragraph);
            }
            ++lineCount;
            lastCandidate = k;
            firstCandidate = firstCandidate < 0 ? k : firstCandidate;
        }
    }
    // Lines are counted, not paragraphs, so one paragraph of four such lines is enough. The area
    // then runs from the first to the last of them and takes in the candidates between, such as
    // group titles without a tab.
    if (lineCount >= MinTocLines) {
        for (int k = firstCandidate; k <= lastCandidate; ++k) {
            tocArea.Add(candidates[k]);
        }
    }
}

void CHeadingFinderOnPage::FilterTocClusters()
{
    for (int i = result.Size() - 1; i >= 0; --i) {
        const CHeadingCluster& cluster = *result[i];
        if (cluster.GetStatistics().isRoleMarked || cluster.GetStatistics().HasOutlineLevel() ||
            cluster.GetHeadings().IsEmpty()) {
            continue;
        }
        bool isInArea = false;
        int inLines = 0;
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : cluster.GetHeadings()) {
            for (const CBriefParagraph* paragraph : heading->GetParagraphs()) {
                isInArea = isInArea || Has(tocArea, paragraph);
                inLines += Has(tocLines, paragraph) ? 1 : 0;
            }
        }
        // One paragraph in the area condemns the whole cluster. The second test matters when the
        // page has too few lines for an area: two contents paragraphs drop a cluster of up to four
        // headings, three drop one of up to six, and a single one drops none.
        if (isInArea || (inLines >= 2 && 2 * inLines >= cluster.GetHeadings().Size())) {
            result.DeleteAt(i);
        }
    }
}

void CHeadingFinderOnPage::FilterByShape()
{
    for (int i = result.Size() - 1; i >= 0; --i) {
        const CHeadingStatistics& s = result[i]->GetStatistics();
        if (!s.isRoleMarked && !s.HasOutlineLevel() && ReadsAsParagraphs(s)) {
            result.DeleteAt(i);
        }
    }
}

} // namespace Lumora
