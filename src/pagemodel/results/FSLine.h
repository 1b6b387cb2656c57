#pragma once

#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"

#include <cstdint>

namespace Lumora {

class CBriefLine;
class CFSParagraph;
class CFSText;

enum class FSSymbolFlag : std::uint32_t {
    /// The page operation measured the character.
    Recognized = 0x1,
    /// It shares its rectangle with a neighbour, as the letters of a ligature do.
    SharedRect = 0x2,
    /// Its measures mean nothing: white space, inserted, or not measured.
    Unreliable = 0x4,
    Rotated = 0x8,
    Combined = 0x10,
    Uncertain = 0x20,
    DropCap = 0x40,
    Italic = 0x80,
    Underline = 0x100,
    Strikeout = 0x200,
    SmallCaps = 0x400,
    /// Subscript and superscript.
    ScriptShiftA = 0x800,
    ScriptShiftB = 0x1000,
    /// An old-style 0, 1 or 2, which is only as tall as an x.
    SmallDigit = 0x2000,
    /// The recogniser began a word here, so a style run may break before it.
    RunBreak = 0x4000,
    Inset = 0x8000
};
TSL_DECLARE_FLAGS(FSSymbolFlag);
using FSSymbolFlags = Tsl::CFlags<FSSymbolFlag>;

/// One character of a font-style line, with what the page operation measured of it. Lengths are in 1/7200 inch,
/// the rectangle in upright text coordinates; all are 0 for a character that was not measured.
struct CFSSymbol {
    /// The statistics of a cluster read only the symbols that have none of these besides Recognized.
    static constexpr std::uint32_t StatisticsExclusionMask = 0x800E;
    static constexpr std::uint32_t RecognizedBit = 0x1;
    static constexpr std::uint8_t NoThreshold = 128;
    static constexpr std::uint8_t NoConfidence = 255;
    static constexpr std::uint16_t NoLanguage = 255;
    static constexpr int HeightClassCount = 5;

    char16_t code = 0;
    /// The presentation form of the character.
    char16_t shapedCode = 0;
    FSSymbolFlags flags;
    Tsl::CRect rect;
    int baseline = 0;
    /// The root of the ink area.
    int size = 0;
    /// The stroke thickness and the two spreads of the ink.
    int metricA = 0;
    int metricB = 0;
    int metricC = 0;
    std::uint8_t blackArea = 0;
    std::uint8_t binarizationThreshold = NoThreshold;
    std::uint8_t heightClass = 0;
    /// 0 to 100, or NoConfidence.
    std::uint8_t confidence = 0;
    std::uint16_t language = NoLanguage;

    bool Has(FSSymbolFlag flag) const { return flags.Has(flag); }
    /// Recognised, and free of every mark that makes its measures doubtful.
    bool IsPlainlyRecognized() const
    {
        return (flags.Bits() & (StatisticsExclusionMask | RecognizedBit)) == RecognizedBit;
    }
};

/// The PDF font style of a run of symbols, as an index of the batch's PDF font styles.
struct CFSPdfStyleRun {
    static constexpr std::uint32_t NoStyle = UINT32_MAX;

    std::uint32_t count = 0;
    std::uint32_t value = NoStyle;
};

/// A line of a font-style text, with one symbol for each of its characters, the line-end mark included.
class CFSLine {
public:
    CFSText* text = nullptr;
    CFSParagraph* paragraph = nullptr;
    int index = 0;
    /// Its place among the lines of the batch, which orders text ranges; -1 until the batch numbers it.
    int number = -1;
    const CBriefLine* briefLine = nullptr;
    Tsl::CArray<CFSSymbol> symbols;
    Tsl::CArray<CFSPdfStyleRun> pdfStyleRuns;
    int pdfStyleRunTotal = 0;

    void AddPdfStyle(std::uint32_t value);
};

} // namespace Lumora
