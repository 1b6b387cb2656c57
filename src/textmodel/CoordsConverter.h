#pragma once

#include "hostapi/blocks/Orientation.h"
#include "tessil/Geometry.h"

namespace Lumora {

/// The turn that undoes the given one.
DocumentProcessing::Rotation InvertRotationCode(DocumentProcessing::Rotation rotation);
/// One turn after the other. Both must be known.
DocumentProcessing::Rotation ComposeRotationCodes(DocumentProcessing::Rotation first,
                                                  DocumentProcessing::Rotation second);

enum class Conversion { ImageToText, TextToImage };

/// Carries geometry between the image and the upright frame of a text, in which lines run from left to right and
/// follow each other downwards. It works in whatever unit its frame was given in. A new converter changes nothing.
class CCoordsConverter {
public:
    CCoordsConverter() = default;

    /// The two converters made from one orientation and one image size undo each other exactly.
    static CCoordsConverter InitFromOrientation(const DocumentProcessing::CTextOrientation& orientation,
                                                Conversion conversion, Tsl::CSize imageSize);

    DocumentProcessing::Rotation GetRotation() const { return rotation; }
    bool IsMirrored() const { return isMirrored; }
    bool IsIdentity() const { return rotation == DocumentProcessing::Rotation::None && !isMirrored; }
    /// What runs across in one frame runs up or down in the other.
    bool IsQuarterTurn() const;

    Tsl::CPoint ConvertPoint(Tsl::CPoint point) const;
    /// The identity leaves even an inverted rectangle as it is; any other converter puts its sides in order.
    Tsl::CRect ConvertRect(const Tsl::CRect& rect) const { return IsIdentity() ? rect : ConvertCorners(rect); }
    /// For the box of something that may have none: an empty one is all zero in both frames.
    Tsl::CRect ConvertBox(const Tsl::CRect& box) const { return box.IsEmpty() ? Tsl::CRect() : ConvertRect(box); }
    Tsl::CSize ConvertSize(Tsl::CSize size) const { return IsQuarterTurn() ? size.Transposed() : size; }

private:
    /// Never unknown. The mirror flips the turned result from left to right.
    DocumentProcessing::Rotation rotation = DocumentProcessing::Rotation::None;
    bool isMirrored = false;
    /// The size of the frame that the input lies in.
    Tsl::CSize frame;

    CCoordsConverter Inverse() const;
    Tsl::CPoint Turn(Tsl::CPoint point) const;
    Tsl::CRect ConvertCorners(const Tsl::CRect& rect) const;
};

} // namespace Lumora
