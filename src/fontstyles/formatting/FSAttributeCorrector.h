#pragma once

#include "fonts/services/FSDefaultCharParams.h"

namespace TextLayout {
class IText;
} // namespace TextLayout

namespace Lumora {

/// Takes away from the written texts the font attributes that the parameters switch off, with the document's
/// default character parameters over the fields of their masks. With every attribute on it writes nothing.
class CFSAttributeCorrector {
public:
    explicit CFSAttributeCorrector(const ILumoraParams& params);

    /// Over every paragraph of the text; then drop capitals go when they are switched off.
    void Correct(TextLayout::IText& text) const;

private:
    CFSDefaultCharParams defaults;
};

} // namespace Lumora
