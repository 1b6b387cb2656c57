/*
 * Prepares a measured colour for the host's dynamic range correction by working out how dark it
 * is, then passes both on together with the range kept from construction.
 */
#include "fonts/colors/DynamicRangeCorrector.h"

#include "tessil/Registry.h"
#include "util/NumberTools.h"

namespace Lumora {

using Image::CColor;
using Image::IImageTransformationServices;

namespace {

constexpr int MaxLuma = 255;
constexpr int MinDarknessOfDarkColor = 127;

int Luma(CColor color)
{
    constexpr int RedWeight = 9798;
    constexpr int GreenWeight = 19235;
    constexpr int BlueWeight = 3735;
    // The weights sum to 32768, so equal channels give back their own value and white gives 255.
    return RoundDiv(RedWeight * color.Red() + GreenWeight * color.Green() + BlueWeight * color.Blue(),
                    RedWeight + GreenWeight + BlueWeight);
}

} // namespace

CDynamicRangeCorrector::CDynamicRangeCorrector(const Image::CDynamicRange& range)
    : range(range), services(Tsl::CreateObject<IImageTransformationServices>(IImageTransformationServices::ClassName))
{
    TSL_ASSERT(range.IsKnown());
}

CColor CDynamicRangeCorrector::Correct(CColor color) const
{
    const int darkness = MaxLuma - Luma(color);
    // Luma 129 gives darkness 126 and counts as light; luma 128 gives 127 and does not.
    return services->CorrectDynamicRange({.color = {color.Red(), color.Green(), color.Blue()},
                                          .darkness = darkness,
                                          .isLight = darkness < MinDarknessOfDarkColor},
                                         range);
}

} // namespace Lumora
