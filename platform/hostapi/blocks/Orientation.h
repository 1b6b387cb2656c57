#pragma once

namespace DocumentProcessing {

/// The turn that brings a text of the image upright.
enum class Rotation { Unknown = -1, None, CounterClockwise, Clockwise, HalfTurn };

enum class WritingDirection {
    /// The block holds no text, and then it has no recognised lines.
    NoText = -1,
    Horizontal,
    /// In columns, as Chinese and Japanese may be.
    Vertical
};

/// How a text lies on the page image.
struct CTextOrientation {
    WritingDirection direction = WritingDirection::Horizontal;
    Rotation rotation = Rotation::None;
    /// After the turn the text is also flipped left to right.
    bool isMirrored = false;

    friend constexpr bool operator==(const CTextOrientation&, const CTextOrientation&) = default;
};

} // namespace DocumentProcessing
