/*
 * Saves and restores the record of one page through a single routine that serves both directions,
 * so the order of its calls is the stored format. The version read at the start decides which
 * colour lists an older record contains, and lists it lacks are emptied. A separate pass trims the
 * buffers of the record's lists to their sizes, going down into the nested section and column
 * hypotheses.
 */
#include "entry/document/PagePrivateStorage.h"

#include "hostapi/image/Color.h"
#include "pagemodel/results/HypothesesArchive.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// A new field needs a higher number here and a version test in Serialize. A record of version 15
// has neither of the two later colour lists, one of 16 has the plain-stream colours only, and one
// of 17 has both.
constexpr int CurrentVersion = 17;
constexpr int OldestVersion = 15;
// The plain-stream colours came with this version.
constexpr int PlainStreamColorsVersion = 16;
// And the background colours of the letters with this one.
constexpr int BackgroundColorsVersion = 17;
// The hypotheses carry a version number of their own, apart from the record's.
constexpr int StructureHypothesesVersion = 0;

// A page stores only the colours that it wrote, which are all defined: a later batch takes them as they stand.
void SerializeWrittenColors(Tsl::CArchive& archive, Tsl::CArray<std::int32_t>& colors)
{
    archive.Serialize(colors);
    if (archive.IsLoading()) {
        // The test runs on loading only, where the list comes from outside; a stored list with the
        // undefined colour is rejected.
        archive.Check(!colors.Has(static_cast<std::int32_t>(Image::UndefinedColor.Value())));
    }
}

template<class Array>
void Fit(Array& array)
{
    // The size itself is unchanged, so an empty list asks for a buffer of 0 entries.
    array.SetBufferSize(array.Size());
}

void FitStructure(CPageStructureHypotheses& structure)
{
    // Sections, layouts, columns and frames are held by pointer, so trimming an outer list moves
    // pointers and leaves the objects where they are.
    for (CSectionHypothesis* section : structure.sections) {
        for (CColumnLayoutHypothesis* layout : section->layouts) {
            for (CColumnHypothesis* column : layout->columns) {
                Fit(column->elements);
            }
            for (CFrameHypothesis* frame : layout->frames) {
                Fit(frame->elements);
            }
            Fit(layout->columns);
            Fit(layout->frames);
            Fit(layout->frameElements);
        }
        Fit(section->elements);
        Fit(section->layouts);
    }
    Fit(structure.sections);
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
        // An object that is loaded into may already hold colours, which must not pass for those of
        // the older record.
        plainStreamTextColors.DeleteAll();
    }
    if (version >= BackgroundColorsVersion) {
        SerializeWrittenColors(archive, backgroundColors);
    } else {
        backgroundColors.DeleteAll();
    }
    toc.Serialize(archive);
    SerializePdfOutline(archive, pdfOutline);
    headings.Serialize(archive);
    // The hypotheses must be detached from their page before they are stored or loaded, since a
    // page pointer means nothing in another session.
    TSL_ASSERT(structureHypotheses.page == nullptr);
    archive.SerializeVersion(StructureHypothesesVersion);
    CHypothesesArchive::Serialize(archive, structureHypotheses);
    SerializeBodyStatistics(archive, bodyStatistics);
    archive.Serialize(bodyTextValue);
}

void CPagePrivateStorage::DropSpareRoom()
{
    Fit(textColors);
    Fit(elementColors);
    Fit(backgroundColors);
    Fit(plainStreamTextColors);
    for (CPdfOutlineItem& item : pdfOutline) {
        Fit(item.lines);
    }
    Fit(pdfOutline);
    FitStructure(structureHypotheses);
    Fit(bodyStatistics);
}

} // namespace Lumora
