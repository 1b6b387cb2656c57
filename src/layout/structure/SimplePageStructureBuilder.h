#pragma once

#include "hostapi/blocks/Block.h"
#include "tessil/Array.h"

#include <string_view>

namespace DocumentProcessing {
class IPage;
}
namespace TextLayout {
class IElementStream;
class IPageElement;
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

/// The name of the TextLayout::IPageInfo among a page's named objects. It tells the document operation the geometry of
/// a page that is not loaded.
constexpr std::u16string_view PageInfoObjectName = u"Lumora.PageInfo";

/// Gives a page a structure that will do until the document operation finds the real one: a single section with a
/// single column, which holds the page elements in the host's order of blocks.
class CSimplePageStructureBuilder {
public:
    explicit CSimplePageStructureBuilder(DocumentProcessing::IPage& page) : page(page) {}

    /// Replaces the page's structure, its reading order and its page information.
    void Run();

private:
    DocumentProcessing::IPage& page;
    /// Those that have a page element, without the contents of tables.
    Tsl::CArray<const DocumentProcessing::IBlock*> blocks;

    void CollectBlocks(DocumentProcessing::BlockList children);
    bool FollowsOrderNumbers() const;
    void ArrangeElements();

    void Build() const;
    Tsl::CRect ResetToBlankPage(TextLayout::IPageStructure& structure) const;
    void WriteReadingOrder(TextLayout::IPageStructure& structure) const;
    void AddElement(TextLayout::IElementStream& column, TextLayout::IPageElement& element) const;
    void CreatePageInfo() const;
};

} // namespace Lumora
