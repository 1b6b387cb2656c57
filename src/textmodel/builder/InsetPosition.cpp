/*
 * Finds the place of an inset among a text's lines and words by comparing rectangles in the
 * upright frame. FindInsetPosition walks the lines from the top, takes those whose height range
 * holds the inset's centre, and asks FindGapWord for a gap in each. A gap beats a place between
 * lines, and among gaps the line with the larger vertical overlap wins.
 */
#include "textmodel/builder/InsetPosition.h"

#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// A gap this many times wider than it is high was left on purpose.
constexpr int WideGapAspect = 4;

bool IsGap(const IPreOutWord& word)
{
    const auto letters = word.Letters();
    const auto isUnderscore = [](const IPreOutLetter& letter) { return letter.GetChar() == u'_'; };
    return word.IsSpaceOrTab() || (word.IsOrdinary() && std::ranges::all_of(letters, isUnderscore));
}

// An inset 90 wide lies mostly in the gap when more than 60 of it overlaps. A gap 100 wide and 20
// high counts as wide, since 100 > 4 * 20; if covered from end to end, it takes an inset less than
// 300 wide.
bool FillsGap(const Tsl::CRect& inset, const Tsl::CRect& gap)
{
    const int overlap = gap.HorizontalOverlap(inset);
    const bool liesMostlyInGap = overlap > 2 * inset.Width() / 3;
    const bool coversWideGap =
        overlap == gap.Width() && gap.Width() > WideGapAspect * gap.Height() && gap.Width() > inset.Width() / 3;
    return liesMostlyInGap || coversWideGap;
}

int VerticalOverlap(const IPreOutLine& line, const Tsl::CRect& inset)
{
    return std::max(line.TextRect().VerticalOverlap(inset), 0);
}

} // namespace

CInsetPosition FindInsetPosition(const IPreOutText& text, const Tsl::CRect& inset)
{
    TSL_ASSERT(text.GetLineCount() == 0 || !inset.IsEmpty());
    const int center = inset.CenterPoint().y;
    std::optional<CInsetPosition> best;
    int index = 0;
    for (; index < text.GetLineCount(); ++index) {
        const IPreOutLine& line = text.GetLine(index);
        const Tsl::CRect& rect = line.TextRect();
        if (center >= rect.bottom) {
            continue;
        }
        if (center < rect.top) {
            break;
        }

        const bool isLineChosen = best.has_value() && best->wordIndex.has_value();
        if (const std::optional<int> gapWord = FindGapWord(line, inset)) {
            if (!isLineChosen || VerticalOverlap(line, inset) > VerticalOverlap(text.GetLine(best->lineIndex), inset)) {
                best = {index, gapWord};
            }
        } else if (isLineChosen) {
            break;
        } else {
            // The upper half of the line puts the inset in front of it, the lower half behind it.
            // A later line at the same height can still replace this choice.
            best = {center < rect.CenterPoint().y ? index : index + 1, std::nullopt};
        }
    }
    // With no line at the height of the centre, the index is that of the first line below it, or
    // the line count.
    return best.value_or(CInsetPosition{index, std::nullopt});
}

std::optional<int> FindGapWord(const IPreOutLine& line, const Tsl::CRect& inset)
{
    const auto words = line.Words();
    const Tsl::CRect& lineRect = line.TextRect();
    if (words.IsEmpty()) {
        return std::nullopt;
    }
    if (inset.right > lineRect.right && inset.left > words.Last().TextRect().left) {
        return words.Size();
    }
    if (inset.left < lineRect.left && inset.right < words.First().TextRect().right) {
        return 0;
    }

    // Clipped first, so that what sticks out above, below or beside the line does not count in the
    // width tests.
    const Tsl::CRect insetInLine = inset & lineRect;
    int previousRight = lineRect.left;
    for (int i = 0; i < words.Size(); ++i) {
        Tsl::CRect rect = words[i].TextRect();
        if (IsGap(words[i])) {
            // A gap reaches from one of its neighbours to the other.
            rect.left = previousRight;
            if (i + 1 < words.Size()) {
                rect.right = std::max(rect.right, words[i + 1].TextRect().left);
            }
            if (FillsGap(insetInLine, rect)) {
                return i;
            }
        }
        previousRight = rect.right;
    }
    return std::nullopt;
}

} // namespace Lumora
