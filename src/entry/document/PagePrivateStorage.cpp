#include "entry/document/PagePrivateStorage.h"

#include "hostapi/image/Color.h"
#include "pagemodel/results/HypothesesArchive.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int CurrentVersion = 17;
constexpr int OldestVersion = 15;
// The plain-stream colours came with this version.
constexpr int PlainStreamColorsVersion = 16;
// And the background colours of the letters with this one.
constexpr int BackgroundColorsVersion = 17;
constexpr int StructureHypothesesVersion = 0;

// A page stores only the colours that it wrote, which are all defined: a later batch takes them as they stand.
void SerializeWrittenColors(Tsl::CArchive& archive, Tsl::CArray<std::int32_t>& colors)
{
    archive.Serialize(colors);
    if (archive.IsLoading()) {
        archive.Check(!colors.Has(static_cast<std::int32_t>(Image::UndefinedColor.Value())));
    }
}

} // namespace

void CPagePrivateStorage::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion, OldestVersion);
    archive.Serialize(pageId);
    archive.Serialize(hasStructure);
    preFontSummary.Serialize(archive);
    SerializeWrittenColors(archive, textColors);
    SerializeWrittenColors(archive, elementColors);
    if (version >= PlainStreamColorsVersion) {
        archive.Serialize(plainStreamTextColors);
    } else {
        plainStreamTextColors.DeleteAll();
    }
    if (version >= BackgroundColorsVersion) {
        SerializeWrittenColors(archive, backgroundColors);
    } else {
        backgroundColors.DeleteAll();
    }
    SerializeTocItems(archive, tocItems);
    SerializeTocAreas(archive, tocAreas);
    SerializePdfOutline(archive, pdfOutline);
    SerializeStoredHeadings(archive, headings);
    TSL_ASSERT(structureHypotheses.page == nullptr);
    archive.SerializeVersion(StructureHypothesesVersion);
    CHypothesesArchive::Serialize(archive, structureHypotheses);
    SerializeBodyStatistics(archive, bodyStatistics);
    archive.Serialize(bodyTextValue);
}

} // namespace Lumora
