/*
 * Measures how far apart two colours are and how grey a single one is, working from the red, green
 * and blue channels. The functions keep no state and depend on nothing but their arguments.
 */
#include "fonts/colors/ColorComparison.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using Image::CColor;

namespace {

constexpr int MaxChannelValue = 255;

int MidToneTolerance(int value)
{
    constexpr int LevelsPerStep = 8;
    // The allowance peaks in the middle of the scale: 128 gives min(128, 127) / 8 = 15, while 0
    // and 255 give 0.
    return std::min(value, MaxChannelValue - value) / LevelsPerStep;
}

bool AreChannelsClose(int first, int second, int tolerance)
{
    return std::abs(first - second) <= std::max({tolerance, MidToneTolerance(first), MidToneTolerance(second)});
}

} // namespace

int ColorDistanceSquared(CColor first, CColor second)
{
    TSL_ASSERT(first != Image::UndefinedColor && second != Image::UndefinedColor);
    const int red = first.Red() - second.Red();
    const int green = first.Green() - second.Green();
    const int blue = first.Blue() - second.Blue();
    return red * red + green * green + blue * blue;
}

bool AreColorsClose(CColor first, CColor second, int tolerance)
{
    return AreChannelsClose(first.Red(), second.Red(), tolerance) &&
           AreChannelsClose(first.Green(), second.Green(), tolerance) &&
           AreChannelsClose(first.Blue(), second.Blue(), tolerance);
}

bool IsGrayColor(CColor color)
{
    constexpr int TintLimitOfWhite = 14;
    constexpr int DarknessPerTintLevel = 48;
    const int darkness = 3 * MaxChannelValue - color.Red() - color.Green() - color.Blue();
    const auto [weakest, strongest] = std::minmax({color.Red(), color.Green(), color.Blue()});
    // White has darkness 0, so its spread must stay below 14; black has 765, and 765 / 48 adds 15
    // for a limit of 29.
    return strongest - weakest < TintLimitOfWhite + darkness / DarknessPerTintLevel;
}

} // namespace Lumora
