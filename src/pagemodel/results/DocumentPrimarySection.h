#pragma once

#include "tessil/Array.h"
#include "tessil/Errors.h"
#include "tessil/Geometry.h"

#include <optional>

namespace Lumora {

/// A page section that belongs to a primary section: the page's index in the document and the section's index in
/// that page's structure.
struct CSectionPageReference {
    int pageIndex = 0;
    int sectionIndex = 0;

    bool operator==(const CSectionPageReference&) const = default;
};

/// The horizontal extent of one column, in 1/7200 inch from the left of the text area.
struct CColumnEntry {
    int left = 0;
    int right = 0;

    bool operator==(const CColumnEntry&) const = default;
};

/// Room for the usual number of columns without allocating.
using CColumnEntries = Tsl::CArray<CColumnEntry, 3>;

/// In 1/7200 inch.
struct CSectionMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CSectionMargins&) const = default;
};

/// The paper of a primary section, as the page-size step chose it.
struct CSectionPaper {
    /// In 1/7200 inch.
    Tsl::CSize pageSize;
    /// Handed to the host together with the page size.
    int pagePairFirst = 1;
    int pagePairSecond = 0;
    CSectionMargins margins;
    /// Pages with an odd index from 0 take the right margin where the others take the left one.
    bool hasMirroredMargins = false;

    bool operator==(const CSectionPaper&) const = default;
};

/// A run of page sections, over one or more pages, that the output writes as one section of the host document. The
/// document sections builder makes it; the page-size step gives it its paper and its columns.
class CDocumentPrimarySection {
public:
    /// In document order.
    Tsl::CArray<CSectionPageReference> pages;
    /// Those of the run's first page section.
    bool isRightToLeft = false;
    /// The run's first page section is the first of its page.
    bool startsPage = false;
    /// The run's last page section is the last of its page.
    bool endsPage = false;
    /// Some page section of the run has body columns; only then does the output get a main-text flow.
    bool hasMainText = false;

    bool HasPaper() const { return paper.has_value(); }
    const CSectionPaper& Paper() const
    {
        TSL_ASSERT(paper.has_value());
        return *paper;
    }
    void SetPaper(const CSectionPaper& value) { paper = value; }

    bool HasColumns() const { return columns.has_value(); }
    /// A full-width single column is {0, page width - left margin - right margin}. From the right in a section that
    /// reads from right to left.
    const CColumnEntries& Columns() const
    {
        TSL_ASSERT(columns.has_value());
        return *columns;
    }
    void SetColumns(const CColumnEntries& entries) { columns = entries; }

    bool IsUniformColumnsSet() const { return hasUniformColumns.has_value(); }
    /// False until the test has run, which it does only when the logical structure is analysed.
    bool HasUniformColumns() const { return hasUniformColumns.value_or(false); }
    void SetUniformColumns(bool value) { hasUniformColumns = value; }

    bool operator==(const CDocumentPrimarySection&) const = default;

private:
    std::optional<CSectionPaper> paper;
    std::optional<CColumnEntries> columns;
    std::optional<bool> hasUniformColumns;
};

} // namespace Lumora
