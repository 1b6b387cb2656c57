#pragma once

#include "tessil/Rational.h"

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSFont;
class CFSFontList;
class CValueDistribution;
struct CFSFontSizeWord;
struct CFSSymbol;
struct CFSSymbolMetrics;

/// The font size and the x-height, both in 1/100 pt, of a font-style cluster once its face is chosen: from the
/// heights of its letters against those of the face's glyphs or from its PDF font style, corrected by the distances
/// between neighbouring letters and the widths of its words against the face's advances, or by the size of the
/// cluster that it touches most; rounded to the sizes that type is set in, and made smaller where its lines would
/// not fit their text at that size. A cluster that stands for a stored record has its sizes already. Lives for one
/// call; borrows the cluster and the face.
class CFSFontSizeCalculator {
public:
    /// `scale` is the horizontal scale of the face, per mille; the families of peers are looked up in `fontList`.
    CFSFontSizeCalculator(const CFSCluster& cluster, const CFSFont& font, int scale, const CFSFontList& fontList);

    void Calculate();

    int Size() const { return size; }
    int XHeight() const { return xHeight; }

    /// Half points below 10 pt and points above, rounded up only from about four fifths of a step; at least 4 pt.
    static int RoundToTypeSize(int measured);
    /// The symbols raised or lowered, each range counted from its second symbol.
    static int CountSubSuperscripts(const CFSCluster& cluster);

private:
    static constexpr int PerMille = 1000;
    /// A sure letter or digit outweighs any other symbol this many times.
    static constexpr int SureLetterWeight = 100;
    /// Enough sure letters are at least a tenth of the drawn symbols, and never fewer than four.
    static constexpr int SureLetterShareDivisor = 10;
    static constexpr int MinSureLetters = 4;
    /// A glyph lower than a third of the x-height tells nothing of the size.
    static constexpr int MinGlyphToXHeightDivisor = 3;
    /// A letter whose box is lower or narrower than half its glyph at the size is a misreading of something smaller, a
    /// dot.
    static constexpr int MisreadLetterDivisor = 2;
    /// A glyph at least this share of the x-height wide tells whether its box is a dot's.
    static constexpr Tsl::rational MinWideGlyphShare{2, 3};
    /// Raised and lowered letters are drawn at three fifths of their size.
    static constexpr int ScriptHeightNumerator = 3;
    static constexpr int ScriptHeightDenominator = 5;
    /// The size of a cluster that nothing measures, and its x-height per mille of the size.
    static constexpr int DefaultSize = 1000;
    static constexpr int DefaultXHeightPerMille = 500;
    /// Sizes below 10 pt go by half points, larger ones by points; none is below 4 pt.
    static constexpr int SmallSizeLimit = 1000;
    static constexpr int SmallSizeStep = 50;
    static constexpr int LargeSizeStep = 100;
    static constexpr int MinSize = 400;
    /// Marks that keep a pair of letters out of the distances: unusable measures, and uncertain or raised letters.
    static constexpr std::uint32_t UnusableMask = 0x800E;
    static constexpr std::uint32_t UnsteadyMask = 0x1830;
    /// The distances say how large the letters are at a third of their range: wider gaps only spread them.
    static constexpr Tsl::rational StepQuantile{1, 3};
    /// A European line with enough pairs may bring the size down to two thirds, or up to a tenth over the heights;
    /// other text only down to nine tenths.
    static constexpr int MinStepPairs = 3;
    static constexpr Tsl::rational MaxStepGrowth{11, 10};
    static constexpr Tsl::rational MinStepShrink{2, 3};
    static constexpr Tsl::rational MinOtherShrink{9, 10};
    /// A peer tells the size only where its letters are within a fifth of the cluster's height.
    static constexpr Tsl::rational MaxPeerHeightDifference{2, 10};
    static constexpr int PeerWeightFactor = 10;
    /// A PDF size is taken as it stands where the PDF names the chosen family, at a horizontal scale that differs
    /// from the face's by no more than a fortieth of their sum.
    static constexpr int PdfScaleTolerance = 40;
    /// A PDF style carried by fewer symbols than this, or by no more than half of them, does not outweigh letters.
    static constexpr int MinPdfStyledSymbols = 5;
    /// Well-measured letters refuse a PDF size carried by less than a third of the symbols, or more than an eighth
    /// of the sum of the two sizes away.
    static constexpr int MinPdfShareDivisor = 3;
    static constexpr int PdfSizeTolerance = 8;
    /// The widths of words tell the size at a quarter of their range, where they lie within three quarters and
    /// eleven tenths of the first estimate; they need a few symbols and half of the cluster's.
    static constexpr Tsl::rational WordQuantile{1, 4};
    static constexpr Tsl::rational MinWordShrink{3, 4};
    static constexpr int MinWordSymbols = 5;

    const CFSCluster& cluster;
    const CFSFont& font;
    int scale;
    const CFSFontList& fontList;
    bool mostlyScripts = false;
    bool enoughSureLetters = false;
    bool exactFromPdf = false;
    int firstEstimate = 0;
    int xHeight = 0;
    int size = 0;

    void EstimateByLetterHeights();
    void TakeFromPdf();
    bool IsPdfNamingTheFace() const;
    void AcceptPdfSize(int candidate);
    void CorrectByLetterSteps();
    void CorrectByWordWidths();
    int GetExpectedWordWidth(const CFSFontSizeWord& word) const;
    void FitLines();
    void AddLetterStep(const CFSSymbol& previous, const CFSSymbol& symbol, CValueDistribution& sizes,
                       std::int64_t& distances) const;
    /// Whether a corrected size lies below the first estimate by no more than one pixel over the mean length that
    /// the correction measured, in 1/100 pt, where the letters support the estimate well.
    bool IsAPixelShort(int corrected, std::int64_t meanLength) const;
    bool IsDrawnAtFirstEstimate(const CFSSymbol& symbol, const CFSSymbolMetrics& glyph) const;
    void TakeFromPeer();
    Tsl::rational GetHeightRatioToPeer(const CFSCluster& peer) const;
    std::int64_t GetPeerXHeight(const CFSCluster& peer) const;
    void AddLetterSize(const CFSSymbol& symbol, CValueDistribution& sizes) const;
    static CValueDistribution WithoutMisreadLetters(const CValueDistribution& sizes);
    void RoundToGrid();
    static int DefaultXHeightOf(int size);
};

} // namespace Lumora
