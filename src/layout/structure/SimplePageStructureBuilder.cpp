/*
 * Writes a plain structure straight to the host page: one section with one column over the whole
 * image, holding the content blocks' elements one after another. Run collects the blocks, sorts
 * them if their numbers run backwards, rebuilds the structure and then creates the page info. The
 * steps share the member list of blocks, whose order becomes both the reading order and the order
 * of elements in the column.
 */
#include "layout/structure/SimplePageStructureBuilder.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"
#include "tessil/Sort.h"
#include "util/BlockTree.h"
#include "util/ImageRegions.h"
#include "util/PageElements.h"

namespace Lumora {

using namespace DocumentProcessing;
using namespace TextLayout;

void CSimplePageStructureBuilder::Run()
{
    // Emptied first, so that a second run does not list the blocks twice.
    blocks.DeleteAll();
    CollectBlocks(page.GetLayout().GetRoot().GetChildren());
    if (!FollowsOrderNumbers()) {
        ArrangeElements();
    }
    Build();
    // Comes after Build, so that ReadPage gets the page with its new structure.
    CreatePageInfo();
}

void CSimplePageStructureBuilder::CollectBlocks(BlockList children)
{
    for (const auto& block : children) {
        if (block->GetType() == BlockType::Container) {
            // Containers are not listed themselves; their children take their place, so the list
            // is in depth-first order.
            CollectBlocks(block->GetChildren());
        } else if (IsContentBlock(*block) && page.GetElementStore().FindElement(block->GetId()) != nullptr) {
            // Build later fetches an element for each listed block, so a block without one is left
            // out here.
            blocks.Add(block.Get());
        }
    }
}

// Blocks without a number may stand anywhere.
bool CSimplePageStructureBuilder::FollowsOrderNumbers() const
{
    int lastNumber = NoOrderNumber;
    for (const IBlock* block : blocks) {
        const int number = block->GetOrderNumber();
        if (number == NoOrderNumber) {
            continue;
        }
        // Equal numbers are in order: 5 after 5 passes, 4 after 5 does not.
        if (number < lastNumber) {
            return false;
        }
        lastNumber = number;
    }
    return true;
}

void CSimplePageStructureBuilder::ArrangeElements()
{
    // One step backwards sorts the whole list, and unnumbered blocks are moved as well, all to the
    // place of NoOrderNumber.
    Tsl::QuickSortBy(blocks, [](const IBlock* block) { return block->GetOrderNumber(); });
}

void CSimplePageStructureBuilder::Build() const
{
    IPageStructure& structure = page.GetStructure();
    // Has to come before anything is written, as the reset would wipe it out.
    const Tsl::CRect pageRect = ResetToBlankPage(structure);
    if (!blocks.IsEmpty()) {
        WriteReadingOrder(structure);
    }

    IPageSection& section = structure.AddSection(pageRect);
    section.AddColumn(pageRect);
    for (const IBlock* block : blocks) {
        // The stream belongs to the section, so the column must have been added before elements go
        // in.
        AddElement(section.GetColumnStream(), GetPageElement(page.GetElementStore(), block->GetId()));
    }
}

// Returns the page's rectangle: the whole image, without margins.
Tsl::CRect CSimplePageStructureBuilder::ResetToBlankPage(IPageStructure& structure) const
{
    // The colour was found by an earlier step.
    const Image::CColor backgroundColor = structure.GetBackgroundColor();
    // The colour is read before this call and put back after it, or the reset would lose it.
    structure.Reset();
    structure.SetBackgroundColor(backgroundColor);

    const Tsl::CSize imageSize = page.GetImageSize();
    // The image is measured in pixels, while the structure takes layout units, hence the
    // conversion by the page's resolution.
    const Tsl::CRect pageRect{0, 0, PixelsToUnits(imageSize.width, page.GetResolution()),
                              PixelsToUnits(imageSize.height, page.GetResolution())};
    structure.SetPageRect(pageRect, {.paperSize = PaperSize::Custom});
    structure.SetMargins({});
    structure.SetPageBreak(true);
    return pageRect;
}

void CSimplePageStructureBuilder::WriteReadingOrder(IPageStructure& structure) const
{
    Tsl::CArray<CBlockId> blockIds;
    for (const IBlock* block : blocks) {
        blockIds.Add(block->GetId());
    }
    structure.SetReadingOrder(blockIds);
}

void CSimplePageStructureBuilder::AddElement(IElementStream& column, IPageElement& element) const
{
    // The element's region is in pixels as well and is converted before the stream takes it.
    column.AddRegion(*CreateHostRegion(element.GetRegion(), page.GetResolution()));
    // Other kinds of element, such as pictures, carry no recognized text, so no orientation is set
    // for them.
    if (const auto* text = dynamic_cast<const IText*>(&element)) {
        column.SetOrientation(text->GetRecognizedText().GetProperties().orientation);
    }
    column.AddElement(element);
}

void CSimplePageStructureBuilder::CreatePageInfo() const
{
    const auto pageInfo = Tsl::CreateObject<IPageInfo>(IPageInfo::ClassName);
    pageInfo->ReadPage(page);
    page.GetNamedObjects().SetValue(PageInfoObjectName, pageInfo);
}

} // namespace Lumora
