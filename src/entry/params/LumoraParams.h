/*
 * Stores the parameters as plain fields behind the ILumoraParams getters and setters, except for
 * the processing flags, which are reached through the inherited GetFlags and SetFlags. The
 * constructor fills the colour options, the font attributes and the flags, while the other
 * defaults stand beside their fields. Serialize saves or replaces the whole state.
 */
#pragma once

#include "lumora/LumoraParams.h"

#include <array>

namespace Lumora {

// The constructor lists the colour defaults in this same order, and the size of this array fixes
// how many sets are stored, so a new kind changes both the defaults and the archive layout.
inline constexpr std::array AllPageColorKinds{PageColorKind::Photo, PageColorKind::Scan, PageColorKind::Synthetic};

/// The parameters object, with its defaults and its stored form.
class CLumoraParams final : public ILumoraParams {
public:
    CLumoraParams();

    ParagraphExtractionMode GetParagraphExtractionMode() const override { return paragraphExtractionMode; }
    void SetParagraphExtractionMode(ParagraphExtractionMode mode) override { paragraphExtractionMode = mode; }
    // The reference points into the object: it shows later changes by SetColorOptions or a load,
    // and must not outlive the object.
    const CColorOptions& GetColorOptions(PageColorKind kind) const override;
    void SetColorOptions(PageColorKind kind, const CColorOptions& options) override;
    FontDetectionMode GetFontDetectionMode() const override { return fontDetectionMode; }
    void SetFontDetectionMode(FontDetectionMode mode) override { fontDetectionMode = mode; }
    FontDetectionAttributes GetFontDetectionAttributes() const override { return fontAttributes; }
    void SetFontDetectionAttributes(FontDetectionAttributes attributes) override { fontAttributes = attributes; }
    MonospaceDetectionMode GetMonospaceDetectionMode() const override { return monospaceDetectionMode; }
    void SetMonospaceDetectionMode(MonospaceDetectionMode mode) override { monospaceDetectionMode = mode; }
    int GetPagePoolSize() const override { return pagePoolSize; }
    void SetPagePoolSize(int size) override { pagePoolSize = size; }
    PageSizeDetectionMode GetPageSizeDetectionMode() const override { return pageSizeDetectionMode; }
    void SetPageSizeDetectionMode(PageSizeDetectionMode mode) override { pageSizeDetectionMode = mode; }
    PageSizeAttributes GetPageSizeAttributes() const override { return pageSizeAttributes; }
    void SetPageSizeAttributes(PageSizeAttributes attributes) override { pageSizeAttributes = attributes; }
    PdfOutlineProcessingMode GetPdfOutlineProcessingMode() const override { return pdfOutlineMode; }
    void SetPdfOutlineProcessingMode(PdfOutlineProcessingMode mode) override { pdfOutlineMode = mode; }

    void Serialize(Tsl::CArchive& archive) override;

private:
    static constexpr int DefaultPagePoolSize = 32;
    // This and the two defaults below serve twice: as the value in a new object, and as the value
    // used when an archive is too old to hold the field.
    static constexpr PageSizeAttributes DefaultPageSizeAttributes = PSA_UseInternationalSizes | PSA_UseAmericanSizes;
    static constexpr PageSizeDetectionMode DefaultPageSizeDetectionMode = PageSizeDetectionMode::Auto;
    static constexpr PdfOutlineProcessingMode DefaultPdfOutlineMode = PdfOutlineProcessingMode::ExactIfGood;

    ParagraphExtractionMode paragraphExtractionMode = ParagraphExtractionMode::Normal;
    // One set for each kind, at the position given by the kind's number. The constructor fills all
    // of them, so no initializer stands here.
    std::array<CColorOptions, AllPageColorKinds.size()> colorOptions;
    FontDetectionMode fontDetectionMode = FontDetectionMode::Full;
    FontDetectionAttributes fontAttributes;
    MonospaceDetectionMode monospaceDetectionMode = MonospaceDetectionMode::Normal;
    int pagePoolSize = DefaultPagePoolSize;
    PageSizeAttributes pageSizeAttributes = DefaultPageSizeAttributes;
    PageSizeDetectionMode pageSizeDetectionMode = DefaultPageSizeDetectionMode;
    PdfOutlineProcessingMode pdfOutlineMode = DefaultPdfOutlineMode;

    void SerializeFlags(Tsl::CArchive& archive);
    // Needs the version because both the number of values in a set and the order of the sets
    // depend on it.
    void SerializeColorOptions(Tsl::CArchive& archive, int version);
};

/// A new object that equals the given one in every field.
Tsl::CPtr<ILumoraParams> CloneLumoraParams(const ILumoraParams& params);

} // namespace Lumora
