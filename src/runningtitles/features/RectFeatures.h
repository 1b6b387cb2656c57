#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "tessil/Geometry.h"

namespace Lumora {

/// Four values for the four sides of a rectangle, in the order left, top, right, bottom: the distances of one
/// rectangle to another, or the nearest content beyond each side, in whatever unit the owner says.
struct CRectFeatures : CFeaturesVector {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The distances of each side of `inner` inside from the same side of `outer`, times `factor`.
    void SetDistances(const Tsl::CRect& inner, const Tsl::CRect& outer, float factor);

    void WriteFeatures(const CFeatureWriter& features) const override;
};

} // namespace Lumora
