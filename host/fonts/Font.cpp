#include "host/fonts/Font.h"

#include "tessil/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>

namespace Host {

using Fonts::FontSimulation;
using Fonts::FontTrait;

namespace {

constexpr int StrokeReferenceSize = 100;
// The library takes the root of a glyph's ink value, and a seventh more, for the thickness of its strokes, leaving room
// for the ink that printing adds to an outline. The letters of the pages here are measured from their images as the
// glyphs are, with nothing added, so the ink value is given smaller by that allowance squared: a face's own letters
// then measure as thick as its glyphs.
constexpr double InkAllowance = 1.15;
constexpr double SimulatedBoldEms = 1. / 32;
constexpr double SimulatedSlant = 0.2;
constexpr int RegularWeight = 400;
constexpr int BoldWeight = 700;

// FreeType's two kinds of fixed-point numbers.
constexpr double OnePixel = 64;
constexpr FT_Fixed FixedOne = 0x10000;

constexpr Tsl::CErrorCode BadFont{"ERR_BAD_FONT", "the font or one of its glyphs cannot be read"};

void Check(FT_Error error, std::string_view family)
{
    if (error != FT_Err_Ok) {
        Tsl::ThrowCheckError(BadFont, Tsl::FromUtf8(family));
    }
}

Fonts::CFontMetrics ReadMetrics(FT_Face face, FontClass fontClass, CFaceStyle style)
{
    Fonts::CFontMetrics metrics{.weight = style.isBold ? BoldWeight : RegularWeight,
                                .unitsPerEm = face->units_per_EM,
                                .clipAscent = face->ascender,
                                .clipDescent = -face->descender,
                                .ascender = face->ascender,
                                .descender = face->descender,
                                .lineGap = face->height - face->ascender + face->descender};
    if (const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        metrics.clipAscent = table->usWinAscent;
        metrics.clipDescent = table->usWinDescent;
    }
    metrics.traits.Set(FontTrait::Serif, fontClass == FontClass::Serif);
    metrics.traits.Set(FontTrait::SansSerif, fontClass == FontClass::SansSerif);
    metrics.traits.Set(FontTrait::FixedPitch, fontClass == FontClass::Monospaced);
    metrics.traits.Set(FontTrait::Bold, style.isBold);
    metrics.traits.Set(FontTrait::Italic, style.isItalic);
    metrics.traits.Set(FontTrait::HasVerticalMetrics, FT_HAS_VERTICAL(face));
    return metrics;
}

CGlyphImage CopyImage(const FT_GlyphSlotRec& slot)
{
    const auto width = static_cast<int>(slot.bitmap.width);
    const auto height = static_cast<int>(slot.bitmap.rows);
    CGlyphImage image{.box = {slot.bitmap_left, -slot.bitmap_top, slot.bitmap_left + width, height - slot.bitmap_top},
                      .advance = static_cast<double>(slot.linearHoriAdvance) / FixedOne};
    image.ink.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; y++) {
        const unsigned char* row = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot.bitmap.pitch;
        image.ink.insert(image.ink.end(), row, row + width);
    }
    return image;
}

} // namespace

void CFont::CRelease::operator()(FT_LibraryRec_* library) const
{
    FT_Done_FreeType(library);
}

void CFont::CRelease::operator()(FT_FaceRec_* face) const
{
    FT_Done_Face(face);
}

CFont::CFont(const CFontFamily& family, CFaceStyle style, const CFontFile& file) : family(family)
{
    // A library object serves one thread at a time, so each face has its own.
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary), family.name);
    library.reset(newLibrary);
    FT_Face newFace = nullptr;
    Check(FT_New_Face(newLibrary, file.path.c_str(), file.index, &newFace), family.name);
    face.reset(newFace);

    metrics = ReadMetrics(newFace, family.fontClass, file.style);
    simulation.Set(FontSimulation::Bold, style.isBold && !file.style.isBold);
    simulation.Set(FontSimulation::Italic, style.isItalic && !file.style.isItalic);
}

Tsl::CPtr<CFont> CFont::Open(const CFontFamily& family, CFaceStyle style)
{
    static std::mutex fontsMutex;
    static std::map<std::pair<std::string_view, CFaceStyle>, Tsl::CPtr<CFont>> fonts;

    const std::lock_guard lock(fontsMutex);
    Tsl::CPtr<CFont>& font = fonts[{family.name, style}];
    if (font == nullptr) {
        if (const auto file = FindFontFile(family.installedName, style)) {
            font = Tsl::MakeObject<CFont>(family, style, *file);
        }
    }
    return font;
}

Tsl::CUnicodeString CFont::GetFamilyName() const
{
    return Tsl::FromUtf8(family.name);
}

// None of the host's fonts has glyphs of its own for vertical writing.
int CFont::FindGlyph(char32_t character, Fonts::WritingMode /*mode*/) const
{
    const std::lock_guard lock(mutex);
    const FT_UInt glyph = FT_Get_Char_Index(face.get(), character);
    return glyph == 0 ? Fonts::NoGlyph : static_cast<int>(glyph);
}

Fonts::CGlyphBox CFont::GetGlyphBox(int glyph) const
{
    const std::lock_guard lock(mutex);
    Check(FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_SCALE | FT_LOAD_VERTICAL_LAYOUT), family.name);
    const FT_Glyph_Metrics& box = face->glyph->metrics;
    return {.width = static_cast<int>(box.width),
            .height = static_cast<int>(box.height),
            .left = static_cast<int>(box.horiBearingX),
            .top = static_cast<int>(box.horiBearingY),
            .verticalLeft = static_cast<int>(box.vertBearingX),
            .verticalTop = static_cast<int>(box.vertBearingY),
            .horizontalAdvance = static_cast<int>(box.horiAdvance),
            .verticalAdvance = static_cast<int>(box.vertAdvance)};
}

Fonts::CGlyphStrokeInfo CFont::GetGlyphStrokeInfo(int glyph) const
{
    const CGlyphImage image = Rasterize(glyph, StrokeReferenceSize, 0, 0);
    const auto measures = MeasureLetter(image.View(), U' ');
    if (!measures) {
        return {.referenceSize = StrokeReferenceSize};
    }
    const auto& strokes = OwnLevel(measures->strokes);
    return {StrokeReferenceSize, strokes.stemThickness,
            static_cast<int>(std::lround(strokes.inkArea / (InkAllowance * InkAllowance)))};
}

double CFont::GetKerning(int leftGlyph, int rightGlyph) const
{
    const std::lock_guard lock(mutex);
    FT_Vector kerning{};
    Check(FT_Get_Kerning(face.get(), leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning), family.name);
    return static_cast<double>(kerning.x) / metrics.unitsPerEm;
}

CGlyphImage CFont::Print(int glyph, double pixelsPerEm, double inkSpread) const
{
    const double boldness = simulation.Has(FontSimulation::Bold) ? pixelsPerEm * SimulatedBoldEms : 0;
    const double slant = simulation.Has(FontSimulation::Italic) ? SimulatedSlant : 0;
    return Rasterize(glyph, pixelsPerEm, boldness + inkSpread, slant);
}

CGlyphImage CFont::Rasterize(int glyph, double pixelsPerEm, double thickening, double slant) const
{
    const std::lock_guard lock(mutex);
    Check(FT_Set_Char_Size(face.get(), 0, std::lround(pixelsPerEm * OnePixel), 0, 0), family.name);
    Check(FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), family.name);

    FT_Outline& outline = face->glyph->outline;
    // Upright glyphs, which every font is measured by, keep their points as they are.
    if (slant != 0) {
        const FT_Matrix shear{FixedOne, std::lround(slant * FixedOne), 0, FixedOne};
        FT_Outline_Transform(&outline, &shear);
    }
    // An outline grows up and to the right only, so it is moved back onto its place.
    const FT_Pos growth = std::lround(thickening * OnePixel);
    FT_Outline_Embolden(&outline, growth);
    FT_Outline_Translate(&outline, -growth / 2, -growth / 2);

    Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), family.name);
    return CopyImage(*face->glyph);
}

} // namespace Host
