#pragma once

#include "host/objects/Page.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"

#include <string>
#include <vector>

/// Reads back what the library wrote into a page.
namespace Lumora {

/// The element of the page's top-level block with that index, as an IText, ITextTable, ITextPicture or ITextBarcode.
template<class Element>
Element& ElementOf(const Host::CPage& page, int blockIndex)
{
    TextLayout::IPageElement* element = page.GetElementStore().FindElement(page.ListBlocks()[blockIndex]->GetId());
    TSL_ASSERT(element != nullptr);
    return Tsl::CheckCast<Element>(*element);
}

inline TextLayout::IText& TextOf(const Host::CPage& page, int blockIndex = 0)
{
    return ElementOf<TextLayout::IText>(page, blockIndex);
}

/// The paragraphs in UTF-8, without their marks, and with "|" for a line break.
std::vector<std::string> ParagraphsOf(const TextLayout::IText& text);

} // namespace Lumora
