/*
 * Changes a page that is already set: turns it by quarter turns, tilts it by a small slope, or
 * puts specks before its lines. Through a turn, texts keep their upright coordinates and only
 * record where their top points, while grids, figures and shades are carried into the turned
 * image. Tilting and specking take text and page coordinates to be the same, so they belong before
 * the turn. Tilting moves words but not specks already set, so specks come after it.
 */
#include "tools/typeset/page/PageTransforms.h"

#include "host/ocr/LetterMeasures.h"
#include "host/ocr/UprightFrame.h"
#include "tessil/Errors.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/text/TypeCase.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace Typeset {

namespace {

// Rebuilds the grid from the distinct edges that the cells' boxes have in the turned image. A
// table of one row and two columns comes out of a quarter turn with one column and two rows. An
// edge that no cell touches is dropped. The cells' texts are left alone, as they stay in upright
// coordinates.
void TurnGrid(CPrintedTable& table, const Host::CUprightFrame& frame)
{
    std::vector<Tsl::CRect> boxes;
    std::set<int> columnEdges;
    std::set<int> rowEdges;
    for (const CPrintedCell& cell : table.cells) {
        const Tsl::CRect& box = boxes.emplace_back(frame.ToImage(table.CellBox(cell)));
        columnEdges.insert({box.left, box.right});
        rowEdges.insert({box.top, box.bottom});
    }
    // The sets are sorted and hold the edges of all boxes, so the search finds its edge and the
    // distance is its index in the new grid.
    const auto indexOf = [](const std::set<int>& edges, int edge) {
        return static_cast<int>(std::distance(edges.begin(), edges.find(edge)));
    };
    for (size_t i = 0; i < boxes.size(); i++) {
        table.cells[i].span = {indexOf(columnEdges, boxes[i].left), indexOf(rowEdges, boxes[i].top),
                               indexOf(columnEdges, boxes[i].right), indexOf(rowEdges, boxes[i].bottom)};
    }
    // Replaced only after all boxes are taken, because CellBox reads the old edges.
    table.columnEdges.assign(columnEdges.begin(), columnEdges.end());
    table.rowEdges.assign(rowEdges.begin(), rowEdges.end());
}

// Tells the specks before lines from the other faults drawn from the page's seed.
constexpr std::uint64_t LineSpecksSalt = 0xD1B54A32D192ED03ULL;
// How far a speck stands from the line's first ink, in x-heights.
constexpr double LeastSpeckGap = 0.6;
constexpr double MostSpeckGap = 1.6;

// In whole pixels, never thinner than the strokes: a thinner speck is dirt that the reader knows to leave out.
int StrokeOf(const CPrintedLine& line)
{
    // The first letter with measures speaks for the whole line. A stem of 2.3 pixels gives 3.
    for (const CPrintedWord& word : line.words) {
        for (const CPrintedLetter& letter : word.letters) {
            if (letter.glyph->measures) {
                const float stem = static_cast<float>(Host::OwnLevel(letter.glyph->measures->strokes).stemThickness);
                return std::max(static_cast<int>(std::ceil(stem / Host::TenthsPerPixel)), 1);
            }
        }
    }
    return 1;
}

// Nothing where the speck would fall off the page.
std::optional<CSpeck> SpeckBefore(const CPrintedLine& line, Tsl::CSize pageSize, CRandom& random)
{
    const CPrintedWord& first = line.words.front();
    const Tsl::CRect start = first.Box();
    // Words are in logical order, so a line whose first word stands right of its last runs from the right.
    const bool runsFromRight = start.left > line.words.back().Box().left;
    const int side = StrokeOf(line);
    // A stroke of 3 gives 3 by 3 or 3 by 2, and the latter may be laid on its side below. A stroke
    // of 1 leaves 1 by 1.
    Tsl::CSize size(side, std::max(side - random.Between(0, 1), 1));
    if (random.Chance(0.5)) {
        size = size.Transposed();
    }
    // With an x-height of 20 the gap is 12 to 32 pixels.
    const int gap = static_cast<int>(std::lround(random.Uniform(LeastSpeckGap, MostSpeckGap) * line.xHeight));
    const int left = runsFromRight ? start.right + gap : start.left - gap - size.width;

    CSpeck speck{.looksLike = random.OneOf({U'.', U'.', U'-', U'_'})};
    // A full stop rests on the baseline. A hyphen is centred at half the x-height: with the
    // baseline at 100, an x-height of 20 and a height of 4 it spans 88 to 92. An underscore starts
    // just below the baseline.
    int top = first.baseline - size.height;
    if (speck.looksLike == U'-') {
        top = first.baseline - (line.xHeight + size.height) / 2;
    } else if (speck.looksLike == U'_') {
        top = first.baseline + random.Between(1, side);
    }
    speck.box = Tsl::CRect::FromSize(size, {left, top});
    if (!Tsl::CRect::FromSize(pageSize).Contains(speck.box)) {
        return std::nullopt;
    }
    return speck;
}

} // namespace

void TurnPage(CPrintedPage& page, TextTop top)
{
    if (top == TextTop::Up) {
        return;
    }
    if (top != TextTop::Down) {
        page.size = page.size.Transposed();
    }
    // The frame takes the size of the turned image, so the page's size must be transposed first.
    const Host::CUprightFrame frame(top, page.size);
    for (CPrintedText* text : page.Texts()) {
        // A second turn would replace the first instead of adding to it.
        TSL_ASSERT(text->top == TextTop::Up);
        text->top = top;
    }
    // Text blocks need nothing more here, and neither do the texts of cells: Texts() gave both
    // their new top above.
    for (CPrintedBlock& block : page.blocks) {
        if (auto* table = std::get_if<CPrintedTable>(&block)) {
            TurnGrid(*table, frame);
        } else if (auto* figure = std::get_if<CPrintedFigure>(&block)) {
            figure->box = frame.ToImage(figure->box);
        }
    }
    for (CShade& shade : page.shades) {
        shade.box = frame.ToImage(shade.box);
    }
}

void SkewPage(CPrintedPage& page, double slope)
{
    // The shift is that of a small rotation about the page's centre. With a slope of 0.01, a box
    // centred 500 right of the centre and 1000 above it moves 10 to the right and 5 down.
    const auto shiftOf = [&](const Tsl::CRect& box) {
        const Tsl::CPoint offset = box.CenterPoint() - Tsl::CRect::FromSize(page.size).CenterPoint();
        return Tsl::CPoint(static_cast<int>(std::lround(-offset.y * slope)),
                           static_cast<int>(std::lround(offset.x * slope)));
    };
    const auto move = [&](auto& thing) {
        const Tsl::CPoint shift = shiftOf(thing.Box());
        thing.Move(shift.x, shift.y);
    };
    for (CPrintedBlock& block : page.blocks) {
        if (auto* text = std::get_if<CPrintedText>(&block)) {
            for (CPrintedLine& line : text->lines) {
                for (CPrintedWord& word : line.words) {
                    move(word);
                }
            }
        } else if (auto* table = std::get_if<CPrintedTable>(&block)) {
            move(*table);
        } else {
            Tsl::CRect& box = std::get<CPrintedFigure>(block).box;
            box.Offset(shiftOf(box));
        }
    }
    for (CShade& shade : page.shades) {
        shade.box.Offset(shiftOf(shade.box));
    }
}

void SpeckLineStarts(CPrintedPage& page)
{
    if (page.faults.lineSpeckShare <= 0) {
        return;
    }
    // The salt gives the specks a random sequence of their own, and the same seed brings the same
    // specks back.
    CRandom random(page.faults.seed ^ LineSpecksSalt);
    for (CPrintedBlock& block : page.blocks) {
        auto* text = std::get_if<CPrintedText>(&block);
        if (text == nullptr || text->isVerticalWriting) {
            continue;
        }
        // The lines beside a drop capital start right of it, so a speck before them would fall on it.
        std::vector<Tsl::CRect> dropCapitals;
        for (const CPrintedLine& line : text->lines) {
            if (!line.words.empty() && line.words.front().letters.front().isDropCapital) {
                dropCapitals.push_back(line.words.front().letters.front().Box());
            }
        }
        for (CPrintedLine& line : text->lines) {
            // An empty line is passed over before anything is drawn for it, and SpeckBefore relies
            // on there being a first word.
            if (line.words.empty() || !random.Chance(page.faults.lineSpeckShare)) {
                continue;
            }
            std::optional<CSpeck> speck = SpeckBefore(line, page.size, random);
            // A speck must keep about one x-height away from each drop capital of the block, or
            // the line goes without.
            if (speck && std::ranges::none_of(dropCapitals, [&](const Tsl::CRect& capital) {
                    return capital.Inflated(line.xHeight, line.xHeight).Intersects(speck->box);
                })) {
                line.speckBefore = speck;
            }
        }
    }
}

} // namespace Typeset
