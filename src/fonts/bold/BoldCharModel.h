#pragma once

#include "tessil/Array.h"
#include "tessil/Rational.h"

#include <optional>

namespace Lumora {

enum class FontWeight { Regular, Bold };

/// Tells the regular prints of one character from the bold ones by their ink area, in pixels.
class CBoldCharModel {
public:
    explicit CBoldCharModel(char16_t character) : character(character) {}

    char16_t Character() const { return character; }
    bool HasSamples(FontWeight weight) const { return !(weight == FontWeight::Bold ? bold : regular).IsEmpty(); }
    bool HasBothWeights() const { return !regular.IsEmpty() && !bold.IsEmpty(); }

    void AddSample(FontWeight weight, int inkArea) { (weight == FontWeight::Bold ? bold : regular).Add(inkArea); }
    /// Finds the threshold and the error. There must be a sample.
    void Fit();

    /// The area that parts the two weights, or NoThreshold.
    int Threshold() const { return threshold; }
    /// The shares of the regular and of the bold samples that the threshold puts on the wrong side, added up:
    /// from 0 for two weights that lie apart to 2 for ones in the wrong order.
    Tsl::rational Error() const { return error; }

    /// Nothing when the model is too poor to judge a print of that area.
    std::optional<FontWeight> Vote(int inkArea) const;

    static constexpr int NoThreshold = -1;

private:
    char16_t character;
    int threshold = NoThreshold;
    Tsl::rational error;
    /// Ascending, once fitted.
    Tsl::CArray<int> regular;
    Tsl::CArray<int> bold;

    void PartInTheMiddle(Tsl::rational newError);
    void FitWithRegularOutlier();
    void FitWithBoldOutlier();
    void FitOverlap();
    void SweepBoldSamples(int overlappingBoldCount, int clearRegularCount);
};

} // namespace Lumora
