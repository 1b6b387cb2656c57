/*
 * Prunes the list of running-title series in seven passes, each judging what the passes before it
 * have left. A pass marks series by address while it reads the list, and Delete then takes them
 * out together, so nothing shifts under a running loop. Passes that ask what else stands on a page
 * use two maps keyed by page index, one for headers and one for footers, which Index builds.
 * Delete discards that index, so such a pass has to call Index before it looks anything up.
 */
#include "runningtitles/series/RtHypothesesSeriesFiltrator.h"

#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"
#include "tessil/Rational.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Lumora {

namespace {

// Series of at most this many members are short.
constexpr int ShortSeries = 3;
// A plain header has at most this many characters, no tab, and does not start within a twentieth of the page top.
constexpr int MaxPlainHeaderText = 50;
constexpr int TopZoneDivisor = 20;
// It is centred with a third of the page width free on each side, or starts in the left fifth.
constexpr int CentreMarginDivisor = 3;
constexpr int LeftZoneDivisor = 5;
// A long series facing a short one has more members than this, and at most a tenth of them share their page with
// another series of the short one's side.
constexpr int LongOppositeSeries = 6;
constexpr int SharedShareDivisor = 10;
// Headers are rare when nine pages in ten, or in single-document mode four in five, have none.
constexpr Tsl::rational RarestHeaders(9, 10);
constexpr Tsl::rational RareHeaders(4, 5);
constexpr int MinHeaderEntries = 2;
// Two series overlap when the common part of their members covers a tenth of the smaller one.
constexpr int OverlapDivisor = 10;
// A series outweighs another when it has more than 10/9 of its members.
constexpr Tsl::rational OutweighingShare(10, 9);
// A caption footer: fewer members than this, at least this many characters, under a picture of a fifth of the page
// width at most two and a half of its heights above it.
constexpr int MaxCaptionSeries = 5;
constexpr int MinCaptionText = 4;
constexpr int PictureWidthDivisor = 5;
constexpr double MaxCaptionGapPerHeight = 2.5;

bool HasSeparator(const CRtHypothesis& member)
{
    return member.GetSeparatorIndex() != CRtHypothesis::NoSeparator;
}

bool AnyHasSeparator(const CRtHypothesesSeries& series)
{
    return std::any_of(series.GetMembers().begin(), series.GetMembers().end(),
                       [](const CRtHypothesis* member) { return HasSeparator(*member); });
}

int PageKey(const CRtHypothesis& member)
{
    return member.GetPage().GetPageIndex();
}

const CRtHypothesis* MemberOn(const CRtHypothesesSeries& series, const CBriefPage* page)
{
    for (const CRtHypothesis* member : series.GetMembers()) {
        if (&member->GetPage() == page) {
            return member;
        }
    }
    return nullptr;
}

// The picture's bottom edge must lie between the member's top and 2.5 member heights above it: for
// a top at 1000 and a height of 40, from 900 to 1000. One such picture is enough.
bool IsUnderPicture(const CRtHypothesis& member)
{
    const Tsl::CRect& rect = member.GetRect();
    const int pageWidth = member.GetPage().GetPageRect().Width();
    for (const CBriefPageElement* element : member.GetPage().GetElements()) {
        const Tsl::CRect& picture = element->GetRect();
        const bool isBelow =
            picture.bottom <= rect.top && rect.top - MaxCaptionGapPerHeight * rect.Height() <= picture.bottom;
        // The picture must reach at least as far as the member on both sides; a member of zero
        // width passes untested.
        const bool spans = rect.Width() == 0 || (picture.left <= rect.left && rect.right <= picture.right);
        if (element->GetType() == TextLayout::PageElementType::Picture &&
            picture.Width() >= pageWidth / PictureWidthDivisor && isBelow && spans) {
            return true;
        }
    }
    return false;
}

} // namespace

// Makes one side entry per member, so a page with members of two header series has two entries
// under its key, in list order. The maps hold plain pointers and list positions, which are right
// only until the list changes.
void CRtHypothesesSeriesFiltrator::Index()
{
    if (isIndexed) {
        return;
    }
    headerIndex.clear();
    footerIndex.clear();
    seriesIndex.clear();
    for (int index = 0; index < series.Size(); ++index) {
        const CRtHypothesesSeries* one = series[index];
        seriesIndex[one] = index;
        CSideIndex& side = one->IsHeader() ? headerIndex : footerIndex;
        for (const CRtHypothesis* member : one->GetMembers()) {
            side.insert({PageKey(*member), {&member->GetPage(), one}});
        }
    }
    isIndexed = true;
}

const CRtHypothesesSeriesFiltrator::CSideIndex& CRtHypothesesSeriesFiltrator::SideIndex(bool isHeader) const
{
    TSL_ASSERT(isIndexed);
    return isHeader ? headerIndex : footerIndex;
}

// Index comes first because the positions of the marked series are read from seriesIndex.
void CRtHypothesesSeriesFiltrator::Delete(const CMarks& marked)
{
    Index();
    std::vector<int> positions;
    for (const CRtHypothesesSeries* one : marked) {
        positions.push_back(seriesIndex.at(one));
    }
    std::sort(positions.begin(), positions.end());
    // Going from the highest position down leaves the positions still to come unchanged: of 2 and
    // 5, deleting 2 first would move the other to 4.
    for (const int position : std::views::reverse(positions)) {
        series.DeleteAt(position);
    }
    // The maps still point to the deleted series, and the positions behind them have shifted.
    isIndexed = false;
}

// The order matters. FilterPagesWithoutText also removes series without members, and
// FilterShortOppositeSeries needs at least one in each. FilterColonHeaders can lower the number of
// header entries, which may let FilterRareHeaders go ahead.
void CRtHypothesesSeriesFiltrator::Filter()
{
    FilterPagesWithoutText();
    FilterShortHeaders();
    FilterShortOppositeSeries();
    FilterColonHeaders();
    FilterRareHeaders();
    FilterOverlappingSeries();
    FilterCaptionFooters();
}

// A running title stands beside other text: a series none of whose pages has a second text is something else.
void CRtHypothesesSeriesFiltrator::FilterPagesWithoutText()
{
    CMarks marked;
    for (const CRtHypothesesSeries* one : series.Span()) {
        // One page with two texts keeps the whole series. A series without members has none and is
        // marked.
        const bool hasText =
            std::any_of(one->GetMembers().begin(), one->GetMembers().end(),
                        [](const CRtHypothesis* member) { return member->GetPage().GetTexts().size() >= 2; });
        if (!hasText) {
            marked.insert(one);
        }
    }
    Delete(marked);
}

// One member with a separator, a tab, a long text or a start near the page top rules out the whole
// series. On a page 1000 high, starting 50 or less below the top edge is too near.
bool CRtHypothesesSeriesFiltrator::IsShortPlainHeader(const CRtHypothesesSeries& candidate) const
{
    if (!candidate.IsHeader() || candidate.GetMemberCount() > ShortSeries) {
        return false;
    }
    // Both flags run over all members, so one centred member and one at the left make neither. On
    // a page 900 wide, centred means at least 300 free on each side, and at the left means
    // starting less than 180 from the edge.
    bool allCentred = true;
    bool allAtLeft = true;
    for (const CRtHypothesis* member : candidate.GetMembers()) {
        const Tsl::CRect& page = member->GetPage().GetPageRect();
        const Tsl::CRect& rect = member->GetRect();
        const Tsl::CUnicodeString text = member->GetText();
        if (HasSeparator(*member) || text.Length() > MaxPlainHeaderText || text.Has(u'\t') ||
            rect.top - page.top <= RoundDiv(page.Height(), TopZoneDivisor)) {
            return false;
        }
        const int third = RoundDiv(page.Width(), CentreMarginDivisor);
        allCentred = allCentred && rect.left - page.left >= third && page.right - rect.right >= third;
        allAtLeft = allAtLeft && rect.left - page.left < RoundDiv(page.Width(), LeftZoneDivisor);
    }
    return allCentred || allAtLeft;
}

// A plain header takes with it the header series that stand lower on one of its pages, however
// long they are. A series marked this way is still examined itself and can mark further ones.
void CRtHypothesesSeriesFiltrator::FilterShortHeaders()
{
    Index();
    CMarks marked;
    for (const CRtHypothesesSeries* candidate : series.Span()) {
        if (!IsShortPlainHeader(*candidate)) {
            continue;
        }
        marked.insert(candidate);
        for (const CRtHypothesis* member : candidate->GetMembers()) {
            const auto [first, end] = headerIndex.equal_range(PageKey(*member));
            TSL_ASSERT(first != end);
            if (std::next(first) == end) {
                continue;
            }
            for (auto entry = first; entry != end; ++entry) {
                const CRtHypothesesSeries* other = entry->second.series;
                if (other == candidate || marked.contains(other)) {
                    continue;
                }
                const CRtHypothesis* lower = MemberOn(*other, entry->second.page);
                TSL_ASSERT(lower != nullptr);
                TSL_ASSERT(lower->IsHeader() == member->IsHeader());
                if (lower->GetRect().top > member->GetRect().top) {
                    marked.insert(other);
                }
            }
        }
    }
    Delete(marked);
}

// Needs a candidate with at least one member. The long series is looked for on the first member's
// page alone; the other members only have to confirm it at the end.
bool CRtHypothesesSeriesFiltrator::IsFacingLongSeries(const CRtHypothesesSeries& candidate) const
{
    const CSideIndex& opposite = SideIndex(!candidate.IsHeader());
    const CSideIndex& own = SideIndex(candidate.IsHeader());
    const auto [first, end] = opposite.equal_range(PageKey(*candidate.GetMembers().First()));
    const CRtHypothesesSeries* longest = nullptr;
    for (auto entry = first; entry != end; ++entry) {
        if (longest == nullptr || entry->second.series->GetMemberCount() > longest->GetMemberCount()) {
            longest = entry->second.series;
        }
    }
    if (longest == nullptr) {
        return false;
    }
    TSL_ASSERT(longest->IsHeader() != candidate.IsHeader());
    if (longest->GetMemberCount() <= LongOppositeSeries) {
        return false;
    }
    // Counts the long series' pages that also hold a series of the candidate's side other than the
    // candidate. Of two entries one must belong to another series, as a series has its members on
    // different pages; a single entry has to be compared. A long series of 20 members may have 2
    // such pages, not 3.
    int shared = 0;
    for (const CRtHypothesis* member : longest->GetMembers()) {
        const auto [ownFirst, ownEnd] = own.equal_range(PageKey(*member));
        const auto count = std::distance(ownFirst, ownEnd);
        shared += count >= 2 || (count == 1 && ownFirst->second.series != &candidate) ? 1 : 0;
    }
    if (shared > RoundDiv(longest->GetMemberCount(), SharedShareDivisor)) {
        return false;
    }
    // The first member is left out because the long series was found on its page.
    const auto& members = candidate.GetMembers();
    return std::all_of(members.begin() + 1, members.end(), [&opposite, longest](const CRtHypothesis* member) {
        const auto [pageFirst, pageEnd] = opposite.equal_range(PageKey(*member));
        return std::any_of(pageFirst, pageEnd, [longest](const auto& entry) { return entry.second.series == longest; });
    });
}

void CRtHypothesesSeriesFiltrator::FilterShortOppositeSeries()
{
    Index();
    CMarks marked;
    for (const CRtHypothesesSeries* candidate : series.Span()) {
        if (candidate->GetMemberCount() > ShortSeries || AnyHasSeparator(*candidate)) {
            continue;
        }
        TSL_ASSERT(candidate->GetMemberCount() >= 1);
        // The index still holds the series marked earlier in this pass, so they go on counting as
        // neighbours.
        if (IsFacingLongSeries(*candidate)) {
            marked.insert(candidate);
        }
    }
    Delete(marked);
}

// Counts members, not pages: a page with members of two header series counts twice.
int CRtHypothesesSeriesFiltrator::CountHeaderEntries() const
{
    return static_cast<int>(SideIndex(true).size());
}

void CRtHypothesesSeriesFiltrator::FilterColonHeaders()
{
    Index();
    const int pages = batch.GetPageCount();
    const int headers = CountHeaderEntries();
    // The zero test comes first because the page count is the denominator. In 20 pages, 2 entries
    // give 18/20 and the pass goes on, while 3 give 17/20 and stop it. A single entry never stops
    // it.
    if (pages == 0 || (Tsl::rational(pages - headers, pages) < RarestHeaders && headers >= MinHeaderEntries)) {
        return;
    }
    CMarks marked;
    for (const CRtHypothesesSeries* one : series.Span()) {
        if (one->IsHeader() && one->GetMemberCount() == 1 && !AnyHasSeparator(*one)) {
            const Tsl::CUnicodeString text = one->GetMembers().First()->GetText();
            if (text.Has(u':') && text.Has(u'.')) {
                marked.insert(one);
            }
        }
    }
    Delete(marked);
}

void CRtHypothesesSeriesFiltrator::FilterRareHeaders()
{
    Index();
    const int pages = batch.GetPageCount();
    // In 10 pages, 2 entries give 8/10, which is not below 4/5, so the pass goes on; 3 give 7/10
    // and stop it.
    if (!batch.GetParams().HasFlag(QF_SingleDocumentMode) || pages == 0 ||
        Tsl::rational(pages - CountHeaderEntries(), pages) < RareHeaders) {
        return;
    }
    CMarks marked;
    for (const CRtHypothesesSeries* one : series.Span()) {
        if (one->IsHeader() && one->GetMemberCount() <= ShortSeries && !AnyHasSeparator(*one)) {
            marked.insert(one);
        }
    }
    Delete(marked);
}

// The weaker of two series at the first page where their members overlap widely: the one with clearly fewer
// members, or the one whose member there is smaller; null when they never overlap so.
const CRtHypothesesSeries* CRtHypothesesSeriesFiltrator::FindWeakerOfOverlapping(const CRtHypothesesSeries& first,
                                                                                 const CRtHypothesesSeries& second)
{
    for (const CRtHypothesis* a : first.GetMembers()) {
        const CRtHypothesis* b = MemberOn(second, &a->GetPage());
        if (b == nullptr) {
            continue;
        }
        // Measuring against the smaller area lets a small title inside a large one count: for
        // areas of 1000 and 400, the common part must exceed 40.
        const std::int64_t smaller = std::min(a->GetRect().Area(), b->GetRect().Area());
        if (a->GetRect().Intersection(b->GetRect()).Area() <= RoundDiv(smaller, OverlapDivisor)) {
            continue;
        }
        // Eleven members outweigh nine, as 11 is more than 10/9 of 9, but ten do not. When neither
        // side outweighs the other, the areas on this page decide, and equal areas go against the
        // first series.
        if (Tsl::rational(first.GetMemberCount()) > OutweighingShare * second.GetMemberCount()) {
            return &second;
        }
        if (Tsl::rational(second.GetMemberCount()) > OutweighingShare * first.GetMemberCount()) {
            return &first;
        }
        return a->GetRect().Area() <= b->GetRect().Area() ? &first : &second;
    }
    return nullptr;
}

void CRtHypothesesSeriesFiltrator::FilterOverlappingSeries()
{
    CMarks marked;
    for (int i = 0; i < series.Size(); ++i) {
        // A marked series no longer competes: if A beats B, B cannot take C with it. Nothing is
        // deleted until the loops end, so both indexes stay valid.
        for (int j = i + 1; j < series.Size() && !marked.contains(series[i]); ++j) {
            if (!marked.contains(series[j])) {
                if (const CRtHypothesesSeries* weaker = FindWeakerOfOverlapping(*series[i], *series[j])) {
                    marked.insert(weaker);
                }
            }
        }
    }
    Delete(marked);
}

void CRtHypothesesSeriesFiltrator::FilterCaptionFooters()
{
    CMarks marked;
    for (const CRtHypothesesSeries* one : series.Span()) {
        const auto& members = one->GetMembers();
        // A single member that is a header, has a shorter text or lacks a picture above it is
        // enough to keep the series.
        const bool areCaptions =
            one->GetMemberCount() < MaxCaptionSeries &&
            std::all_of(members.begin(), members.end(), [](const CRtHypothesis* member) {
                TSL_ASSERT(member != nullptr);
                return !member->IsHeader() && member->GetText().Length() >= MinCaptionText && IsUnderPicture(*member);
            });
        if (areCaptions) {
            marked.insert(one);
        }
    }
    Delete(marked);
}

} // namespace Lumora
