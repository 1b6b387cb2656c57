#pragma once

#include "pagemodel/results/PreFontRecord.h"
#include "tessil/RleArray.h"
#include "util/ValueDistribution.h"

#include <optional>

namespace Lumora {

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
