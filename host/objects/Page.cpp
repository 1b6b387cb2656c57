/*
 * Builds a page in memory and puts blocks on it. The typed Add methods make a block and pass it
 * through Add to AddBlock, which appends it to the layout and then makes its texts in the element
 * store. The page structure is made over the same named objects that the page shows, so
 * TakeResidentParts replaces the two together.
 */
#include "host/objects/Page.h"

#include "host/objects/HostClasses.h"
#include "host/objects/elements/ElementStore.h"
#include "host/objects/structure/PageStructure.h"
#include "tessil/PropertySetImpl.h"

namespace Host {

using namespace DocumentProcessing;

namespace {

// Goes depth first and puts a container's content in the container's place: a container with a
// text and a picture gives two entries, in that order. Other blocks are listed whole, without
// their children. The pointers own nothing.
void CollectBlocks(const IBlock& container, Tsl::CArray<IBlock*>& blocks)
{
    for (const auto& child : container.GetChildren()) {
        if (child->GetType() == BlockType::Container) {
            CollectBlocks(*child, blocks);
        } else {
            blocks.Add(child.Get());
        }
    }
}

bool HoldsText(const IBlock& block)
{
    // The type is tested first because the static_cast is unchecked and holds for text blocks
    // alone.
    return block.GetType() == BlockType::Text &&
           static_cast<const ITextBlock&>(block).GetProperties().orientation.direction != WritingDirection::NoText;
}

} // namespace

// Members are initialised in the order of their declaration, so namedObjects must stay declared
// before structure, which receives it.
CPage::CPage(Tsl::CSize size, int dotsPerInch, int pageIndex)
    : imageSize(size),
      resolution(dotsPerInch),
      layout(Tsl::MakeObject<CBlockLayout>(pageIndex)),
      elementStore(Tsl::MakeObject<CElementStore>()),
      namedObjects(Tsl::MakeObject<Tsl::CPropertySetImpl>()),
      structure(Tsl::MakeObject<CPageStructure>(namedObjects))
{
    RegisterHostClasses();
}

CPage::~CPage() = default;

CTextBlock& CPage::AddText(const Tsl::CRect& rect, RecognizedLines lines)
{
    return Add(Tsl::MakeObject<CTextBlock>(rect, std::move(lines)));
}

CTableBlock& CPage::AddTable(std::vector<int> columnLines, std::vector<int> rowLines,
                             const std::vector<CCellContent>& contents, TableBorderType borders)
{
    return Add(Tsl::MakeObject<CTableBlock>(std::move(columnLines), std::move(rowLines), contents, borders));
}

CRasterPictureBlock& CPage::AddPicture(const Tsl::CRect& rect)
{
    return Add(Tsl::MakeObject<CRasterPictureBlock>(rect));
}

CSeparatorBlock& CPage::AddSeparator(Tsl::CPoint oneEnd, Tsl::CPoint otherEnd, int thickness)
{
    return Add(Tsl::MakeObject<CSeparatorBlock>(oneEnd, otherEnd, thickness));
}

CBarcodeBlock& CPage::AddBarcode(const Tsl::CRect& rect, std::u16string_view text)
{
    std::vector<CBarcodeChar> chars;
    // One entry for each UTF-16 unit, so a character outside the basic plane makes two.
    for (const char16_t code : text) {
        chars.push_back({code});
    }
    return Add(Tsl::MakeObject<CBarcodeBlock>(rect, std::move(chars)));
}

void CPage::JoinDocument(PageId id, Tsl::CPtr<TextLayout::IStyleCollection> documentStyles)
{
    Tsl::CheckCast<CElementStore>(*elementStore).JoinDocument(id, std::move(documentStyles));
}

void CPage::TakeResidentParts(Tsl::CPtr<TextLayout::IPageStructure> keptStructure,
                              Tsl::CPtr<Tsl::IPropertySet> keptNamedObjects)
{
    TSL_ASSERT(keptStructure != nullptr && keptNamedObjects != nullptr);
    structure = std::move(keptStructure);
    namedObjects = std::move(keptNamedObjects);
}

Tsl::CArray<IBlock*> CPage::ListBlocks() const
{
    Tsl::CArray<IBlock*> blocks;
    CollectBlocks(layout->GetRoot(), blocks);
    return blocks;
}

void CPage::AddBlock(IBlock& block)
{
    // The layout comes first: the store finds a text by its block's identity, which must be
    // settled by then.
    layout->AppendBlock(block);
    CreateTexts(block);
}

void CPage::CreateTexts(const IBlock& block)
{
    // A block without text is passed over, but its children are still visited, whatever type it
    // has.
    if (HoldsText(block)) {
        elementStore->GetOrCreateText(block.GetId());
    }
    for (const auto& child : block.GetChildren()) {
        CreateTexts(*child);
    }
}

} // namespace Host
