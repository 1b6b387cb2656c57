/*
 * Gathers the facts about a page that remain useful without the page itself, and copies and
 * archives them. Reading or copying a page's properties leaves its numbering alone, which is set
 * and copied by separate methods. Serialisation covers both groups.
 */
#include "host/objects/structure/PageInfo.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/textlayout/ElementStore.h"
#include "tessil/Archive.h"

namespace Host {

using namespace DocumentProcessing;

namespace {

// Version 1 added the kind of the page's numbering and whether its number was found.
constexpr int PageInfoVersion = 1;
// The first version whose archives hold the kind and the found flag.
constexpr int NumberingVersion = 1;

// Unites the regions of the topmost blocks that have an element in the store. Such a block counts
// with its whole region and its children are not visited; a block without an element counts only
// through its children. Without any element the result is a blank rectangle.
Tsl::CRect GetContentBounds(const IBlock& block, const TextLayout::IElementStore& store)
{
    if (store.FindElement(block.GetId()) != nullptr) {
        return block.GetRegion().GetBoundingRect();
    }
    Tsl::CRect bounds;
    for (const auto& child : block.GetChildren()) {
        bounds |= GetContentBounds(*child, store);
    }
    return bounds;
}

} // namespace

void CPageInfo::ReadPage(const IPage& page)
{
    resolution = page.GetResolution();
    isPhoto = page.IsPhoto();
    isSynthetic = page.IsSynthetic();
    imageSize = page.GetImageSize();
    contentRect = GetContentBounds(page.GetLayout().GetRoot(), page.GetElementStore());
}

void CPageInfo::CopyFrom(const IPageInfo& other)
{
    resolution = other.GetResolution();
    isPhoto = other.IsPhoto();
    isSynthetic = other.IsSynthetic();
    imageSize = other.GetImageSize();
    contentRect = other.GetContentRect();
}

void CPageInfo::CopyNumberingFrom(const IPageInfo& other)
{
    pageNumber = other.GetPageNumber();
    numberingKind = other.GetNumberingKind();
    isPageNumberFound = other.IsPageNumberFound();
}

void CPageInfo::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(PageInfoVersion);
    archive.Serialize(pageNumber);
    // For an older archive the two fields keep the values they had, which in a new object are 0
    // and false.
    if (version >= NumberingVersion) {
        archive.Serialize(numberingKind);
        archive.Serialize(isPageNumberFound);
    }
    // The order of these calls is the layout of the archive, so a new field needs a new version
    // and a condition like the one above.
    archive.Serialize(resolution);
    archive.Serialize(isPhoto);
    archive.Serialize(isSynthetic);
    archive.Serialize(imageSize.width);
    archive.Serialize(imageSize.height);
    archive.Serialize(contentRect);
    archive.Check(resolution >= 0 && imageSize.width >= 0 && imageSize.height >= 0);
}

} // namespace Host
