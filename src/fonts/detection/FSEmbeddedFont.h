#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "tessil/Array.h"
#include "tessil/Rational.h"

#include <span>

namespace Lumora {

class CFSCluster;
struct CFSSymbolMetrics;
struct CFSSymbolStatisticsRecord;

/// Votes for candidate fonts by the shapes of a European cluster's own letters, the font as the document shows it:
/// how wide they are against their height, how thick their strokes are, and how large they are at the candidate's
/// scale. Letters clearly narrower than a face's also narrow the candidate's horizontal scale. Only letters and digits
/// at least half as high and wide as an 'x' are compared. Lives for one cluster; borrows it.
class CFSEmbeddedFont {
public:
    /// Selects the letters and weighs the tests by how many there are and how large they stand on the image.
    explicit CFSEmbeddedFont(const CFSCluster& cluster);

    /// From 0 to 1; at 0 no candidate is touched.
    Tsl::rational Weight() const { return weight; }

    /// Writes the votes of the three tests of every candidate.
    void Assess(std::span<CFSFontVariant* const> candidates) const;

    /// The mean proportion of the letters' widths over their heights against the glyphs'; 1 where nothing is known.
    double AssessProportions(CFSFontVariant& candidate) const;
    void AssessStrokeWeight(double aspect, CFSFontVariant& candidate) const;
    void AssessSizes(double aspect, CFSFontVariant& candidate) const;

private:
    struct CLetter {
        const CFSSymbolStatisticsRecord* statistics = nullptr;
        /// Null where the candidate has no glyph.
        const CFSSymbolMetrics* glyph = nullptr;
    };

    static constexpr int Percent = 100;
    static constexpr int PerMille = 1000;
    /// Full weight takes a tenth of the symbols and five more, five characters and letters 20 pixels high.
    static constexpr int SymbolShareDivisor = 10;
    static constexpr int SymbolAllowance = 5;
    static constexpr int FullCharacterCount = 5;
    static constexpr int FullPixelSize = 20;
    /// How far the ratios of one letter count either way.
    static constexpr double MinAspect = 0.5;
    static constexpr double MaxAspect = 2.0;
    static constexpr double MinStrokeRatio = 0.5;
    static constexpr double MaxStrokeRatio = 3.0;
    /// Below it an aspect is not divided by.
    static constexpr double MinDivisibleAspect = 0.001;
    /// Half of a stroke ratio's deviation counts.
    static constexpr double StrokeDeviationShare = 0.5;
    /// Letters at most this wide against the face's are set in a narrowed face, whose scale is one of the tenths
    /// from half up; only letters large enough on the image, or a cluster of full weight, are trusted with it.
    static constexpr double NarrowAspect = 0.8;
    static constexpr int MinNarrowScale = 500;
    static constexpr int NarrowScaleStep = 100;
    static constexpr int LargePixels = 40;
    static constexpr int LargeSize = 1200;
    static constexpr int LargeCharacterCount = 2;
    static constexpr int HugePixels = 60;
    static constexpr int HugeSize = 1800;

    const CFSCluster& cluster;
    /// In code order.
    Tsl::CArray<const CFSSymbolStatisticsRecord*> letters;
    Tsl::rational weight = 0;
    /// The letters' size on the image.
    int pixelSize = 0;

    Tsl::CArray<CLetter> LettersOf(const CFSFontVariant& candidate) const;
    /// A candidate whose glyphs are missing for at least half of the letters is told so at full strength.
    bool LacksGlyphs(std::span<const CLetter> glyphs) const;
    void SetNarrowScale(double aspect, CFSFontVariant& candidate) const;
};

} // namespace Lumora
