#pragma once

#include "tessil/Rational.h"
#include "tessil/UnicodeSet.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Lumora {

/// The writing of a font-style cluster, as the classes of its characters give it; the assessments of fonts tell
/// only these apart.
enum class FSClusterWriting { Undefined = 0, European = 1, Hieroglyph = 7 };

/// The names and design of a font style of a PDF text layer.
struct CFSPdfFontNames {
    /// The name names a family that is known.
    bool isRecognized = false;
    Tsl::CUnicodeString familyName;
    Tsl::CUnicodeString baseFamilyName;
    /// The font's name without the six letters and the plus sign of a subset.
    Tsl::CUnicodeString nameWithoutSubset;
    Tsl::CUnicodeString unicodeName;
    bool isSerif = false;
    bool isSansSerif = false;
};

/// The letters of a font-style cluster that the recogniser found in each CJK design.
struct CFSCjkStyleCounts {
    int gothic = 0;
    int ming = 0;
    int kai = 0;
    int fangSong = 0;
};

/// What the assessments of candidate fonts by features, characters and design read of a font-style cluster.
struct CFSClusterFontQuery {
    /// Another writing than those named holds its number.
    FSClusterWriting writing = FSClusterWriting::Undefined;
    bool isSmallCaps = false;
    bool isVertical = false;
    /// The codes of its symbols.
    Tsl::CUnicodeSet characters;
    /// The CJK scripts of the languages of its letters, and those met on its pages, as writing-system bits.
    std::uint32_t scriptMask = 0;
    std::uint32_t pageScripts = 0;
    /// A Japanese text, whose rare ideographs a font may lack.
    bool isJapaneseOnly = false;
    /// That its text is set in a fixed-pitch font; from 0 to 1.
    Tsl::rational monospaceProbability;
    /// Of the letters whose serifs were judged, and how many of them in per cent have serifs.
    int serifCount = 0;
    int serifPercentage = 0;
    CFSCjkStyleCounts cjkStyleCounts;
    int symbolCount = 0;
    /// The style that more than half of its symbols carry; nothing when no style does.
    std::optional<CFSPdfFontNames> dominantPdfStyle;

    bool IsEuropean() const { return writing == FSClusterWriting::European; }
    bool IsHieroglyph() const { return writing == FSClusterWriting::Hieroglyph; }
};

} // namespace Lumora
