#pragma once

#include "runningtitles/features/RectFeatures.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPage;

/// What the page of a running-title candidate looks like: how its content sits on the image, how much of it blocks
/// and text cover, how much of its text runs right to left, vertically or in italics, and whether a wide rule lies
/// near its top or its bottom. Lengths are shares of the content's larger side, areas shares of the content's area.
struct CRtPageFeatures : CFeaturesVector {
    /// Height over width of the content.
    float contentRectRatio = 0;
    /// The margins between the content and the image.
    CRectFeatures contentRectToImage;
    float blocksHeightSum = 0;
    float unusualOrientationAreaSum = 0;
    float wideTextHeightSum = 0;
    float blocksProjectionLength = 0;
    float blocksOverlapProjectionLength = 0;
    float textProjectionLength = 0;
    float textOverlapProjectionLength = 0;
    float rtlRatio = 0;
    float verticalCjkRatio = 0;
    float italicRatio = 0;
    bool hasHorSeparatorOnTop = false;
    bool hasHorSeparatorOnBottom = false;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// Fills the features of an analysed page. `contentRect` is the page's content in pixels and `scale` its larger
/// side; a page without analysed content is an internal error.
void CalcPageFeatures(const CBriefPage& page, const Tsl::CRect& contentRect, int scale, CRtPageFeatures& features);

} // namespace Lumora
