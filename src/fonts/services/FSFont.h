#pragma once

#include "fonts/services/FSSymbolMetricsCache.h"

#include <cstdint>

namespace Lumora {

class CFSFontEntry;

enum class FSFontFlag : std::uint32_t {
    Italic = 0x1,
    Bold = 0x4,
    /// The host made the face from another one of the family, or the system derived it.
    Simulated = 0x8,
    Serif = 0x10,
    SansSerif = 0x20,
    FixedPitch = 0x40,
    Symbolic = 0x80,
    Handwritten = 0x100,
    VerticalMetrics = 0x200,
    PdfFont = 0x400,
    BoldWeight = 0x800
};
TSL_DECLARE_FLAGS(FSFontFlag);

/// The class of a face as font formattings give it.
enum class FSFontClass { Serif = 0, SansSerif = 1, FixedPitch = 2, Handwritten = 3, Unknown = 4 };

/// The CJK design of a face.
enum class FSCjkStyle { None = 0, Gothic = 1, Ming = 2, Kai = 3, FangSong = 4 };

/// How far the face reaches above the baseline, in `scale` parts of the em (1000 for per mille, a size in 1/100 pt
/// for 1/100 pt): the designer's ascender and line gap, or the reach of the glyphs where that is more; never below 0.
int ScaleFontAscent(const Fonts::CFontMetrics& metrics, int scale);
/// The same below the baseline.
int ScaleFontDescent(const Fonts::CFontMetrics& metrics, int scale);

/// One face of a family of a font list: what the host font reports, as font detection compares it with the letters
/// of a font-style cluster. Vertical measures are per mille of the em. The entry owns its faces; a face derived from
/// another shares its host font.
class CFSFont {
public:
    /// A derived face is made from the font file of another face, bold when `isDerivedBold`. A null font file is an
    /// internal error.
    CFSFont(const CFSFontEntry& entry, Tsl::CPtr<CFSFontFileGuard> fontFile, bool isDerived, bool isDerivedBold);

    const CFSFontEntry& Entry() const { return entry; }
    const Tsl::CPtr<CFSFontFileGuard>& FontFile() const { return fontFile; }
    const Tsl::CUnicodeString& FamilyName() const { return familyName; }
    const Fonts::CFontMetrics& HostMetrics() const { return hostMetrics; }
    Tsl::CFlags<FSFontFlag> Flags() const { return flags; }
    bool Has(FSFontFlag flag) const { return flags.Has(flag); }
    /// At least 1.
    int LineHeight() const { return lineHeight; }
    int Ascent() const { return ascent; }
    /// 500 when the face has no 'x'.
    int XHeight() const { return xHeight; }
    FSFontClass FontClass() const { return fontClass; }
    FSCjkStyle CjkStyle() const { return cjkStyle; }
    /// Of the family's name: see GetFontWritingSystems.
    std::uint32_t WritingSystems() const { return writingSystems; }

    /// The vertical cache when vertical, else the small-capital one when small capitals are asked, else the normal.
    CFSSymbolMetricsCache& GetSymbolMetricsCache(bool isSmallCaps, bool isVertical) const;

private:
    const CFSFontEntry& entry;
    Tsl::CPtr<CFSFontFileGuard> fontFile;
    Tsl::CUnicodeString familyName;
    Fonts::CFontMetrics hostMetrics;
    Tsl::CFlags<FSFontFlag> flags;
    int lineHeight = 1;
    int ascent = 0;
    int xHeight = 0;
    FSFontClass fontClass = FSFontClass::Unknown;
    FSCjkStyle cjkStyle = FSCjkStyle::None;
    std::uint32_t writingSystems = 0;
    Tsl::CPtrOwner<CFSSymbolMetricsCache> normalCache;
    Tsl::CPtrOwner<CFSSymbolMetricsCache> smallCapCache;
    Tsl::CPtrOwner<CFSSymbolMetricsCache> verticalCache;

    void SetHostFlags();
    void ApplyNameRules();
    FSCjkStyle FindCjkStyle() const;
    FSFontClass FindFontClass() const;
    int MeasureXHeight() const;
};

} // namespace Lumora
