/*
 * Picks the cluster with the most symbols on a page and relates clusters to it whose text stands
 * in a header, a footer or a page number. FindPageDominant has to run first, because FindRelations
 * asserts that a dominant was found. FindRelations then measures the area of the page's blocks and
 * the mean line height, and tests the outermost line of each block text outside tables at both
 * edges. Lines that pass yield text ranges, and the share of a cluster's symbols inside them
 * becomes the weight of its relation.
 */
#include "fontstyles/relations/FSStructureRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

namespace {

constexpr char16_t Space = u' ';
constexpr char16_t Tab = u'\t';

// The rectangle of the line in the upright coordinates of its text, in pixels.
Tsl::CRect UprightRect(const CBriefLine& line)
{
    return line.Has(BriefLineFlag::UprightRect) ? line.GetLetterRect()
                                                : line.GetText().GetImageToText().ConvertRect(line.GetLetterRect());
}

bool IsUpright(const CBriefText& text)
{
    return text.GetOrientation().rotation == DocumentProcessing::Rotation::None && !text.GetOrientation().isMirrored;
}

// The range type takes a non-const line, hence the cast; the ranges built here are just measured
// against those of the clusters.
CFSTextRanges WholeLine(const CFSLine& line)
{
    CFSTextRanges ranges;
    ranges.Add({0, line.symbols.Size(), const_cast<CFSLine*>(&line)});
    return ranges;
}

// The width of a white-space symbol: its own, or that of the gap between its neighbours when it was not measured.
int GapWidth(const Tsl::CArray<CFSSymbol>& symbols, int index)
{
    // `index` needs a neighbour on both sides, which the loop in FindWideGaps ensures.
    if (!symbols[index].rect.IsEmpty()) {
        return symbols[index].rect.Width();
    }
    const Tsl::CRect& before = symbols[index - 1].rect;
    const Tsl::CRect& after = symbols[index + 1].rect;
    if (before.IsEmpty() || after.IsEmpty()) {
        return 0;
    }
    const int width = after.left - before.right;
    // A negative width means that the next symbol starts before the previous one ends, so the gap
    // is tried the other way round. Symbols at 50–60 and then 20–30 give -40 first and then 50 -
    // 30 = 20. Symbols that overlap give 0.
    return width >= 0 ? width : std::max(before.left - after.right, 0);
}

} // namespace

void CFSStructureRelationsFinder::FindPageDominant()
{
    dominant = NoDominant;
    int best = 0;
    for (const CFSCluster* cluster : storage.Clusters()) {
        // The storage must hold clusters of this page alone, or the counts would mix pages.
        TSL_ASSERT(cluster->pages.FindFirstElement() == text.pageIndex);
        TSL_ASSERT(cluster->pages.FindLastElement() == text.pageIndex);
        // The comparison is strict, so the first of equally large clusters wins, and a cluster
        // without symbols is not chosen.
        if (cluster->symbolCount > best) {
            best = cluster->symbolCount;
            dominant = cluster->id;
        }
    }
}

void CFSStructureRelationsFinder::FindRelations()
{
    TSL_ASSERT(dominant != NoDominant);
    CFSFoundRelations::Compute(storage, {}, [this](CFSFoundRelations& found) {
        const Tsl::CRect area = GetPageArea();
        if (area.IsEmpty()) {
            return;
        }
        const int meanHeight = GetMeanLineHeight();
        AddEdgeLines(Edge::Top, area, meanHeight, found);
        AddEdgeLines(Edge::Bottom, area, meanHeight, found);
    });
}

void CFSStructureRelationsFinder::AddEdgeLines(Edge edge, const Tsl::CRect& area, int meanHeight,
                                               CFSFoundRelations& found) const
{
    const bool top = edge == Edge::Top;
    // Multiplying before dividing keeps the precision that integer division would lose. A mean
    // height of 0 gives a limit of 0, which rejects any line with a height.
    const int maxHeight = meanHeight * MaxLineHeightNumerator / MaxLineHeightDenominator;
    for (const CFSBlock* block : text.blocks) {
        if (block->kind == CFSBlock::Kind::Table) {
            continue;
        }
        for (const CFSBlockText* blockText : block->texts) {
            const CFSLine* line = FindEdgeLine(*blockText, edge);
            if (line == nullptr) {
                continue;
            }
            const Tsl::CRect rect = UprightRect(*line->briefLine);
            // Measured from the edge of the area that the blocks cover, not from the edge of the
            // page. With the area's top at 100, a line from 129 to 159 passes, as 29 is less than
            // its height of 30; one from 130 to 160 does not.
            const int distance = top ? rect.top - area.top : area.bottom - rect.bottom;
            if (rect.IsEmpty() || distance >= rect.Height() || rect.Height() > maxHeight) {
                continue;
            }
            if (!line->symbols.IsEmpty()) {
                AddRelationsToDominant(WholeLine(*line), top ? FSRelationKind::Header : FSRelationKind::Footer, found);
            }
            AddRelationsToDominant(GetPageNumberRanges(*line),
                                   top ? FSRelationKind::PageNumberInHeader : FSRelationKind::PageNumberInFooter,
                                   found);
        }
    }
}

const CFSLine* CFSStructureRelationsFinder::FindEdgeLine(const CFSBlockText& blockText, Edge edge)
{
    // In rotated or mirrored text the first and last lines need not lie at the top and bottom of
    // the page, so such text has no edge line.
    if (!IsUpright(*blockText.briefText) || blockText.paragraphs.IsEmpty()) {
        return nullptr;
    }
    const bool top = edge == Edge::Top;
    const CFSParagraph& paragraph = top ? *blockText.paragraphs[0] : *blockText.paragraphs.Last();
    if (paragraph.lines.IsEmpty()) {
        return nullptr;
    }
    return top ? paragraph.lines[0] : paragraph.lines.Last();
}

void CFSStructureRelationsFinder::AddRelationsToDominant(const CFSTextRanges& ranges, FSRelationKind kind,
                                                         CFSFoundRelations& found) const
{
    if (ranges.IsEmpty()) {
        return;
    }
    for (const CFSCluster* cluster : storage.Clusters()) {
        // A cluster with 12 of its 48 symbols inside the ranges gets 1/4. The dominant cluster is
        // not skipped, so it can get a relation to itself.
        const int common = cluster->ranges.GetCommonLength(ranges);
        if (common > 0) {
            found.Add(kind, {cluster->id, dominant, Tsl::rational(common, cluster->symbolCount)});
        }
    }
}

Tsl::CRect CFSStructureRelationsFinder::GetPageArea() const
{
    // The union of the block rectangles; it stays empty for a page without blocks, and
    // FindRelations then adds nothing.
    Tsl::CRect area;
    for (const CBriefDaBlock* block : text.briefPage->GetBlocks()) {
        area |= block->GetRegion().GetBoundingRect();
    }
    return area;
}

int CFSStructureRelationsFinder::GetMeanLineHeight() const
{
    // The mean is weighted by symbols, so a short tall line counts for little: 40 symbols at
    // height 20 and 10 at height 45 give 1250 / 50 = 25. The sums are 64-bit because the products
    // add up over the whole page.
    std::int64_t heightSum = 0;
    std::int64_t symbolSum = 0;
    for (const CFSLine* line : text.lines) {
        heightSum += static_cast<std::int64_t>(line->symbols.Size()) * UprightRect(*line->briefLine).Height();
        symbolSum += line->symbols.Size();
    }
    return symbolSum == 0 ? 0 : static_cast<int>(heightSum / symbolSum);
}

CFSTextRanges CFSStructureRelationsFinder::GetPageNumberRanges(const CFSLine& line)
{
    CFSTextRanges ranges;
    const int charCount = line.briefLine->GetLetterCount();
    const int symbolCount = line.symbols.Size();
    CFSLine* const target = const_cast<CFSLine*>(&line);
    if (charCount == 0) {
        return ranges;
    }
    // A short line is taken whole. No character is tested for being a digit; length and gaps
    // decide alone.
    if (charCount <= PageNumberLength) {
        ranges.Add({0, symbolCount, target});
        return ranges;
    }
    const Tsl::CArray<int> gaps = FindWideGaps(line);
    if (gaps.IsEmpty()) {
        return ranges;
    }
    const int first = gaps[0];
    const int last = gaps.Last();
    // `first` is also the number of symbols before the gap. The range ends at `first + 1` and so
    // takes in the gap symbol itself.
    if (first <= PageNumberLength) {
        ranges.Add({0, first + 1, target});
    }
    // Counts what follows the last gap: in a line of 40 with the gap at 37, 40 - 37 - 1 = 2
    // characters remain. This range includes its gap symbol too.
    if (charCount - last - 1 <= PageNumberLength && last != symbolCount) {
        ranges.Add({last, symbolCount, target});
    }
    return ranges;
}

Tsl::CArray<int> CFSStructureRelationsFinder::FindWideGaps(const CFSLine& line)
{
    Tsl::CArray<int> gaps;
    const int resolution = line.text->briefPage->GetResolution();
    // UprightRect gives pixels, so the rectangle is scaled by the page's resolution before its
    // height is compared with the gap widths.
    const Tsl::CRect rect = ScaleRectTo7200(UprightRect(*line.briefLine), resolution);
    const Tsl::CArray<CFSSymbol>& symbols = line.symbols;
    if (rect.IsEmpty() || symbols.Size() < 3) {
        return gaps;
    }
    // The first and last symbols are left out because a gap needs text on both sides; with fewer
    // than three symbols there is none to test.
    for (int index = 1; index + 1 < symbols.Size(); ++index) {
        const char16_t code = symbols[index].code;
        if ((code == Space || code == Tab) && GapWidth(symbols, index) > WideGapHeights * rect.Height()) {
            gaps.Add(index);
        }
    }
    return gaps;
}

} // namespace Lumora
