#pragma once

#include "fonts/services/FSFont.h"

#include <array>

namespace Lumora {

class CFSCluster;

/// The vote counters of a candidate font, each written by one assessment.
enum class FSFontVote {
    Scripts = 0,
    Design = 1,
    Monospace = 2,
    Serifs = 3,
    CjkStyle = 4,
    PdfFontMode = 6,
    PdfFontName = 7,
    VerticalWriting = 8,
    MissingGlyphs = 9,
    LineSpacing = 10,
    LetterStep = 11,
    LetterProportions = 12,
    StrokeWeight = 13,
    Sizes = 14,
    UniformOnPages = 16,
    UniformInParagraphs = 17
};

/// A candidate font of a font-style cluster and the votes that it has collected. The font belongs to the fonts
/// manager.
struct CFSFontVariant {
    static constexpr int VoteCount = 18;
    static constexpr int PlainScale = 1000;

    const CFSFont* font = nullptr;
    /// The size in 1/100 pt at which the font's glyphs are as high as the cluster's symbols; 0 when it cannot be
    /// matched.
    int scale = 0;
    /// Per mille.
    int horizontalScale = PlainScale;
    std::array<int, VoteCount> votes{};

    int& Vote(FSFontVote vote) { return votes[static_cast<int>(vote)]; }
    int GetVote(FSFontVote vote) const { return votes[static_cast<int>(vote)]; }
    int GetVoteSum() const;
    /// Sets the scale from the mean heights of the cluster's characters against the heights of the font's glyphs.
    /// Only glyphs that reach above half the x-height count, and a mean outside all reason gives 0.
    void CalcScale(const CFSCluster& cluster);
};

} // namespace Lumora
