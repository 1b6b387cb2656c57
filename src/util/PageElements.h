#pragma once

#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/Errors.h"

namespace Lumora {

/// The page element of a block. It is an internal error when the block has none, or one of another kind.
template<class Element = TextLayout::IPageElement>
Element& GetPageElement(const TextLayout::IElementStore& store, const DocumentProcessing::CBlockId& id)
{
    auto* element = dynamic_cast<Element*>(store.FindElement(id));
    TSL_ASSERT(element != nullptr);
    return *element;
}

} // namespace Lumora
