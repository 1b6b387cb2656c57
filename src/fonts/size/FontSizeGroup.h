#pragma once

#include "fonts/size/FontSizeEstimate.h"
#include "tessil/Array.h"

namespace Lumora {

/// Lines and fragments of lines that are taken to have one font size. Sizes are in tenths of a point.
class CFontSizeGroup {
public:
    CFontSizeGroup(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> ranges);

    PageFontClass GetFontClass() const { return total.fontClass; }
    int Size() const { return total.size; }
    int LetterCount() const { return total.letterCount; }
    int RangeCount() const { return ranges.Size(); }
    bool HasLowercase() const;

    /// The strict test, for text that follows the group's.
    bool CanJoin(const CFontSizeEstimate& estimate) const;
    void AddEstimate(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> newRanges);

    /// How much another size may differ from this one and still be a measurement of the same.
    int Tolerance() const;
    /// The loose test. The tolerance is used only where the two have too few letters of one height to compare.
    bool IsSimilar(const CFontSizeGroup& other, int tolerance) const;
    void Absorb(const CFontSizeGroup& other);

    /// Gives the size, in whole points, to the words and their letters.
    void Apply() const;

private:
    CFontSizeEstimate total;
    Tsl::CArray<CLowercaseLettersCheck> ranges;

    void Accumulate(const CFontSizeEstimate& estimate, std::span<const CLowercaseLettersCheck> newRanges);
};

} // namespace Lumora
