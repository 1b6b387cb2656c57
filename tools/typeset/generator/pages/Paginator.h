#pragma once

#include "tools/typeset/generator/compose/Galley.h"
#include "tools/typeset/generator/design/Design.h"

namespace Typeset {

/// A page on which the rows have their places, in image pixels.
struct CSheet {
    int number = 0;
    /// In reading order: what spans the columns, then each column and its footnotes. No block reaches over two of them.
    std::vector<CGalley> regions;
    std::vector<CShade> shades;
    /// Whether it begins with a row that asked for a new page.
    bool isOpening = false;
};

/// Breaks a galley into columns and pages, with the footnotes at the foot of their columns. What does not fit on the
/// given number of pages is dropped.
std::vector<CSheet> Paginate(CGalley galley, const CDesign& design, int firstNumber, int maxPageCount, CRandom& random);

/// Moves a row from the origin to its place.
void MoveRow(CRow& row, double left, double top);

/// A row that holds a rule, already in its place.
CRow RuleRow(const Tsl::CRect& box);

} // namespace Typeset
