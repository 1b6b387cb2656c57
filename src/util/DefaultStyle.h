#pragma once

namespace TextLayout {
class IElementStore;
class IParagraphStyle;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;

/// The style for the paragraphs that the page operation writes. Null when the host keeps no styles, and in the font
/// detection modes that leave the choice of styles to the document operation.
TextLayout::IParagraphStyle* FindDefaultStyle(const ILumoraParams& params, const TextLayout::IElementStore& store);

} // namespace Lumora
