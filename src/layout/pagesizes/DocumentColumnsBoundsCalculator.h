#pragma once

#include "layout/pagesizes/PageSectionInfo.h"
#include "tessil/Array.h"

#include <span>

namespace Lumora {

/// Turns the measured columns of every page of a primary section into one set of column bounds for the whole
/// section: mean positions, one width where the widths nearly agree, within the widest measured span, and with a
/// clean gap between neighbours. In 1/7200 inch.
class CDocumentColumnsBoundsCalculator {
public:
    /// `pages` holds the page records of the whole document, by page index.
    CDocumentColumnsBoundsCalculator(CDocumentPrimarySection& section,
                                     std::span<const CPageSectionsGeometry* const> pages);

    /// Sets the section's columns.
    void Calculate();

private:
    /// A column covers [x - before, x + after]; x is its left edge, from the left of the first column.
    struct CColumnRecord {
        int x = 0;
        int before = 0;
        int after = 0;
    };
    enum class Extreme { Smallest, Largest };
    using CRecordSide = int CColumnRecord::*;

    /// Columns spaced within this much of one another are spaced evenly.
    static constexpr int SpacingTolerance = 500;
    /// Extents within this much, or within a tenth, are made equal.
    static constexpr int ExtentTolerance = 1000;
    /// Neighbouring columns keep at least this much gap after shrinking.
    static constexpr int GapAllowance = 500;

    CDocumentPrimarySection& section;
    const std::span<const CPageSectionsGeometry* const> pages;
    Tsl::CArray<CColumnRecord> records;
    int span = 0;

    int Collect();
    Tsl::CArray<CColumnRecord> PageRecords(const CPageSectionInfo& info) const;
    void Average(int contributions);
    void EqualizeSpacing();
    void ClampExtents();
    void Unify(Extreme extreme, CRecordSide side);
    void FitToSpan();
    void ShrinkGaps();
    void KeepGaps();
    void CheckWidths();
    CColumnEntries Output() const;
    static int Extent(std::span<const CColumnRecord> columns);
};

/// The empty space above section `index` of a page, rounded down to hundreds and reduced, which the output hands to
/// the host as the space before the section. `contentTop` is the top of the page's content rectangle plus its top
/// margin, and `sections` the page's sections from top to bottom.
struct CSpaceAboveSection {
    /// In 1/7200 inch.
    Tsl::CRect rect;
    int columnCount = 0;
    bool hasFrames = false;
};
int CalcSectionSpaceAbove(std::span<const CSpaceAboveSection> sections, int index, int contentTop);

} // namespace Lumora
