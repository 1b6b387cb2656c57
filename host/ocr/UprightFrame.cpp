/*
 * Converts boxes between the image and the page turned until its text is upright. Each switch
 * undoes the other: a quarter turn is reversed by the opposite one, and a half turn by itself.
 */
#include "host/ocr/UprightFrame.h"

namespace Host {

namespace {

Tsl::CRect TurnClockwise(const Tsl::CRect& box, int frameHeight)
{
    // In a frame 200 high, {10, 20, 30, 50} becomes {150, 10, 180, 30}; the old bottom edge gives
    // the new left one.
    return {frameHeight - box.bottom, box.left, frameHeight - box.top, box.right};
}

Tsl::CRect TurnAnticlockwise(const Tsl::CRect& box, int frameWidth)
{
    return {box.top, frameWidth - box.right, box.bottom, frameWidth - box.left};
}

Tsl::CRect TurnOver(const Tsl::CRect& box, Tsl::CSize frame)
{
    return {frame.width - box.right, frame.height - box.bottom, frame.width - box.left, frame.height - box.top};
}

} // namespace

Tsl::CRect CUprightFrame::ToUpright(const Tsl::CRect& imageBox) const
{
    switch (top) {
    case TextTop::Left:
        return TurnClockwise(imageBox, imageSize.height);
    case TextTop::Right:
        return TurnAnticlockwise(imageBox, imageSize.width);
    case TextTop::Down:
        return TurnOver(imageBox, imageSize);
    case TextTop::Up:
        break;
    }
    return imageBox;
}

Tsl::CRect CUprightFrame::ToImage(const Tsl::CRect& uprightBox) const
{
    switch (top) {
    case TextTop::Left:
        // The upright page is as wide as the image is high, so the image's height serves as the
        // frame width here.
        return TurnAnticlockwise(uprightBox, imageSize.height);
    case TextTop::Right:
        return TurnClockwise(uprightBox, imageSize.width);
    case TextTop::Down:
        return TurnOver(uprightBox, imageSize);
    case TextTop::Up:
        break;
    }
    return uprightBox;
}

} // namespace Host
