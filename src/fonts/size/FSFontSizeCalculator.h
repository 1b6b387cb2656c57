#pragma once

namespace Lumora {

class CFSCluster;
class CFSFont;
class CValueDistribution;
struct CFSSymbol;

/// The font size and the x-height, both in 1/100 pt, of a font-style cluster once its face is chosen: from the
/// heights of its letters against those of the face's glyphs, rounded to the sizes that type is set in. A cluster
/// that stands for a stored record has its sizes already. Lives for one call; borrows the cluster and the face.
class CFSFontSizeCalculator {
public:
    /// `scale` is the horizontal scale of the face, per mille.
    CFSFontSizeCalculator(const CFSCluster& cluster, const CFSFont& font, int scale);

    void Calculate();

    int Size() const { return size; }
    int XHeight() const { return xHeight; }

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

    const CFSCluster& cluster;
    const CFSFont& font;
    int scale;
    bool mostlyScripts = false;
    bool enoughSureLetters = false;
    int xHeight = 0;
    int size = 0;

    void EstimateByLetterHeights();
    void AddLetterSize(const CFSSymbol& symbol, CValueDistribution& sizes) const;
    void RoundToGrid();
};

} // namespace Lumora
