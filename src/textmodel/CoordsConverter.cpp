/*
 * Maps points and rectangles by a turn in quarter steps, followed by an optional flip from left to
 * right. Turns are combined by adding their counts of counterclockwise quarters modulo 4. A
 * converter is built from image to text first and inverted if the other direction is wanted, so
 * both come from the same rules.
 */
#include "textmodel/CoordsConverter.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <array>

namespace Lumora {

using DocumentProcessing::Rotation;
using DocumentProcessing::WritingDirection;

namespace {

constexpr int QuartersPerTurn = 4;
// The index of each entry is its number of counterclockwise quarters, so the order must not
// change.
constexpr std::array<Rotation, QuartersPerTurn> RotationsByQuarters{Rotation::None, Rotation::CounterClockwise,
                                                                    Rotation::HalfTurn, Rotation::Clockwise};

int QuartersCounterClockwise(Rotation rotation)
{
    const auto found = std::ranges::find(RotationsByQuarters, rotation);
    TSL_ASSERT(found != RotationsByQuarters.end());
    return static_cast<int>(found - RotationsByQuarters.begin());
}

} // namespace

Rotation InvertRotationCode(Rotation rotation)
{
    if (rotation == Rotation::Unknown) {
        return rotation;
    }
    // The remainder keeps None at 0, since 4 - 0 would lie outside the table; Clockwise, at 3,
    // becomes 1, CounterClockwise.
    return RotationsByQuarters[(QuartersPerTurn - QuartersCounterClockwise(rotation)) % QuartersPerTurn];
}

Rotation ComposeRotationCodes(Rotation first, Rotation second)
{
    // Clockwise and then HalfTurn gives (3 + 2) % 4 = 1, CounterClockwise. Unknown is not in the
    // table and trips the assertion.
    return RotationsByQuarters[(QuartersCounterClockwise(first) + QuartersCounterClockwise(second)) % QuartersPerTurn];
}

CCoordsConverter CCoordsConverter::InitFromOrientation(const DocumentProcessing::CTextOrientation& orientation,
                                                       Conversion conversion, Tsl::CSize imageSize)
{
    CCoordsConverter toText;
    toText.frame = imageSize;
    if (orientation.direction == WritingDirection::NoText || orientation.rotation == Rotation::Unknown) {
        return toText;
    }

    toText.rotation = orientation.rotation;
    toText.isMirrored = orientation.isMirrored;
    if (orientation.direction == WritingDirection::Vertical) {
        // One more quarter turn lays the columns down as lines.
        const Rotation laidDown = ComposeRotationCodes(orientation.rotation, Rotation::CounterClockwise);
        toText.rotation = orientation.isMirrored ? InvertRotationCode(laidDown) : laidDown;
    }
    return conversion == Conversion::ImageToText ? toText : toText.Inverse();
}

bool CCoordsConverter::IsQuarterTurn() const
{
    return rotation == Rotation::CounterClockwise || rotation == Rotation::Clockwise;
}

Tsl::CPoint CCoordsConverter::ConvertPoint(Tsl::CPoint point) const
{
    const Tsl::CPoint turned = Turn(point);
    // The flip happens after the turn, so it needs the width of the turned frame: 200 for a 100 by
    // 200 frame turned by a quarter.
    return isMirrored ? Tsl::CPoint(ConvertSize(frame).width - turned.x, turned.y) : turned;
}

CCoordsConverter CCoordsConverter::Inverse() const
{
    CCoordsConverter inverse = *this;
    // The inverse takes in what this converter puts out. In a 100 by 200 frame, CounterClockwise
    // takes (10, 20) to (20, 90); Clockwise in the 200 by 100 frame takes it back to (100 - 90,
    // 20).
    inverse.frame = ConvertSize(frame);
    // A turn with a flip is a reflection, which undoes itself.
    if (!isMirrored) {
        inverse.rotation = InvertRotationCode(rotation);
    }
    return inverse;
}

Tsl::CPoint CCoordsConverter::Turn(Tsl::CPoint point) const
{
    switch (rotation) {
    case Rotation::None:
        return point;
    case Rotation::CounterClockwise:
        return {point.y, frame.width - point.x};
    case Rotation::Clockwise:
        return {frame.height - point.y, point.x};
    case Rotation::HalfTurn:
        return {frame.width - point.x, frame.height - point.y};
    case Rotation::Unknown:
        break;
    }
    TSL_FAIL();
}

Tsl::CRect CCoordsConverter::ConvertCorners(const Tsl::CRect& rect) const
{
    const Tsl::CPoint a = ConvertPoint(rect.TopLeft());
    const Tsl::CPoint b = ConvertPoint(rect.BottomRight());
    // A turn or flip changes which corner is top left. In a frame 100 wide, CounterClockwise takes
    // (10, 20) and (30, 60) to (20, 90) and (60, 70), which are sorted into (20, 70) and (60, 90).
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace Lumora
