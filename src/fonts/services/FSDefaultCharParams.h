#pragma once

#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "lumora/LumoraParams.h"

namespace Lumora {

/// What the font-style writer of the document operation puts over every host text it writes, for the attributes
/// whose detection the parameters switch off: plain letters, 10 points, "Arial". Only the fields of the two masks
/// are applied; with both empty, nothing is.
struct CFSDefaultCharParams {
    const ILumoraParams* params = nullptr;
    Tsl::CFlags<TextLayout::FontField> fontFields;
    /// The script positions, subscript and superscript.
    TextLayout::CharFlags charFields;
    Tsl::CPtr<TextLayout::ICharParams> charParams;
};

CFSDefaultCharParams CreateCharParams(const ILumoraParams& params);

} // namespace Lumora
