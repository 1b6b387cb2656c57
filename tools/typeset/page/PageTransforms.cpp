#include "tools/typeset/page/PageTransforms.h"

#include "host/ocr/UprightFrame.h"
#include "tessil/Errors.h"

#include <cmath>
#include <set>

namespace Typeset {

namespace {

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
    const auto indexOf = [](const std::set<int>& edges, int edge) {
        return static_cast<int>(std::distance(edges.begin(), edges.find(edge)));
    };
    for (size_t i = 0; i < boxes.size(); i++) {
        table.cells[i].span = {indexOf(columnEdges, boxes[i].left), indexOf(rowEdges, boxes[i].top),
                               indexOf(columnEdges, boxes[i].right), indexOf(rowEdges, boxes[i].bottom)};
    }
    table.columnEdges.assign(columnEdges.begin(), columnEdges.end());
    table.rowEdges.assign(rowEdges.begin(), rowEdges.end());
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
    const Host::CUprightFrame frame(top, page.size);
    for (CPrintedText* text : page.Texts()) {
        TSL_ASSERT(text->top == TextTop::Up);
        text->top = top;
    }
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

} // namespace Typeset
