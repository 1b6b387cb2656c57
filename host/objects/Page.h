#pragma once

#include "host/objects/blocks/BarcodeBlock.h"
#include "host/objects/blocks/BlockLayout.h"
#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/blocks/SeparatorBlocks.h"
#include "host/objects/blocks/TableBlock.h"
#include "host/objects/blocks/TextBlock.h"
#include "hostapi/Page.h"
#include "hostapi/document/Document.h"
#include "hostapi/image/PageImage.h"
#include "hostapi/textlayout/ParagraphStyle.h"

#include <string_view>
#include <vector>

namespace Host {

/// Where a page's image came from.
enum class ImageSource { Scanner, Camera, Rendering };

/// A page in memory. A new one is an ordinary black-and-white scan without blocks:
///
///     const auto page = Tsl::MakeObject<CPage>(Tsl::CSize{2480, 3508}, 300);
///     page->AddText({300, 400, 2200, 900}, lines).Properties().role = TextBlockRole::Caption;
///     page->AddSeparator({300, 950}, {2200, 950}, 3);
///     lumorizer->ProcessPage(page.Get(), page->ListBlocks(), ...);
///
/// The page owns its blocks, which stand in the order in which they were added.
class CPage final : public DocumentProcessing::IPage {
public:
    /// The index keeps the identities of blocks unique among the pages of a document.
    CPage(Tsl::CSize size, int dotsPerInch, int pageIndex = 0);
    ~CPage() override;

    bool IsValid() const override { return !imageSize.IsEmpty() && resolution > 0; }
    DocumentProcessing::PageKind GetKind() const override { return kind; }
    int GetResolution() const override { return resolution; }
    Tsl::CSize GetImageSize() const override { return imageSize; }
    bool IsPhoto() const override { return imageSource == ImageSource::Camera; }
    bool IsSynthetic() const override { return imageSource == ImageSource::Rendering; }
    const Image::CPageImage& GetImage() const override { return image; }
    CBlockLayout& GetLayout() const override { return *layout; }
    TextLayout::IElementStore& GetElementStore() const override { return *elementStore; }
    TextLayout::IPageStructure& GetStructure() const override { return *structure; }
    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }

    void SetKind(DocumentProcessing::PageKind value) { kind = value; }
    void SetImageSource(ImageSource value) { imageSource = value; }
    void SetImage(const Image::CPageImage& value) { image = value; }

    /// Adds a block with all that is inside it, gives them identities, and makes a text in the store for each text
    /// block.
    template<class Block>
    Block& Add(const Tsl::CPtr<Block>& block)
    {
        AddBlock(*block);
        return *block;
    }
    CTextBlock& AddText(const Tsl::CRect& rect, RecognizedLines lines = {});
    CTableBlock& AddTable(std::vector<int> columnLines, std::vector<int> rowLines,
                          const std::vector<CCellContent>& contents = {},
                          DocumentProcessing::TableBorderType borders = DocumentProcessing::TableBorderType::Printed);
    CRasterPictureBlock& AddPicture(const Tsl::CRect& rect);
    CSeparatorBlock& AddSeparator(Tsl::CPoint oneEnd, Tsl::CPoint otherEnd, int thickness);
    CBarcodeBlock& AddBarcode(const Tsl::CRect& rect, std::u16string_view text);

    /// The page joins a document under an identity, and takes its styles.
    void JoinDocument(DocumentProcessing::PageId id, Tsl::CPtr<TextLayout::IStyleCollection> documentStyles);
    /// For a page rebuilt from what was kept of it: the parts that its document page held meanwhile.
    void TakeResidentParts(Tsl::CPtr<TextLayout::IPageStructure> keptStructure,
                           Tsl::CPtr<Tsl::IPropertySet> keptNamedObjects);

    /// The blocks to hand to the page operation for the whole page: the top-level ones, with containers opened.
    /// Layout correction may destroy some of them, so the list serves for one call.
    Tsl::CArray<DocumentProcessing::IBlock*> ListBlocks() const;

private:
    Tsl::CSize imageSize;
    int resolution;
    DocumentProcessing::PageKind kind = DocumentProcessing::PageKind::Ordinary;
    ImageSource imageSource = ImageSource::Scanner;
    Image::CPageImage image;
    Tsl::CPtr<CBlockLayout> layout;
    Tsl::CPtr<TextLayout::IElementStore> elementStore;
    Tsl::CPtr<Tsl::IPropertySet> namedObjects;
    Tsl::CPtr<TextLayout::IPageStructure> structure;

    void AddBlock(DocumentProcessing::IBlock& block);
    void CreateTexts(const DocumentProcessing::IBlock& block);
};

} // namespace Host
