#pragma once

#include "entry/patterns/FeaturesVector.h"

namespace Lumora {

/// Four values for the four sides of a rectangle, in the order left, top, right, bottom: the distances of one
/// rectangle to another, or the nearest content beyond each side, in whatever unit the owner says.
struct CRectFeatures : CFeaturesVector {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
