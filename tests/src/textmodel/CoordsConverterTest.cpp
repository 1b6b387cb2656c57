/*
 * Checks the conversion between image coordinates and those of upright text, for combinations of
 * writing direction, rotation and mirroring. Both directions are built from the same orientation
 * and image size, and each has to undo the other. The remaining tests settle what happens to
 * rectangles with swapped edges and to unknown rotations.
 */
#include "textmodel/CoordsConverter.h"

#include "tessil/Errors.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using DocumentProcessing::CTextOrientation;
using DocumentProcessing::Rotation;
using DocumentProcessing::WritingDirection;
using Tsl::CRect;

// The unequal sides and the off-centre rectangle give each of the eight possible placements its
// own result, so no two can be confused.
constexpr Tsl::CSize ImageSize(100, 200);
constexpr CRect OnImage(10, 20, 30, 50);

CCoordsConverter ToText(const CTextOrientation& orientation)
{
    return CCoordsConverter::InitFromOrientation(orientation, Conversion::ImageToText, ImageSize);
}

// The size is that of the image here too, even where a quarter turn makes the upright text 200
// wide and 100 high.
CCoordsConverter ToImage(const CTextOrientation& orientation)
{
    return CCoordsConverter::InitFromOrientation(orientation, Conversion::TextToImage, ImageSize);
}

TEST(CoordsConverter, CarriesARectangleThereAndBackInEveryOrientation)
{
    // Counterclockwise takes (x, y) to (y, 100 - x), so the edges 10, 20, 30, 50 become 20, 70,
    // 50, 90. In horizontal text the mirror acts after the turn, across the upright width: here it
    // makes x 200 - y, which gives 150 to 180. Unmirrored vertical text is turned counterclockwise
    // once more than horizontal text. Without text or with an unknown rotation nothing is moved,
    // not even by the mirror flag.
    const struct {
        CTextOrientation orientation;
        CRect upright;
    } cases[] = {
        {{WritingDirection::Horizontal, Rotation::None, false}, OnImage},
        {{WritingDirection::Horizontal, Rotation::CounterClockwise, false}, {20, 70, 50, 90}},
        {{WritingDirection::Horizontal, Rotation::Clockwise, false}, {150, 10, 180, 30}},
        {{WritingDirection::Horizontal, Rotation::HalfTurn, false}, {70, 150, 90, 180}},
        {{WritingDirection::Horizontal, Rotation::None, true}, {70, 20, 90, 50}},
        {{WritingDirection::Horizontal, Rotation::CounterClockwise, true}, {150, 70, 180, 90}},
        {{WritingDirection::Horizontal, Rotation::Clockwise, true}, {20, 10, 50, 30}},
        {{WritingDirection::Horizontal, Rotation::HalfTurn, true}, {10, 150, 30, 180}},
        {{WritingDirection::Vertical, Rotation::None, false}, {20, 70, 50, 90}},
        {{WritingDirection::Vertical, Rotation::CounterClockwise, false}, {70, 150, 90, 180}},
        {{WritingDirection::Vertical, Rotation::Clockwise, false}, OnImage},
        {{WritingDirection::Vertical, Rotation::HalfTurn, false}, {150, 10, 180, 30}},
        {{WritingDirection::Vertical, Rotation::None, true}, {20, 10, 50, 30}},
        {{WritingDirection::Vertical, Rotation::CounterClockwise, true}, {10, 150, 30, 180}},
        {{WritingDirection::Vertical, Rotation::Clockwise, true}, {70, 20, 90, 50}},
        {{WritingDirection::Vertical, Rotation::HalfTurn, true}, {150, 70, 180, 90}},
        {{WritingDirection::NoText, Rotation::Clockwise, true}, OnImage},
        {{WritingDirection::Vertical, Rotation::Unknown, true}, OnImage},
    };
    for (const auto& [orientation, upright] : cases) {
        SCOPED_TRACE(testing::PrintToString(orientation));
        EXPECT_EQ(ToText(orientation).ConvertRect(OnImage), upright);
        EXPECT_EQ(ToImage(orientation).ConvertRect(upright), OnImage);
    }
}

TEST(CoordsConverter, OnlyTheIdentityKeepsAnInvertedRectangle)
{
    constexpr CRect Inverted(30, 50, 10, 20);
    EXPECT_EQ(ToText({}).ConvertRect(Inverted), Inverted);
    // The mirror takes 30 to 70 and 10 to 90, and the result has its edges in order, in y as well,
    // where nothing was mirrored.
    EXPECT_EQ(ToText({.isMirrored = true}).ConvertRect(Inverted), CRect(70, 20, 90, 50));
}

TEST(CoordsConverter, AnUnknownRotationCanBeInvertedButNotComposed)
{
    EXPECT_EQ(InvertRotationCode(Rotation::Unknown), Rotation::Unknown);
    // Composing throws even when the other rotation is none.
    EXPECT_THROW(ComposeRotationCodes(Rotation::Unknown, Rotation::None), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
