/*
 * Answers which installed file serves best for a family and style. The system's faces are read
 * from fontconfig once, into a list of plain descriptions, and each search walks that list for the
 * face of the family with the smallest Distance from the style.
 */
#include "host/fonts/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

namespace Host {

namespace {

// Weight, slant and width stay on fontconfig's scales, because the two flags in the file's style
// are too coarse to rank faces that share them.
struct CInstalledFace {
    std::string family;
    CFontFile file;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    int width = FC_WIDTH_NORMAL;
};

// Only the first value of the property is read. It belongs to the pattern, so it is returned as a
// copy.
std::string GetString(const FcPattern* pattern, const char* property)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, property, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

int GetInteger(const FcPattern* pattern, const char* property, int absent)
{
    int value = 0;
    return FcPatternGetInteger(pattern, property, 0, &value) == FcResultMatch ? value : absent;
}

CInstalledFace Describe(const FcPattern* pattern)
{
    CInstalledFace face{.family = GetString(pattern, FC_FAMILY),
                        .file = {GetString(pattern, FC_FILE), GetInteger(pattern, FC_INDEX, 0)},
                        .weight = GetInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR),
                        .slant = GetInteger(pattern, FC_SLANT, FC_SLANT_ROMAN),
                        .width = GetInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL)};
    // Semi-bold already counts as bold while medium does not, and oblique counts as italic.
    face.file.style = {.isBold = face.weight >= FC_WEIGHT_DEMIBOLD, .isItalic = face.slant != FC_SLANT_ROMAN};
    return face;
}

std::vector<CInstalledFace> ListInstalledFaces()
{
    // The configuration owns the font set, so the faces are copied out before it is destroyed on
    // return. If it cannot be loaded the list is empty, and every family counts as not installed.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    std::vector<CInstalledFace> faces;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; i++) {
        // Some families are also installed in older formats, which lack the tables that the metrics come from.
        const std::string format = GetString(fonts->fonts[i], FC_FONTFORMAT);
        if (format == "TrueType" || format == "CFF") {
            faces.push_back(Describe(fonts->fonts[i]));
        }
    }
    return faces;
}

// Tuples compare from left to right, so a wrong slant outweighs a wrong weight: for bold italic, a
// family with only regular, bold and italic faces gives the italic one. The path and index come
// last to settle ties, so the choice does not depend on the order in which fontconfig lists the
// faces.
auto Distance(const CInstalledFace& face, CFaceStyle style)
{
    // Halfway between regular (80) and medium (100) is 90, so both are 10 away and the later
    // fields decide between them.
    constexpr int PlainWeight = (FC_WEIGHT_REGULAR + FC_WEIGHT_MEDIUM) / 2;
    return std::tuple<bool, bool, int, int, int, const std::string&, int>(
        face.file.style.isItalic != style.isItalic, face.file.style.isBold != style.isBold,
        std::abs(face.width - FC_WIDTH_NORMAL), std::abs(face.weight - (style.isBold ? FC_WEIGHT_BOLD : PlainWeight)),
        face.slant, face.file.path, face.file.index);
}

} // namespace

std::optional<CFontFile> FindFontFile(std::string_view installedFamily, CFaceStyle style)
{
    // The list is filled by the first call and never changes afterwards, so searches need no lock,
    // and fonts installed later are not seen by this process.
    static const std::vector<CInstalledFace> faces = ListInstalledFaces();
    const CInstalledFace* best = nullptr;
    for (const CInstalledFace& face : faces) {
        if (face.family == installedFamily && (best == nullptr || Distance(face, style) < Distance(*best, style))) {
            best = &face;
        }
    }
    return best != nullptr ? std::optional(best->file) : std::nullopt;
}

} // namespace Host
