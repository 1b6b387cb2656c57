#pragma once

#include "host/fonts/FontFamilies.h"
#include "host/fonts/FontFiles.h"
#include "host/ocr/LetterMeasures.h"
#include "hostapi/fonts/Font.h"

#include <memory>
#include <mutex>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Host {

/// A glyph as it prints. Lengths are in pixels, from the pen position on the baseline, with y growing downwards.
struct CGlyphImage {
    Tsl::CRect box;
    /// Row by row over the box: 0 is paper, 255 is full ink.
    std::vector<std::uint8_t> ink;
    double advance = 0;

    CInkView View() const { return {ink.data(), box.Width(), box.Height(), box.Width()}; }
};

/// A face of one of the host's families, read by FreeType. Any number of threads may use it at once.
class CFont : public Fonts::IFont {
public:
    /// What the file's face lacks of the style is simulated.
    CFont(const CFontFamily& family, CFaceStyle style, const CFontFile& file);

    /// The face, which is opened once and then shared; null when the family is not installed.
    static Tsl::CPtr<CFont> Open(const CFontFamily& family, CFaceStyle style);

    Tsl::CUnicodeString GetFamilyName() const override;
    Fonts::FontKind GetFontKind() const override { return Fonts::FontKind::Installed; }
    Fonts::CFontMetrics GetMetrics() const override { return metrics; }
    Tsl::CFlags<Fonts::FontSimulation> GetStyleFlags() const override { return simulation; }
    int FindGlyph(char32_t character, Fonts::WritingMode mode) const override;
    Fonts::CGlyphBox GetGlyphBox(int glyph) const override;
    Fonts::CGlyphStrokeInfo GetGlyphStrokeInfo(int glyph) const override;

    /// In ems.
    double GetKerning(int leftGlyph, int rightGlyph) const;
    /// Prints the glyph without hinting. Its strokes become thicker by the ink spread, which is in pixels.
    CGlyphImage Print(int glyph, double pixelsPerEm, double inkSpread) const;

private:
    struct CRelease {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    const CFontFamily& family;
    Tsl::CFlags<Fonts::FontSimulation> simulation;
    Fonts::CFontMetrics metrics;
    /// Guards the face, which holds the size and the glyph last loaded.
    mutable std::mutex mutex;
    std::unique_ptr<FT_LibraryRec_, CRelease> library;
    std::unique_ptr<FT_FaceRec_, CRelease> face;

    CGlyphImage Rasterize(int glyph, double pixelsPerEm, double thickening, double slant) const;
};

} // namespace Host
