/*
 * Stretches a colour channel by channel so that the white point goes to 255 and the black point,
 * or plain black for a light sample, goes to 0.
 */
#include "host/objects/image/ImageTransformationServices.h"

#include "tessil/Arithmetic.h"

#include <algorithm>

namespace Host {

namespace {

constexpr int MaxChannelValue = 255;

int StretchChannel(int value, int black, int white)
{
    // Without a span to stretch, the division would be by zero or a negative number, so the value
    // stays.
    if (white <= black) {
        return value;
    }
    // With black 30 and white 230, a value of 70 becomes 40 * 255 / 200 = 51, while 20 would turn
    // negative and becomes 0.
    return std::clamp(Tsl::MulDiv(value - black, MaxChannelValue, white - black), 0, MaxChannelValue);
}

} // namespace

Image::CColor CImageTransformationServices::CorrectDynamicRange(const Image::CColorSample& sample,
                                                                const Image::CDynamicRange& range) const
{
    TSL_ASSERT(range.IsKnown());
    // The tint of the ink says nothing about light colours, which only the paper dims.
    const Image::CColor black = sample.isLight ? Image::BlackColor : range.blackPoint;
    const Image::CColor white = range.whitePoint;
    return {StretchChannel(sample.color.Red(), black.Red(), white.Red()),
            StretchChannel(sample.color.Green(), black.Green(), white.Green()),
            StretchChannel(sample.color.Blue(), black.Blue(), white.Blue())};
}

} // namespace Host
