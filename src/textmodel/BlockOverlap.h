#pragma once

namespace Lumora {

class IPreOutText;

/// Whether the bounding rectangle of the text's block, or of its table, shares some area with that of another block of
/// the page. Separators do not count.
bool TextBlockIntersectsOtherBlocks(const IPreOutText& text);

} // namespace Lumora
