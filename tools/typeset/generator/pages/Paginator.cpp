#include "tools/typeset/generator/pages/Paginator.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace Typeset {

namespace {

// Between the text and its footnotes; the rule stands in the middle.
constexpr double NoteGapEms = 1.4;
constexpr double ShadeMarginEms = 0.2;
// A footnote is broken only when this many of its lines stay with the anchor.
constexpr int MinNoteLinesKept = 2;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

double HeightOf(std::span<const CRow> rows)
{
    double height = 0;
    for (const CRow& row : rows) {
        height += row.spaceBefore + row.height;
    }
    return height;
}

class CPaginator {
public:
    CPaginator(CGalley galley, const CDesign& design, CRandom& random)
        : galley(std::move(galley)), rest(this->galley), design(design), random(random)
    {
    }

    bool IsDone() const { return rest.empty(); }
    CSheet MakeSheet(int number);

private:
    CGalley galley;
    std::span<CRow> rest;
    const CDesign& design;
    CRandom& random;
    // The lines of footnotes that are not yet placed.
    CGalley notes;
    CSheet sheet;
    double gapScale = 1;

    double PlaceSpanningRows(const Tsl::CRect& area);
    void FillColumn(double left, double top, double bottom);
    std::span<CRow> NextUnbreakableRows() const;
    double RoomForNotes(std::span<const CRow> rows) const;
    double Place(CRow& row, double left, double above, double space);
    void PlaceNotes(double left, double top, double bottom);
};

CSheet CPaginator::MakeSheet(int number)
{
    sheet = {.number = number, .isOpening = std::exchange(rest.front().startsPage, false)};
    gapScale = 1 + random.Uniform(0, design.page.gapStretch);
    const Tsl::CRect area = design.TextArea(number);
    const double top = PlaceSpanningRows(area);
    const double gutter = design.Pixels(design.page.gutter);
    const int count = design.page.columnCount;
    for (int i = 0; i < count && !IsDone() && !rest.front().startsPage; i++) {
        const double left = area.left + (design.IsRightToLeft() ? count - 1 - i : i) * (design.ColumnWidth() + gutter);
        if (design.page.hasColumnRules && i > 0) {
            const int x = Round(design.IsRightToLeft() ? left + design.ColumnWidth() + gutter / 2 : left - gutter / 2);
            sheet.regions.push_back({RuleRow({x, Round(top), x + design.RuleThickness(), area.bottom})});
        }
        FillColumn(left, top, area.bottom);
    }
    return std::move(sheet);
}

double CPaginator::PlaceSpanningRows(const Tsl::CRect& area)
{
    double top = area.top;
    if (!rest.front().spansColumns) {
        return top;
    }
    sheet.regions.emplace_back();
    while (!IsDone() && rest.front().spansColumns) {
        top = Place(rest.front(), area.left, top, rest.front().spaceBefore);
        rest = rest.subspan(1);
    }
    return IsDone() ? top : top + rest.front().spaceBefore;
}

void CPaginator::FillColumn(double left, double top, double bottom)
{
    sheet.regions.emplace_back();
    rest.front().spaceBefore = 0;
    while (!IsDone() && !rest.front().startsPage) {
        const std::span<CRow> rows = NextUnbreakableRows();
        if (!sheet.regions.back().empty() && top + HeightOf(rows) + RoomForNotes(rows) > bottom) {
            break;
        }
        for (CRow& row : rows) {
            std::ranges::move(std::exchange(row.notes, {}), std::back_inserter(notes));
            top = Place(row, left, top, row.spaceBefore * gapScale);
        }
        rest = rest.subspan(rows.size());
    }
    PlaceNotes(left, top, bottom);
}

std::span<CRow> CPaginator::NextUnbreakableRows() const
{
    // Keeping rows together must not run them off the page.
    const double limit = design.TextArea(1).Height() / 2.;
    size_t count = 1;
    while (count < rest.size() && rest[count - 1].keepsWithNext && !rest[count].startsPage &&
           HeightOf(rest.first(count + 1)) < limit) {
        count++;
    }
    return rest.first(count);
}

// All footnotes have to fit but for the end of the last, which may go on in the next column.
double CPaginator::RoomForNotes(std::span<const CRow> rows) const
{
    double height = HeightOf(notes);
    double movable = 0;
    for (const CRow& row : rows) {
        if (!row.notes.empty()) {
            height += HeightOf(row.notes);
            movable = HeightOf(std::span(row.notes).subspan(std::min<size_t>(row.notes.size(), MinNoteLinesKept)));
        }
    }
    return height > 0 ? height - movable + design.Pixels(NoteGapEms) : 0;
}

// Below the row above, with the space between them.
double CPaginator::Place(CRow& row, double left, double above, double space)
{
    const double top = above + space;
    const double bottom = top + row.height;
    row.line.spaceAbove = space;
    if (row.shade) {
        const CGalley& region = sheet.regions.back();
        const int margin = Round(design.Pixels(ShadeMarginEms));
        const Tsl::CRect box(Round(left), Round(top), Round(left + design.ColumnWidth()), Round(bottom));
        if (region.empty() || !region.back().shade) {
            sheet.shades.push_back({.color = *row.shade});
        }
        sheet.shades.back().box |= box.Inflated(margin, margin);
    }
    MoveRow(row, left, top);
    sheet.regions.back().push_back(std::move(row));
    return bottom;
}

void CPaginator::PlaceNotes(double left, double top, double bottom)
{
    const double gap = design.Pixels(NoteGapEms);
    size_t count = notes.size();
    while (count > 0 && top + gap + HeightOf(std::span(notes).first(count)) > bottom) {
        count--;
    }
    if (count == 0) {
        return;
    }
    top = bottom - HeightOf(std::span(notes).first(count));
    sheet.regions.emplace_back();
    if (const double length = design.ColumnWidth() * design.notes.ruleLength; length > 0) {
        const Tsl::CPoint start(Round(design.IsRightToLeft() ? left + design.ColumnWidth() - length : left),
                                Round(top - gap / 3));
        sheet.regions.back().push_back(RuleRow(Tsl::CRect::FromSize({Round(length), design.RuleThickness()}, start)));
    }
    for (CRow& note : std::span(notes).first(count)) {
        top = Place(note, left, top, note.spaceBefore);
    }
    notes.erase(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

std::vector<CSheet> Paginate(CGalley galley, const CDesign& design, int firstNumber, int maxPageCount, CRandom& random)
{
    CPaginator paginator(std::move(galley), design, random);
    std::vector<CSheet> sheets;
    for (int i = 0; i < maxPageCount && !paginator.IsDone(); i++) {
        sheets.push_back(paginator.MakeSheet(firstNumber + i));
    }
    return sheets;
}

void MoveRow(CRow& row, double left, double top)
{
    row.line.Move(Round(left), Round(top));
    if (!row.block) {
        return;
    }
    if (auto* table = std::get_if<CPrintedTable>(&*row.block)) {
        table->Move(Round(left), Round(top));
    } else {
        std::get<CPrintedFigure>(*row.block).box.Offset(Round(left), Round(top));
    }
}

CRow RuleRow(const Tsl::CRect& box)
{
    return {.block = CPrintedFigure{FigureKind::Rule, box}};
}

} // namespace Typeset
