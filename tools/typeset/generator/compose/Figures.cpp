/*
 * Composes tables and pictures, with their captions, into the column. A table is either one block
 * of cells, set and measured before it is added, or a series of text lines with tab stops; a block
 * that turns out too tall is replaced by such lines. A picture stands alone above its caption, or
 * beside a paragraph that leaves room for it. Rows that belong together are tied with
 * keepsWithNext, and sizes in ems are turned into pixels by the composer.
 */
#include "tools/typeset/generator/compose/Figures.h"

#include "tools/typeset/page/TableSetter.h"

#include <algorithm>
#include <utility>

namespace Typeset {

namespace {

// A wish rather than a limit: a table has at least two columns, however narrow they get.
constexpr double MinTableColumnEms = 7;
constexpr double FigureGapEms = 1;

CDraft DraftCaption(CComposer& composer, const std::string& kind)
{
    const CDesign& design = composer.Design();
    CRandom& random = composer.Random();
    const std::string name = design.IsEnglish() ? kind : "{^noun}";
    const std::string pattern =
        random.OneOf({name + " {section}: ", "<b>" + name + " {1-12}.</b> ", name + " {1-12} – "});
    CDraft caption = composer.Draft(Role::Caption, composer.Say(pattern));
    caption.markup += random.Chance(0.6) ? composer.Say("{^phrase}") : composer.Prose(3);
    // The size must be final before the caption is measured below.
    caption.style.size *= design.body.captionScale;
    // A caption that fits on one line is centred in 70% of cases. A longer one usually keeps the
    // body alignment and is centred in about 10% (0.15 × 0.7).
    if (composer.WidthOf(caption.markup, caption.style) < design.ColumnWidth() || random.Chance(0.15)) {
        caption.format.alignment = random.Chance(0.7) ? Alignment::Center : Alignment::Start;
    }
    caption.spaceBefore = caption.spaceAfter = composer.Ems(FigureGapEms / 2);
    return caption;
}

void AddTabbedRows(CComposer& composer, int columnCount, int rowCount, double columnWidth)
{
    CRandom& random = composer.Random();
    // Flush or centred: three columns of 150 pixels in a column of 600 leave 150, so the table
    // starts at 0 or at 75.
    const double left = random.OneOf({0., (composer.Design().ColumnWidth() - columnCount * columnWidth) / 2});
    const double right = left + columnCount * columnWidth;
    const bool isRuled = random.Chance(0.5);
    const bool hasNumbersFirst = random.Chance(0.2);
    // Row 0 is the head and counts towards rowCount. The extra pass at the end only draws the
    // closing rule, so a ruled table has rules above the head, below it and after the last row.
    for (int row = 0; row <= rowCount; row++) {
        if (isRuled && (row <= 1 || row == rowCount)) {
            composer.AddRule(left, right, composer.Ems(0.25));
        }
        if (row == rowCount) {
            break;
        }
        CDraft line = composer.Draft(Role::TableRow, hasNumbersFirst ? std::to_string(row) : composer.Say("{^noun}"));
        for (int column = 1; column < columnCount; column++) {
            const std::string cell = composer.Say(row == 0 ? "{^noun}" : "{cell}");
            // A cell that comes within 1 em of the next column would run past its tab stop, so a
            // short number takes its place.
            const bool fits = composer.WidthOf(cell, line.style) + composer.Ems(1) < columnWidth;
            line.markup += '\t' + (fits ? cell : composer.Say("{1-999}"));
            // The first cell starts at the indent and needs no stop. With a left edge of 75 and
            // columns of 150, the stops are at 225 and 375.
            line.format.tabs.push_back({left + column * columnWidth});
        }
        line.format.alignment = Alignment::Start;
        line.format.startIndent = left;
        line.style.isBold = row == 0;
        line.spaceBefore = line.spaceAfter = 0;
        composer.Add(std::move(line));
    }
}

void AddCells(CComposer& composer, int columnCount, int rowCount, double columnWidth)
{
    CRandom& random = composer.Random();
    const CDesign& design = composer.Design();
    CTableDraft draft{.columnWidths = std::vector(columnCount, static_cast<int>(columnWidth)),
                      .padding = {static_cast<int>(composer.Ems(0.5)), static_cast<int>(composer.Ems(0.2))}};
    // Whole sentences are only put in the last column, and only if it is wider than 10 ems.
    const bool endsInProse = columnWidth > composer.Ems(10) && random.Chance(0.5);
    CParagraphFormat format = composer.Draft(Role::TableCell, "").format;
    format.leading = std::min(format.leading, 1.25);
    const Alignment innerAlignment = random.OneOf({Alignment::Start, Alignment::Center, Alignment::End});
    for (int row = 0; row < rowCount; row++) {
        for (int column = 0; column < columnCount; column++) {
            const bool isProse = endsInProse && column == columnCount - 1;
            const std::string_view pattern = row == 0 ? "<b>{^noun}</b>" : isProse ? "{sentence}" : "{cell}";
            format.alignment = column == 0 || isProse ? Alignment::Start : innerAlignment;
            // Each cell covers one square of the grid. The cells are listed row by row, and the
            // recording loop below relies on their index to find the format of each.
            draft.cells.push_back(
                {{column, row, column + 1, row + 1}, composer.Parse(composer.Say(pattern), design.body.style), format});
        }
    }

    CPrintedTable table = SetTable(draft, composer.TypeCase());
    // A block over half the height of the text area is given up for separate rows. This has to be
    // decided before anything is recorded or added, as the table set here is then dropped.
    if (table.Box().Height() > design.TextArea(1).Height() / 2) {
        return AddTabbedRows(composer, columnCount, rowCount, columnWidth);
    }
    table.isRuled = random.Chance(0.8);
    table.Move((static_cast<int>(design.ColumnWidth()) - table.Box().Width()) / 2, 0);
    for (size_t i = 0; i < table.cells.size(); i++) {
        table.cells[i].text.language = design.Language();
        // Record works on the lines by reference, so it must see them before the table is moved
        // into the galley.
        composer.Record({.role = Role::TableCell, .format = draft.cells[i].format}, table.cells[i].text.lines);
    }
    // Read before the call, because the table is moved from in the same argument list.
    const int height = table.Box().Height();
    composer.AddBlock(std::move(table), height, composer.Ems(FigureGapEms / 2));
}

// The picture is a block without height, and the paragraph after it starts at the same place with
// its first lines shortened.
void AddPictureInText(CComposer& composer)
{
    CRandom& random = composer.Random();
    const CDesign& design = composer.Design();
    const auto columnWidth = static_cast<int>(design.ColumnWidth());
    const auto width = static_cast<int>(columnWidth * random.Uniform(0.25, 0.45));
    const int lineCount = random.Between(4, 8);
    // Half a line less than the text makes room for. With six lines and a leading of 1.4, the
    // picture is 7.7 ems high and starts 0.3 em down, so it ends at 8 ems, within the 8.4 of the
    // shortened lines.
    const auto height = static_cast<int>(composer.Ems(design.body.leading * (lineCount - 0.5)));
    const bool isAtStart = random.Chance(0.5);
    // The start is the left side in left-to-right text and the right side otherwise, so the
    // picture is at the left when exactly one of the two conditions holds.
    const int left = isAtStart != design.IsRightToLeft() ? 0 : columnWidth - width;

    CDraft text = composer.Draft(Role::Body, composer.Say("{sentence} {sentence} {sentence} {sentence} {sentence}"));
    const double room = width + composer.Ems(FigureGapEms);
    text.format.obstacle = {lineCount, isAtStart ? room : 0, isAtStart ? 0 : room};
    text.format.firstLineIndent = composer.NextIndent();
    // The paragraph's gap is moved ahead of the picture. Left on the paragraph, it would push the
    // text down but not the picture.
    composer.Skip(std::exchange(text.spaceBefore, 0));
    const Tsl::CRect box = Tsl::CRect::FromSize({width, height}, {left, static_cast<int>(composer.Ems(0.3))});
    // Without this tie, a page could end between the picture and the text that flows round it.
    composer.AddBlock(CPrintedFigure{FigureKind::Picture, box}, 0, 0).keepsWithNext = true;
    composer.Add(std::move(text));
}

} // namespace

void AddTable(CComposer& composer)
{
    CRandom& random = composer.Random();
    const double width = composer.Design().ColumnWidth() * random.OneOf({0.75, 1., 1.});
    // A width of 40 ems allows five columns; one of 12 ems would allow one, and is raised to two.
    const int maxColumns = std::clamp(static_cast<int>(width / composer.Ems(MinTableColumnEms)), 2, 5);
    const int columnCount = random.Between(2, maxColumns);
    const int rowCount = random.Between(3, 8);

    composer.Skip(composer.Ems(FigureGapEms));
    if (random.Chance(0.55)) {
        CDraft caption = DraftCaption(composer, "Table");
        // The caption of a table stands above it and must not be left behind at the foot of a
        // page.
        caption.keepsWithNext = true;
        composer.Add(std::move(caption));
    }
    if (random.Chance(0.5)) {
        AddCells(composer, columnCount, rowCount, width / columnCount);
    } else {
        AddTabbedRows(composer, columnCount, rowCount, width / columnCount);
    }
    composer.Skip(composer.Ems(FigureGapEms));
}

void AddFigure(CComposer& composer)
{
    CRandom& random = composer.Random();
    const double columnWidth = composer.Design().ColumnWidth();
    // At 24 ems the widest picture, 45% of the column, and its gap of 1 em still leave about 12
    // ems for the text beside it.
    if (columnWidth > composer.Ems(24) && random.Chance(0.25)) {
        return AddPictureInText(composer);
    }
    const auto width = static_cast<int>(columnWidth * random.Uniform(0.5, 1));
    const auto height = static_cast<int>(width * random.Uniform(0.3, 0.6));
    const Tsl::CRect box = Tsl::CRect::FromSize({width, height}, {(static_cast<int>(columnWidth) - width) / 2, 0});
    composer.Skip(composer.Ems(FigureGapEms));
    // Here the caption comes below, so it is the picture that is tied to what follows.
    composer.AddBlock(CPrintedFigure{FigureKind::Picture, box}, height, composer.Ems(FigureGapEms / 2)).keepsWithNext =
        true;
    composer.Add(DraftCaption(composer, random.OneOf({"Figure", "Figure", "Fig."})));
    composer.Skip(composer.Ems(FigureGapEms));
}

} // namespace Typeset
