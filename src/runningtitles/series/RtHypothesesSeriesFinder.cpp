/*
 * Gathers running-title candidates into series by greedy passes over a list ordered by page. A new
 * series first takes what fits loosely, then what also fits by place, and faces a lenient test
 * after the first step and a stricter one after the second. Candidates leave the unassigned list
 * either into a series or into the rejected list, which is handed to the finder of lost titles.
 * Series seeded from the host document's running titles are exempt from both tests. Regroup takes
 * the other series apart and rebuilds them under the strictest fit.
 */
#include "runningtitles/series/RtHypothesesSeriesFinder.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"
#include "runningtitles/series/LostRtFinder.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtPatternChecker.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace Lumora {

namespace {

using Kind = RtPatternPartKind;

// A series takes no candidate more than this many pages beyond its last one: a running title may miss a page or two,
// on a picture or a chapter start, but not more.
constexpr int MaxPageGap = 2;
// Growing stops at the first invalid state once this many pages have been looked at.
constexpr int PagesBeforeValidation = 13;

// Position scores of candidates, out of CRtHypothesis::MaxPositionScore.
constexpr int StrongScore = 500;
constexpr int GoodPairScore = 700;
constexpr int PerfectScore = CRtHypothesis::MaxPositionScore;
// Letter heights of two members, in tenths of a point, differ by less than this.
constexpr int MaxPairHeightDifference = 20;
// Two members of a pair lie at most this many pages apart and have fewer lines than this.
constexpr int MaxPairPageDistance = 4;
constexpr int MaxPairLines = 3;
constexpr Tsl::rational MaxPairHeightToDocument(3, 2);
// A lone footer has letters at most this share of the document's; a lone header smaller ones than the document's.
constexpr Tsl::rational MaxSingleFooterHeight(3, 4);

// The typical distance between members of a long series is measured over runs of this many gaps.
constexpr int GapRun = 4;
// Members this close together, in pages on average, make a series by themselves; up to the second distance they
// make one when no part of the text varies; beyond the third they never do.
constexpr Tsl::rational DenseGap(3);
constexpr Tsl::rational SparseGap(6);
constexpr Tsl::rational MaxGap(12);
constexpr int LongSeriesMembers = 5;
// Small footers of a long, sparse series: letters at most this share of the document's.
constexpr Tsl::rational MaxSparseFooterHeight(11, 10);
// A long series stands when a third of its members carry the element mark.
constexpr int MarkedShareDivisor = 3;

int PageOf(const CRtHypothesis& candidate)
{
    return candidate.GetPage().GetPageIndex();
}

// Zero is handled as a height that is not known: IsValidSeries lets it pass, while IsGoodPair and
// IsGoodSingle refuse it where they compare letters with the document's.
int HeightOf(const CRtHypothesis& candidate)
{
    return candidate.GetFontSummary().GetSummary().medianSize;
}

bool HasSeparator(const CRtHypothesis& candidate)
{
    return candidate.GetSeparatorIndex() != CRtHypothesis::NoSeparator;
}

int LineCount(const CRtHypothesis& candidate)
{
    return candidate.GetLineTexts().Size();
}

// Beyond the last page of a series that has a member.
bool IsBeyondSeries(const CRtHypothesesSeries& series, const CRtHypothesis& candidate)
{
    // With its last member on page 10, a series may still take page 12 but not 13. The limit moves
    // on as members are added.
    return series.GetMemberCount() > 0 && PageOf(candidate) > series.GetPages().FindLastElement() + MaxPageGap;
}

bool HasPageNumberMark(const CRtHypothesesSeries& series)
{
    return series.GetPattern().IsOnlyPageNumber();
}

bool HasVariablePart(const CRtHypothesesSeries& series)
{
    return series.GetPattern().CountParts(Kind::Variable) > 0;
}

} // namespace

void SortHypotheses(Tsl::CArray<CRtHypothesis*>& hypotheses)
{
    std::sort(hypotheses.begin(), hypotheses.end(), [](const CRtHypothesis* first, const CRtHypothesis* second) {
        return CRtPageHypothesesFinishing::IsBefore(*first, *second);
    });
}

// Starts one series for each text item, so a container with two of them gives two series. Items of
// other types are passed over.
void CRtHypothesesSeriesFinder::SeedFromHost()
{
    using TextLayout::RunningTitlePair;
    using TextLayout::RunningTitleSide;
    TextLayout::IRunningTitleCollection& titles = batch.GetDocumentStructure().GetRunningTitles();
    for (const Tsl::CPtr<TextLayout::IRunningTitle>& title : titles.GetTitles()) {
        if (title->GetPages().empty()) {
            continue;
        }
        const auto seed = [&](RunningTitlePair pair, RunningTitleSide side) {
            const TextLayout::IRunningTitleContainer* container = title->GetContainer(pair, side);
            if (container == nullptr) {
                return;
            }
            for (const Tsl::CPtr<TextLayout::IRunningTitleItem>& item : container->GetItems()) {
                if (item->GetType() == TextLayout::RunningTitleItemType::Text) {
                    series.AddNew(batch, *title, item->GetText(), side == RunningTitleSide::Header,
                                  pair == RunningTitlePair::First);
                }
            }
        };
        seed(RunningTitlePair::First, RunningTitleSide::Footer);
        seed(RunningTitlePair::First, RunningTitleSide::Header);
        if (!title->HasOnePair()) {
            seed(RunningTitlePair::Second, RunningTitleSide::Footer);
            seed(RunningTitlePair::Second, RunningTitleSide::Header);
        }
    }
}

// Called after the loops over the unassigned list, because deleting inside them would upset their
// iteration. Going backwards keeps the indexes still to be visited valid.
void CRtHypothesesSeriesFinder::RemoveFromUnassigned(const Tsl::CArray<CRtHypothesis*>& taken)
{
    const std::unordered_set<const CRtHypothesis*> removed(taken.begin(), taken.end());
    for (int index = unassigned.Size() - 1; index >= 0; --index) {
        if (removed.contains(unassigned[index])) {
            unassigned.DeleteAt(index);
        }
    }
}

// Needs the unassigned list sorted by page. On failure only its first candidate moves to the
// rejected list and the others stay for the next attempt; the caller must then drop the series,
// which still points to the candidates it took.
bool CRtHypothesesSeriesFinder::GrowSeries(CRtHypothesesSeries& grown)
{
    TSL_ASSERT(!unassigned.IsEmpty());
    Tsl::CArray<CRtHypothesis*> taken;
    int pagesMet = 0;
    int lastPage = Tsl::NotFound;
    for (CRtHypothesis* candidate : unassigned) {
        TSL_ASSERT(candidate != nullptr);
        if (PageOf(*candidate) != lastPage) {
            lastPage = PageOf(*candidate);
            ++pagesMet;
        }
        // Breaking off instead of skipping relies on the page order: later candidates lie no
        // nearer. The count includes the current page, so validation starts with the first
        // candidate on the thirteenth page met, before the series is offered it.
        if (IsBeyondSeries(grown, *candidate) || (pagesMet >= PagesBeforeValidation && !IsValidSeries(grown))) {
            break;
        }
        if (grown.Accept(*candidate, RtSeriesMode::Loose)) {
            grown.Add(*candidate);
            taken.Add(candidate);
        }
    }
    if (!IsValidSeries(grown)) {
        rejected.Add(unassigned.First());
        unassigned.DeleteAt(0);
        return false;
    }
    RemoveFromUnassigned(taken);
    return true;
}

bool CRtHypothesesSeriesFinder::CompleteSeries(CRtHypothesesSeries& grown)
{
    Tsl::CArray<CRtHypothesis*> added;
    // Candidates refused while growing get a second chance, since each added member may have
    // changed the pattern.
    for (CRtHypothesis* candidate : unassigned) {
        TSL_ASSERT(candidate != nullptr);
        if (IsBeyondSeries(grown, *candidate)) {
            break;
        }
        if (grown.Accept(*candidate, RtSeriesMode::Placed)) {
            grown.Add(*candidate);
            added.Add(candidate);
        }
    }
    RemoveFromUnassigned(added);
    if (IsAcceptable(grown)) {
        return true;
    }
    // A mark makes a series of one or two members acceptable, so one that has marks and gets past
    // this test has at least three members. Its marked members stay together as the series and the
    // others are rejected.
    if (grown.GetMarkedCount() == 0) {
        // These members have already left the unassigned list, so without this line the finder of
        // lost titles would not see them.
        rejected.AddArray(grown.GetMembers().Span());
        return false;
    }
    grown.TakeUnmarked(rejected);
    return true;
}

void CRtHypothesesSeriesFinder::BuildNewSeries()
{
    SortHypotheses(unassigned);
    // Each round has to shorten the list, or the loop would not end: GrowSeries removes either the
    // candidates it took or the first one.
    while (!unassigned.IsEmpty()) {
        auto grown = Tsl::MakeOwner<CRtHypothesesSeries>(batch, false);
        if (GrowSeries(*grown) && CompleteSeries(*grown)) {
            series.Add(std::move(grown));
        }
    }
    // The unassigned list is empty now, and the rejected one holds the candidates that ended in no
    // series. The finder gets a view of that array, which must not grow meanwhile.
    std::unordered_set<const CRtHypothesis*> assigned;
    CLostRtFinder lost(batch, series, rejected.Span(), assigned);
    lost.FindGroups();
    lost.Find();
}

// Applies no validity test and rejects nothing: a candidate that fits with no other ends as a
// series of its own.
void CRtHypothesesSeriesFinder::Regroup()
{
    Tsl::CArray<CRtHypothesis*> work;
    for (int index = series.Size() - 1; index >= 0; --index) {
        if (!series[index]->IsSeeded()) {
            work.AddArray(series[index]->GetMembers().Span());
            series.DeleteAt(index);
        }
    }
    // The members were collected from several series, the last series first, and the break below
    // needs them in page order again.
    SortHypotheses(work);
    while (!work.IsEmpty()) {
        auto rebuilt = Tsl::MakeOwner<CRtHypothesesSeries>(batch, false);
        Tsl::CArray<CRtHypothesis*> added;
        for (CRtHypothesis* candidate : work) {
            TSL_ASSERT(candidate != nullptr);
            if (IsBeyondSeries(*rebuilt, *candidate)) {
                break;
            }
            if (rebuilt->Accept(*candidate, RtSeriesMode::Strict)) {
                rebuilt->Add(*candidate);
                added.Add(candidate);
            }
        }
        const std::unordered_set<const CRtHypothesis*> removed(added.begin(), added.end());
        for (int index = work.Size() - 1; index >= 0; --index) {
            if (removed.contains(work[index])) {
                work.DeleteAt(index);
            }
        }
        // A new series that took nothing would leave the work list as long as before, and the loop
        // would never end.
        TSL_ASSERT(rebuilt->GetMemberCount() > 0);
        series.Add(std::move(rebuilt));
    }
}

bool CRtHypothesesSeriesFinder::IsValidSeries(const CRtHypothesesSeries& grown) const
{
    if (grown.IsSeeded() || grown.GetMarkedCount() > 0 || HasPageNumberMark(grown) || grown.GetMemberCount() >= 3) {
        return true;
    }
    const auto& members = grown.GetMembers();
    if (members.Size() == 2) {
        const CRtHypothesis& first = *members[0];
        const CRtHypothesis& second = *members[1];
        // A pair is weak unless both members share one strength: a separator, a white gap or a
        // score above 500. A member with only a separator and one with only a white gap fail if
        // either scores 500 or less.
        const bool weak = (!HasSeparator(first) || !HasSeparator(second)) &&
                          (!first.HasWhiteGap() || !second.HasWhiteGap()) &&
                          (first.GetPositionScore() <= StrongScore || second.GetPositionScore() <= StrongScore);
        if (weak) {
            return false;
        }
        return HeightOf(first) == 0 || HeightOf(second) == 0 ||
               std::abs(HeightOf(first) - HeightOf(second)) < MaxPairHeightDifference;
    }
    if (members.Size() == 1) {
        const CRtHypothesis& only = *members[0];
        // With a separator a score of exactly 500 is enough here, unlike in a pair.
        return (HasSeparator(only) && only.GetPositionScore() >= StrongScore) ||
               (only.HasWhiteGap() && only.GetPositionScore() == PerfectScore && LineCount(only) == 1);
    }
    return false;
}

bool CRtHypothesesSeriesFinder::IsAcceptable(const CRtHypothesesSeries& grown) const
{
    if (grown.IsSeeded()) {
        return true;
    }
    switch (grown.GetMemberCount()) {
    case 0:
        return false;
    case 1:
        return IsGoodSingle(grown, 0);
    case 2:
        return IsGoodPair(grown);
    default:
        return IsGoodLongSeries(grown);
    }
}

bool CRtHypothesesSeriesFinder::IsGoodPair(const CRtHypothesesSeries& grown) const
{
    if ((IsGoodSingle(grown, 0) && IsGoodSingle(grown, 1)) || grown.GetMarkedCount() > 0 || HasPageNumberMark(grown)) {
        return true;
    }
    const int documentHeight = batch.GetDocumentSummary().medianSize;
    const CRtHypothesis& first = *grown.GetMembers()[0];
    const CRtHypothesis& second = *grown.GetMembers()[1];
    // With document letters of 100, a member's may be up to 150, and it may have one or two lines.
    const auto isFit = [documentHeight](const CRtHypothesis& member) {
        return member.GetPositionScore() >= GoodPairScore && HeightOf(member) != 0 &&
               Tsl::rational(HeightOf(member)) <= MaxPairHeightToDocument * documentHeight &&
               LineCount(member) < MaxPairLines;
    };
    return isFit(first) && isFit(second) && std::abs(HeightOf(first) - HeightOf(second)) < MaxPairHeightDifference &&
           std::abs(PageOf(first) - PageOf(second)) <= MaxPairPageDistance && !HasVariablePart(grown);
}

// Marks and pattern are those of the whole series, so in a pair they speak for both members; the
// index picks the member whose place and letters are tested.
bool CRtHypothesesSeriesFinder::IsGoodSingle(const CRtHypothesesSeries& grown, int index) const
{
    if (grown.GetMarkedCount() > 0 || HasPageNumberMark(grown)) {
        return true;
    }
    const CRtHypothesis& member = *grown.GetMembers()[index];
    // Without a separator, the member needs a white gap, a single line and the top score together.
    if (!HasSeparator(member) &&
        (!member.HasWhiteGap() || LineCount(member) > 1 || member.GetPositionScore() < PerfectScore)) {
        return false;
    }
    if (member.IsHeader() && HasSeparator(member) && grown.GetPattern().CountParts(Kind::PageNumber) > 0) {
        return true;
    }
    if (CRtPatternChecker(member).Check()) {
        return true;
    }
    const CPreFontRecord& document = batch.GetDocumentSummary();
    const CPreFontRecord& letters = member.GetFontSummary().GetSummary();
    // Letters heavier than the document's fail on either side. A size of 0 must fail here, or it
    // would pass below as smaller.
    if (letters.medianThickness > document.medianThickness || letters.medianSize == 0) {
        return false;
    }
    // With document letters of 100, a header passes at 99 but not at 100, and a footer passes up
    // to 75.
    if (member.IsHeader()) {
        return letters.medianSize < document.medianSize;
    }
    return Tsl::rational(letters.medianSize) <= MaxSingleFooterHeight * document.medianSize;
}

bool CRtHypothesesSeriesFinder::IsGoodLongSeries(const CRtHypothesesSeries& grown) const
{
    // Six members need two marks, seven need three.
    if (MarkedShareDivisor * grown.GetMarkedCount() >= grown.GetMemberCount() || HasPageNumberMark(grown)) {
        return true;
    }
    Tsl::CArray<int> pages;
    for (const CRtHypothesis* member : grown.GetMembers()) {
        pages.Add(PageOf(*member));
    }
    // Members stand in the order in which they were added, and CompleteSeries may append one from
    // an earlier page.
    std::sort(pages.begin(), pages.end());
    const int gapCount = pages.Size() - 1;
    TSL_ASSERT(gapCount >= 1);
    const int run = std::min(GapRun, gapCount);
    int smallest = INT32_MAX;
    for (int first = 0; first + run <= gapCount; ++first) {
        smallest = std::min(smallest, pages[first + run] - pages[first]);
    }
    // The densest run counts, not the average. Pages 1, 3, 5, 7, 20 and 30 have runs of four gaps
    // spanning 19 and 27 pages, so the result is 19/4, above 3 but within 6.
    const Tsl::rational gap(smallest, run);
    if (gap <= DenseGap) {
        return true;
    }
    const bool isLong = grown.GetMemberCount() >= LongSeriesMembers;
    const bool sparseRule = gap <= SparseGap && isLong && !HasVariablePart(grown);
    // For a gap above 12 or fewer than five members the sparse rule is already false, so in effect
    // it is left to decide for long series of headers.
    if (gap > MaxGap || !isLong || grown.IsHeader()) {
        return sparseRule;
    }
    const int documentHeight = batch.GetDocumentSummary().medianSize;
    // A long footer with a variable part, or with a gap between 6 and 12, can still pass here if
    // its largest letters are at most 110 against document letters of 100.
    return Tsl::rational(grown.GetFontSummary().maxSize) <= MaxSparseFooterHeight * documentHeight || sparseRule;
}

} // namespace Lumora
