/*
 * Measures how far one rectangle lies inside another and writes the four distances under fixed
 * names.
 */
#include "runningtitles/features/RectFeatures.h"

namespace Lumora {

// Right and bottom subtract the other way round, so a side inside counts as positive and one
// sticking out as negative. An inner right of 90 in an outer of 100, times 0.01, gives 0.1.
void CRectFeatures::SetDistances(const Tsl::CRect& inner, const Tsl::CRect& outer, float factor)
{
    left = static_cast<float>(inner.left - outer.left) * factor;
    top = static_cast<float>(inner.top - outer.top) * factor;
    right = static_cast<float>(outer.right - inner.right) * factor;
    bottom = static_cast<float>(outer.bottom - inner.bottom) * factor;
}

void CRectFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"Left", left);
    features.Add(u"Top", top);
    features.Add(u"Right", right);
    features.Add(u"Bottom", bottom);
}

} // namespace Lumora
