#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/blocks/BlockId.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/image/Color.h"
#include "hostapi/textlayout/PageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "textmodel/letters/PreFontSummary.h"

#include <optional>

namespace DocumentProcessing {
class IPage;
class ITextBlock;
} // namespace DocumentProcessing
namespace TextLayout {
class IDocumentPage;
class IElementStore;
class IPageInfo;
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefDaBlock;
class CBriefLineAllocator;
class CBriefPageElement;
class CBriefText;
class CPagePrimaryStructure;
class CPagePrivateStorage;

/// How the page image was made.
enum class PageImageKind { Photo = 0, Scan = 1, Synthetic = 2 };

/// A picture or a tinted area that text may stand on.
struct CBriefBackgroundBlock {
    DocumentProcessing::CBlockId id;
    /// A copy of the block's region, in image pixels.
    Tsl::CPtr<Image::IRegion> region;
    bool isPicture = false;
    /// NoColor for a picture, which has none of its own.
    Image::CColor color = Image::NoColor;
};

/// The working model of one page in the document pass. The batch builds one for every page of the document, loaded
/// or not. Built from a loaded page, it holds the page's blocks with their elements and texts, its separators and
/// background blocks and its geometry; built while the page is not loaded, only the geometry that the page
/// operation stored. It is attached to the host page while loaded: Unload lets go of every host object, and Load
/// finds them again by block identity. The batch owns it.
class CBriefPage {
public:
    /// The name under which the page operation leaves the page's information among the page's named objects.
    static constexpr std::u16string_view PageInfoName = u"Lumora.PageInfo";

    CBriefPage(CBriefLineAllocator& owner, int pageIndex, TextLayout::IDocumentPage& hostPage);
    CBriefPage(const CBriefPage&) = delete;
    CBriefPage& operator=(const CBriefPage&) = delete;
    ~CBriefPage();

    CBriefLineAllocator& GetOwner() const { return owner; }
    int GetPageIndex() const { return pageIndex; }
    /// The key by which the host knows the page.
    int GetPageValue() const { return pageValue; }
    TextLayout::IDocumentPage& GetHostPage() const { return hostPage; }
    /// The page's content was read in this batch, so it has blocks, texts and elements to analyse.
    bool IsBuiltFromLoadedPage() const { return isBuiltFromLoadedPage; }
    /// It is attached to the loaded host page.
    bool IsLoaded() const { return isLoaded; }
    /// The document pass has not reached the page yet: a later batch analyses it, and until then the host holds only
    /// what the page operation left, which decides nothing about the document.
    bool IsAwaitingAnalysis() const { return isAwaitingAnalysis; }
    void SetAwaitingAnalysis() { isAwaitingAnalysis = true; }

    /// In dots per inch.
    int GetResolution() const { return resolution; }
    Tsl::CSize GetImageSize() const { return imageSize; }
    const Tsl::CRect& GetPageRect() const { return pageRect; }
    PageImageKind GetImageKind() const { return imageKind; }
    /// In pixels: the union of the block regions, or what was stored.
    const Tsl::CRect& GetContentRect() const { return contentRect; }
    const Tsl::CRect& GetContentRect7200() const { return contentRect7200; }
    /// Set by the pre-font finder; reading it before is an internal error.
    const CPreFontRecord& GetPreFontSummary() const;
    void SetPreFontSummary(const CPreFontRecord& summary) { preFontSummary = summary; }

    const Tsl::CHashTable<Glotta::LanguageId>& GetRecognitionLanguages() const;
    /// The languages of the texts' characters, in the order of the set.
    void GetTextLanguages(Tsl::CArray<Glotta::LanguageId>& languages) const;

    std::span<CBriefDaBlock* const> GetBlocks() const { return content ? content->blocks.Span() : NoBlocks; }
    const Tsl::CPointerArray<CBriefSeparator>& GetSeparators() const { return separators; }
    Tsl::CPointerArray<CBriefSeparator>& GetSeparators() { return separators; }
    const Tsl::CPointerArray<CBriefBackgroundBlock>& GetBackgroundBlocks() const { return backgroundBlocks; }
    Tsl::CPointerArray<CBriefBackgroundBlock>& GetBackgroundBlocks() { return backgroundBlocks; }
    /// Every element of the blocks, in block order.
    std::span<CBriefPageElement* const> GetElements() const { return content ? content->elements.Span() : NoElements; }
    /// The texts of the text elements, those of table cells included.
    std::span<CBriefText* const> GetTexts() const { return content ? content->texts.Span() : NoTexts; }
    /// Null until the page layout has made it.
    CPagePrimaryStructure* GetPrimaryStructure() const { return primaryStructure.Get(); }

    /// Puts a text block that the system made at the end of the host page's top-level blocks, which gives it its
    /// identity.
    void AppendHostBlock(DocumentProcessing::ITextBlock& hostBlock);
    /// Appends the brief block of such a host block to the page's blocks: around an element split off another
    /// block, or, without one, with the element that the store holds.
    CBriefDaBlock& AddNewTextBlock(DocumentProcessing::ITextBlock& hostBlock,
                                   Tsl::CPtrOwner<CBriefPageElement> element);
    /// Lists the elements and texts of the blocks again. With `oneElementPerBlock`, a block with another number of
    /// elements is an internal error.
    void RebuildElementLists(bool oneElementPerBlock);

    /// Lets go of the host objects, which the page must hold. With `check`, checks each block and text first.
    void Unload(bool check);
    /// Attaches the page to its host page, which has been loaded again.
    void Load();

    /// What the host's layout of the page holds for the output: the page structure; null for a page that has not
    /// been laid out. It answers while the page is not loaded.
    TextLayout::IPageStructure* GetHostLayout() const;
    /// The structure of the loaded page, which the output writes.
    TextLayout::IPageStructure& GetHostPageInfo() const;
    CPagePrivateStorage& GetHostPageEntry() const;

private:
    /// An A4 sheet at 300 dots per inch, for a page whose resolution nobody knows.
    static constexpr int FallbackResolution = 300;
    static constexpr Tsl::CSize FallbackImageSize{2490, 3510};

    CBriefLineAllocator& owner;
    int pageIndex;
    int pageValue;
    bool isBuiltFromLoadedPage;
    TextLayout::IDocumentPage& hostPage;
    bool isLoaded;
    bool isAwaitingAnalysis = false;
    int resolution = -1;
    Tsl::CSize imageSize;
    Tsl::CRect pageRect;
    PageImageKind imageKind = PageImageKind::Scan;
    Tsl::CRect contentRect;
    Tsl::CRect contentRect7200;
    std::optional<CPreFontRecord> preFontSummary;
    Tsl::CPointerArray<CBriefSeparator> separators;
    Tsl::CPointerArray<CBriefBackgroundBlock> backgroundBlocks;
    // What a page has only when it was built from its loaded host page, kept apart: a long document has a brief page
    // for every page in every batch, and most of them are built from what was stored.
    struct CContent {
        Tsl::CHashTable<Glotta::LanguageId> recognitionLanguages;
        Tsl::CHashTable<Glotta::LanguageId> textLanguages;
        Tsl::CPointerArray<CBriefDaBlock> blocks;
        Tsl::CArray<CBriefPageElement*> elements;
        Tsl::CArray<CBriefText*> texts;

        ~CContent();
    };
    static constexpr std::span<CBriefDaBlock* const> NoBlocks{};
    static constexpr std::span<CBriefPageElement* const> NoElements{};
    static constexpr std::span<CBriefText* const> NoTexts{};
    Tsl::CPtrOwner<CContent> content;
    Tsl::CPtrOwner<CPagePrimaryStructure> primaryStructure;

    CContent& EditContent();
    void BuildFromLoadedPage();
    void BuildFromStoredInfo();
    void ReadStoredPageInfo();
    void BuildBlocks(DocumentProcessing::BlockList list, TextLayout::IElementStore& store);
    CBriefDaBlock* AddTextBlock(DocumentProcessing::ITextBlock& block, TextLayout::IElementStore& store);
    void AddElementBlock(DocumentProcessing::IBlock& block, TextLayout::IElementStore& store,
                         TextLayout::PageElementType expectedType);
    void AddPictureBlock(DocumentProcessing::IBlock& block, TextLayout::IElementStore& store);
    void CollectTextBlockRects(DocumentProcessing::BlockList list, Tsl::CArray<Tsl::CRect>& rects) const;
    void MapHostBlocks(DocumentProcessing::BlockList list,
                       Tsl::CMap<DocumentProcessing::CBlockId, DocumentProcessing::IBlock*>& map) const;
    bool IsBackgroundPicture(const DocumentProcessing::IBlock& block) const;
    bool IsImageEdgeStrip(const Tsl::CRect& picture) const;
    void AddBackgroundBlock(const DocumentProcessing::IBlock& block);
    void CalcContentRect();
    void CollectLanguages();
    void RemoveCoveredBackgrounds();
    DocumentProcessing::IPage& GetLoadedHostPage() const;
};

} // namespace Lumora
