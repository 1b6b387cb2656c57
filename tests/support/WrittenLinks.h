#pragma once

#include <string>
#include <vector>

namespace TextLayout {
class IText;
}

namespace Lumora {

/// The paragraphs as by ParagraphsOf, with every hyperlink written as "{its characters}", or as
/// "{its characters -> its address}" where the two differ.
std::vector<std::string> LinksOf(const TextLayout::IText& text);

} // namespace Lumora
