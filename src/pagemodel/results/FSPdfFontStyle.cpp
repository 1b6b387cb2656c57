#include "pagemodel/results/FSPdfFontStyle.h"

#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

// Two sizes agree when their difference, times this, is no more than their sum: 1% of their mean for the size,
// and a fifteenth of it for the second measure.
constexpr std::int64_t SizeTolerance = 200;
constexpr std::int64_t SecondSizeTolerance = 30;

bool AgreeWithin(int a, int b, std::int64_t tolerance)
{
    return std::llabs(std::int64_t{a} - b) * tolerance <= std::int64_t{a} + b;
}

} // namespace

bool CFSPdfFontStyle::IsSameFont(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b)
{
    if (&a == &b) {
        return true;
    }
    return AgreeWithin(a.size, b.size, SizeTolerance) && AgreeWithin(a.secondSize, b.secondSize, SecondSizeTolerance) &&
           a.styleBits == b.styleBits && a.baseFontName == b.baseFontName;
}

} // namespace Lumora
