#pragma once

#include "tessil/Flags.h"
#include "tessil/Object.h"

#include <cstdint>
#include <string_view>

namespace Lumora {

/// The analyses to run, and the switches that change how they work.
enum class ProcessingFlag : std::uint32_t {
    QF_InsertEmptyParagraphsForBigInterlines = 0x1,
    QF_DetectHyperlinks = 0x2,
    QF_DetectDocumentLinks = 0x4,
    QF_ReextractParagraphsOnDocumentLevel = 0x10,
    QF_SaveMemory = 0x20,
    QF_SingleDocumentMode = 0x40,
    QF_NeedDetectLogicalStructure = 0x400,
    QF_DetectRunningTitles = 0x800,
    QF_DetectFootnotes = 0x1000,
    QF_DetectCaptions = 0x2000,
    QF_DetectColumns = 0x4000,
    QF_DetectToc = 0x8000,
    QF_DetectOverflowingParagraphs = 0x10000,
    QF_DetectLists = 0x20000,
    QF_DetectHeadlines = 0x40000,
    QF_ClassifySeparators = 0x80000,
    QF_StrictPageSizeDetection = 0x100000,
    QF_DetectEntryFields = 0x200000,
    /// The only flag that the settings cannot override.
    QF_AllowRetryWithoutLogicalStructure = 0x400000,
    QF_DetectPicturesInRunningTitles = 0x800000,
    QF_SaveWordRecognitionVariantRects = 0x1000000,
    QF_KeepBlocksOrder = 0x2000000,
    QF_PdfEditMode = 0x4000000,
    QF_CanSafelyCorrectIndentsInPdfEditMode = 0x8000000,
    QF_DetectGarbageBlocks = 0x10000000
};
TSL_DECLARE_FLAGS(ProcessingFlag);
using enum ProcessingFlag;
using ProcessingFlags = Tsl::CFlags<ProcessingFlag>;

enum class FontDetectionAttribute : std::uint32_t {
    FDA_DetectBold = 0x1,
    FDA_DetectItalic = 0x2,
    FDA_DetectUnderlineStrikeout = 0x4,
    FDA_DetectSubscriptsSuperscripts = 0x8,
    FDA_DetectSmallCaps = 0x10,
    FDA_DetectDropcaps = 0x20,
    FDA_DetectSerifs = 0x40,
    FDA_DetectScaling = 0x80,
    FDA_DetectSpacing = 0x100,
    FDA_DetectFontSize = 0x200,
    FDA_DetectFontFamily = 0x400
};
TSL_DECLARE_FLAGS(FontDetectionAttribute);
using enum FontDetectionAttribute;
using FontDetectionAttributes = Tsl::CFlags<FontDetectionAttribute>;

/// The families of paper sizes that a page may be matched to.
enum class PageSizeAttribute : std::uint32_t { PSA_UseInternationalSizes = 0x1, PSA_UseAmericanSizes = 0x2 };
TSL_DECLARE_FLAGS(PageSizeAttribute);
using enum PageSizeAttribute;
using PageSizeAttributes = Tsl::CFlags<PageSizeAttribute>;

// The values of the modes are stored in archives.

enum class ParagraphExtractionMode {
    Normal = 0,
    Rough = 1,
    SingleLineWithSpaceFormatting = 2,
    SingleLineWithWordSeparationOnly = 3,
    NlpNormal = 4
};
enum class FontDetectionMode { None = 0, Fast = 1, Full = 2, ExactPdf = 3 };
/// `WritingPrior` has no name in the settings: each cluster gets the prior of its writing, without looking at it.
enum class MonospaceDetectionMode { Normal = 0, ForceNotMonospace = 1, ForceMonospace = 2, WritingPrior = 3 };
enum class PageSizeDetectionMode { ByImageSize = 0, Auto = 1, SinglePageSize = 2 };
enum class PdfOutlineProcessingMode { Ignore = 0, Smart = 1, ExactIfGood = 2, ExactIfNotEmpty = 3, Exact = 4 };

/// Where a page's image came from, and so how far its colours can be trusted. Each kind has its own colour options.
enum class PageColorKind { Photo = 0, Scan = 1, Synthetic = 2 };

struct CColorOptions {
    bool detectTextColor = false;
    bool detectBackgroundColor = false;
    bool allowGrayTextColor = false;
    bool allowGrayBackgroundColor = false;
    bool correctDynamicRange = false;
    bool detectWordBackgroundColor = false;

    bool operator==(const CColorOptions&) const = default;
};

/// An object with a word of processing flags.
class IBinaryAttributes : public virtual Tsl::IObject {
public:
    virtual ProcessingFlags GetFlags() const { return flags; }
    /// A flag that is in both masks ends up set.
    virtual void SetFlags(ProcessingFlags toClear, ProcessingFlags toSet) { flags = flags.Without(toClear) | toSet; }

    bool HasFlag(ProcessingFlag flag) const { return GetFlags().Has(flag); }
    void SetFlag(ProcessingFlag flag, bool isOn = true) { SetFlags(flag, isOn ? flag : ProcessingFlags()); }

private:
    ProcessingFlags flags;
};

/// Tells one call which analyses run and in which modes. A new object holds the defaults. The library never changes
/// the host's object, so calls on several threads may share one. No setter checks its value.
class ILumoraParams : public IBinaryAttributes {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.LumoraParams";

    virtual ParagraphExtractionMode GetParagraphExtractionMode() const = 0;
    virtual void SetParagraphExtractionMode(ParagraphExtractionMode mode) = 0;

    virtual const CColorOptions& GetColorOptions(PageColorKind kind) const = 0;
    virtual void SetColorOptions(PageColorKind kind, const CColorOptions& options) = 0;

    virtual FontDetectionMode GetFontDetectionMode() const = 0;
    virtual void SetFontDetectionMode(FontDetectionMode mode) = 0;
    virtual FontDetectionAttributes GetFontDetectionAttributes() const = 0;
    virtual void SetFontDetectionAttributes(FontDetectionAttributes attributes) = 0;
    virtual MonospaceDetectionMode GetMonospaceDetectionMode() const = 0;
    virtual void SetMonospaceDetectionMode(MonospaceDetectionMode mode) = 0;

    /// How many pages of a document may be loaded at once.
    virtual int GetPagePoolSize() const = 0;
    virtual void SetPagePoolSize(int size) = 0;

    virtual PageSizeDetectionMode GetPageSizeDetectionMode() const = 0;
    virtual void SetPageSizeDetectionMode(PageSizeDetectionMode mode) = 0;
    virtual PageSizeAttributes GetPageSizeAttributes() const = 0;
    virtual void SetPageSizeAttributes(PageSizeAttributes attributes) = 0;
    /// True when all of them are set.
    virtual bool HasPageSizeAttributes(PageSizeAttributes mask) const { return GetPageSizeAttributes().HasAll(mask); }

    virtual PdfOutlineProcessingMode GetPdfOutlineProcessingMode() const = 0;
    virtual void SetPdfOutlineProcessingMode(PdfOutlineProcessingMode mode) = 0;
};

} // namespace Lumora
