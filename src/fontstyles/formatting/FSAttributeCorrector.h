#pragma once

#include "hostapi/textlayout/CharParams.h"
#include "lumora/LumoraParams.h"
#include "tessil/Ptr.h"

namespace TextLayout {
class IText;
} // namespace TextLayout

namespace Lumora {

/// Takes away from the written texts the font attributes that the parameters switch off: neutral character
/// parameters and the masks of the attributes that they overwrite. With every attribute on it writes nothing.
class CFSAttributeCorrector {
public:
    explicit CFSAttributeCorrector(FontDetectionAttributes attributes);

    /// Over every paragraph of the text; then drop capitals go when they are switched off.
    void Correct(TextLayout::IText& text) const;

private:
    /// The size and family of letters whose size and family are not to be found.
    static constexpr int NeutralSize = 200;

    FontDetectionAttributes attributes;
    Tsl::CPtr<TextLayout::ICharParams> neutral;
    TextLayout::CCharParamsMask mask;

    void ClearFontFields();
};

} // namespace Lumora
