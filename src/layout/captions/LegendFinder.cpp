/*
 * Proposes which texts of a page are captions of its tables and pictures, and measures each
 * proposal. FindAll deals with the texts that the host marked as captions first and searches the
 * free texts after that. In the search, a text is tried inside an owner; failing that, it is tried
 * beside it as a whole and above or below it in runs of paragraphs. GapToElement measures the
 * distances, LimitSearchMargins bounds them where long rules cut the page, and they are stored in
 * main font sizes. AnnotateHypotheses then adds the letter size class and the caption number.
 */
#include "layout/captions/LegendFinder.h"

#include "hostapi/image/Region.h"
#include "hostapi/services/ProgressCallback.h"
#include "layout/captions/LegendPattern.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/SeparatorClass.h"
#include "tessil/Errors.h"
#include "util/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Lumora {

using TextLayout::PageElementType;

namespace {

// A caption is looked for within so many main font sizes of its owner.
constexpr int SearchMarginFontSizes = 5;
// A caption lies inside a picture when nine tenths of each of its sides do, and the picture's ink covers a third
// of what they share.
constexpr int InsideTenths = 9;
constexpr int Tenths = 10;
constexpr int InsideInkThirds = 3;
// A rule cuts the search when it runs along four fifths of the owner and is half as long again, or longer than the
// owner by a tenth of the page.
constexpr double RuleAlongShare = 0.8;
constexpr double RuleLengthRatio = 1.5;
constexpr int PageShareDivisor = 10;
// How far a rule's edge may lie inside the owner and still part it from its surroundings, in pixels.
constexpr int RuleEdgeTolerance = 5;
// A caption beside its owner is at most twice as tall and faces it for more than half its height.
constexpr int SideHeightRatio = 2;
// A caption above or below is at most three times as wide and faces it for more than a third of its width; its
// text faces the owner for more than a tenth of its width.
constexpr int VerticalWidthRatio = 3;
constexpr int TextFacingDivisor = 10;
// Paragraphs part where the baselines step more than this many main font sizes, or more than the usual step by
// three tenths.
constexpr double BreakStepFontSizes = 2.0;
constexpr double BreakStepRatio = 1.3;
// Letters are small against the main font below nine tenths of it or half a point under it, and about as large
// up to an eighth above it or half a point over it.
constexpr double SmallFontRatio = 0.9;
constexpr double LargeFontRatio = 1.12;
// In tenths of a point, the unit of the font sizes here.
constexpr int FontSizeTolerance = 5;

// Rounds to the nearest integer, where a plain cast would turn 64.9 into 64.
int Nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

bool IsOwner(const CBriefPageElement& element)
{
    return element.GetType() == PageElementType::Table || element.GetType() == PageElementType::Picture;
}

int FacingLength(int overlap)
{
    return std::max(overlap, 0);
}

// A line marked as the start of a drop capital opens no caption.
bool StartsWithMarkedLine(const CBriefText& text, int paragraph)
{
    return text.GetLine(text.GetParagraph(paragraph).GetFirstLine()).Has(BriefLineFlag::DropCapStart);
}

// A text beside an owner is taken whole, so one marked paragraph anywhere rules it out. Runs above
// or below check only their first paragraph, because FindParagraphBreaks starts a new run at every
// marked one.
bool HasMarkedParagraph(const CBriefText& text)
{
    for (int paragraph = 0; paragraph < text.GetParagraphCount(); ++paragraph) {
        if (StartsWithMarkedLine(text, paragraph)) {
            return true;
        }
    }
    return false;
}

// The distance from `rect` to `target` when `rect` lies on the given side of it.
int DistanceOnSide(const Tsl::CRect& rect, const Tsl::CRect& target, CaptionKind side)
{
    switch (side) {
    // Each result is positive for a gap, zero when the edges touch and negative when `rect`
    // reaches past the edge: with `target.top` at 100, a `rect` that ends at 112 gives -12.
    case CaptionKind::Above:
        return target.top - rect.bottom;
    case CaptionKind::Below:
        return rect.top - target.bottom;
    case CaptionKind::Left:
        return target.left - rect.right;
    case CaptionKind::Right:
        return rect.left - target.right;
    // An inside caption has no side to measure from, so asking for its distance is an error of the
    // caller.
    case CaptionKind::Inside:
        break;
    }
    TSL_FAIL();
}

// The two face each other across the side for at least a tenth of the shorter extent.
bool FacesAcross(const Tsl::CRect& rect, const Tsl::CRect& target, CaptionKind side)
{
    const bool isVertical = side == CaptionKind::Above || side == CaptionKind::Below;
    const int overlap = isVertical ? rect.HorizontalOverlap(target) : rect.VerticalOverlap(target);
    const int extent = isVertical ? std::min(rect.Width(), target.Width()) : std::min(rect.Height(), target.Height());
    // Multiplying avoids the loss of an integer division: for an extent of 25, an overlap of 2
    // fails (20 < 25) and one of 3 passes.
    return Tenths * overlap >= extent;
}

bool IsInside(const CBriefPageElement& owner, const Tsl::CRect& text)
{
    if (owner.GetType() != PageElementType::Picture) {
        return false;
    }
    const Tsl::CRect shared = text & owner.GetRect();
    // A text of 200 by 40 must share at least 180 by 36 with the picture's box, and of those 6480
    // pixels the region must cover at least 2160. A text over a blank corner of the box therefore
    // does not count as inside.
    return !shared.IsEmpty() && Tenths * shared.Width() >= InsideTenths * text.Width() &&
           Tenths * shared.Height() >= InsideTenths * text.Height() &&
           InsideInkThirds * owner.GetRegion().GetSharedArea(shared) >= shared.Area();
}

int MainFontSizeOf(const CBriefPage& page)
{
    // A median of zero means that no size is known. It is replaced from the document or by the
    // default, because AnnotateHypothesis divides by the result.
    const int size = page.GetPreFontSummary().medianSize;
    if (size != 0) {
        return size;
    }
    const int documentSize = page.GetOwner().GetDocumentSummary().medianSize;
    return documentSize != 0 ? documentSize : DefaultFontSize;
}

// The result is a view, so it must not outlive the characters of the text.
std::u16string_view LineText(const CBriefText& text, const CBriefLine& line)
{
    return text.GetChars().View().substr(line.GetFirstLetter(), line.GetLetterCount());
}

// `near` and `far` are the owner's two edges along one axis. With `far` at 500, a rule's edge at
// 512 cuts the far margin to 12, one at 497 lies within the tolerance and cuts it to 0, and one at
// 490 leaves it alone. The margins only shrink, so the rules may come in any order.
void CutMarginAt(int edge, int near, int far, int& nearMargin, int& farMargin)
{
    if (edge + RuleEdgeTolerance >= far) {
        farMargin = std::min(farMargin, std::max(edge - far, 0));
    }
    if (edge - RuleEdgeTolerance <= near) {
        nearMargin = std::min(nearMargin, std::max(near - edge, 0));
    }
}

} // namespace

CLegendFinder::CLegendFinder(CBriefPage& page, DocumentProcessing::IProgressCallback* callback)
    : page(page), callback(callback), mainFontSize(MainFontSizeOf(page))
{
    const int half = TenthsOfPointPerInch / 2;
    // Half of the divisor is added so that the integer division rounds to the nearest pixel. The
    // lower limit of 1 is needed because the gaps are divided by this value.
    mainFontPixels = std::max((mainFontSize * page.GetResolution() + half) / TenthsOfPointPerInch, 1);
}

// The captions marked by the host are selected and applied before the search begins, and the
// hypotheses are cleared in between, so the two rounds do not compete in one list.
void CLegendFinder::FindAll()
{
    FindUserLegendHypotheses();
    SelectHypotheses();
    ApplyLegends();
    ClearHypotheses();
    FindLegends();
    ClearHypotheses();
}

void CLegendFinder::Add(CLegendHypothesis hypothesis)
{
    // The index is the position that the hypothesis is about to take, so it is set before the list
    // grows.
    hypothesis.index = hypotheses.Size();
    hypotheses.Add(std::move(hypothesis));
}

void CLegendFinder::FindUserLegendHypotheses()
{
    Tsl::CArray<CBriefPageElement*> marked;
    Tsl::CArray<CBriefPageElement*> owners;
    for (CBriefPageElement* element : page.GetElements()) {
        // The role is tested before the type, so an element marked as a caption is not taken as an
        // owner too.
        if (element->GetBlock().GetRole() == DocumentProcessing::TextBlockRole::Caption) {
            marked.Add(element);
        } else if (IsOwner(*element)) {
            owners.Add(element);
        }
    }
    // A host may give no callback, and then it hears no warning.
    if (!marked.IsEmpty() && owners.IsEmpty() && callback != nullptr) {
        // The digits are plain ASCII, so widening them one by one gives valid UTF-16.
        const std::string index = std::to_string(page.GetPageIndex());
        callback->OnWarning(NoOwnerWarning, std::u16string(index.begin(), index.end()));
    }
    for (CBriefPageElement* owner : owners) {
        AddUserLegendHypotheses(*owner, marked.Span());
    }
}

// Each marked text yields exactly one hypothesis for each owner, however far apart they are: the
// host's mark replaces the margins that limit the search among free texts. Only the kind, the gap
// and the overlap remain to be found.
void CLegendFinder::AddUserLegendHypotheses(CBriefPageElement& owner, std::span<CBriefPageElement* const> markedTexts)
{
    TSL_ASSERT(mainFontPixels >= 1);
    const Tsl::CRect& box = owner.GetRect();
    const double fs = mainFontPixels;
    for (CBriefPageElement* marked : markedTexts) {
        TSL_ASSERT(marked->GetBlock().GetRole() == DocumentProcessing::TextBlockRole::Caption);
        TSL_ASSERT(marked->GetText() != nullptr);
        const Tsl::CRect& rect = marked->GetRect();
        CLegendHypothesis hypothesis{.owner = &owner,
                                     .caption = marked,
                                     .firstParagraph = 0,
                                     .endParagraph = marked->GetText()->GetParagraphCount()};
        if (IsInside(owner, rect)) {
            hypothesis.kind = CaptionKind::Inside;
            Add(hypothesis);
            continue;
        }
        const int facing = std::min({box.bottom - rect.top, rect.bottom - box.top, rect.Height()});
        const bool isBeside = 2 * facing >= rect.Height() && facing <= SideHeightRatio * box.Height() &&
                              !HasMarkedParagraph(*marked->GetText());
        bool isPlaced = false;
        for (const CaptionKind side : {CaptionKind::Left, CaptionKind::Right}) {
            // The value one below the limit makes the next test fail without measuring, for a text
            // that is not beside the owner or is already placed. Left is tried first, so it wins
            // if both sides would do.
            const int gap = isBeside && !isPlaced ? GapToElement(owner, rect, side) : -mainFontPixels - 1;
            if (gap >= -mainFontPixels) {
                hypothesis.kind = side;
                hypothesis.gap = gap / fs;
                hypothesis.overlap = static_cast<double>(facing) / rect.Height();
                isPlaced = true;
            }
        }
        if (!isPlaced) {
            const int across = std::min({rect.right - box.left, box.right - rect.left, rect.Width()});
            int gap = GapToElement(owner, rect, CaptionKind::Above);
            hypothesis.kind = CaptionKind::Above;
            // Below is the last resort and is not tested, so its gap may be far below zero. For an
            // owner from 100 to 300 that its region fills, a text from 310 to 330 and a main font
            // of 20 pixels, the gap above is -230; the text goes below with a gap of 10, stored as
            // 0.5.
            if (gap < -mainFontPixels) {
                gap = GapToElement(owner, rect, CaptionKind::Below);
                hypothesis.kind = CaptionKind::Below;
            }
            hypothesis.gap = gap / fs;
            hypothesis.overlap = static_cast<double>(across) / rect.Width();
        }
        Add(hypothesis);
    }
}

// Measures to the owner's box and to the rectangles of its region, since the box may be larger
// than what it holds. A negative result means that the text reaches into the owner.
int CLegendFinder::GapToElement(const CBriefPageElement& owner, const Tsl::CRect& rect, CaptionKind side) const
{
    const int boxGap = DistanceOnSide(rect, owner.GetRect(), side);
    int contentGap = std::numeric_limits<int>::max();
    // Rectangles that do not face the text are passed over, so content off to one side does not
    // shorten the gap. Of the others the smallest distance counts.
    for (const Tsl::CRect& content : owner.GetRegion().GetRects()) {
        if (FacesAcross(rect, content, side)) {
            contentGap = std::min(contentGap, DistanceOnSide(rect, content, side));
        }
    }
    if (contentGap == std::numeric_limits<int>::max()) {
        return boxGap;
    }
    // Where the content lies deeper than the box edge, the box decides, but not below zero: a box
    // gap of 4 with a content gap of 9 gives 4, and -3 with 7 gives 0. So a text over the blank
    // rim of a box touches the owner without overlapping it. If the text meets the content itself,
    // the content gap is returned, as in -2.
    return contentGap >= 1 && boxGap < contentGap ? std::max(boxGap, 0) : contentGap;
}

void CLegendFinder::AddHypothesesForElement(CBriefPageElement& owner)
{
    // The margins depend on the owner alone, so they are found once for all the texts.
    const CMargins margins = LimitSearchMargins(owner);
    for (CBriefPageElement* element : page.GetElements()) {
        if (!IsCandidateText(*element)) {
            continue;
        }
        TSL_ASSERT(!element->IsUsed());
        // A text inside the owner gets no other hypothesis for it. The others may reach up to one
        // main font size into the owner, hence the negative lower limit.
        if (!AddInsideHypothesis(owner, *element)) {
            AddSideHypotheses(owner, *element, -mainFontPixels, margins);
            AddVerticalHypotheses(owner, *element, -mainFontPixels, margins);
        }
    }
}

// A free text of the page that the host allows to be a caption, with a paragraph that has an extent.
bool CLegendFinder::IsCandidateText(const CBriefPageElement& element) const
{
    const CBriefText* text = element.GetText();
    // The null test must stay ahead of the paragraph count. A block to which the host gave a role
    // fails here, so the marked captions do not come up again as free texts.
    if (element.GetType() != PageElementType::Text || text == nullptr || text->GetParagraphCount() == 0 ||
        element.GetLayout().role != ElementRole::Unassigned ||
        element.GetBlock().GetRole() != DocumentProcessing::TextBlockRole::Unassigned ||
        !element.GetBlock().GetPossiblePurposes().Has(DocumentProcessing::TextPurpose::Caption)) {
        return false;
    }
    return std::ranges::any_of(text->GetParagraphs(),
                               [](const CBriefParagraph* paragraph) { return !paragraph->GetRect().IsEmpty(); });
}

bool CLegendFinder::AddInsideHypothesis(CBriefPageElement& owner, CBriefPageElement& text)
{
    if (!IsInside(owner, text.GetRect())) {
        return false;
    }
    // No gap or overlap is given, since an inside caption faces no side of its owner.
    Add({.owner = &owner,
         .caption = &text,
         .firstParagraph = 0,
         .endParagraph = text.GetText()->GetParagraphCount(),
         .kind = CaptionKind::Inside});
    return true;
}

CLegendFinder::CMargins CLegendFinder::LimitSearchMargins(const CBriefPageElement& owner) const
{
    const int start = SearchMarginFontSizes * mainFontPixels;
    CMargins margins{start, start, start, start};
    const Tsl::CRect& box = owner.GetRect();
    const Tsl::CRect& content = page.GetContentRect();
    const int pageShare = std::max(content.Width(), content.Height()) / PageShareDivisor;
    // Separators classed as belonging to a table or a picture do not part an owner from its
    // surroundings and are passed over.
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        if (separator->separatorClass == SC_InTable || separator->separatorClass == SC_InPicture) {
            continue;
        }
        const Tsl::CRect& rule = separator->rect;
        const bool isBox = separator->orientation == SeparatorOrientation::Box;
        // The smaller of the two lengths is enough. If a tenth of the page is 200 pixels, an owner
        // 400 wide needs a rule of min(600, 600) = 600, and one 1000 wide needs min(1500, 1200) =
        // 1200. A box is tested here and again as a vertical rule, so a frame around the owner can
        // cut all four margins.
        if ((isBox || separator->orientation == SeparatorOrientation::Horizontal) &&
            rule.HorizontalOverlap(box) >= RuleAlongShare * box.Width() &&
            rule.Width() >= std::min(Nearest(RuleLengthRatio * box.Width()), box.Width() + pageShare)) {
            // Both edges are offered and CutMarginAt keeps the smaller margin, so the edge that
            // faces the owner decides, on whichever side of it the rule lies.
            for (const int y : {rule.bottom, rule.top}) {
                CutMarginAt(y, box.top, box.bottom, margins.above, margins.below);
            }
        }
        if ((isBox || separator->orientation == SeparatorOrientation::Vertical) &&
            rule.VerticalOverlap(box) >= RuleAlongShare * box.Height() &&
            rule.Height() >= std::min(Nearest(RuleLengthRatio * box.Height()), box.Height() + pageShare)) {
            for (const int x : {rule.right, rule.left}) {
                CutMarginAt(x, box.left, box.right, margins.left, margins.right);
            }
        }
    }
    return margins;
}

void CLegendFinder::AddSideHypotheses(CBriefPageElement& owner, CBriefPageElement& text, int minGap,
                                      const CMargins& margins)
{
    TSL_ASSERT(text.GetType() == PageElementType::Text && text.GetText() != nullptr);
    if (HasMarkedParagraph(*text.GetText())) {
        return;
    }
    const Tsl::CRect& rect = text.GetRect();
    const Tsl::CRect& box = owner.GetRect();
    const int facing = FacingLength(rect.VerticalOverlap(box));
    // Height and facing are judged for the whole text, as it is not split into runs here. The
    // comparison is strict: a text 40 high that faces the owner for 20 is refused.
    if (rect.Height() > SideHeightRatio * box.Height() || facing <= rect.Height() / 2) {
        return;
    }
    for (const auto& [side, margin] :
         {std::pair{CaptionKind::Left, margins.left}, {CaptionKind::Right, margins.right}}) {
        const int gap = GapToElement(owner, rect, side);
        // The limits are in pixels; only the stored gap is turned into main font sizes, which
        // makes it independent of the resolution.
        if (minGap <= gap && gap <= margin) {
            Add({.owner = &owner,
                 .caption = &text,
                 .firstParagraph = 0,
                 .endParagraph = text.GetText()->GetParagraphCount(),
                 .gap = static_cast<double>(gap) / mainFontPixels,
                 .overlap = static_cast<double>(facing) / rect.Height(),
                 .kind = side});
        }
    }
}

void CLegendFinder::AddVerticalHypotheses(CBriefPageElement& owner, CBriefPageElement& text, int minGap,
                                          const CMargins& margins)
{
    const CBriefText* brief = text.GetText();
    TSL_ASSERT(text.GetType() == PageElementType::Text && brief != nullptr && brief->GetParagraphCount() > 0);
    // FindParagraphBreaks requires an identity transform, so turned texts must leave here. The
    // width test is a coarse one on the whole text; AddVerticalRun applies a stricter one to each
    // run.
    if (!brief->GetImageToText().IsIdentity() ||
        FacingLength(text.GetRect().HorizontalOverlap(owner.GetRect())) <= text.GetRect().Width() / TextFacingDivisor) {
        return;
    }
    const std::vector<bool> breaks = FindParagraphBreaks(*brief);
    int first = 0;
    // `breaks` has one element more than there are paragraphs, and the last is true, so the final
    // run is closed inside the loop. For three paragraphs with breaks at 0, 2 and 3 the runs are
    // [0, 2) and [2, 3).
    for (int position = 1; position < static_cast<int>(breaks.size()); ++position) {
        if (breaks[position]) {
            AddVerticalRun(owner, text, first, position, minGap, margins);
            first = position;
        }
    }
}

void CLegendFinder::AddVerticalRun(CBriefPageElement& owner, CBriefPageElement& text, int first, int end, int minGap,
                                   const CMargins& margins)
{
    const CBriefText& brief = *text.GetText();
    // The run is measured by its own rectangle, so paragraphs farther down the same text affect
    // neither its gap nor its width.
    Tsl::CRect run;
    for (int paragraph = first; paragraph < end; ++paragraph) {
        run |= brief.GetParagraph(paragraph).GetRect();
    }
    const Tsl::CRect& box = owner.GetRect();
    const int facing = FacingLength(run.HorizontalOverlap(box));
    // An empty run must be refused here, because its width is a divisor below.
    if (run.IsEmpty() || StartsWithMarkedLine(brief, first) || run.Width() > VerticalWidthRatio * box.Width() ||
        facing <= run.Width() / VerticalWidthRatio) {
        return;
    }
    for (const auto& [side, margin] :
         {std::pair{CaptionKind::Above, margins.above}, {CaptionKind::Below, margins.below}}) {
        const int gap = GapToElement(owner, run, side);
        if (minGap <= gap && gap <= margin) {
            Add({.owner = &owner,
                 .caption = &text,
                 .firstParagraph = first,
                 .endParagraph = end,
                 .gap = static_cast<double>(gap) / mainFontPixels,
                 .overlap = static_cast<double>(facing) / run.Width(),
                 .kind = side});
        }
    }
}

// Element i tells whether a run starts at paragraph i; the first and the one past the last are
// always set. A paragraph continues the run when it lies under the previous one and the step
// between their adjoining lines is below a threshold drawn from the text's own line steps.
std::vector<bool> CLegendFinder::FindParagraphBreaks(const CBriefText& text) const
{
    TSL_ASSERT(text.GetImageToText().IsIdentity());
    const int count = text.GetParagraphCount();
    std::vector<bool> breaks(count + 1, false);
    breaks[0] = true;
    breaks[count] = true;
    double allSum = 0;
    int allCount = 0;
    double groupSum = 0;
    int groupCount = 0;
    for (int line = 1; line < text.GetLineCount(); ++line) {
        const int above = text.GetLine(line - 1).GetMeanLetterMeasure();
        const int below = text.GetLine(line).GetMeanLetterMeasure();
        // A zero stands for an unknown position, and a step that does not go down, as between
        // lines side by side, says nothing about the line spacing. Neither may enter the averages.
        if (above == 0 || below == 0 || below <= above) {
            continue;
        }
        allSum += below - above;
        ++allCount;
        // The same steps are averaged a second time for neighbouring lines with equal line values
        // only.
        if (text.GetLineValues()[line - 1] == text.GetLineValues()[line]) {
            groupSum += below - above;
            ++groupCount;
        }
    }
    // The smallest limit wins. With a main font of 40 pixels and all steps at 50, the limits are
    // 80 and 65, so a step of 64 continues the run and one of 65 breaks it. Without any usable
    // step only the font size limit remains.
    int threshold = Nearest(BreakStepFontSizes * mainFontPixels);
    if (groupCount > 0) {
        threshold = std::min(threshold, Nearest(BreakStepRatio * groupSum / groupCount));
    }
    if (allCount > 0) {
        threshold = std::min(threshold, Nearest(BreakStepRatio * allSum / allCount));
    }
    for (int index = 1; index < count; ++index) {
        const CBriefParagraph& before = text.GetParagraph(index - 1);
        const CBriefParagraph& paragraph = text.GetParagraph(index);
        const Tsl::CRect& a = before.GetRect();
        const Tsl::CRect& b = paragraph.GetRect();
        // Paragraphs that share less than half of the narrower width are parted whatever their
        // step: for widths of 300 and 100, an overlap of 49 breaks and one of 50 goes on to the
        // step test.
        if (!a.IsEmpty() && !b.IsEmpty() && 2 * a.HorizontalOverlap(b) < std::min(a.Width(), b.Width())) {
            breaks[index] = true;
            continue;
        }
        const int last = text.GetLine(before.GetLastLine()).GetMeanLetterMeasure();
        const int next = text.GetLine(paragraph.GetFirstLine()).GetMeanLetterMeasure();
        // An unknown position on either side counts as a break, as does a marked first line;
        // AddVerticalRun relies on the latter.
        const bool isClose = !StartsWithMarkedLine(text, index) && last != 0 && next != 0 && next - last < threshold;
        breaks[index] = !isClose;
    }
    return breaks;
}

void CLegendFinder::AnnotateHypotheses()
{
    // Each call changes only the hypothesis it is given, so the order of the loop does not affect
    // the results.
    for (int index = hypotheses.Size() - 1; index >= 0; --index) {
        AnnotateHypothesis(hypotheses[index]);
    }
}

void CLegendFinder::AnnotateHypothesis(CLegendHypothesis& hypothesis) const
{
    const CBriefText& text = *hypothesis.caption->GetText();
    CPreFontSummary summary;
    const int firstLine = text.GetParagraph(hypothesis.firstParagraph).GetFirstLine();
    // Only the lines of the hypothesis are summed up, since one text may hold several runs with
    // letters of different sizes.
    for (int line = firstLine; line < firstLine + hypothesis.GetLineCount(); ++line) {
        const CBriefLine& brief = text.GetLine(line);
        summary.AddLetterRange(text.GetLetterSizes(), brief.GetFirstLetter(), brief.GetLetterCount(),
                               PreFontMeasure::Size);
        summary.AddLetterRange(text.GetLetterThicknesses(), brief.GetFirstLetter(), brief.GetLetterCount(),
                               PreFontMeasure::Thickness);
    }
    const int size = summary.GetSummary().medianSize;
    // Without a known size neither flag is set here, which is also the outcome for large letters.
    if (size > 0) {
        const double ratio = static_cast<double>(size) / mainFontSize;
        // For a main font of 100, sizes up to 95 are small and 96 to 111 count as main. Large
        // needs both conditions: for a main font of 40, a size of 45 passes the ratio (1.125) but
        // is not more than 5 above, so it is still main, while 46 gets neither flag.
        if (ratio < SmallFontRatio || size <= mainFontSize - FontSizeTolerance) {
            hypothesis.isSmallFont = true;
        } else if (!(ratio >= LargeFontRatio && size > mainFontSize + FontSizeTolerance)) {
            hypothesis.isMainFont = true;
        }
    }
    const bool isPicture = hypothesis.owner->GetType() == PageElementType::Picture;
    // The keywords follow the owner's type, so the same text may yield a number for a picture and
    // none for a table.
    const CLegendPattern pattern(isPicture ? CLegendPattern::PictureKeywords() : CLegendPattern::TableKeywords());
    // The number is looked for in the first line of the run only, so a mention farther down does
    // not count.
    hypothesis.number = pattern.FindNumber(LineText(text, text.GetLine(firstLine)));
}

} // namespace Lumora
