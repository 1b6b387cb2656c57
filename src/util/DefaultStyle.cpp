/*
 * Gets paragraph styles from the host's collection: the default one if the font detection mode is
 * None or Fast, or the one for a kind and level, created on first request.
 */
#include "util/DefaultStyle.h"

#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "lumora/LumoraParams.h"
#include "tessil/Errors.h"

namespace Lumora {

TextLayout::IParagraphStyle* FindDefaultStyle(const ILumoraParams& params, const TextLayout::IElementStore& store)
{
    const FontDetectionMode mode = params.GetFontDetectionMode();
    const bool usesDefaultStyle = mode == FontDetectionMode::None || mode == FontDetectionMode::Fast;
    return usesDefaultStyle && store.GetStyles() != nullptr ? &store.GetStyles()->GetDefaultStyle() : nullptr;
}

TextLayout::IParagraphStyle& FindOrAddStyle(TextLayout::IStyleCollection& styles, TextLayout::ParagraphStyleKind kind,
                                            int level)
{
    if (TextLayout::IParagraphStyle* style = styles.FindStyle(kind, level)) {
        return *style;
    }
    const Tsl::CPtr<TextLayout::IParagraphStyle> style = styles.CreateStyle();
    TSL_ASSERT(style != nullptr);
    // The style gets its kind before it enters the collection. The local pointer ends with this
    // function, so the returned reference relies on the collection holding the style.
    style->SetKind(kind, level);
    styles.AddStyle(kind, level, *style);
    return *style;
}

} // namespace Lumora
