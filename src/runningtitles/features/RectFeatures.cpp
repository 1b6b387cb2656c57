#include "runningtitles/features/RectFeatures.h"

namespace Lumora {

void CRectFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"Left", left);
    features.Add(u"Top", top);
    features.Add(u"Right", right);
    features.Add(u"Bottom", bottom);
}

} // namespace Lumora
