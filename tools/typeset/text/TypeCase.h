#pragma once

#include "host/fonts/Font.h"
#include "tools/typeset/text/TextStyle.h"

#include <map>
#include <optional>
#include <tuple>

namespace Typeset {

constexpr double PointsPerInch = 72;

/// One character of one face at one size, printed and measured.
struct CGlyph {
    Tsl::CPtr<Host::CFont> font;
    int index = 0;
    double pixelsPerEm = 0;
    Host::CGlyphImage image;
    /// The box is from the pen position. A glyph without ink has no measures.
    std::optional<Host::CLetterMeasures> measures;
};

/// The glyphs of one document. Each is printed and measured once, and lives as long as the case does.
/// A case serves one thread at a time; different cases share nothing that is not guarded.
class CTypeCase {
public:
    /// The resolution is in dots per inch. Every stroke is thicker by the ink spread, which is in points.
    explicit CTypeCase(int resolution, double inkSpread = 0) : resolution(resolution), inkSpread(inkSpread) {}

    double Pixels(double points) const { return points * resolution / PointsPerInch; }

    /// Only the family, size, weight and slant of the style count.
    const CGlyph& GetGlyph(char32_t code, const CTextStyle& style);

private:
    int resolution;
    double inkSpread;
    std::map<std::tuple<char32_t, double, bool, bool, std::string_view>, CGlyph> glyphs;

    CGlyph Cast(char32_t code, const CTextStyle& style) const;
};

} // namespace Typeset
