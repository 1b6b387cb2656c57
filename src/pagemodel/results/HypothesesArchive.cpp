/*
 * One set of functions both stores and loads a page's section hypotheses, the archive's direction
 * deciding which way each value moves. Control descends from the list of sections through each
 * section's single layout to its columns, and both lists go through SerializeList with a callback
 * for one entry. The order of the calls is the stored format, so it must be the same in both
 * directions.
 */
#include "pagemodel/results/HypothesesArchive.h"

#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"

#include <cstdint>

namespace Lumora {

namespace {

constexpr int SectionVersion = 1;
constexpr int LayoutVersion = 1;
constexpr int ColumnVersion = 0;
// Kept in the stored form, always this value.
constexpr int ReservedLayoutValue = -1;

void SerializeFlag(Tsl::CArchive& archive, bool& flag)
{
    std::uint8_t byte = flag ? 1 : 0;
    archive.Serialize(byte);
    // Checked before the conversion, so that a loaded byte such as 2 is refused rather than read
    // as false.
    archive.Check(byte <= 1);
    flag = byte == 1;
}

void SerializeColumn(Tsl::CArchive& archive, CColumnHypothesis& column)
{
    archive.SerializeVersion(ColumnVersion);
    for (int* value : {&column.left, &column.right, &column.top, &column.bottom, &column.baseLeft, &column.lineCount}) {
        archive.Serialize(*value);
    }
    archive.Check(column.lineCount >= 0);
}

// A count of slots, each present entry after its index, and the count again. On loading every index must come
// after the one before it and below the count; the slots that were skipped are dropped.
template<class T, class Record>
void SerializeList(Tsl::CArchive& archive, Tsl::CPointerArray<T>& list, Record record)
{
    if (archive.IsStoring()) {
        // Two entries are stored as 2, 0, first, 1, second, 2; an empty list as 0, 0.
        int count = list.Size();
        archive.Serialize(count);
        for (int i = 0; i < count; ++i) {
            int index = i;
            archive.Serialize(index);
            record(*list[i]);
        }
        archive.Serialize(count);
        return;
    }
    list.DeleteAll();
    const int count = archive.SerializeCount(0, sizeof(int));
    int next = 0;
    for (;;) {
        const int index = archive.Read<int>();
        // The repeated count ends the list: with a count of 3, the indexes 0, 2, 3 load two
        // entries, now at 0 and 1.
        if (index == count) {
            break;
        }
        archive.Check(index >= next && index < count);
        next = index + 1;
        record(list.AddNew());
    }
}

void SerializeSection(Tsl::CArchive& archive, CSectionHypothesis& section)
{
    archive.SerializeVersion(SectionVersion, SectionVersion);
    archive.Serialize(section.top);
    archive.Serialize(section.bottom);
    SerializeFlag(archive, section.isPictureOnly);
    SerializeFlag(archive, section.isRightToLeft);
    if (archive.IsLoading()) {
        // Loading starts from one fresh layout, so the assertion below really tests the storing
        // side.
        section.layouts.DeleteAll();
        section.layouts.AddNew();
    }
    TSL_ASSERT(section.layouts.Size() == 1);
    CColumnLayoutHypothesis& layout = *section.layouts.First();
    const int version = archive.SerializeVersion(LayoutVersion);
    // A local takes the loaded value, which is then dropped unchecked.
    int reserved = ReservedLayoutValue;
    archive.Serialize(reserved);
    // Version 0 holds no text height, so the new layout keeps its initial one.
    if (version > 0) {
        archive.Serialize(layout.textHeight);
    }
    SerializeList(archive, layout.columns, [&](CColumnHypothesis& column) { SerializeColumn(archive, column); });
}

} // namespace

void CHypothesesArchive::Serialize(Tsl::CArchive& archive, CPageStructureHypotheses& hypotheses)
{
    TSL_ASSERT(archive.IsLoading() || hypotheses.page == nullptr);
    SerializeList(archive, hypotheses.sections,
                  [&](CSectionHypothesis& section) { SerializeSection(archive, section); });
}

} // namespace Lumora
