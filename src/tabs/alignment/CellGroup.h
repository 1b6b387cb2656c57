#pragma once

#include "textmodel/IPreOutText.h"

#include <span>

namespace Lumora {

/// Texts of the cells of one table.
using CCellTexts = std::span<IPreOutText* const>;

/// Cells of one column or one row, each with at least one word. The first of them stands for all where an x-height or
/// the rectangle of a cell is needed.
using CCellGroup = Tsl::CArray<IPreOutText*>;

enum class SharedGridLines { Left, Right, LeftAndRight, TopAndBottom };

/// The cells keep their order within a group. Empty cells belong to none.
Tsl::CArray<CCellGroup> GroupCells(CCellTexts cells, SharedGridLines shared);

/// In the upright frame of the cell's text.
Tsl::CRect GetCellRect(const IPreOutText& cell);

/// The line break is no letter here. It is an internal error when there is no such line.
const IPreOutLine& GetFirstLineWithLetters(const IPreOutText& text);
const IPreOutLine& GetLastLineWithLetters(const IPreOutText& text);

} // namespace Lumora
