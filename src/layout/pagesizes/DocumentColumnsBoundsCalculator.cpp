/*
 * Merges the column layouts of a section's pages into one layout, and separately computes the
 * space above a section. Collect reduces each page to records ordered from left to right and sums
 * them up in the shared records array. The later steps rework that array in place, each relying on
 * the state left by the one before, until Output turns it back into bounds in reading order.
 */
#include "layout/pagesizes/DocumentColumnsBoundsCalculator.h"

#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

/// Space above a section that follows one without columns counts this much less.
constexpr int SpaceBelowColumnless = 1000;
/// The space is rounded down to this step, and reduced by two steps.
constexpr int SpaceStep = 100;
constexpr int SpaceStepsKept = 2;
/// Less space than this is none.
constexpr int MinSpaceAbove = 400;

// The product is formed in 64 bits because two page-sized lengths can overflow an int: 60000 times
// 60000 is 3.6 billion. Rounding down keeps a scaled part from exceeding its exact share.
int ScaleFloor(int value, int numerator, int denominator)
{
    return static_cast<int>(Tsl::DivideFloor(std::int64_t{value} * numerator, denominator));
}

} // namespace

CDocumentColumnsBoundsCalculator::CDocumentColumnsBoundsCalculator(CDocumentPrimarySection& section,
                                                                   std::span<const CPageSectionsGeometry* const> pages)
    : section(section), pages(pages)
{
}

// Near-equal extents are first raised to the largest and, after the overlaps are cut, lowered to
// the smallest. Raising them at that later point could close the gaps again, while lowering
// cannot. A section whose pages have no columns gets an empty set.
void CDocumentColumnsBoundsCalculator::Calculate()
{
    const int contributions = Collect();
    if (contributions == 0) {
        section.SetColumns({});
        return;
    }
    Average(contributions);
    EqualizeSpacing();
    ClampExtents();
    Unify(Extreme::Largest, &CColumnRecord::before);
    Unify(Extreme::Largest, &CColumnRecord::after);
    FitToSpan();
    ShrinkGaps();
    Unify(Extreme::Smallest, &CColumnRecord::before);
    Unify(Extreme::Smallest, &CColumnRecord::after);
    KeepGaps();
    CheckWidths();
    section.SetColumns(Output());
}

// Sums the left edges for the later mean but keeps the maximum of each extent. Pages without
// columns are skipped and do not count in the returned divisor. The others must agree in their
// number of columns, because records are matched by index.
int CDocumentColumnsBoundsCalculator::Collect()
{
    TSL_ASSERT(records.IsEmpty());
    int contributions = 0;
    for (const CSectionPageReference& reference : section.pages) {
        TSL_ASSERT(reference.pageIndex >= 0 && reference.pageIndex < static_cast<int>(pages.size()));
        const CPageSectionsGeometry& page = *pages[reference.pageIndex];
        TSL_ASSERT(reference.sectionIndex >= 0 && reference.sectionIndex < page.sections.Size());
        const CPageSectionInfo& info = *page.sections[reference.sectionIndex];
        if (info.ColumnCount() == 0) {
            continue;
        }
        const Tsl::CArray<CColumnRecord> own = PageRecords(info);
        TSL_ASSERT(!own.IsEmpty() && own.First().x == 0);
        if (contributions == 0) {
            TSL_ASSERT(records.IsEmpty());
            records = own;
        } else {
            TSL_ASSERT(own.Size() == records.Size());
            for (int i = 0; i < records.Size(); ++i) {
                records[i].x += own[i].x;
                records[i].before = std::max(records[i].before, own[i].before);
                records[i].after = std::max(records[i].after, own[i].after);
            }
        }
        // The span is measured on the page's own records, before merging, so it is a width that
        // really occurred on one page.
        span = std::max(span, Extent(own.Span()));
        ++contributions;
    }
    return contributions;
}

Tsl::CArray<CDocumentColumnsBoundsCalculator::CColumnRecord>
CDocumentColumnsBoundsCalculator::PageRecords(const CPageSectionInfo& info) const
{
    CColumnEntries bounds = info.columnBounds;
    // Right-to-left bounds are turned round so that x ascends in either direction of reading.
    if (info.isRightToLeft) {
        std::reverse(bounds.begin(), bounds.end());
    }
    Tsl::CArray<CColumnRecord> own;
    for (const CColumnEntry& column : bounds) {
        // Positions relative to the first column cancel out how far the content is shifted on each
        // page. Columns at 1200 to 4700 and 5200 to 8700 become x 0 and 4000, both with an extent
        // of 3500.
        own.Add({column.left - bounds.First().left, 0, column.right - column.left});
    }
    return own;
}

void CDocumentColumnsBoundsCalculator::Average(int contributions)
{
    for (CColumnRecord& record : records) {
        // Only x is divided, since the extents are maxima and not sums. The first x is 0 on each
        // page and so stays 0.
        record.x /= contributions;
    }
    TSL_ASSERT(records.First().x == 0);
    for (int i = 0; i < records.Size(); ++i) {
        TSL_ASSERT(records[i].before + records[i].after >= 0);
        TSL_ASSERT(i == 0 || records[i].x >= records[i - 1].x);
    }
}

void CDocumentColumnsBoundsCalculator::EqualizeSpacing()
{
    const int count = records.Size();
    // Two columns have a single spacing, so there is nothing to even out.
    if (count <= 2) {
        return;
    }
    int smallest = INT_MAX;
    int largest = INT_MIN;
    int sum = 0;
    for (int i = 1; i < count; ++i) {
        const int spacing = records[i].x - records[i - 1].x;
        smallest = std::min(smallest, spacing);
        largest = std::max(largest, spacing);
        sum += spacing;
    }
    // Left edges at 0, 4000 and 8300 have spacings of 4000 and 4300, which differ by less than
    // 500, so they become 0, 4150 and 8300. One spacing that is far off leaves the whole row as it
    // is.
    if (largest < smallest + SpacingTolerance) {
        const int step = sum / (count - 1);
        for (int i = 0; i < count; ++i) {
            records[i].x = i * step;
        }
    }
}

// Negative extents are removed before Unify, whose comparison by ratio needs values of zero or
// more.
void CDocumentColumnsBoundsCalculator::ClampExtents()
{
    for (CColumnRecord& record : records) {
        record.before = std::max(record.before, 0);
        record.after = std::max(record.after, 0);
    }
}

// Extents within a tenth of one another are one extent.
void CDocumentColumnsBoundsCalculator::Unify(Extreme extreme, CRecordSide side)
{
    if (records.Size() <= 1) {
        return;
    }
    int smallest = INT_MAX;
    int largest = INT_MIN;
    for (const CColumnRecord& record : records) {
        smallest = std::min(smallest, record.*side);
        largest = std::max(largest, record.*side);
    }
    // The ratio lets wide columns differ by more than the fixed tolerance. Widths of 20000 and
    // 21500 are made equal, since 215000 is below 220000, but 10000 and 11500 stay apart.
    const bool isWithinTenth = std::int64_t{largest} * 10 < std::int64_t{smallest} * 11;
    if (largest < smallest + ExtentTolerance || isWithinTenth) {
        for (CColumnRecord& record : records) {
            record.*side = extreme == Extreme::Smallest ? smallest : largest;
        }
    }
}

void CDocumentColumnsBoundsCalculator::FitToSpan()
{
    TSL_ASSERT(span >= 1);
    // Mean positions with maximum extents can be wider than any page was. Pages with columns 0 to
    // 3500 and 4000 to 8500, and 0 to 3500 and 5000 to 8000, merge to a total of 9000 against a
    // span of 8500. Scaling moves the second column to 4250 and its extent to 4250.
    const int total = Extent(records.Span());
    if (total <= span) {
        return;
    }
    for (CColumnRecord& record : records) {
        record.before = ScaleFloor(record.before, span, total);
        record.after = ScaleFloor(record.after, span, total);
        record.x = ScaleFloor(record.x, span, total);
    }
}

void CDocumentColumnsBoundsCalculator::ShrinkGaps()
{
    for (int i = 1; i < records.Size(); ++i) {
        CColumnRecord& previous = records[i - 1];
        CColumnRecord& current = records[i];
        const int spacing = current.x - previous.x;
        if (previous.x + previous.after > current.x) {
            previous.after = spacing;
        }
        if (current.x - current.before < previous.x) {
            current.before = spacing;
        }
        const int covered = previous.after + current.before;
        const int room = std::max(spacing - GapAllowance, 0);
        // With a spacing of 4000, an extent of 4200 is first capped at 4000 and then cut to 3500,
        // which leaves the allowance of 500. The divisor is positive here because covered exceeds
        // a room of at least 0.
        if (covered > room) {
            previous.after = ScaleFloor(previous.after, room, covered);
            current.before = ScaleFloor(current.before, room, covered);
        }
    }
}

void CDocumentColumnsBoundsCalculator::KeepGaps()
{
    for (int i = 1; i < records.Size(); ++i) {
        const CColumnRecord& previous = records[i - 1];
        CColumnRecord& current = records[i];
        const int gap = (current.x - current.before) - (previous.x + previous.after);
        if (gap >= 1) {
            continue;
        }
        // Columns that touch have gap 0 and need one unit. A column that cannot give it up on its
        // left moves right, and its extent shrinks where it can to hold the right edge. Going from
        // left to right lets the next pair see the moved position.
        const int need = 1 - gap;
        if (current.before > need) {
            current.before -= need;
        } else {
            current.x += need;
            if (current.after > need) {
                current.after -= need;
            }
        }
    }
}

void CDocumentColumnsBoundsCalculator::CheckWidths()
{
    for (CColumnRecord& record : records) {
        TSL_ASSERT(record.before + record.after >= 0);
        // A column squeezed to nothing, as when the spacing leaves no room beyond the allowance,
        // still gets a width of one unit.
        if (record.before + record.after == 0) {
            record.after = 1;
        }
    }
}

CColumnEntries CDocumentColumnsBoundsCalculator::Output() const
{
    // The bounds are shifted so that the leftmost column starts at 0; they are not page
    // coordinates.
    const int origin = records.First().x - records.First().before;
    CColumnEntries entries;
    for (const CColumnRecord& record : records) {
        entries.Add({record.x - record.before - origin, record.x + record.after - origin});
    }
    if (section.isRightToLeft) {
        std::reverse(entries.begin(), entries.end());
    }
    return entries;
}

int CDocumentColumnsBoundsCalculator::Extent(std::span<const CColumnRecord> columns)
{
    return (columns.back().x + columns.back().after) - (columns.front().x - columns.front().before);
}

// The first section is measured from the content top and later ones from the section above. An
// empty rectangle on either side gives no space, and overlapping sections count as 0.
int CalcSectionSpaceAbove(std::span<const CSpaceAboveSection> sections, int index, int contentTop)
{
    TSL_ASSERT(index >= 0 && index < static_cast<int>(sections.size()));
    const CSpaceAboveSection& section = sections[index];
    if ((index == 0 && section.columnCount == 1 && !section.hasFrames) || section.rect.IsEmpty()) {
        return 0;
    }
    int space = 0;
    if (index == 0) {
        space = std::max(section.rect.top - contentTop, 0);
    } else if (const CSpaceAboveSection& above = sections[index - 1]; !above.rect.IsEmpty()) {
        space = std::max(section.rect.top - above.rect.bottom, 0);
        if (above.columnCount == 0) {
            space = std::max(space - SpaceBelowColumnless, 0);
        }
    }
    // A space of 1250 gives 12 steps, less two, so 1000. A space of 599 gives 300, which is below
    // the minimum and becomes 0, so 600 is the least that has an effect.
    const int kept = SpaceStep * (space / SpaceStep - SpaceStepsKept);
    return kept >= MinSpaceAbove ? kept : 0;
}

} // namespace Lumora
