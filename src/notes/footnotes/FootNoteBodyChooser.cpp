/*
 * Picks the footnote bodies of one page in two rounds. FindBodiesOnPage walks the sections and
 * columns, and ChooseColumnBodies has CFootNoteBodyMarkers cut each footnote region into groups,
 * parser by parser, scores them and leaves at most one group per column in `kept`. ResolvePage
 * then empties `kept`, lets the groups of one series compete and appends the winners to the
 * caller's array. A score measures how many of a group's values the series has anchored or expects
 * on this page and the pages beside it.
 */
#include "notes/footnotes/FootNoteBodyChooser.h"

#include "hostapi/blocks/TextBlock.h"
#include "notes/footnotes/FootNoteAnchorSeries.h"
#include "notes/footnotes/FootNoteBodyMarkers.h"
#include "notes/footnotes/FootNoteColumnLines.h"
#include "notes/footnotes/FootNoteRegion.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Lumora {

namespace {

// The asterisk parsers, of which the one of asterisks alone is preferred.
constexpr int AsteriskParserIndex = 5;
// Both are positions in the CFootNoteParsers array, the same index that parts and series carry, so
// a new order of that array has to be followed here.
constexpr int AsteriskOnlyParserIndex = 6;
// A region without markers under a rule is footnote text only in the lowest fifth of the page.
constexpr int LowBandDivisor = 5;
// A group is matched when three quarters of its parts, or all but one, carry expected values.
constexpr int MatchedShareNumerator = 3;
constexpr int MatchedShareDenominator = 4;

// Half-open value ranges; a range of a series that has no values on the page is empty.
struct CValueRange {
    int start = 0;
    int end = 0;

    bool IsEmpty() const { return end <= start; }
    // An intersection taken with max and min can cross over, such as {6, 5} for ranges that do not
    // meet. It counts as 0 values, so it cannot lower a sum of overlaps.
    int Size() const { return IsEmpty() ? 0 : end - start; }
};

// The end of a series' range on a page, past its largest value; -1 for a page without values.
int EndOf(const CFootNoteAnchorSeries::CRange& range)
{
    return range.second == -1 ? -1 : range.second + 1;
}

template<class Key>
int CompareKeys(Key a, Key b)
{
    return a == b ? 0 : (a > b ? 1 : -1);
}

// The one key that compares parsers: asterisks alone before asterisk marks, no order between any others.
int CompareParsers(int a, int b)
{
    if (a == AsteriskOnlyParserIndex && b == AsteriskParserIndex) {
        return 1;
    }
    if (a == AsteriskParserIndex && b == AsteriskOnlyParserIndex) {
        return -1;
    }
    return 0;
}

// Groups 3-5 and 6-7 are adjacent in either order; 3-5 and 5-7 are not, because they share a
// value.
bool AreAdjacent(const CFootNoteContentGroup& a, const CFootNoteContentGroup& b)
{
    return a.lastValue + 1 == b.firstValue || b.lastValue + 1 == a.firstValue;
}

bool IsExamined(const CLumoraColumn& column)
{
    // Only the last element is asked, and an empty column has none, so the emptiness test comes
    // first.
    const auto& elements = column.GetElements();
    return !elements.IsEmpty() &&
           elements.Last()->GetBlock().GetPossiblePurposes().Has(DocumentProcessing::TextPurpose::Footnote);
}

} // namespace

CFootNoteBodyChooser::CFootNoteBodyChooser(const CBriefPage& page, const CFootNoteParsers& parsers,
                                           std::span<CFootNoteAnchorSeries* const> series)
    : page(page), parsers(parsers), series(series)
{
}

void CFootNoteBodyChooser::FindBodiesOnPage(Tsl::CPointerArray<CFootNoteContentGroup>& groups)
{
    if (!page.IsBuiltFromLoadedPage() || page.GetPrimaryStructure() == nullptr) {
        return;
    }
    int previousBottom = 0;
    for (const CLumoraSection* section : page.GetPrimaryStructure()->GetSections()) {
        for (int index = 0; index < section->GetColumns().Size(); ++index) {
            CLumoraColumn& column = *section->GetColumns()[index];
            if (!IsExamined(column)) {
                continue;
            }
            const auto start = CFootNoteRegion::FindRegionStart(*section, index, previousBottom);
            if (!start || CFootNoteRegion::IsRejectedByItalicLines(column, start->position)) {
                continue;
            }
            if (start->isExplicit || CFootNoteRegion::IsNotLargerThanBody(page, column, start->position)) {
                ChooseColumnBodies(column, *start);
            }
        }
        // Moved on only after the inner loop, so that each column of a section is searched with
        // the bottom of the section above it.
        previousBottom = section->GetRect().bottom;
    }
    ResolvePage(groups);
}

void CFootNoteBodyChooser::ChooseColumnBodies(CLumoraColumn& column, const CFootNoteRegionStart& start)
{
    const int lineCount = static_cast<int>(CollectColumnLines(column, start.position).size());
    const std::vector<const CBriefLine*> shortLines = CFootNoteBodyMarkers::CollectShortLines(column, start.position);
    Tsl::CPtrOwner<CFootNoteContentGroup> best;
    for (int parserIndex = 0; parserIndex < parsers.Size(); ++parserIndex) {
        std::vector<CFootNoteBodyMarker> markers =
            CFootNoteBodyMarkers::FindBodyMarkers(column, start.position, *parsers[parserIndex], shortLines);
        // BuildBodyGroup removes at least the first marker on each call, even when it returns
        // null, so the loop ends. What is left starts another group: markers 1, 2, 1 are read as
        // 1-2 and then as 1.
        while (!markers.empty()) {
            Tsl::CPtrOwner<CFootNoteContentGroup> candidate =
                CFootNoteBodyMarkers::BuildBodyGroup(column, start, lineCount, parserIndex, markers);
            if (candidate == nullptr) {
                continue;
            }
            ScoreGroup(*candidate);
            // Better is also true for a tie, so of equal readings the one found last stays.
            if (best == nullptr || Better(candidate->score, best->score)) {
                best = std::move(candidate);
            }
        }
    }
    if (best != nullptr) {
        // A marked reading that fits no series is dropped, and the return below keeps the column
        // from falling back to the unmarked reading.
        if (best->score.series != nullptr) {
            kept.Add(std::move(best));
        }
        return;
    }
    const Tsl::CRect& content = page.GetContentRect();
    // The fraction is multiplied out in 64 bits to avoid rounding and overflow. With content from
    // 0 to 1000 the column has to end below 800: 5 * 801 = 4005 exceeds 5 * 1000 - 1000 = 4000.
    const bool isLow = LowBandDivisor * std::int64_t{column.GetRect().bottom} >
                       LowBandDivisor * std::int64_t{content.bottom} - content.Height();
    if (!start.isExplicit && (!start.hasSeparator || !isLow)) {
        return;
    }
    // The whole region becomes one part without a value. Its score names no series, so ResolvePage
    // passes it on only if no group on the page has one.
    CFootNoteContentGroup& group = kept.AddNew();
    CFootNoteContentPart& part = group.parts.AddNew();
    part.page = &page;
    part.column = &column;
    part.start = start.position;
    part.isExplicit = start.isExplicit;
    part.hasSeparator = start.hasSeparator;
    part.end = ColumnEnd(column, lineCount);
    UpdatePartRect(part);
}

void CFootNoteBodyChooser::ScoreGroup(CFootNoteContentGroup& group) const
{
    group.score = {};
    if (group.parts.IsEmpty()) {
        return;
    }
    const int pageIndex = page.GetPageIndex();
    std::optional<CFootNoteGroupScore> best;
    for (CFootNoteAnchorSeries* candidate : series) {
        // A series is in reach when it comes within one page of this one: for page 5, a series on
        // pages 6-8 is scored and one on pages 7-9 is not.
        if (candidate->GetFirstPageIndex() > pageIndex + 1 || pageIndex - 1 > candidate->GetLastPageIndex()) {
            continue;
        }
        const CFootNoteGroupScore score = ScoreAgainst(group, *candidate);
        if (!best || Better(score, *best)) {
            best = score;
        }
    }
    if (!best) {
        return;
    }
    // Cleared only after the loop, because Better needs the series to break ties by anchor count.
    // A null series is what later marks the group as unmatched.
    if (!best->isMatched) {
        best->series = nullptr;
    }
    group.score = *best;
}

CFootNoteGroupScore CFootNoteBodyChooser::ScoreAgainst(const CFootNoteContentGroup& group,
                                                       CFootNoteAnchorSeries& candidate) const
{
    const int first = group.firstValue;
    const int last = group.lastValue;
    const int end = last + 1;
    CFootNoteGroupScore score;
    score.parserIndex = candidate.GetParserIndex();
    score.partCount = group.parts.Size();
    const CFootNoteContentPart& firstPart = *group.parts[0];
    const auto pages = candidate.GetPages();
    // A score returned here or at the parser test below has no series and no match. The first part
    // may be an unmarked lead, which BuildBodyGroup gives the page, parser and grammar of the
    // first marked part for these tests.
    if (first == -1 || std::find(pages.begin(), pages.end(), firstPart.page) == pages.end()) {
        return score;
    }
    score.isGrammarMatch = candidate.GetGrammar() == firstPart.grammar;
    if (candidate.GetParserIndex() != firstPart.parserIndex) {
        return score;
    }
    score.series = &candidate;
    const auto anchors = candidate.ValueRangeOnPage(&page);
    const auto expected = candidate.ExpectedRange(page);
    // For a group 3-5 `end` is 6. With anchors 3-4 on the page, inAnchors is {3, 5} and counts 2;
    // with 3-5 expected, inExpected is {3, 6} and counts 3.
    const CValueRange inAnchors{std::max(first, anchors.first), std::min(end, EndOf(anchors))};
    const CValueRange inExpected{std::max(first, expected.first), std::min(end, EndOf(expected))};
    score.anchorsOverlap = inAnchors.Size();
    score.expectedOverlap = inExpected.Size();
    // The values outside these bounds are still open to the neighbour pages: those below the start
    // to the page before, those from the end on to the page after. If the page covers none of the
    // group, start becomes `end` and end becomes `first`, which opens the whole group to both.
    const int anchorsStart = inAnchors.IsEmpty() ? end : inAnchors.start;
    const int expectedStart = inExpected.IsEmpty() ? anchorsStart : inExpected.start;
    const int anchorsEnd = inAnchors.IsEmpty() ? first : inAnchors.end;
    const int expectedEnd = inExpected.IsEmpty() ? anchorsEnd : inExpected.end;
    AddNeighbourOverlaps(candidate, first, last, anchorsStart, expectedStart, anchorsEnd, expectedEnd, score);
    const int allExpected = score.expectedOverlap + score.neighbourExpectedOverlap;
    // The part count includes an unmarked lead. Four parts with 3 expected values match, as 12 >=
    // 12. Two parts with 1 fail 4 >= 6 but match by the second rule, and one part with none fails
    // both.
    score.isMatched = MatchedShareDenominator * allExpected >= MatchedShareNumerator * score.partCount ||
                      (allExpected > 0 && score.partCount <= allExpected + 1);
    return score;
}

// The values below those of the page that the anchors of the page before hold, and those above that the page
// after holds.
void CFootNoteBodyChooser::AddNeighbourOverlaps(const CFootNoteAnchorSeries& candidate, int first, int last,
                                                int anchorsStart, int expectedStart, int anchorsEnd, int expectedEnd,
                                                CFootNoteGroupScore& score) const
{
    const CBriefLineAllocator& batch = page.GetOwner();
    const int pageIndex = page.GetPageIndex();
    const int end = last + 1;
    if (pageIndex > 0) {
        const CBriefPage& before = batch.GetPage(pageIndex - 1);
        const auto anchors = candidate.ValueRangeOnPage(&before);
        const auto expected = candidate.ExpectedRange(before);
        score.neighbourAnchorsOverlap +=
            CValueRange{std::max(anchors.first, first), std::min(EndOf(anchors), anchorsStart)}.Size();
        score.neighbourExpectedOverlap +=
            CValueRange{std::max(expected.first, first), std::min(EndOf(expected), expectedStart)}.Size();
    }
    if (pageIndex + 1 < batch.GetPageCount()) {
        const CBriefPage& after = batch.GetPage(pageIndex + 1);
        const auto anchors = candidate.ValueRangeOnPage(&after);
        const auto expected = candidate.ExpectedRange(after);
        // If the page's own anchors cover 3-4 of a group 3-5, anchorsEnd is 5; anchors 5-7 on the
        // next page then give {5, 6}, one more value.
        score.neighbourAnchorsOverlap +=
            CValueRange{std::max(anchors.first, anchorsEnd), std::min(EndOf(anchors), end)}.Size();
        score.neighbourExpectedOverlap +=
            CValueRange{std::max(expected.first, expectedEnd), std::min(EndOf(expected), end)}.Size();
    }
}

bool CFootNoteBodyChooser::Better(const CFootNoteGroupScore& a, const CFootNoteGroupScore& b)
{
    // The first key that differs decides, so the order of the list is the ranking: a matched group
    // of 2 parts beats an unmatched one of 6.
    const int keys[] = {
        CompareKeys(a.isMatched, b.isMatched),
        CompareKeys(a.partCount, b.partCount),
        CompareParsers(a.parserIndex, b.parserIndex),
        CompareKeys(a.anchorsOverlap, b.anchorsOverlap),
        CompareKeys(a.expectedOverlap, b.expectedOverlap),
        CompareKeys(a.isGrammarMatch, b.isGrammarMatch),
        CompareKeys(a.neighbourAnchorsOverlap, b.neighbourAnchorsOverlap),
        CompareKeys(a.neighbourExpectedOverlap, b.neighbourExpectedOverlap),
    };
    for (const int key : keys) {
        if (key != 0) {
            return key > 0;
        }
    }
    if (a.series != nullptr && b.series != nullptr && a.series != b.series) {
        return a.series->GetAnchorCount() >= b.series->GetAnchorCount();
    }
    return true;
}

void CFootNoteBodyChooser::ResolvePage(Tsl::CPointerArray<CFootNoteContentGroup>& groups)
{
    std::vector<Tsl::CPtrOwner<CFootNoteContentGroup>> taken;
    while (!kept.IsEmpty()) {
        taken.push_back(kept.DetachAt(0));
    }
    const bool hasSeries = std::any_of(taken.begin(), taken.end(), [](const auto& g) { return g->score.series; });
    if (!hasSeries) {
        for (auto& group : taken) {
            groups.Add(std::move(group));
        }
        return;
    }
    std::vector<const CFootNoteAnchorSeries*> seriesOrder;
    for (const auto& group : taken) {
        const CFootNoteAnchorSeries* own = group->score.series;
        if (own != nullptr && std::find(seriesOrder.begin(), seriesOrder.end(), own) == seriesOrder.end()) {
            seriesOrder.push_back(own);
        }
    }
    for (const CFootNoteAnchorSeries* own : seriesOrder) {
        std::vector<Tsl::CPtrOwner<CFootNoteContentGroup>> ordered;
        for (auto& group : taken) {
            // Entries moved out for an earlier series are null, so this test has to come before
            // the score is read.
            if (group == nullptr || group->score.series != own) {
                continue;
            }
            // The group goes before the first listed one that it beats. Inserting one by one copes
            // with ties, for which Better is true both ways; std::sort does not allow that in a
            // comparator.
            auto place = std::find_if(ordered.begin(), ordered.end(),
                                      [&](const auto& listed) { return Better(group->score, listed->score); });
            ordered.insert(place, std::move(group));
        }
        std::vector<const CFootNoteContentGroup*> survivors;
        for (auto& group : ordered) {
            // The group in front always passes, as there is no survivor yet. After 3-5, group 6-7
            // fits, but 1-2 is then dropped: it touches 3-5 and not 6-7. Three ranges cannot all
            // touch each other, so at most two groups of a series get through.
            const bool fits = std::all_of(survivors.begin(), survivors.end(), [&](const CFootNoteContentGroup* other) {
                return AreAdjacent(*group, *other);
            });
            if (fits) {
                survivors.push_back(group.Get());
                groups.Add(std::move(group));
            }
        }
    }
}

} // namespace Lumora
