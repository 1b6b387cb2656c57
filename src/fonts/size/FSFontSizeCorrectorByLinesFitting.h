#pragma once

#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;
class CFSFont;
class CFSLine;
class CValueDistribution;

/// Whether the whole lines of a font-style cluster, set in a face at a size, would still fit the width that their
/// text gives them, and by what factor the size must shrink where they would not. The size is in 1/100 pt, the
/// scale per mille. Borrows the cluster and the face for one call.
class CFSFontSizeCorrectorByLinesFitting {
public:
    /// A factor in (0, 1]; 1 where the lines fit or too few of them can be measured.
    static Tsl::rational GetCorrection(const CFSCluster& cluster, const CFSFont& font, int scale, int size);

private:
    static constexpr int PerMille = 1000;
    /// A line shorter than half the mean length of the cluster's lines, or than this, tells little of its width.
    static constexpr int MinLineLength = 4;
    /// An indent below 3 pt is taken for the unevenness of the left edge.
    static constexpr int MinIndent = 300;
    /// At least a quarter of the lines must be measured, and at least one in a hundred must overflow.
    static constexpr int MinMeasuredShare = 4;
    static constexpr int MinOverflowingShare = 100;
    /// The widest lines but one in two hundred tell the factor, which never shrinks the size by more than a tenth.
    static constexpr Tsl::rational FittingQuantile{199, 200};
    static constexpr int MaxOverflow = 1100;
    /// Justified lines are often set tighter than the face's word space, down to about two thirds of it; a line
    /// that was tightened so would otherwise seem to overflow at the size it was set in.
    static constexpr Tsl::rational TightestSpaceShare{2, 3};
    /// Raised and lowered letters are drawn at three fifths of the size, as the letter heights of the size take them.
    static constexpr Tsl::rational ScriptShare{3, 5};

    CFSFontSizeCorrectorByLinesFitting(const CFSCluster& cluster, const CFSFont& font, int scale, int size);

    const CFSCluster& cluster;
    const CFSFont& font;
    int scale;
    int size;

    void CollectLineRatios(CValueDistribution& ratios) const;
    /// In 1/100 pt; 0 when a symbol of the line cannot be measured.
    int GetLineTextWidth(const CFSLine& line) const;
    /// In 1/100 pt, what the line may take of its text's width; 0 or less when nothing.
    static int GetAvailableWidth(const CFSLine& line);
    int CountLines() const;
};

} // namespace Lumora
