/*
 * Joins text blocks of a page in two directions: first pieces of one line, side by side, then
 * blocks that follow each other downwards. The constructor sorts the page into texts that may be
 * merged and obstacles that no merge may cross. The horizontal passes work on neighbours in a
 * row-sorted list of lines, the vertical pass on a row-sorted list of texts, so each list is
 * sorted before it is used. Both directions compare a gap with a typical one, taken from the two
 * texts or else from the page. A successful merge changes the model first, then the host, and
 * marks the source as absorbed.
 */
#include "layout/merging/LayoutCorrector.h"

#include "entry/settings/TaskOptions.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/TextBlock.h"
#include "tessil/PropertySet.h"
#include "tessil/Rational.h"
#include "tessil/Sort.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/Traversal.h"
#include "util/Histo.h"
#include "util/ImageRegions.h"
#include "util/RectOverlap.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// The baseline of a line that stands on no row.
constexpr int NoRow = 0;
constexpr int MinDistanceBetweenRows = 16;
// With fewer gaps than this, two texts go by the gaps of the whole page.
constexpr int MinOwnGapCount = 10;

// Baselines 100 and 115 are on the same row, 100 and 116 are not. A line without a row shares
// none, not even with another such line.
bool AreOnSameRow(const IPreOutLine& first, const IPreOutLine& second)
{
    return first.GetBaseline() != NoRow && second.GetBaseline() != NoRow &&
           std::abs(first.GetBaseline() - second.GetBaseline()) < MinDistanceBetweenRows;
}

// Negative when the lines overlap vertically and zero when they touch; the callers use positive
// gaps only.
int GapBetweenLines(const IPreOutLine& upper, const IPreOutLine& lower)
{
    return lower.ImageRect().top - upper.ImageRect().bottom;
}

// Reading order, with the lines that have no row in front.
int CompareLineFragments(const IPreOutLine& first, const IPreOutLine& second)
{
    const bool firstHasRow = first.GetBaseline() != NoRow;
    if (firstHasRow != (second.GetBaseline() != NoRow)) {
        return firstHasRow ? 1 : -1;
    }
    if (firstHasRow && !AreOnSameRow(first, second)) {
        return first.GetBaseline() - second.GetBaseline();
    }
    // Without baselines only the rectangles can give an order: from top to bottom, and from left
    // to right among equal tops.
    if (!firstHasRow && first.ImageRect().top != second.ImageRect().top) {
        return first.ImageRect().top - second.ImageRect().top;
    }
    // Within a row the baseline no longer counts: a line at baseline 110 and left 50 comes before
    // one at baseline 100 and left 300.
    return first.ImageRect().left - second.ImageRect().left;
}

// Being on the same row is not transitive, so the reading order is nothing that a sort could use. The items are
// sorted by baseline, and then each changes places with the start of the descending run that it ends.
template<class Item, class LineOf>
void SortByRows(Tsl::CArray<Item*>& items, LineOf lineOf)
{
    Tsl::QuickSortBy(items, [&](const Item* item) {
        const IPreOutLine& line = lineOf(*item);
        return std::pair(line.GetBaseline(), line.ImageRect().left);
    });
    // The walk back compares neighbours in the list, not each of them with the last item. With
    // baselines 100 and 105 and left edges 300 and 200, the second item is found to belong first
    // and the two change places.
    for (int last = 1; last < items.Size(); ++last) {
        int first = last;
        while (first > 0 && CompareLineFragments(lineOf(*items[first - 1]), lineOf(*items[first])) > 0) {
            --first;
        }
        std::swap(items[first], items[last]);
    }
}

void CollectSpaceWidths(const IPreOutText& text, Tsl::CArray<int>& widths)
{
    ForEachWord(text.Lines(), [&](const IPreOutWord& word) {
        if (word.IsSpace() && word.ImageRect().Width() > 0) {
            widths.Add(word.ImageRect().Width());
        }
    });
}

void CollectInterlineDistances(const IPreOutText& text, Tsl::CArray<int>& distances)
{
    // Lines that touch or overlap give no distance, so they cannot pull the typical value down to
    // zero or below.
    for (int index = 1; index < text.GetLineCount(); ++index) {
        if (const int distance = GapBetweenLines(text.GetLine(index - 1), text.GetLine(index)); distance > 0) {
            distances.Add(distance);
        }
    }
}

std::optional<int> TypicalGapOfPage(const Tsl::CArray<int>& gaps)
{
    // Without a value for the page, texts that have too few gaps of their own are not merged at
    // all, since both gap tests fail on an empty optional.
    if (gaps.IsEmpty()) {
        return std::nullopt;
    }
    return CHisto::BuildLayoutHistogram(gaps).Mode();
}

std::optional<int> TypicalGapOfTexts(const Tsl::CArray<int>& gaps, std::optional<int> gapOfPage)
{
    // Nine gaps still go by the page, ten go by their own histogram. The check also ensures that
    // the maximum below is taken of a list that is not empty.
    if (gaps.Size() < MinOwnGapCount) {
        return gapOfPage;
    }
    CHisto histogram(0, std::ranges::max(gaps));
    for (const int gap : gaps) {
        histogram.Add(gap);
    }
    return histogram.Mode();
}

// The index of the line of the text that the fragment may be a part of.
std::optional<int> FindLineOnRow(const IPreOutText& text, const IPreOutLine& fragment)
{
    const auto lines = text.Lines();
    const auto found =
        std::ranges::find_if(lines, [&](const IPreOutLine& line) { return AreOnSameRow(line, fragment); });
    if (found == lines.end()) {
        return std::nullopt;
    }
    if (found != lines.begin()) {
        // A fragment that is tall enough to stand beside the line above as well belongs to neither.
        const Tsl::CRect& above = std::prev(found)->ImageRect();
        const Tsl::CRect& own = fragment.ImageRect();
        // With the line above at 100 to 120, a fragment from 95 to 145 covers it and is turned
        // down, while one from 105 to 145 is accepted. A line above without height cannot be
        // compared, so it rules the fragment out too.
        if (above.Height() == 0 || (own.top <= above.top && above.bottom <= own.bottom)) {
            return std::nullopt;
        }
    }
    return static_cast<int>(found - lines.begin());
}

// A line of raised signs alone, such as asterisks or the number of a note, has its baseline at their feet, far above
// that of the line that they stand in, so the two are on no row. It stands in the line when it is lower than the line,
// none of it is below the line's baseline, and its middle is not above the line's top. Both are upright.
bool IsRaisedIn(const IPreOutLine& line, const IPreOutLine& fragment)
{
    const Tsl::CRect& own = fragment.TextRect();
    const Tsl::CRect& beside = line.TextRect();
    // Adding top and bottom avoids halving an odd sum. For a line from 100 to 140 with baseline
    // 132, a sign from 96 to 110 with baseline 110 is raised in it, as 206 is at least 200; a sign
    // from 80 to 94 is not, as 174 is less.
    return line.GetBaseline() != NoRow && !AreOnSameRow(line, fragment) && own.Height() < beside.Height() &&
           own.bottom <= line.GetBaseline() && own.top + own.bottom >= 2 * beside.top;
}

} // namespace

CLayoutCorrector::CLayoutCorrector(IPage& page, std::span<IPreOutText* const> pageTexts)
{
    CollectSeparatorRegions(page.GetLayout());
    CollectTexts(pageTexts);
}

Tsl::CArray<CBlockId> CLayoutCorrector::CorrectLinesFragments()
{
    // MergeLineFragments looks at neighbours in the list only, so the lines have to be in reading
    // order, and it needs the page's space width for texts with few spaces.
    SortLineFragments();
    CalcPageSpaceWidth();
    MergeLineFragments();
    JoinRaisedFragments();

    // The texts are sorted only now, when the absorbed ones are gone. The distance between lines
    // and the vertical merge both rely on this order.
    SortTexts();
    CalcPageInterlineDistance();
    MergeTextsVertically();

    // Absorbed blocks are still in the host's tree, inside the area that their targets have taken
    // over. Without the exclusion they could keep the targets from being squared.
    CreateHostRegionBlocks(texts, absorbed.AsSet());
    return absorbed.InMergeOrder();
}

void CLayoutCorrector::CollectSeparatorRegions(const IBlockLayout& layout)
{
    // The whole tree is collected, so the blocks of the mergeable texts are obstacles as well.
    // They do not block their own merge where the text's region covers them, because that region
    // is subtracted from the gap.
    obstacles.AddArray(CollectHostLeafBlocks(layout.GetRoot()));
    if (Tsl::IObject* whiteStrips = layout.GetNamedObjects().GetValue(IBlockLayout::VertWhiteSeparatorsName)) {
        const auto* block = dynamic_cast<const IBlock*>(whiteStrips);
        TSL_ASSERT(block != nullptr);
        obstacles.AddArray(CollectHostLeafBlocks(*block));
    }
}

void CLayoutCorrector::CollectTexts(std::span<IPreOutText* const> pageTexts)
{
    for (IPreOutText* text : pageTexts) {
        // Table cells have to be sorted out before the lock is looked up, because GetHostTextBlock
        // does not serve them. Dropping texts without lines lets later steps ask for a first and a
        // last line.
        if (text->IsTableCell() || text->GetLineCount() == 0) {
            continue;
        }
        // A text that may not be merged still parts the others, so its rectangle joins the
        // obstacles.
        if (!IsUprightLeftToRightText(*text) || GetHostTextBlock(*text).GetProperties().isLocked) {
            obstacles.Add(CreateImageRegion(text->ImageRect()));
            continue;
        }
        texts.Add(text);
        for (IPreOutLine& line : text->Lines()) {
            lineFragments.Add(&line);
        }
    }
}

void CLayoutCorrector::SortLineFragments()
{
    SortByRows(lineFragments, std::identity());
}

void CLayoutCorrector::CalcPageSpaceWidth()
{
    Tsl::CArray<int> widths;
    for (const IPreOutText* text : texts) {
        CollectSpaceWidths(*text, widths);
    }
    pageSpaceWidth = TypicalGapOfPage(widths);
}

void CLayoutCorrector::MergeLineFragments()
{
    for (int index = 0; index + 1 < lineFragments.Size();) {
        IPreOutText& left = lineFragments[index]->GetText();
        IPreOutText& right = lineFragments[index + 1]->GetText();
        // Neighbours in the list may be two lines of the same text, which have nothing to join.
        if (const IPreOutText* joined = &left != &right ? TryJoinLineFragment(left, right) : nullptr) {
            // The absorbed text had a single line, so one entry goes. The index stays, and the
            // line that is left is tried against its next neighbour: once B has joined A, A meets
            // C.
            lineFragments.DeleteAt(joined == &left ? index : index + 1);
        } else {
            ++index;
        }
    }
    texts.DeleteIf([this](const IPreOutText* text) { return absorbed.Has(*text); });
}

IPreOutText* CLayoutCorrector::TryJoinLineFragment(IPreOutText& left, IPreOutText& right)
{
    // A right text of one line is added to the end of the left one, even if both have one line.
    // Otherwise the left text is tried as the start of a line on the right, and two texts of
    // several lines are turned down below.
    const LineSide side = right.GetLineCount() == 1 ? LineSide::End : LineSide::Start;
    IPreOutText& source = side == LineSide::End ? right : left;
    IPreOutText& target = side == LineSide::End ? left : right;
    const IPreOutLine& fragment = source.GetLine(0);
    if (source.GetLineCount() != 1 || fragment.HasNoWords()) {
        return nullptr;
    }
    // The line is searched for in the whole target, as the first one on the fragment's row, and
    // need not be the neighbour from the list.
    const std::optional<int> lineIndex = FindLineOnRow(target, fragment);
    return lineIndex && TryJoinIntoLine(target, *lineIndex, source, side) ? &source : nullptr;
}

bool CLayoutCorrector::TryJoinIntoLine(IPreOutText& target, int lineIndex, const IPreOutText& source, LineSide side)
{
    const IPreOutLine& fragment = source.GetLine(0);
    const Tsl::CRect& lineRect = target.GetLine(lineIndex).ImageRect();
    const Tsl::CRect& fragmentRect = fragment.ImageRect();
    // Measured from the facing edges: a line that ends at 200 and a fragment that starts at 208
    // are 8 apart. Overlapping rectangles give a negative gap, which IsGapBetweenWords turns down.
    const int gap = side == LineSide::End ? fragmentRect.left - lineRect.right : lineRect.left - fragmentRect.right;
    const IPreOutText& left = side == LineSide::End ? target : source;
    const IPreOutText& right = side == LineSide::End ? source : target;
    if (!IsGapBetweenWords(gap, left, right) || !CanMergeTexts(left, right)) {
        return false;
    }
    // The model goes first, because Absorb copies the target's region from the model into the
    // host's block.
    target.MergeLine(lineIndex, fragment, side);
    absorbed.Absorb(target, source, BlockMerge::SideBySide);
    return true;
}

bool CLayoutCorrector::IsGapBetweenWords(int gap, const IPreOutText& left, const IPreOutText& right) const
{
    if (gap <= 0) {
        return false;
    }
    Tsl::CArray<int> widths;
    CollectSpaceWidths(left, widths);
    CollectSpaceWidths(right, widths);
    const std::optional<int> spaceWidth = TypicalGapOfTexts(widths, pageSpaceWidth);
    const auto tolerance = Tsl::rational::FromDouble(TaskOptions::ToleranceBetweenWords.Get());
    // The limit itself is excluded. With a space of 7 and a tolerance of, say, 1.5, the product
    // 10.5 rounds to 11, so a gap of 10 passes and one of 11 does not.
    return spaceWidth && gap < (tolerance * *spaceWidth).RoundAwayFromZero();
}

void CLayoutCorrector::JoinRaisedFragments()
{
    for (const IPreOutText* source : texts) {
        // Absorbed texts stay in the list until both loops are done, because deleting them here
        // would disturb the iteration. Hence the checks on source and target.
        if (absorbed.Has(*source) || source->GetLineCount() != 1 || source->GetLine(0).HasNoWords()) {
            continue;
        }
        for (IPreOutText* target : texts) {
            if (target != source && !absorbed.Has(*target) && TryJoinRaisedFragment(*target, *source)) {
                break;
            }
        }
    }
    texts.DeleteIf([this](const IPreOutText* text) { return absorbed.Has(*text); });
}

bool CLayoutCorrector::TryJoinRaisedFragment(IPreOutText& target, const IPreOutText& source)
{
    const IPreOutLine& fragment = source.GetLine(0);
    for (int lineIndex = 0; lineIndex < target.GetLineCount(); ++lineIndex) {
        const IPreOutLine& line = target.GetLine(lineIndex);
        if (!IsRaisedIn(line, fragment)) {
            continue;
        }
        // A fragment that begins within the line's width is tried at the start, where its gap
        // comes out negative: for a line from 100 to 400 and a sign from 150 to 160 it is -60, so
        // there is no join.
        const LineSide side = fragment.ImageRect().left >= line.ImageRect().right ? LineSide::End : LineSide::Start;
        if (TryJoinIntoLine(target, lineIndex, source, side)) {
            return true;
        }
    }
    return false;
}

void CLayoutCorrector::SortTexts()
{
    SortByRows(texts, [](const IPreOutText& text) -> const IPreOutLine& { return text.GetLine(0); });
}

void CLayoutCorrector::CalcPageInterlineDistance()
{
    Tsl::CArray<int> distances;
    for (const IPreOutText* text : texts) {
        CollectInterlineDistances(*text, distances);
    }
    // Some pages are cut into single lines throughout.
    for (int index = 1; index < texts.Size(); ++index) {
        if (texts[index - 1]->GetLineCount() != 1 || texts[index]->GetLineCount() != 1) {
            continue;
        }
        const IPreOutLine& upper = texts[index - 1]->GetLine(0);
        const IPreOutLine& lower = texts[index]->GetLine(0);
        const int distance = GapBetweenLines(upper, lower);
        // Neighbours in the sorted list may stand in different columns or on one row, and their
        // distance says nothing about the spacing of lines.
        if (distance > 0 && OverlapHorizontally(upper.ImageRect(), lower.ImageRect()) && !AreOnSameRow(upper, lower)) {
            distances.Add(distance);
        }
    }
    pageInterlineDistance = TypicalGapOfPage(distances);
}

void CLayoutCorrector::MergeTextsVertically()
{
    for (int upperIndex = 0; upperIndex < texts.Size(); ++upperIndex) {
        IPreOutText& upper = *texts[upperIndex];
        for (int lowerIndex = upperIndex + 1; lowerIndex < texts.Size();) {
            IPreOutText& lower = *texts[lowerIndex];
            // A text in another column does not end the search; the next one may still lie below
            // the upper text.
            if (!OverlapHorizontally(upper.ImageRect(), lower.ImageRect())) {
                ++lowerIndex;
                continue;
            }
            if (!CanJoinVertically(upper, lower) || !CanMergeTexts(upper, lower)) {
                // Whatever lies further down is cut off from the upper text by this one.
                break;
            }
            upper.Append(lower);
            absorbed.Absorb(upper, lower, BlockMerge::OneBelowTheOther);
            // The next text moves up to this index, so the index stays. The upper text is then
            // compared by its new last line, and a whole column can be gathered in one pass.
            texts.DeleteAt(lowerIndex);
        }
    }
}

bool CLayoutCorrector::CanJoinVertically(const IPreOutText& upper, const IPreOutText& lower) const
{
    const IPreOutLine& lineAbove = upper.Lines().Last();
    const IPreOutLine& lineBelow = lower.Lines().First();
    const int gap = GapBetweenLines(lineAbove, lineBelow);
    const int lineHeight = std::min(lineAbove.ImageRect().Height(), lineBelow.ImageRect().Height());
    // The height is tested before it becomes a denominator. The ratio uses the lower of the two
    // lines, so a large heading does not excuse a wide gap to small text.
    if (gap <= 0 || lineHeight <= 0 || AreOnSameRow(lineAbove, lineBelow) ||
        Tsl::rational(gap, lineHeight) > Tsl::rational::FromDouble(TaskOptions::MaxInterlineDistanceRatio.Get())) {
        return false;
    }

    Tsl::CArray<int> distances;
    CollectInterlineDistances(upper, distances);
    CollectInterlineDistances(lower, distances);
    const std::optional<int> distance = TypicalGapOfTexts(distances, pageInterlineDistance);
    // With a typical distance of 12 and a tolerance of, say, 1.25 the limit is 15: a gap of 14
    // joins the texts, one of 15 does not.
    return distance && gap < std::round(*distance * TaskOptions::ToleranceBetweenLines.Get());
}

bool CLayoutCorrector::CanMergeTexts(const IPreOutText& first, const IPreOutText& second) const
{
    // The regions are tested last, when the plain comparisons have passed. Under a wide paragraph,
    // a short text leaves the space beside it in the gap, so a block standing there prevents the
    // merge.
    return first.IsInverted() == second.IsInverted() && first.GetBlockRole() == second.GetBlockRole() &&
           first.GetOrientation() == second.GetOrientation() &&
           first.GetBackgroundColor() == second.GetBackgroundColor() &&
           !IsGapObstructed(first.GetRegion(), second.GetRegion(), obstacles);
}

} // namespace Lumora
