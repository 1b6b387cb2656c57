#pragma once

#include "tessil/RleArray.h"
#include "util/ValueDistribution.h"

#include <optional>

namespace Lumora {

/// The typical letter of a piece of text, in tenths of a point. All zero for a piece without letters.
struct CPreFontRecord {
    int letterCount = 0;
    int minSize = 0;
    int maxSize = 0;
    int medianSize = 0;
    int medianThickness = 0;
    /// More than two thirds of the letters lie near the median size, and as many near the median thickness.
    bool isUniform = false;

    friend bool operator==(const CPreFontRecord&, const CPreFontRecord&) = default;
};

enum class PreFontMeasure { Size, Thickness };

/// Gathers the font sizes and stroke thicknesses of letters, as they are estimated before any font is known, for
/// anything from a few letters to a whole document. Summaries of parts merge into the summary of the whole.
class CPreFontSummary {
public:
    /// Adds one measure of some letters. Both must be added for the same letters before the summary is read.
    void AddLetterRange(const Tsl::CRleArray<int>& values, int firstLetter, int letterCount, PreFontMeasure measure);
    /// Adds letters of which only a record is left: a share of them at each extreme, the rest at the median.
    void AddLetterSample(const CPreFontRecord& sample);
    void Merge(const CPreFontSummary& other);

    /// Computed on the first call after a change, so not to be called from several threads at once.
    const CPreFontRecord& GetSummary() const;

    void Serialize(Tsl::CArchive& archive);

private:
    CValueDistribution sizes;
    CValueDistribution thicknesses;
    mutable std::optional<CPreFontRecord> summary;

    CPreFontRecord Summarize() const;
};

} // namespace Lumora
