/*
 * Builds the brief model of one page, either from the loaded host page, block by block, or from
 * the stored page information, which gives only measures and no blocks. Host blocks become brief
 * blocks, separators or backgrounds, and the lists of elements, texts and languages are derived
 * from the brief blocks. Unload detaches the blocks from the host page and Load attaches them
 * again by block identifier, while the page's content stays in place between the two. Content is
 * created on first edit, so readers must allow for a page that has none.
 */
#include "pagemodel/BriefPage.h"

#include "entry/document/PagePrivateStorage.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/RasterPictureBlock.h"
#include "hostapi/blocks/SeparatorBlock.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "tessil/PropertySet.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

using DocumentProcessing::BlockType;

/// A picture lies behind text that it overlaps by more than a tenth of the smaller side on both axes, unless the
/// text lies within it up to a tenth.
constexpr int OverlapDivisor = 10;
// Used as a fraction of OverlapDivisor, so 9 means nine tenths only while that divisor is 10.
constexpr int InsideTenths = 9;
/// A tinted block goes when a picture covers all of it but less than a sixteenth, and less than a square of a
/// sixth of an inch.
constexpr int UncoveredShareDivisor = 16;
// At 300 pixels per inch this is 50 pixels, which makes the limit 2500 square pixels.
constexpr int UncoveredSide7200 = 1200;
/// A picture that touches an edge of the image and reaches no further into it than a tenth of the image's size
/// across that edge is the shadow of the scanner's lid or of the book's edge: printed matter keeps a wider margin.
constexpr int EdgeStripDivisor = 10;

// Ranges 10 to 50 and 40 to 90 share 10; ranges that only touch or lie apart give 0, not a
// negative length.
int OverlapOf(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    return std::max(0, std::min(firstEnd, secondEnd) - std::max(firstStart, secondStart));
}

// Photo wins when both flags are set.
PageImageKind ImageKindOf(bool isPhoto, bool isSynthetic)
{
    if (isPhoto) {
        return PageImageKind::Photo;
    }
    return isSynthetic ? PageImageKind::Synthetic : PageImageKind::Scan;
}

} // namespace

// `isLoaded` is initialised from `isBuiltFromLoadedPage`, so the class must declare the latter
// first. The two part later: one follows Load and Unload, the other keeps how the page was built.
// The primary structure is made last because it is handed the finished page.
CBriefPage::CBriefPage(CBriefLineAllocator& owner, int pageIndex, TextLayout::IDocumentPage& hostPage)
    : owner(owner),
      pageIndex(pageIndex),
      pageValue(hostPage.GetId()),
      isBuiltFromLoadedPage(hostPage.IsLoaded()),
      hostPage(hostPage),
      isLoaded(isBuiltFromLoadedPage)
{
    if (isLoaded) {
        BuildFromLoadedPage();
    } else {
        BuildFromStoredInfo();
    }
    primaryStructure = Tsl::MakeOwner<CPagePrimaryStructure>(*this);
}

// Takes the parts down explicitly, starting with the primary structure, which was built last on
// top of the others, and ending with the content that holds the blocks.
CBriefPage::~CBriefPage()
{
    primaryStructure.Reset();
    backgroundBlocks.DeleteAll();
    separators.DeleteAll();
    content.Reset();
}

// The blocks, which own the elements and texts, go last.
CBriefPage::CContent::~CContent() = default;

// Creates the content on first use, so even a call that adds nothing leaves the page with content.
// The const getters test the pointer instead.
CBriefPage::CContent& CBriefPage::EditContent()
{
    if (!content) {
        content = Tsl::MakeOwner<CContent>();
    }
    return *content;
}

// Asks the host page itself rather than `isLoaded`, so it also serves the constructor and block
// building. The result belongs to the host and must not be kept past its unloading.
DocumentProcessing::IPage& CBriefPage::GetLoadedHostPage() const
{
    TSL_ASSERT(hostPage.IsLoaded());
    DocumentProcessing::IPage* page = hostPage.GetPage();
    TSL_ASSERT(page != nullptr);
    return *page;
}

// The order of steps matters: the blocks feed the element and text lists, the languages are
// gathered from the listed texts, and the covered backgrounds are found by comparing them with the
// listed picture elements.
void CBriefPage::BuildFromLoadedPage()
{
    TSL_ASSERT(isLoaded && isBuiltFromLoadedPage);
    DocumentProcessing::IPage& page = GetLoadedHostPage();
    resolution = page.GetResolution();
    TSL_ASSERT(resolution >= 1);
    imageSize = page.GetImageSize();
    TSL_ASSERT(imageSize.width != 0 || imageSize.height != 0);
    pageRect = {0, 0, imageSize.width, imageSize.height};
    TSL_ASSERT(!pageRect.IsEmpty());
    imageKind = ImageKindOf(page.IsPhoto(), page.IsSynthetic());
    BuildBlocks(page.GetLayout().GetRoot().GetChildren(), page.GetElementStore());
    RebuildElementLists(true);
    CalcContentRect();
    CollectLanguages();
    TSL_ASSERT(hostPage.IsLoaded());
    // What the page operation left about the page is read from here on through the stored information.
    hostPage.GetNamedObjects().SetValue(PageInfoName, nullptr);
    RemoveCoveredBackgrounds();
}

// Walks the tree depth first and flattens it: a container adds no block of its own, only those of
// its children. A brief block's index is its place in this flat order.
void CBriefPage::BuildBlocks(DocumentProcessing::BlockList list, TextLayout::IElementStore& store)
{
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& block : list) {
        switch (block->GetType()) {
        case BlockType::Container:
            BuildBlocks(block->GetChildren(), store);
            break;
        case BlockType::Text:
            AddTextBlock(CastToTextBlock(*block), store);
            break;
        case BlockType::Table:
            AddElementBlock(*block, store, TextLayout::PageElementType::Table);
            break;
        case BlockType::RasterPicture:
        case BlockType::FilledPicture:
            AddPictureBlock(*block, store);
            break;
        case BlockType::Separator:
            separators.Add(Tsl::MakeOwner<CBriefSeparator>(
                CBriefSeparator::FromRule(dynamic_cast<const DocumentProcessing::ISeparatorBlock&>(*block))));
            break;
        case BlockType::SeparatorsBox:
            separators.Add(Tsl::MakeOwner<CBriefSeparator>(
                CBriefSeparator::FromBox(dynamic_cast<const DocumentProcessing::ISeparatorsBoxBlock&>(*block))));
            break;
        case BlockType::Barcode:
            AddElementBlock(*block, store, TextLayout::PageElementType::Barcode);
            break;
        // A checkmark block adds nothing to the page.
        case BlockType::Checkmark:
            break;
        }
    }
}

// Returns null and adds no block when the store has no text for the identifier. BuildBlocks
// ignores that result, while AddNewTextBlock insists on a block.
CBriefDaBlock* CBriefPage::AddTextBlock(DocumentProcessing::ITextBlock& block, TextLayout::IElementStore& store)
{
    CContent& parts = EditContent();
    if (store.FindText(block.GetId()) == nullptr) {
        return nullptr;
    }
    return parts.blocks.Add(Tsl::MakeOwner<CBriefDaBlock>(*this, parts.blocks.Size(), store, block));
}

void CBriefPage::AddElementBlock(DocumentProcessing::IBlock& block, TextLayout::IElementStore& store,
                                 TextLayout::PageElementType expectedType)
{
    CContent& parts = EditContent();
    const TextLayout::IPageElement* element = store.FindElement(block.GetId());
    if (element == nullptr) {
        return;
    }
    TSL_ASSERT(element->GetType() == expectedType);
    parts.blocks.Add(Tsl::MakeOwner<CBriefDaBlock>(*this, parts.blocks.Size(), store, block, std::nullopt));
}

// Once a picture is judged to be background it never becomes an element, even if
// AddBackgroundBlock then drops it for want of a colour. A filled picture that may not be
// background is treated like any other picture.
void CBriefPage::AddPictureBlock(DocumentProcessing::IBlock& block, TextLayout::IElementStore& store)
{
    CContent& parts = EditContent();
    if (block.MayBeBackground() && IsBackgroundPicture(block)) {
        AddBackgroundBlock(block);
        return;
    }
    // The cast gives null both for an identifier the store does not know and for an element that
    // is no picture, so either is passed over, as are inline pictures.
    const auto* picture = dynamic_cast<const TextLayout::ITextPicture*>(store.FindElement(block.GetId()));
    if (picture != nullptr && !picture->IsInline()) {
        parts.blocks.Add(Tsl::MakeOwner<CBriefDaBlock>(*this, parts.blocks.Size(), store, block, std::nullopt));
    }
}

void CBriefPage::CollectTextBlockRects(DocumentProcessing::BlockList list, Tsl::CArray<Tsl::CRect>& rects) const
{
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& block : list) {
        if (block->GetType() == BlockType::Container) {
            CollectTextBlockRects(block->GetChildren(), rects);
        } else if (block->GetType() == BlockType::Text) {
            rects.Add(block->GetRegion().GetBoundingRect());
        }
    }
}

// On an image 2000 pixels wide, a picture from 0 to 200 is a strip and one from 0 to 201 is not.
// Only the size across the touched edge counts, so a small picture in a corner qualifies whatever
// its length along the edge.
bool CBriefPage::IsImageEdgeStrip(const Tsl::CRect& picture) const
{
    const int width = pageRect.Width();
    const int height = pageRect.Height();
    const bool isAlongSide = (picture.left <= pageRect.left || picture.right >= pageRect.right) &&
                             picture.Width() * EdgeStripDivisor <= width;
    const bool isAlongTopOrBottom = (picture.top <= pageRect.top || picture.bottom >= pageRect.bottom) &&
                                    picture.Height() * EdgeStripDivisor <= height;
    return isAlongSide || isAlongTopOrBottom;
}

// Besides pictures that text runs across, the strips that scanning leaves along the image's edges lie behind the
// page's content: taken for pictures, they would stretch its content to the whole image.
bool CBriefPage::IsBackgroundPicture(const DocumentProcessing::IBlock& block) const
{
    if (block.GetType() == BlockType::FilledPicture) {
        return true;
    }
    TSL_ASSERT(block.GetType() == BlockType::RasterPicture);
    const Tsl::CRect picture = block.GetRegion().GetBoundingRect();
    if (IsImageEdgeStrip(picture)) {
        return true;
    }
    Tsl::CArray<Tsl::CRect> textRects;
    // The rectangles come from the host layout, not from the brief blocks, since text blocks that
    // follow this picture in the tree have not been built yet.
    CollectTextBlockRects(GetLoadedHostPage().GetLayout().GetRoot().GetChildren(), textRects);
    for (const Tsl::CRect& text : textRects) {
        const int overlapY = OverlapOf(text.top, text.bottom, picture.top, picture.bottom);
        // For text 40 pixels high over a taller picture the limit is 4: an overlap of 4 is ignored
        // and one of 5 counts. Both axes must pass, so text beside or just touching the picture
        // does not make it background.
        if (overlapY <= std::min(text.Height(), picture.Height()) / OverlapDivisor) {
            continue;
        }
        const int overlapX = OverlapOf(text.left, text.right, picture.left, picture.right);
        if (overlapX <= std::min(text.Width(), picture.Width()) / OverlapDivisor) {
            continue;
        }
        // Text 40 high and 200 wide needs at least 36 by 180 pixels on the picture to count as
        // inside. Such text, like a caption within a photo, leaves it a picture; with only 20 of
        // the 40 the picture is background. A small picture within a large text block also fails
        // this test and so becomes background.
        const bool isInside = overlapY >= InsideTenths * text.Height() / OverlapDivisor &&
                              overlapX >= InsideTenths * text.Width() / OverlapDivisor;
        if (!isInside) {
            return true;
        }
    }
    return false;
}

// A raster picture is kept without a colour, while a filled one is kept only if it has a usable
// colour. The region is copied, so the background has a region of its own.
void CBriefPage::AddBackgroundBlock(const DocumentProcessing::IBlock& block)
{
    const bool isPicture = block.GetType() == BlockType::RasterPicture;
    TSL_ASSERT(isPicture || block.GetType() == BlockType::FilledPicture);
    const Image::CColor color = block.GetBackgroundColor();
    if (!isPicture && (color == Image::NoColor || color == Image::UndefinedColor)) {
        return;
    }
    backgroundBlocks.Add(Tsl::MakeOwner<CBriefBackgroundBlock>(
        CBriefBackgroundBlock{block.GetId(), block.GetRegion().Copy(), isPicture, isPicture ? Image::NoColor : color}));
}

// Only brief blocks count: separators and backgrounds do not widen the content rectangle, and a
// page without blocks keeps the default one.
void CBriefPage::CalcContentRect()
{
    contentRect = {};
    for (const CBriefDaBlock* block : EditContent().blocks) {
        contentRect |= block->GetRegion().GetBoundingRect();
    }
    contentRect7200 = ScaleRectTo7200(contentRect, resolution);
}

// Keeps two sets apart: the languages that recognition was set up with, read from the host text
// blocks, and those found in the texts. Both are emptied first, so a repeated call does not pile
// up old entries.
void CBriefPage::CollectLanguages()
{
    CContent& parts = EditContent();
    parts.recognitionLanguages.DeleteAll();
    for (const CBriefDaBlock* block : parts.blocks) {
        const DocumentProcessing::ITextBlock* textBlock = block->GetHostTextBlock();
        if (textBlock == nullptr || textBlock->GetProperties().recognitionParams == nullptr) {
            continue;
        }
        for (const DocumentProcessing::CRecognitionLanguage& language :
             textBlock->GetProperties().recognitionParams->languages) {
            parts.recognitionLanguages.Add(language.id);
        }
    }
    parts.textLanguages.DeleteAll();
    for (const CBriefText* text : parts.texts) {
        for (const Glotta::LanguageId language : text->GetLanguages()) {
            parts.textLanguages.Add(language);
        }
    }
}

// Only tinted backgrounds can go; raster ones stay. Each picture is tested alone, so two pictures
// that cover a tint only between them do not remove it.
void CBriefPage::RemoveCoveredBackgrounds()
{
    const std::int64_t side = ScaleFrom7200(UncoveredSide7200, resolution);
    // Running from the end keeps the remaining indexes valid when an entry is deleted.
    for (int index = backgroundBlocks.Size() - 1; index >= 0; --index) {
        const CBriefBackgroundBlock& background = *backgroundBlocks[index];
        if (background.isPicture) {
            continue;
        }
        const std::int64_t area = background.region->GetArea();
        for (const CBriefPageElement* element : GetElements()) {
            if (element->GetType() != TextLayout::PageElementType::Picture) {
                continue;
            }
            const std::int64_t uncovered = area - background.region->GetSharedArea(element->GetRegion());
            // At 300 pixels per inch a tint of 64000 square pixels has limits of 4000 and 2500:
            // with 2000 uncovered it goes, with 3000 it stays. A tint under 16 square pixels
            // always stays, since its share rounds down to 0.
            if (uncovered < area / UncoveredShareDivisor && uncovered < side * side) {
                backgroundBlocks.DeleteAt(index);
                // The loop must end here, because `background` refers to the entry just deleted.
                break;
            }
        }
    }
}

void CBriefPage::BuildFromStoredInfo()
{
    TSL_ASSERT(!isLoaded);
    // Must run before the measures are read, since it may overwrite the stored information with
    // what the page operation left.
    ReadStoredPageInfo();
    const TextLayout::IPageInfo& info = hostPage.GetStoredPageInfo();
    resolution = info.GetResolution();
    imageSize = info.GetImageSize();
    // A stored resolution of 0 replaces the image size too, whatever size was stored. The content
    // rectangle is still the stored one, scaled with the replaced resolution.
    if (resolution == 0) {
        resolution = FallbackResolution;
        imageSize = FallbackImageSize;
    }
    pageRect = {0, 0, imageSize.width, imageSize.height};
    imageKind = ImageKindOf(info.IsPhoto(), info.IsSynthetic());
    contentRect = info.GetContentRect();
    contentRect7200 = ScaleRectTo7200(contentRect, resolution);
}

void CBriefPage::ReadStoredPageInfo()
{
    TextLayout::IPageInfo& info = hostPage.GetStoredPageInfo();
    if (info.GetPageNumber() == TextLayout::IPageInfo::NoPageNumber) {
        // Page numbers count from 1, so the page at index 0 gets number 1; a number already set is
        // kept at this step.
        info.SetPageNumber(pageIndex + 1);
    }
    Tsl::IObject* left = hostPage.GetNamedObjects().GetValue(PageInfoName);
    if (left != nullptr) {
        const auto* leftInfo = dynamic_cast<const TextLayout::IPageInfo*>(left);
        TSL_ASSERT(leftInfo != nullptr);
        info.CopyFrom(*leftInfo);
    }
}

// The element list takes only the blocks' own elements, while the text list also takes the texts
// of child blocks, each block's own texts before those of its children. Pass true only when every
// block must have exactly one element, as right after building from the host.
void CBriefPage::RebuildElementLists(bool oneElementPerBlock)
{
    CContent& parts = EditContent();
    parts.elements.DeleteAll();
    parts.texts.DeleteAll();
    for (const CBriefDaBlock* block : parts.blocks) {
        TSL_ASSERT(!oneElementPerBlock || block->GetElementCount() == 1);
        parts.elements.AddArray(block->GetElements());
    }
    for (const CBriefDaBlock* block : parts.blocks) {
        for (const CBriefPageElement* element : block->GetElements()) {
            if (element->GetType() == TextLayout::PageElementType::Text) {
                TSL_ASSERT(element->GetText() != nullptr);
                parts.texts.Add(element->GetText());
            }
        }
        for (const CBriefDaBlock* child : block->GetChildren()) {
            TSL_ASSERT(child->GetElementCount() == 1);
            const CBriefPageElement& element = child->GetElement(0);
            if (element.GetType() == TextLayout::PageElementType::Text) {
                TSL_ASSERT(element.GetText() != nullptr);
                parts.texts.Add(element.GetText());
            }
        }
    }
}

void CBriefPage::AppendHostBlock(DocumentProcessing::ITextBlock& hostBlock)
{
    GetLoadedHostPage().GetLayout().AppendBlock(hostBlock);
}

// With an element given, the new block takes it over; without one, the loaded page's store must
// already hold the text of the host block, or the check below fails.
CBriefDaBlock& CBriefPage::AddNewTextBlock(DocumentProcessing::ITextBlock& hostBlock,
                                           Tsl::CPtrOwner<CBriefPageElement> element)
{
    CContent& parts = EditContent();
    CBriefDaBlock* added = nullptr;
    if (element) {
        added =
            parts.blocks.Add(Tsl::MakeOwner<CBriefDaBlock>(*this, parts.blocks.Size(), hostBlock, std::move(element)));
    } else {
        added = AddTextBlock(hostBlock, GetLoadedHostPage().GetElementStore());
    }
    TSL_ASSERT(added != nullptr);
    TSL_ASSERT(added->GetElementCount() == 1);
    // A text split off while the page was away is listed already.
    CBriefText* text = added->GetElement(0).GetText();
    if (text != nullptr && !parts.texts.Has(text)) {
        parts.texts.Add(text);
    }
    return *added;
}

// The lists of blocks, elements and texts stay as they are, so that Load can later pair each block
// with its host block again. Calling this twice without a Load between is an internal error.
void CBriefPage::Unload(bool check)
{
    TSL_ASSERT(isLoaded);
    for (CBriefDaBlock* block : EditContent().blocks) {
        CBriefDaBlock::Detach(*block, check);
    }
    isLoaded = false;
}

// Identifiers must be unique across the whole tree, containers included, because Load finds host
// blocks by identifier alone.
void CBriefPage::MapHostBlocks(DocumentProcessing::BlockList list,
                               Tsl::CMap<DocumentProcessing::CBlockId, DocumentProcessing::IBlock*>& map) const
{
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& block : list) {
        TSL_ASSERT(map.Find(block->GetId()) == nullptr);
        map.Set(block->GetId(), block.Get());
        if (block->GetType() == BlockType::Container) {
            MapHostBlocks(block->GetChildren(), map);
        }
    }
}

// The host page must be loaded first. The map of host blocks is taken before anything is attached,
// so it shows the layout as the host brought it back, without blocks that attaching creates. A
// page without brief blocks merely becomes loaded.
void CBriefPage::Load()
{
    CContent& parts = EditContent();
    TSL_ASSERT(hostPage.IsLoaded());
    TSL_ASSERT(!isLoaded);
    isLoaded = true;
    DocumentProcessing::IPage& page = GetLoadedHostPage();
    Tsl::CMap<DocumentProcessing::CBlockId, DocumentProcessing::IBlock*> hostBlocks;
    MapHostBlocks(page.GetLayout().GetRoot().GetChildren(), hostBlocks);
    Tsl::CHashTable<DocumentProcessing::CBlockId> createdIds;
    for (int index = 0; index < parts.blocks.Size(); ++index) {
        CBriefDaBlock& block = *parts.blocks[index];
        // Attaching an earlier block may have created this one's host block, for instance for a
        // text split off while the page was away. Such a block is already attached and must be
        // missing from the map. It has to stand after the block that creates it, or the lookup
        // below would fail.
        if (createdIds.Has(block.GetId())) {
            TSL_ASSERT(hostBlocks.Find(block.GetId()) == nullptr);
            continue;
        }
        DocumentProcessing::IBlock* const* hostBlock = hostBlocks.Find(block.GetId());
        TSL_ASSERT(hostBlock != nullptr);
        Tsl::CArray<CBriefDaBlock*> created;
        CBriefDaBlock::Attach(block, page.GetElementStore(), **hostBlock, created);
        for (const CBriefDaBlock* added : created) {
            TSL_ASSERT(hostBlocks.Find(added->GetId()) == nullptr);
            TSL_ASSERT(createdIds.Add(added->GetId()));
        }
    }
}

// Replaces whatever the array held; a page without content yields an empty array.
void CBriefPage::GetTextLanguages(Tsl::CArray<Glotta::LanguageId>& languages) const
{
    languages.DeleteAll();
    if (!content) {
        return;
    }
    for (const Glotta::LanguageId language : content->textLanguages) {
        languages.Add(language);
    }
}

// The shared empty table lets a page without content return a reference without creating any.
const Tsl::CHashTable<Glotta::LanguageId>& CBriefPage::GetRecognitionLanguages() const
{
    static const Tsl::CHashTable<Glotta::LanguageId> none;
    return content ? content->recognitionLanguages : none;
}

const CPreFontRecord& CBriefPage::GetPreFontSummary() const
{
    TSL_ASSERT(preFontSummary.has_value());
    return *preFontSummary;
}

// Works whether or not the page is loaded, and the result is never null.
TextLayout::IPageStructure* CBriefPage::GetHostLayout() const
{
    return &hostPage.GetStructure();
}

// Unlike GetHostLayout, this needs a loaded page, since it reads the structure of the host's
// loaded page object.
TextLayout::IPageStructure& CBriefPage::GetHostPageInfo() const
{
    TSL_ASSERT(isLoaded);
    return GetLoadedHostPage().GetStructure();
}

CPagePrivateStorage& CBriefPage::GetHostPageEntry() const
{
    return owner.GetPageStorage(pageIndex);
}

} // namespace Lumora
