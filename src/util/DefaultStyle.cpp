#include "util/DefaultStyle.h"

#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "lumora/LumoraParams.h"

namespace Lumora {

TextLayout::IParagraphStyle* FindDefaultStyle(const ILumoraParams& params, const TextLayout::IElementStore& store)
{
    const FontDetectionMode mode = params.GetFontDetectionMode();
    const bool usesDefaultStyle = mode == FontDetectionMode::None || mode == FontDetectionMode::Fast;
    return usesDefaultStyle && store.GetStyles() != nullptr ? &store.GetStyles()->GetDefaultStyle() : nullptr;
}

} // namespace Lumora
