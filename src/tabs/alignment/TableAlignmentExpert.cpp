/*
 * Splits the texts into tables and the rest. The cells of a table are aligned by columns first and
 * then by rows, and paragraphs that are still undecided become left-aligned; each text outside
 * tables is handled on its own.
 */
#include "tabs/alignment/TableAlignmentExpert.h"

#include "tabs/alignment/ColumnAligner.h"
#include "tabs/alignment/RowAlignment.h"
#include "tabs/alignment/TextAlignmentExpert.h"

namespace Lumora {

namespace {

void AlignCellsHorizontally(CCellTexts cells)
{
    CColumnAligner aligner(cells);
    for (const CCellGroup& column : GroupCells(cells, SharedGridLines::Left)) {
        aligner.AlignLeftOrJustify(column);
    }
    for (const CCellGroup& column : GroupCells(cells, SharedGridLines::Right)) {
        aligner.AlignRight(column);
    }
    // Cells with only one grid line in common may differ in width, and then their middles differ
    // too.
    for (const CCellGroup& column : GroupCells(cells, SharedGridLines::LeftAndRight)) {
        aligner.AlignCentre(column);
    }
}

void AlignTable(CCellTexts cells)
{
    AlignCellsHorizontally(cells);
    for (const CCellGroup& row : GroupCells(cells, SharedGridLines::TopAndBottom)) {
        AlignRowVertically(row);
    }
    for (IPreOutText* cell : cells) {
        for (IPreOutParagraph& paragraph : cell->Paragraphs()) {
            if (paragraph.GetAlignment() == PreOutAlignment::Undecided) {
                paragraph.SetAlignment(PreOutAlignment::Left);
            }
        }
    }
}

} // namespace

void CTableAlignmentExpert::Process(std::span<IPreOutText* const> texts)
{
    Tsl::CArray<IPreOutText*> remaining(texts);
    Tsl::CArray<IPreOutText*> cells;
    // What is still in remaining after the last round counts as lying outside tables.
    while (CollectTrailingSameTextItems(remaining, cells)) {
        AlignTable(cells);
    }
    for (IPreOutText* text : remaining) {
        CTextAlignmentExpert(*text).Process();
    }
}

} // namespace Lumora
