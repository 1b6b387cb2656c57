#pragma once

#include "tessil/Array.h"
#include "util/Histo.h"

namespace Lumora {

/// A stroke value is the thickness of a word's stems in half per cent of its x-height.
constexpr int MaxStrokeValue = 100;

/// A camera blurs strokes unevenly, so on a photo it takes more for a word to be bold.
enum class ImageSource { Scan, Photo };

/// A gap in the stroke values that may part regular words, below it, from bold ones, above it.
struct CBoldSplit {
    /// The ends of the gap; both belong to it.
    int low = 0;
    int high = 0;

    /// The most frequent value, the mean value and the number of letters on one side.
    struct CSide {
        int peak = 0;
        int mean = 0;
        int sum = 0;
    };
    CSide regular;
    CSide bold;

    int Width() const { return high - low; }
    bool Contains(int strokeValue) const { return low <= strokeValue && strokeValue <= high; }
};

/// How many letters of a set of words have each stroke value.
class CBoldHistogram : public CHisto {
public:
    explicit CBoldHistogram(ImageSource source) : CHisto(0, MaxStrokeValue), source(source) {}

    /// The plausible gaps, from left to right. The fewer the word groups, the clearer a gap must be.
    Tsl::CArray<CBoldSplit> FindSplits(int groupCount) const;
    /// Moves each end of the gap a ninth of the way to the end of the occupied range.
    void Widen(CBoldSplit& split) const;

private:
    ImageSource source;

    Tsl::CArray<int> FindGapPoints() const;
    Tsl::CArray<int> FindValleys(const Tsl::CArray<int>& gapPoints) const;
    Tsl::CArray<CBoldSplit> BuildSplits(const Tsl::CArray<int>& cutPoints) const;
    CBoldSplit BuildSplit(int cutPoint) const;
    bool IsSplitRejected(const CBoldSplit& split, int groupCount) const;

    int FindPeak(int first, int last) const;
    /// These two give the value just outside the histogram when no count exceeds the level.
    int FindAboveLevelDownwards(int from, int level) const;
    int FindAboveLevelUpwards(int from, int level) const;
};

} // namespace Lumora
