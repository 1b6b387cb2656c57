/*
 * Decides whether a header or footer candidate from one page belongs with those of other pages,
 * and keeps the accepted ones as a series. A series starts empty, from a title of the host
 * document, or by splitting another series. Accept tests place and letter height first and turns
 * to the text only if they leave the question open; it adds nothing, so a candidate joins through
 * a separate call to Add. The member list, page set, marked count and pattern describe the same
 * members, the pattern by list index, so they must change together. The font figures are not
 * reduced when members leave.
 */
#include "runningtitles/series/RtHypothesesSeries.h"

#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

namespace Lumora {

namespace {

// Letters of a candidate may be this much smaller or larger than the series' smallest and largest, in tenths of a
// point or as a share, whichever allows more.
constexpr int HeightMargin = 11;
// The share allows more than the fixed margin below a smallest size of 66: at 120 the limit is
// 100, while at 60 the margin takes it down to 49 and the share only to 50.
constexpr double LowHeightShare = 0.8333333333333334;
constexpr double HighHeightShare = 1.2;

// A candidate's edges may lie this share of the content's size from those of the members: tightly when only the
// height is compared, looser once the place is.
constexpr int LooseVerticalShare = 20;
// Shares are divisors: with a content height of 10000, a candidate must lie less than 500 from the
// members in Loose mode and less than 1000 in the others.
constexpr int PlacedVerticalShare = 10;
constexpr int HorizontalShare = 10;
// The same against the container of a host running title, which has no members to compare with.
constexpr int HostVerticalShare = 10;
constexpr int HostHorizontalShare = 5;

// The runs of a host text that give letters their sizes: italics, small capitals and the size.
const TextLayout::CCharParamsMask HostLetterRunMask{
    {}, {}, {TextLayout::FontField::Italic, TextLayout::FontField::SmallCapitals, TextLayout::FontField::Size}};

// Slots in attributeCounts. Add sums the counts of candidates slot by slot into the same array, so
// these must be the slots that the candidates' summaries use.
constexpr int ItalicAttribute = 0;
constexpr int SmallCapitalAttribute = 5;

// Takes the larger shift of the two opposite edges, so a difference in size counts as well as a
// move: tops at 100 and 110 with bottoms at 200 and 240 give 40.
int MaxEdgeDelta(const Tsl::CRect& first, const Tsl::CRect& second, bool vertical)
{
    return vertical ? std::max(std::abs(first.top - second.top), std::abs(first.bottom - second.bottom))
                    : std::max(std::abs(first.left - second.left), std::abs(first.right - second.right));
}

int ContentHeight(const CRtHypothesis& candidate)
{
    return candidate.GetPage().GetContentRect7200().Height();
}

int ContentWidth(const CRtHypothesis& candidate)
{
    return candidate.GetPage().GetContentRect7200().Width();
}

// The host keeps a title's container from the top left corner of the sheet of the page it was written from; the
// candidates are placed from the corner of their page's content. The last page of the title that the batch still
// holds as written gives the step from one corner to the other, so that a title found before meets its candidates in
// their own frame.
Tsl::CRect RelativeHostRect(const CBriefLineAllocator& batch, const TextLayout::IRunningTitle& group,
                            const Tsl::CRect& rect)
{
    // Pages are tried from the last one back, and the first usable one settles the step. If none
    // is usable, the rect is returned unchanged, still measured from the sheet.
    for (const DocumentProcessing::PageId page : group.GetPages() | std::views::reverse) {
        const CBriefPage* written = batch.FindBriefPage(page);
        if (written == nullptr || written->IsBuiltFromLoadedPage() || written->IsAwaitingAnalysis()) {
            continue;
        }
        const TextLayout::IPageStructure* layout = written->GetHostLayout();
        TSL_ASSERT(layout != nullptr);
        const Tsl::CPoint sheet = layout->GetPageRect().TopLeft();
        const Tsl::CPoint content = written->GetContentRect7200().TopLeft();
        // With the sheet's corner at (0, 0) and the content's at (500, 700), a container whose
        // left top is (600, 800) moves to (100, 100), the frame that RelativeRect gives
        // candidates.
        return rect.Translated(sheet.x - content.x, sheet.y - content.y);
    }
    return rect;
}

} // namespace

// Measures the candidate from the top left corner of its page's content, so that titles on pages
// whose content is shifted on the sheet can still be compared.
Tsl::CRect RelativeRect(const CRtHypothesis& candidate)
{
    const Tsl::CRect& rect = candidate.GetRect7200();
    const Tsl::CRect& content = candidate.GetPage().GetContentRect7200();
    return {rect.left - content.left, rect.top - content.top, rect.right - content.left, rect.bottom - content.top};
}

// Starts a series without members or host title. Its side and inversion are taken from the first
// candidate added.
CRtHypothesesSeries::CRtHypothesesSeries(const CBriefLineAllocator& batch, bool isLost)
    : pattern(batch.GetPageCount()), batch(batch), isLost(isLost)
{
}

// Starts a series from one text of a host title, so candidates can be compared with it before
// there is any member. The group and the text are kept by pointer and must outlive their use here.
CRtHypothesesSeries::CRtHypothesesSeries(const CBriefLineAllocator& batch, TextLayout::IRunningTitle& group,
                                         const TextLayout::IText& text, bool isHeader, bool isFirstPair)
    : pattern(batch.GetPageCount()),
      isHeader(isHeader),
      isFirstPair(isFirstPair),
      batch(batch),
      hostGroup(&group),
      hostText(&text)
{
    const auto pair = isFirstPair ? TextLayout::RunningTitlePair::First : TextLayout::RunningTitlePair::Second;
    const auto side = isHeader ? TextLayout::RunningTitleSide::Header : TextLayout::RunningTitleSide::Footer;
    const TextLayout::IRunningTitleContainer* container = group.GetContainer(pair, side);
    TSL_ASSERT(container != nullptr);
    isInverted = container->IsInverted();
    hostRect = RelativeHostRect(batch, group, container->GetRect());
    pattern.BuildFromHostText(text);
    ReadHostLetters(text);
}

// Records a run of equal letters in the font summary, by size and by stroke thickness. The
// division drops the remainder: a height of 105 gives a thickness of 10.
void CRtHypothesesSeries::AddLetters(int height, int count)
{
    // The thickness of a stroke is taken as a tenth of the letter height.
    constexpr int ThicknessPerHeight = 10;
    fontSummary.AddLetterRange(Tsl::CRleArray<int>(count, height), 0, count, PreFontMeasure::Size);
    fontSummary.AddLetterRange(Tsl::CRleArray<int>(count, height / ThicknessPerHeight), 0, count,
                               PreFontMeasure::Thickness);
}

// The letters of the host's text, by the font size of each run, in tenths of a point.
void CRtHypothesesSeries::ReadHostLetters(const TextLayout::IText& text)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    TSL_ASSERT(params != nullptr);
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int start = 0; start < paragraph.GetLength();) {
            paragraph.GetCharParams(start, *params);
            const int end = paragraph.FindRunEnd(start, HostLetterRunMask);
            const int count = end - start;
            // The next run starts where this one ends, so an empty run would keep the loop at the
            // same place forever.
            TSL_ASSERT(count >= 1);
            const TextLayout::IFontFormatting* formatting = params->GetFontFormatting();
            const int size = formatting != nullptr ? formatting->GetSize(TextLayout::FontSlot::Primary) : 0;
            // Halves the host's size, rounding halves away from zero: 241 becomes 121 and 240
            // becomes 120. A run without formatting has size 0 and is recorded with height 0.
            AddLetters(size >= 1 ? (size + 1) / 2 : (size - 1) / 2, count);
            fontAttributes.letterCount += count;
            if (formatting != nullptr && formatting->IsItalic()) {
                fontAttributes.attributeCounts[ItalicAttribute] += count;
            }
            if (formatting != nullptr && formatting->IsSmallCapitals()) {
                fontAttributes.attributeCounts[SmallCapitalAttribute] += count;
            }
            start = end;
        }
    }
}

// Splits the source: members on the pages in taken move here, the others stay. Both sides must end
// up with at least one member. The pattern and font figures are first copied whole; the pattern is
// then cut down on each side, while the font figures of both go on covering all the letters of the
// source.
CRtHypothesesSeries::CRtHypothesesSeries(CRtHypothesesSeries& source, const Tsl::CDynamicBitSet& taken)
    : pattern(source.pattern),
      isHeader(source.isHeader),
      isFirstPair(source.isFirstPair),
      batch(source.batch),
      fontSummary(source.fontSummary),
      fontAttributes(source.fontAttributes),
      isLost(source.isLost),
      isInverted(source.isInverted),
      hostGroup(source.hostGroup),
      hostText(source.hostText),
      hostRect(source.hostRect)
{
    TSL_ASSERT(!source.members.IsEmpty());
    // Members keep the order of the source, so that each stays the member of the same index in the pattern.
    Tsl::CDynamicBitSet moved;
    // Both sets hold indices in the source's list before the split. With members on pages 2, 3, 4
    // and 5 and pages 4 and 5 taken, moved is {2, 3} and stayed is {0, 1}.
    Tsl::CDynamicBitSet stayed;
    for (int index = 0; index < source.members.Size(); ++index) {
        CRtHypothesis* member = source.members[index];
        const int page = member->GetPage().GetPageIndex();
        TSL_ASSERT(source.pages.Has(page));
        if (taken.Has(page)) {
            moved.Set(index);
            pages.Set(page);
            members.Add(member);
            markedCount += member->IsPredefined() ? 1 : 0;
        } else {
            stayed.Set(index);
        }
    }
    TSL_ASSERT(!moved.IsEmpty() && !stayed.IsEmpty());
    // Going backwards keeps the lower indices valid while members are deleted. The page is cleared
    // first, because it is read through the member about to leave the list.
    for (int index = source.members.Size() - 1; index >= 0; --index) {
        if (moved.Has(index)) {
            source.pages.Clear(source.members[index]->GetPage().GetPageIndex());
            source.members.DeleteAt(index);
        }
    }
    source.RecountMarked();
    // RemoveMembers is given the indices that remain in the pattern, not those that leave: the
    // source passes its stayed members, and the new series its moved ones.
    source.pattern.RemoveMembers(stayed);
    pattern.RemoveMembers(moved);
}

// Counts the predefined members afresh from the list, so it must run after the members have been
// removed.
void CRtHypothesesSeries::RecountMarked()
{
    markedCount = static_cast<int>(std::count_if(members.begin(), members.end(),
                                                 [](const CRtHypothesis* member) { return member->IsPredefined(); }));
}

// Adds the candidate without testing it; that no page has two members rests on FitsPlace having
// refused a page already in the set. The member goes last in the list and in the pattern alike,
// which keeps their indices equal.
void CRtHypothesesSeries::Add(CRtHypothesis& candidate)
{
    // Only the first member of a series without a host title sets these; a seeded series keeps the
    // side and inversion of its container.
    if (members.IsEmpty() && !IsSeeded()) {
        isHeader = candidate.IsHeader();
        isInverted = candidate.IsInverted();
    }
    members.Add(&candidate);
    pages.Set(candidate.GetPage().GetPageIndex());
    // Align lays the candidate's text against the pattern and AddCandidate then makes it a member,
    // so the order matters. FitsText ends the same alignment with ClearCandidate instead.
    pattern.Align(candidate.GetText());
    pattern.AddCandidate();
    fontSummary.Merge(candidate.GetFontSummary());
    const CBriefFontAttributesSummary& attributes = candidate.GetFontAttributes();
    fontAttributes.letterCount += attributes.letterCount;
    for (int index = 0; index < CBriefFontAttributesSummary::AttributeCount; ++index) {
        fontAttributes.attributeCounts[index] += attributes.attributeCounts[index];
    }
    markedCount += candidate.IsPredefined() ? 1 : 0;
}

// Compares the candidate's median letter size with the widened range of the series. Anything but
// text, or a size of 0 on either side, passes, since there is nothing to compare.
bool CRtHypothesesSeries::FitsHeight(const CRtHypothesis& candidate) const
{
    const int height = candidate.GetFontSummary().GetSummary().medianSize;
    const CPreFontRecord& summary = fontSummary.GetSummary();
    if (candidate.GetContentType() != RtContentType::Text || height == 0 || summary.minSize == 0) {
        return true;
    }
    // For a series with sizes from 100 to 120, low is the smaller of 89 and 83.3, and high the
    // larger of 131 and 144, so medians from 84 to 144 fit.
    const double low = std::min<double>(summary.minSize - HeightMargin, summary.minSize * LowHeightShare);
    const double high = std::max<double>(summary.maxSize + HeightMargin, summary.maxSize * HighHeightShare);
    return low <= height && height <= high;
}

// Passes a candidate that meets the united area of the members in either frame, relative to the
// content or absolute on the page.
bool CRtHypothesesSeries::OverlapsPlace(const CRtHypothesis& candidate) const
{
    Tsl::CRect relativeUnion = IsSeeded() ? hostRect : Tsl::CRect();
    Tsl::CRect absoluteUnion;
    for (const CRtHypothesis* member : members) {
        relativeUnion = relativeUnion.Union(RelativeRect(*member));
        absoluteUnion = absoluteUnion.Union(member->GetRect7200());
    }
    // A seeded series without members has no absolute area yet, so it passes here and is judged by
    // the distance to the host rect instead.
    if (relativeUnion.IsEmpty() || absoluteUnion.IsEmpty()) {
        return true;
    }
    return RelativeRect(candidate).Intersects(relativeUnion) || candidate.GetRect7200().Intersects(absoluteUnion);
}

// The candidate must be near every member, not just the closest, so a series cannot drift step by
// step from page to page.
bool CRtHypothesesSeries::AgreesVertically(const CRtHypothesis& candidate, RtSeriesMode mode) const
{
    const int height = ContentHeight(candidate);
    const Tsl::CRect relative = RelativeRect(candidate);
    if (IsSeeded() && members.IsEmpty()) {
        return MaxEdgeDelta(relative, hostRect, true) * HostVerticalShare < height;
    }
    int relativeDelta = 0;
    int absoluteDelta = 0;
    for (const CRtHypothesis* member : members) {
        relativeDelta = std::max(relativeDelta, MaxEdgeDelta(relative, RelativeRect(*member), true));
        absoluteDelta = std::max(absoluteDelta, MaxEdgeDelta(candidate.GetRect7200(), member->GetRect7200(), true));
    }
    const int share = mode == RtSeriesMode::Loose ? LooseVerticalShare : PlacedVerticalShare;
    // The frame is chosen after the maxima, so one frame has to suit all members. With a height of
    // 10000, deltas of 400 and 900 pass in Loose mode, as 400 * 20 is 8000; a smaller delta of 500
    // gives exactly 10000 and fails. The wide type keeps the product from overflowing.
    return std::min(relativeDelta, absoluteDelta) * static_cast<long long>(share) < height;
}

// Works as AgreesVertically does, on the left and right edges and with one share for every mode.
// At a content width of 8000 the delta must be below 800 against members, or below 1600 against a
// host rect alone.
bool CRtHypothesesSeries::AgreesHorizontally(const CRtHypothesis& candidate) const
{
    const int width = ContentWidth(candidate);
    const Tsl::CRect relative = RelativeRect(candidate);
    if (IsSeeded() && members.IsEmpty()) {
        return MaxEdgeDelta(relative, hostRect, false) * HostHorizontalShare < width;
    }
    int relativeDelta = 0;
    int absoluteDelta = 0;
    for (const CRtHypothesis* member : members) {
        relativeDelta = std::max(relativeDelta, MaxEdgeDelta(relative, RelativeRect(*member), false));
        absoluteDelta = std::max(absoluteDelta, MaxEdgeDelta(candidate.GetRect7200(), member->GetRect7200(), false));
    }
    return std::min(relativeDelta, absoluteDelta) * static_cast<long long>(HorizontalShare) < width;
}

// Leaves the members unchanged whatever the answer, but is not const because FitsText lays the
// text in the pattern for a while.
bool CRtHypothesesSeries::Accept(const CRtHypothesis& candidate, RtSeriesMode mode)
{
    switch (FitsPlace(candidate, mode)) {
    case RtSeriesPlaceFit::Refused:
        return false;
    case RtSeriesPlaceFit::Accepted:
        return true;
    case RtSeriesPlaceFit::TextDecides:
        break;
    }
    return FitsText(candidate, mode);
}

// Gives the part of the decision that needs no text. A series with neither members nor host title
// accepts any candidate.
RtSeriesPlaceFit CRtHypothesesSeries::FitsPlace(const CRtHypothesis& candidate, RtSeriesMode mode) const
{
    if (members.IsEmpty() && !IsSeeded()) {
        return RtSeriesPlaceFit::Accepted;
    }
    if (candidate.IsHeader() != isHeader || candidate.IsInverted() != isInverted ||
        pages.Has(candidate.GetPage().GetPageIndex())) {
        return RtSeriesPlaceFit::Refused;
    }
    // Comparing with the first member is enough, since each later one had to match it in the same
    // way. A seeded series without members has no content type to compare.
    if (!members.IsEmpty() && candidate.GetContentType() != members.First()->GetContentType()) {
        return RtSeriesPlaceFit::Refused;
    }
    // Loose mode checks letter height and vertical place only. The other modes also require an
    // overlap, and Strict adds the horizontal edges.
    if (!FitsHeight(candidate) || (mode != RtSeriesMode::Loose && !OverlapsPlace(candidate)) ||
        !AgreesVertically(candidate, mode) || (mode == RtSeriesMode::Strict && !AgreesHorizontally(candidate))) {
        return RtSeriesPlaceFit::Refused;
    }
    // A picture is settled by its place alone; other candidates go on to the comparison of texts.
    return candidate.GetContentType() == RtContentType::Picture ? RtSeriesPlaceFit::Accepted
                                                                : RtSeriesPlaceFit::TextDecides;
}

// Tries the text against the pattern and takes it out again. The verdict is stored first because
// it depends on the alignment that ClearCandidate drops; every path must clear it, or the trial
// text would still be there at the next alignment.
bool CRtHypothesesSeries::FitsText(const CRtHypothesis& candidate, RtSeriesMode mode)
{
    pattern.Align(candidate.GetText());
    const bool isGood =
        pattern.IsGoodAlignment(static_cast<int>(mode), candidate.GetFontSummary().GetSummary().medianSize,
                                batch.GetDocumentSummary().medianSize);
    pattern.ClearCandidate();
    return isGood;
}

// Keeps only the predefined members and appends the others to taken, last one first: of four
// members with only index 1 predefined, taken receives 3, 2 and 0. At least one predefined member
// must exist. The marked count needs no update, as no marked member leaves.
void CRtHypothesesSeries::TakeUnmarked(Tsl::CArray<CRtHypothesis*>& taken)
{
    TSL_ASSERT(!members.IsEmpty());
    Tsl::CDynamicBitSet kept;
    for (int index = members.Size() - 1; index >= 0; --index) {
        CRtHypothesis* member = members[index];
        if (member->IsPredefined()) {
            // Deletions so far were all at higher positions, so this is still the member's
            // original index, the one by which the pattern knows it.
            kept.Set(index);
            continue;
        }
        taken.Add(member);
        pages.Clear(member->GetPage().GetPageIndex());
        members.DeleteAt(index);
    }
    TSL_ASSERT(!members.IsEmpty());
    pattern.RemoveMembers(kept);
}

// Replaces the contents of collected with the members of all the given series; a candidate held by
// several series appears once.
void CRtHypothesesSeries::CollectMembers(std::span<CRtHypothesesSeries* const> series,
                                         std::unordered_set<const CRtHypothesis*>& collected)
{
    collected.clear();
    for (const CRtHypothesesSeries* one : series) {
        collected.insert(one->members.begin(), one->members.end());
    }
}

} // namespace Lumora
