/*
 * Turns one page's elements into header and footer candidates, first measuring the whole page and
 * then cutting each element. The order matters: the envelopes must hold the content and the inner
 * rules before shares are taken against them, and shares and edge rules must be known before
 * cutting, because the tests of one element also look at the shares of others. An unmarked element
 * gets in by lying beyond an edge rule, by being outermost or by lying near the edge; a mark from
 * the host replaces these tests. Texts are then cut at line boundaries, numbered as in
 * CRtLineBreakMarks.
 */
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/SeparatorClass.h"
#include "runningtitles/hypotheses/RtLineBreakMarks.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

using DocumentProcessing::TextBlockRole;
using TextLayout::PageElementType;

// The tolerance by which an item still counts as reaching the page's envelope, of the content height.
constexpr Tsl::rational EnvelopeTolerance(1, 200);
// Rules across at least this much of the content width, within this much of its height from an edge, end the
// running titles of that edge.
constexpr Tsl::rational MinEdgeSeparatorWidth(7, 10);
// With content from y = 100 to 1900 the zone is 300 high: a rule counts at the top above 400 and
// at the bottom below 1600.
constexpr Tsl::rational EdgeSeparatorZone(1, 6);
// An outermost element or paragraph starts within this much of the content height from its edge...
constexpr Tsl::rational EdgeZone(1, 5);
// ...and is nearest to the edge over this share of its width; a paragraph needs less.
constexpr Tsl::rational MinOutermostElementShare(2, 5);
// A paragraph 400 wide passes when it is outermost over 100 of that, where an element would need
// 160.
constexpr Tsl::rational MinEdgeParagraphShare(25, 100);
// A picture this near the edge, in content heights, is at the edge when something behind it is outermost over more
// than this share of its width.
constexpr Tsl::rational NearEdgeZone(1, 7);
constexpr Tsl::rational MinNearEdgeShare(1, 8);
// A picture running title is no larger than this share of the content's height and width.
constexpr Tsl::rational MaxPictureShare(1, 5);
// A running title has at most so many lines.
constexpr int MaxHeaderLines = 5;
// The limit holds for one candidate, not for all the candidates cut from a text.
constexpr int MaxFooterLines = 7;
// A rule between the lines of a text is searched for so far above and below it, in hundredths of the page height.
constexpr int LineSeparatorReachPercent = 100;
// Added before the division so that the reach is rounded to the nearest: a page height of 3580
// gives 36, not 35.
constexpr int LineSeparatorReachExtra = 50;
// A rule between the lines of a text spans at least half the page, and more than half of the line that it borders.
constexpr int MinLineSeparatorWidthDivisor = 2;
constexpr int MinBorderedLineShareDivisor = 2;

// Shares stay exact rationals until a length is needed, so a threshold is rounded once, at the
// end.
int Round(Tsl::rational value)
{
    return value.Round();
}

// Elements of these roles yield no rectangles in CollectElementRects, so they neither shape the
// envelopes nor get a share.
bool IsGarbage(const CBriefPageElement& element)
{
    const TextBlockRole role = element.GetBlock().GetRole();
    return role == TextBlockRole::Artefact || role == TextBlockRole::Decoration;
}

// Cutting starts at the first or the last paragraph, so a text without paragraphs must be kept out
// before CutParagraphRanges.
bool HasParagraphs(const CBriefPageElement& element)
{
    return element.GetText() != nullptr && element.GetText()->GetParagraphCount() > 0;
}

// A box counts because its top and bottom sides run across the page as rules do; the callers
// decide which side matters.
bool IsRule(const CBriefSeparator& separator)
{
    return separator.orientation == SeparatorOrientation::Horizontal ||
           separator.orientation == SeparatorOrientation::Box;
}

// Moves the item towards its page edge by the tolerance before it is compared. As in the page's
// envelopes, a header keeps the topmost top at each x and a footer the bottommost bottom, so the
// two calls must not be swapped.
CSparseHistogram EnvelopeOf(std::span<const Tsl::CRect> rects, bool isHeader, int tolerance)
{
    CSparseHistogram envelope;
    for (const Tsl::CRect& rect : rects) {
        if (isHeader) {
            envelope.AddRangeWeighted(rect.left, rect.right, rect.top - tolerance);
        } else {
            envelope.AddRange(rect.left, rect.right, rect.bottom + tolerance);
        }
    }
    return envelope;
}

Tsl::CPoint Center(const Tsl::CRect& rect)
{
    return rect.CenterPoint();
}

} // namespace

Tsl::CArray<Tsl::CRect> CollectElementRects(const CBriefPageElement& element, bool withRegion)
{
    Tsl::CArray<Tsl::CRect> rects;
    if (IsGarbage(element)) {
        return rects;
    }
    if (element.GetType() == PageElementType::Text && HasParagraphs(element)) {
        for (const CBriefLine* line : element.GetText()->GetLines()) {
            rects.Add(line->GetLetterRect());
        }
        // The page's envelopes take the letters alone, while the shares of elements also take the
        // region.
        if (!withRegion) {
            return rects;
        }
    }
    rects.AddArray(element.GetRegion().GetRects().Span());
    return rects;
}

CRtPageHypothesesFinder::CRtPageHypothesesFinder(CBriefPage& page, bool withPictures)
    : page(page), withPictures(withPictures)
{
}

// Meant to run once per object: envelopes and candidates are only added to, so a second run would
// append the candidates again.
void CRtPageHypothesesFinder::Find()
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    BuildEnvelopes();
    AddSeparatorsToEnvelopes();
    CollectShares();
    CollectEdgeSeparators();
    for (CBriefPageElement* element : page.GetElements()) {
        CreateHypotheses(*element);
    }
}

int CRtPageHypothesesFinder::ContentHeight() const
{
    return page.GetContentRect().Height();
}

// Where two elements lie one above the other, the upper one alone shapes the top envelope at that
// x and the lower one the bottom envelope.
void CRtPageHypothesesFinder::BuildEnvelopes()
{
    for (const CBriefPageElement* element : page.GetElements()) {
        for (const Tsl::CRect& rect : CollectElementRects(*element, false)) {
            topEnvelope.AddRangeWeighted(rect.left, rect.right, rect.top);
            bottomEnvelope.AddRange(rect.left, rect.right, rect.bottom);
        }
    }
}

// A rule that stands beyond all content is no content of the page.
void CRtPageHypothesesFinder::AddSeparatorsToEnvelopes()
{
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        if (!IsRule(*separator)) {
            continue;
        }
        const Tsl::CRect& rect = separator->rect;
        // With the topmost content at 100, a rule at 80 or 100 is left out, while one at 130 is
        // added, so that text well below it is no longer outermost there. An envelope that is
        // still empty takes no rules, so rules alone do not make content.
        if (!topEnvelope.IsEmpty() && rect.top > topEnvelope.MinValue()) {
            topEnvelope.AddRangeWeighted(rect.left, rect.right, rect.top);
        }
        if (!bottomEnvelope.IsEmpty() && rect.bottom < bottomEnvelope.MaxValue()) {
            bottomEnvelope.AddRange(rect.left, rect.right, rect.bottom);
        }
    }
}

// An element without a share gets no entry, so a null from FindShare means that it is nowhere
// outermost. The entries point at the page's elements, which must outlive them.
void CRtPageHypothesesFinder::CollectShares()
{
    headerShares.DeleteAll();
    footerShares.DeleteAll();
    for (const CBriefPageElement* element : page.GetElements()) {
        if (const auto share = CalcOutermostShare(*element, true)) {
            headerShares.Add({element, *share});
        }
        if (const auto share = CalcOutermostShare(*element, false)) {
            footerShares.Add({element, *share});
        }
    }
}

std::optional<Tsl::rational> CRtPageHypothesesFinder::CalcOutermostShare(const CBriefPageElement& element,
                                                                         bool isHeader) const
{
    return CalcShare(CollectElementRects(element, true).Span(), isHeader);
}

// Measures the letters of the paragraph's lines alone, without the region of the text around them.
std::optional<Tsl::rational> CRtPageHypothesesFinder::CalcOutermostShare(const CBriefParagraph& paragraph,
                                                                         bool isHeader) const
{
    Tsl::CArray<Tsl::CRect> rects;
    for (int i = 0; i < paragraph.GetLineCount(); ++i) {
        rects.Add(paragraph.GetLine(i).GetLetterRect());
    }
    return CalcShare(rects.Span(), isHeader);
}

// Compares item and page x by x. With content 2000 high the tolerance is 10: a header item with
// its top at 105 is compared as 95, so it is covered where the page's topmost top is 100 but not
// where it is 90. If 300 of 400 units are covered, the share is 3/4.
std::optional<Tsl::rational> CRtPageHypothesesFinder::CalcShare(std::span<const Tsl::CRect> rects, bool isHeader) const
{
    const CSparseHistogram& pageEnvelope = isHeader ? topEnvelope : bottomEnvelope;
    if (pageEnvelope.IsEmpty()) {
        return std::nullopt;
    }
    const int tolerance = Round(EnvelopeTolerance * ContentHeight());
    const CSparseHistogram item = EnvelopeOf(rects, isHeader, tolerance);
    std::int64_t total = 0;
    std::int64_t covered = 0;
    for (int i = 0; i < item.SegmentCount(); ++i) {
        const auto own = item.Segment(i);
        // A segment without a value is a stretch that holds no rectangle. It enters neither sum,
        // so a hole in the item does not lower its share.
        for (int k = 0; own.value && k < pageEnvelope.SegmentCount(); ++k) {
            const auto edge = pageEnvelope.Segment(k);
            const int overlap = std::min(own.to, edge.to) - std::max(own.from, edge.from);
            if (!edge.value || overlap <= 0) {
                continue;
            }
            total += overlap;
            // Values of y grow downwards: a header is covered where the page's envelope lies at or
            // below the item's shifted top, a footer where it lies at or above the shifted bottom.
            if (isHeader ? *edge.value >= *own.value : *edge.value <= *own.value) {
                covered += overlap;
            }
        }
    }
    // No cover at all is reported as none, not as a share of 0; the test also keeps a zero out of
    // the denominator.
    if (total < 1 || covered <= 0) {
        return std::nullopt;
    }
    return Tsl::rational(covered, total);
}

// Keeps only the y positions of the rules, which is all that IsBeyondSeparator needs; a box can
// give two of them.
void CRtPageHypothesesFinder::CollectEdgeSeparators()
{
    topSeparators.DeleteAll();
    bottomSeparators.DeleteAll();
    const Tsl::CRect& content = page.GetContentRect();
    const int zone = Round(EdgeSeparatorZone * ContentHeight());
    const int minWidth = Round(MinEdgeSeparatorWidth * content.Width());
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        const bool isBox = separator->orientation == SeparatorOrientation::Box;
        if (!IsRule(*separator) || separator->isWhite ||
            (separator->separatorClass != SC_None && separator->separatorClass != SC_RunningTitle) ||
            separator->rect.Width() < minWidth) {
            continue;
        }
        const Tsl::CRect& rect = separator->rect;
        // The top side decides for a box as well, so a frame around the whole page, which starts
        // far above this zone, adds nothing here.
        if (rect.top > content.bottom - zone) {
            bottomSeparators.Add(rect.top);
            if (isBox && rect.bottom > content.bottom - zone) {
                bottomSeparators.Add(rect.bottom);
            }
        }
        if (rect.top < content.top + zone) {
            if (!isBox) {
                topSeparators.Add(rect.top);
            } else if (rect.bottom < content.top + zone) {
                // A box counts at the top only when it also ends in the zone. With the zone
                // reaching down to 400, a box from 110 to 380 adds both sides, and a page frame
                // from 110 to 1890 adds none.
                topSeparators.Add(rect.top);
                topSeparators.Add(rect.bottom);
            }
        }
    }
}

// Each side is tried on its own, so an unmarked element can yield candidates both as a header and
// as a footer, for instance when it is the page's only content.
void CRtPageHypothesesFinder::CreateHypotheses(CBriefPageElement& element)
{
    const CBriefDaBlock& block = element.GetBlock();
    const bool mayBeRunningTitle = block.GetRole() == TextBlockRole::RunningTitle ||
                                   (block.GetRole() == TextBlockRole::Unassigned &&
                                    block.GetPossiblePurposes().Has(DocumentProcessing::TextPurpose::RunningTitle));
    if (!mayBeRunningTitle) {
        return;
    }
    if (element.GetType() == PageElementType::Picture) {
        if (withPictures) {
            CreatePictureHypotheses(element, true);
            CreatePictureHypotheses(element, false);
        }
    } else if (element.GetType() == PageElementType::Text && HasParagraphs(element)) {
        CreateTextHypotheses(element, true);
        CreateTextHypotheses(element, false);
    }
}

const CRtPageHypothesesFinder::CShare* CRtPageHypothesesFinder::FindShare(const CBriefPageElement& element,
                                                                          bool isHeader) const
{
    for (const CShare& share : isHeader ? headerShares : footerShares) {
        if (share.element == &element) {
            return &share;
        }
    }
    return nullptr;
}

// Tests the top of the item for both sides. With content from 100 to 1900 a header must start at
// 460 or above and a footer at 1540 or below, so a tall text that merely ends at the bottom fails.
bool CRtPageHypothesesFinder::StartsNearEdge(int top, bool isHeader) const
{
    const Tsl::CRect& content = page.GetContentRect();
    const int zone = Round(EdgeZone * ContentHeight());
    return isHeader ? top <= content.top + zone : top >= content.bottom - zone;
}

// The share alone would not do, since an element halfway down the page is outermost wherever
// nothing stands above it.
bool CRtPageHypothesesFinder::IsOutermostElement(const CBriefPageElement& element, bool isHeader) const
{
    const CShare* share = FindShare(element, isHeader);
    return share != nullptr && share->share >= MinOutermostElementShare &&
           StartsNearEdge(element.GetRect().top, isHeader);
}

// On the footer side texts are tested as well. This lets in a long text that ends near the bottom,
// though IsOutermostElement refuses it for its high top.
bool CRtPageHypothesesFinder::IsNearEdgeElement(const CBriefPageElement& element, bool isHeader) const
{
    if (isHeader && element.GetType() != PageElementType::Picture) {
        return false;
    }
    const Tsl::CRect& content = page.GetContentRect();
    const Tsl::CRect& rect = element.GetRect();
    const int zone = Round(NearEdgeZone * ContentHeight());
    if (isHeader ? rect.top - content.top > zone : content.bottom - rect.bottom > zone) {
        return false;
    }
    // The element is itself among the shares and can pass by its own. Otherwise some element that
    // lies no nearer to the edge must be outermost over a large enough part of its width.
    return std::ranges::any_of(isHeader ? headerShares : footerShares, [&](const CShare& share) {
        const Tsl::CRect& other = share.element->GetRect();
        return share.share > MinNearEdgeShare && (isHeader ? other.top >= rect.top : other.bottom <= rect.bottom);
    });
}

// The element has been tested as a whole before; this test stops the cutting once it comes to
// paragraphs that are covered by others or start too far in.
bool CRtPageHypothesesFinder::IsEdgeParagraph(const CBriefPageElement& element, int paragraphIndex, bool isHeader) const
{
    TSL_ASSERT(element.GetType() == PageElementType::Text && element.GetText() != nullptr);
    const CBriefParagraph& paragraph = element.GetText()->GetParagraph(paragraphIndex);
    const auto share = CalcOutermostShare(paragraph, isHeader);
    return share && *share >= MinEdgeParagraphShare && StartsNearEdge(paragraph.GetRect().top, isHeader);
}

// One rule is enough, so the innermost decides: with top rules at 150 and 380, a block that ends
// at 300 is beyond. Touching the rule does not count.
bool CRtPageHypothesesFinder::IsBeyondSeparator(const CBriefPageElement& element, bool isHeader) const
{
    const Tsl::CRect bounds = element.GetRegion().GetBoundingRect();
    return isHeader ? std::ranges::any_of(topSeparators, [&](int y) { return bounds.bottom < y; })
                    : std::ranges::any_of(bottomSeparators, [&](int y) { return bounds.top > y; });
}

// A block marked as a running title stands above the content's middle as a header, and not above it as a footer.
bool CRtPageHypothesesFinder::IsOnItsSide(const CBriefPageElement& element, bool isHeader) const
{
    // Exactly one side accepts a given block; a centre right on the middle makes it a footer.
    const bool isAbove = Center(element.GetRect()).y < Center(page.GetContentRect()).y;
    return isHeader == isAbove;
}

void CRtPageHypothesesFinder::CreatePictureHypotheses(CBriefPageElement& element, bool isHeader)
{
    TSL_ASSERT(element.GetType() == PageElementType::Picture);
    const TextBlockRole role = element.GetBlock().GetRole();
    // A marked picture is taken whatever its size, and only its side is tested, so the two calls
    // from CreateHypotheses give one candidate.
    if (role == TextBlockRole::RunningTitle) {
        if (IsOnItsSide(element, isHeader)) {
            hypotheses.Add(Tsl::MakeOwner<CRtHypothesis>(element, isHeader, true, true));
        }
        return;
    }
    if (role != TextBlockRole::Unassigned) {
        return;
    }
    if (!IsBeyondSeparator(element, isHeader) && !IsOutermostElement(element, isHeader) &&
        !IsNearEdgeElement(element, isHeader)) {
        return;
    }
    const Tsl::CRect& content = page.GetContentRect();
    // Both limits must hold: content 1500 wide and 2000 high admits a picture of up to 300 by 400.
    if (element.GetRect().Height() <= Round(MaxPictureShare * content.Height()) &&
        element.GetRect().Width() <= Round(MaxPictureShare * content.Width())) {
        hypotheses.Add(Tsl::MakeOwner<CRtHypothesis>(element, isHeader, false, false));
    }
}

namespace {

// A turned or mirrored text can be a page number standing sideways, but nothing else.
bool IsSidewaysPageNumber(const CBriefText& text)
{
    constexpr std::u16string_view Digits = u"0123456789";
    if (text.GetLineCount() != 1) {
        return false;
    }
    // Line ends among the characters are let through like blanks, so "12" passes with or without
    // one, while "12a" fails.
    return std::ranges::all_of(text.GetChars().View(), [&](char16_t c) {
        return Digits.find(c) != std::u16string_view::npos || c == u' ' || c == u'\u2028' || c == u'\n';
    });
}

bool IsTurned(const CBriefText& text)
{
    return text.GetOrientation().rotation != DocumentProcessing::Rotation::None || text.GetOrientation().isMirrored;
}

} // namespace

void CRtPageHypothesesFinder::CreateTextHypotheses(CBriefPageElement& element, bool isHeader)
{
    TSL_ASSERT(element.GetType() == PageElementType::Text && element.GetText() != nullptr);
    const CBriefText& text = *element.GetText();
    if (IsTurned(text) && !IsSidewaysPageNumber(text)) {
        return;
    }
    const TextBlockRole role = element.GetBlock().GetRole();
    if (role == TextBlockRole::RunningTitle) {
        if (!IsOnItsSide(element, isHeader)) {
            return;
        }
        const CLineSeparators separators = CollectLineSeparators(element, isHeader);
        // The whole text is one candidate, so only a rule on its inner side is of use: below the
        // last line, at the index of the line count, for a header, and above the first line, at
        // index 0, for a footer.
        const auto border = separators.find(isHeader ? text.GetLineCount() : 0);
        const int separator = border != separators.end() ? border->second : CRtHypothesis::NoSeparator;
        hypotheses.Add(Tsl::MakeOwner<CRtHypothesis>(CRtTextUnit(&element, 0, text.GetParagraphCount()), isHeader,
                                                     separator, true, true));
        return;
    }
    if (role != TextBlockRole::Unassigned) {
        return;
    }
    // Kept for CutParagraphRanges, because beyond an edge rule the single paragraphs need no edge
    // test of their own.
    const bool isBeyondSeparator = IsBeyondSeparator(element, isHeader);
    if (!isBeyondSeparator && !IsOutermostElement(element, isHeader) && !IsNearEdgeElement(element, isHeader)) {
        return;
    }
    CutParagraphRanges(element, isHeader, isBeyondSeparator);
}

// Runs of paragraphs are cut from the edge inwards, each as far as the next break, gap or rule.
void CRtPageHypothesesFinder::CutParagraphRanges(CBriefPageElement& element, bool isHeader, bool isBeyondSeparator)
{
    const CBriefText& text = *element.GetText();
    const CLineSeparators separators = CollectLineSeparators(element, isHeader);
    const CRtLineBreakMarks marks = CRtLineBreakMarks::Calculate(text);
    const int last = text.GetParagraphCount() - 1;
    // The loop ends because CutRange either returns none or moves the start inwards by at least
    // one paragraph.
    for (std::optional<int> start = isHeader ? 0 : last; start;) {
        // A footer may end its text with a paragraph that does not reach the edge, such as a short page number.
        const bool isTextEnd = !isHeader && *start == last;
        if (!isBeyondSeparator && !isTextEnd && !IsEdgeParagraph(element, *start, isHeader)) {
            return;
        }
        start = CutRange(element, isHeader, *start, separators, marks);
    }
}

// Adds whole paragraphs from the start inwards until a boundary, the text's end or the line limit
// stops it. Header paragraphs of 2, 2 and 3 lines without breaks give a candidate of the first
// two, since 7 lines exceed 5, and the next search starts at the third.
std::optional<int> CRtPageHypothesesFinder::CutRange(CBriefPageElement& element, bool isHeader, int start,
                                                     const CLineSeparators& separators, const CRtLineBreakMarks& marks)
{
    const CBriefText& text = *element.GetText();
    const int step = isHeader ? 1 : -1;
    const int walkEnd = isHeader ? text.GetParagraphCount() - 1 : 0;
    const int lineLimit = isHeader ? MaxHeaderLines : MaxFooterLines;
    const CBriefParagraph& startParagraph = text.GetParagraph(start);
    // The boundary on the run's outer side, where a rule may stand without cutting the run apart.
    const int edgeLine = isHeader ? startParagraph.GetFirstLine() : startParagraph.GetLastLine() + 1;
    int lines = 0;
    bool isWhite = false;
    int separator = CRtHypothesis::NoSeparator;
    int end = start;
    for (int c = start;; c += step) {
        const CBriefParagraph& paragraph = text.GetParagraph(c);
        lines += paragraph.GetLineCount();
        if (paragraph.GetLine(0).Has(BriefLineFlag::DropCapStart) || lines > lineLimit) {
            // The refused paragraph stays out, and the separator and gap found after the previous
            // one remain in force. If the very first is refused, the end falls before the start,
            // which is caught after the loop.
            end = c - step;
            break;
        }
        const int boundary = isHeader ? paragraph.GetLastLine() + 1 : paragraph.GetFirstLine();
        for (auto entry = separators.lower_bound(paragraph.GetFirstLine());
             entry != separators.end() && entry->first <= paragraph.GetLastLine(); ++entry) {
            if (entry->first != edgeLine && entry->first != boundary) {
                return std::nullopt;
            }
        }
        const auto border = separators.find(boundary);
        // The outer marks are set in every text, so a run that reaches the far end of its text
        // counts as parted by white.
        isWhite = marks.gaps[boundary];
        if (border != separators.end()) {
            separator = border->second;
        }
        end = c;
        if (marks.breaks[boundary] || border != separators.end() || isWhite || c == walkEnd) {
            break;
        }
    }
    const int first = std::min(start, end);
    const int last = std::max(start, end);
    if ((end - start) * step < 0) {
        return std::nullopt;
    }
    hypotheses.Add(
        Tsl::MakeOwner<CRtHypothesis>(CRtTextUnit(&element, first, last + 1), isHeader, separator, isWhite, false));
    const int next = end + step;
    return next >= 0 && next < text.GetParagraphCount() ? std::optional(next) : std::nullopt;
}

// Files each fitting rule under the boundary where it stands. When two share a boundary, the later
// in the page's list replaces the earlier. The text must have at least one line, or the clamp
// below has no valid range.
CRtPageHypothesesFinder::CLineSeparators
CRtPageHypothesesFinder::CollectLineSeparators(const CBriefPageElement& element, bool isHeader) const
{
    CLineSeparators found;
    const CBriefText& text = *element.GetText();
    const Tsl::CRect& pageRect = page.GetPageRect();
    const int reach = (pageRect.Height() + LineSeparatorReachExtra) / LineSeparatorReachPercent;
    const Tsl::CRect reached{element.GetRect().left, element.GetRect().top - reach, element.GetRect().right,
                             element.GetRect().bottom + reach};
    const auto separators = page.GetSeparators().Span();
    for (int k = 0; k < static_cast<int>(separators.size()); ++k) {
        const CBriefSeparator& separator = *separators[k];
        // Underlines are accepted here, unlike in CollectEdgeSeparators, so a rule close under a
        // title line can still part it from the rest.
        const int separatorClass = separator.separatorClass;
        if (!IsRule(separator) || separator.isWhite ||
            (separatorClass != SC_None && separatorClass != SC_Underline && separatorClass != SC_RunningTitle)) {
            continue;
        }
        Tsl::CRect band = separator.rect;
        if (separator.orientation == SeparatorOrientation::Box) {
            // Of a box only the side that faces the text counts.
            if (isHeader) {
                band.top = band.bottom - separator.thickness;
            } else {
                band.bottom = band.top + separator.thickness;
            }
        }
        const Tsl::CRect crossing = reached.Intersection(band);
        if (MinLineSeparatorWidthDivisor * band.Width() < pageRect.Width() || crossing.IsEmpty()) {
            continue;
        }
        const int n = text.GetLineCount();
        int i = 0;
        // Looks for the first line that, together with the next one, has its baseline at or below
        // the rule, so a single line out of order does not settle the place. Baselines 100, 140
        // and 180 with a rule ending at 150 give 2; a rule below them all gives n.
        while (i < n && !(text.GetLine(i).GetMeanLetterMeasure() >= crossing.bottom &&
                          (i == n - 1 || text.GetLine(i + 1).GetMeanLetterMeasure() >= crossing.bottom))) {
            ++i;
        }
        // The line on the outer side of the rule is measured: the one above it for a header, the
        // one below it for a footer. The clamp takes the nearest line when the rule stands before
        // the first or after the last.
        const Tsl::CRect& line = text.GetLine(std::clamp(isHeader ? i - 1 : i, 0, n - 1)).GetLetterRect();
        if (MinBorderedLineShareDivisor * band.HorizontalOverlap(line) > line.Width()) {
            found[i] = k;
        }
    }
    return found;
}

} // namespace Lumora
