#pragma once

namespace TextLayout {
class IElementStore;
class IParagraphStyle;
class IStyleCollection;
enum class ParagraphStyleKind;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;

/// The style for the paragraphs that the page operation writes. Null when the host keeps no styles, and in the font
/// detection modes that leave the choice of styles to the document operation.
TextLayout::IParagraphStyle* FindDefaultStyle(const ILumoraParams& params, const TextLayout::IElementStore& store);

/// The document's style of the kind and level, which is made and added when the document has none yet.
TextLayout::IParagraphStyle& FindOrAddStyle(TextLayout::IStyleCollection& styles, TextLayout::ParagraphStyleKind kind,
                                            int level);

} // namespace Lumora
