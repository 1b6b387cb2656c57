#include "fontstyles/spacing/FSSpacingModelCache.h"

#include "entry/patterns/PatternsFolder.h"
#include "fontstyles/spacing/FSSpacingFeatures.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

const CFSSpacingModelCache& CFSSpacingModelCache::Get()
{
    // The model outlives the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CFSSpacingModelCache model;
    return model;
}

CFSSpacingModelCache::CFSSpacingModelCache()
{
    classifier.Load(*LoadPatternsCollection(u"Lumora.FSSpacing.pat"), u"Spacing", CFSSpacingFeatures(), u"F_");
}

bool CFSSpacingModelCache::IsLetterSpaced(const CFSSpacingFeatures& features, const IClassifiedParts& group) const
{
    return classifier.Classify(features, group).PreferredClass() == PositiveClass;
}

} // namespace Lumora
