/*
 * Holds the parameters' defaults and reads or writes them through one routine that serves both
 * directions. Serialize takes the version first and passes it on, so that a field missing from an
 * older archive gets a fixed value. The colour options lie in one array indexed by page kind, and
 * the order of that array is also their order in a current archive.
 */
#include "entry/params/LumoraParams.h"

#include "tessil/Archive.h"
#include "tessil/Registry.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr ProcessingFlags DefaultFlags = QF_DetectHyperlinks | QF_DetectDocumentLinks | QF_NeedDetectLogicalStructure |
                                         QF_DetectRunningTitles | QF_DetectFootnotes | QF_DetectCaptions |
                                         QF_DetectColumns | QF_DetectToc | QF_DetectOverflowingParagraphs |
                                         QF_DetectLists | QF_DetectHeadlines | QF_ClassifySeparators |
                                         QF_DetectPicturesInRunningTitles | QF_DetectGarbageBlocks;

constexpr FontDetectionAttributes DefaultFontAttributes =
    FDA_DetectBold | FDA_DetectItalic | FDA_DetectUnderlineStrikeout | FDA_DetectSubscriptsSuperscripts |
    FDA_DetectSmallCaps | FDA_DetectDropcaps | FDA_DetectSerifs | FDA_DetectScaling | FDA_DetectFontSize |
    FDA_DetectFontFamily;

constexpr CColorOptions DefaultPhotoColors{};
constexpr CColorOptions DefaultScanColors{
    .detectTextColor = true, .detectBackgroundColor = true, .correctDynamicRange = true};
constexpr CColorOptions DefaultSyntheticColors{.detectTextColor = true,
                                               .detectBackgroundColor = true,
                                               .allowGrayTextColor = true,
                                               .allowGrayBackgroundColor = true};

// The archive versions, by what each one brought.
constexpr int VersionWithPageSizeAttributes = 1;
constexpr int VersionWithPageSizeMode = 2;
constexpr int VersionWithPdfOutlineMode = 3;
constexpr int VersionWithWordBackground = 4;
constexpr int VersionWithPhotoColorsFirst = 5;
constexpr int CurrentVersion = VersionWithPhotoColorsFirst;

// The enum's number serves directly as the position, so it must agree with the order in which the
// constructor lists the defaults: photo, scan, synthetic.
std::size_t IndexOf(PageColorKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    TSL_ASSERT(index < AllPageColorKinds.size());
    return index;
}

} // namespace

CLumoraParams::CLumoraParams()
    : colorOptions{DefaultPhotoColors, DefaultScanColors, DefaultSyntheticColors}, fontAttributes(DefaultFontAttributes)
{
    // The first argument is empty because nothing has been set yet; calls that replace an existing
    // word pass the flags held so far.
    SetFlags({}, DefaultFlags);
}

const CColorOptions& CLumoraParams::GetColorOptions(PageColorKind kind) const
{
    return colorOptions[IndexOf(kind)];
}

void CLumoraParams::SetColorOptions(PageColorKind kind, const CColorOptions& options)
{
    colorOptions[IndexOf(kind)] = options;
}

// The order of these calls is the stored format. A new field needs a version number of its own and
// a branch that sets it for older archives.
void CLumoraParams::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion);
    SerializeFlags(archive);
    archive.SerializeSmallValue(paragraphExtractionMode);
    SerializeColorOptions(archive, version);
    archive.SerializeSmallValue(fontDetectionMode);
    archive.Serialize(fontAttributes);
    archive.SerializeSmallValue(monospaceDetectionMode);
    archive.Serialize(pagePoolSize);

    // The object may already hold other values, so an older archive must reset a field rather than
    // skip it. A version 1 archive gives pageSizeAttributes, but both modes below take their
    // defaults.
    if (version >= VersionWithPageSizeAttributes) {
        archive.Serialize(pageSizeAttributes);
    } else {
        pageSizeAttributes = DefaultPageSizeAttributes;
    }
    if (version >= VersionWithPageSizeMode) {
        archive.SerializeSmallValue(pageSizeDetectionMode);
    } else {
        pageSizeDetectionMode = DefaultPageSizeDetectionMode;
    }
    if (version >= VersionWithPdfOutlineMode) {
        archive.SerializeSmallValue(pdfOutlineMode);
    } else {
        pdfOutlineMode = DefaultPdfOutlineMode;
    }
}

void CLumoraParams::SerializeFlags(Tsl::CArchive& archive)
{
    // Storing must not write to the object: calls on several threads may be copying it at once.
    if (archive.IsStoring()) {
        archive.Write(GetFlags());
    } else {
        SetFlags(GetFlags(), archive.Read<ProcessingFlags>());
    }
}

void CLumoraParams::SerializeColorOptions(Tsl::CArchive& archive, int version)
{
    for (CColorOptions& options : colorOptions) {
        archive.Serialize(options.detectTextColor);
        archive.Serialize(options.detectBackgroundColor);
        archive.Serialize(options.allowGrayTextColor);
        archive.Serialize(options.allowGrayBackgroundColor);
        archive.Serialize(options.correctDynamicRange);
        // The sixth value is read only where one was stored; taking it from a version 3 archive
        // would swallow the next set's first value and shift all that follows.
        if (version >= VersionWithWordBackground) {
            archive.Serialize(options.detectWordBackgroundColor);
        } else {
            options.detectWordBackgroundColor = false;
        }
    }
    // Before version 5 the photo set stood last. Such an archive fills the array as scan,
    // synthetic, photo; the rotation moves the last set to the front and gives photo, scan,
    // synthetic, as IndexOf expects.
    if (version < VersionWithPhotoColorsFirst) {
        std::ranges::rotate(colorOptions, colorOptions.end() - 1);
    }
}

Tsl::CPtr<ILumoraParams> CloneLumoraParams(const ILumoraParams& params)
{
    return Tsl::DuplicateObject(params);
}

} // namespace Lumora
