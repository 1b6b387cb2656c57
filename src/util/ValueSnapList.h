#pragma once

#include "tessil/Array.h"

namespace Lumora {

/// Evens out noisy measurements, such as font sizes: a value is replaced by a close one that was seen before.
class CValueSnapList {
public:
    /// Two values are close when they differ by at most their mean divided by the divisor.
    explicit CValueSnapList(int toleranceDivisor);

    /// The nearest known value when it is close; otherwise the value itself, which is known from then on.
    /// 0 for a value below 1.
    int FindOrAdd(int value);

private:
    int toleranceDivisor;
    Tsl::CArray<int> knownValues;

    bool AreClose(int first, int second) const;
};

} // namespace Lumora
