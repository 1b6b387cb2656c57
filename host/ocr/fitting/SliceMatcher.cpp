/*
 * Finds the split of a word's slices among its letters by comparing the size and height of ink
 * with each letter's usual shape. The constructor first works out how wide the word runs, since
 * both ways of matching judge widths by it. The quick way pairs letters and slices one by one and
 * gives up unless each pair fits. The thorough way fills a table of cheapest costs, state by
 * state, then walks back from the end to read off the slices of each letter. The spans handed out
 * point into the caller's slices, which must outlive them.
 */
#include "host/ocr/fitting/SliceMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Host {

namespace {

// A cost of 1 is that of a letter one x-height too wide.
constexpr float HeightCostWeight = 2;
constexpr float CutBaseCost = 0.15F;
constexpr float CutCostPerXHeight = 0.5F;
constexpr float GapCostPerXHeight = 3;
// Passing over a letter and an uncut slice costs 2 + 1 = 3 together, so a poor pairing still wins
// while it costs less.
constexpr float LetterWithoutInkCost = 2;
constexpr float LeftOverSliceCost = 1;
constexpr float MaxObviousMatchCost = 0.6F;

// In x-heights. A superscript or a misread letter is far off, and must not upset its neighbours for that.
constexpr float MaxHeightError = 0.5F;
constexpr float MaxExcessWidth = 1.5F;

constexpr float MinWidthScale = 0.6F;
constexpr float MaxWidthScale = 1.6F;

// No real word comes near this many pairs of a letter and a slice, or this many slices to a letter.
constexpr std::size_t MaxStateCount = 200'000;
constexpr int MaxSlicesPerLetter = 24;

float Square(float value)
{
    return value * value;
}

// The cheapest way to each state: so many letters served from so many slices.
class CMatchTable {
public:
    struct CState {
        int letters = 0;
        int slices = 0;
    };

    // The width must be declared before the cells, because IndexOf needs it to size them. With 3
    // letters and 4 slices a row has 5 cells, the table 20, and state {2, 3} is cell 13.
    explicit CMatchTable(CState last) : width(last.slices + 1), cells(IndexOf(last) + 1) { cells[0].cost = 0; }

    CState Previous(CState state) const { return cells[IndexOf(state)].previous; }

    void Offer(CState from, CState to, float stepCost)
    {
        const float cost = cells[IndexOf(from)].cost + stepCost;
        // On a tie the earlier offer stays.
        if (CCell& cell = cells[IndexOf(to)]; cost < cell.cost) {
            cell = {cost, from};
        }
    }

private:
    struct CCell {
        float cost = std::numeric_limits<float>::infinity();
        CState previous;
    };

    int width;
    std::vector<CCell> cells;

    int IndexOf(CState state) const { return state.letters * width + state.slices; }
};

} // namespace

CSliceMatcher::CSliceMatcher(std::span<const CLetterShape> shapes, SliceSpan slices, const CGuideLines& guides)
    : shapes(shapes), slices(slices), guides(guides)
{
    float usualWidth = 0;
    for (const CLetterShape& shape : shapes) {
        usualWidth += shape.width;
    }
    float inkWidth = 0;
    for (const CSlice& slice : slices) {
        inkWidth += guides.InXHeights(slice.box.Width());
    }
    // Gaps between slices don't count as ink. Slices 6 x-heights wide in all for letters that
    // usually take 5 give 1.2.
    widthScale = std::clamp(inkWidth / usualWidth, MinWidthScale, MaxWidthScale);
}

std::vector<SliceSpan> CSliceMatcher::MatchOneToOne() const
{
    const auto looksRight = [this](const CLetterShape& shape, const CSlice& slice) {
        return ShapeCost(shape, slice.box) <= MaxObviousMatchCost;
    };
    std::vector<SliceSpan> matches;
    // Differing counts fail here too, and the result is then empty.
    if (std::ranges::equal(shapes, slices, looksRight)) {
        for (const CSlice& slice : slices) {
            matches.emplace_back(&slice, 1);
        }
    }
    return matches;
}

std::vector<SliceSpan> CSliceMatcher::Match() const
{
    std::vector<SliceSpan> matches(shapes.size());
    // Each letter is then left with an empty span, as if it had no ink.
    if (shapes.size() * slices.size() > MaxStateCount) {
        return matches;
    }
    const CMatchTable::CState last{static_cast<int>(shapes.size()), static_cast<int>(slices.size())};
    CMatchTable table(last);
    const auto offerLetter = [&](int letter, int first) {
        const CLetterShape& shape = shapes[letter];
        table.Offer({letter, first}, {letter + 1, first}, LetterWithoutInkCost);
        Tsl::CRect box;
        int gaps = 0;
        for (int next = first; next < std::min(last.slices, first + MaxSlicesPerLetter); ++next) {
            // White space inside a letter counts against it unless its shape has gaps. The first
            // slice has nothing before it to measure from.
            gaps += next > first && !shape.hasGaps ? std::max(0, slices[next].box.left - box.right) : 0;
            box |= slices[next].box;
            // The cut before the first slice is charged, but not those inside the letter, so
            // rejoining the pieces of a blob is free.
            table.Offer({letter, first}, {letter + 1, next + 1},
                        CutCost(slices[first]) + ShapeCost(shape, box) + GapCostPerXHeight * guides.InXHeights(gaps));
            // The box can only grow from here. The check follows the offer, so even a very wide
            // slice can be taken alone.
            if (ExcessWidth(shape, box) > MaxExcessWidth) {
                break;
            }
        }
    };
    // Each step leads to a later state in this order, so a state's cost is final before anything
    // builds on it.
    for (int letter = 0; letter <= last.letters; ++letter) {
        for (int slice = 0; slice <= last.slices; ++slice) {
            if (slice < last.slices) {
                table.Offer({letter, slice}, {letter, slice + 1}, LeftOverSliceCost + CutCost(slices[slice]));
            }
            if (letter < last.letters) {
                offerLetter(letter, slice);
            }
        }
    }

    // A step that keeps the letter count is a left-over slice. One that keeps the slice count
    // gives its letter an empty span.
    for (CMatchTable::CState state = last; state.letters > 0; state = table.Previous(state)) {
        const CMatchTable::CState previous = table.Previous(state);
        if (previous.letters < state.letters) {
            matches[previous.letters] = slices.subspan(previous.slices, state.slices - previous.slices);
        }
    }
    return matches;
}

float CSliceMatcher::ExcessWidth(const CLetterShape& shape, const Tsl::CRect& box) const
{
    // An ideograph is square in any face.
    const bool isSquare = shape.topKind == DocumentProcessing::TopKind::FullCell;
    return guides.InXHeights(box.Width()) - shape.width * (isSquare ? 1 : widthScale);
}

float CSliceMatcher::ShapeCost(const CLetterShape& shape, const Tsl::CRect& box) const
{
    const auto heightCost = [this](int y, float usualHeight) {
        const float error = guides.InXHeights(std::abs(static_cast<float>(y) - guides.YAt(usualHeight)));
        // Capped, one edge adds at most 2 * 0.5 * 0.5 = 0.5, while the cost of width has no such
        // limit.
        return HeightCostWeight * Square(std::min(error, MaxHeightError));
    };
    return Square(ExcessWidth(shape, box)) + heightCost(box.top, shape.top) + heightCost(box.bottom, shape.bottom);
}

float CSliceMatcher::CutCost(const CSlice& slice) const
{
    return slice.cutLength > 0 ? CutBaseCost + CutCostPerXHeight * guides.InXHeights(slice.cutLength) : 0;
}

} // namespace Host
