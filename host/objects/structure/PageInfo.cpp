#include "host/objects/structure/PageInfo.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/textlayout/ElementStore.h"
#include "tessil/Archive.h"

namespace Host {

using namespace DocumentProcessing;

namespace {

constexpr int PageInfoVersion = 0;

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

void CPageInfo::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(PageInfoVersion);
    archive.Serialize(pageNumber);
    archive.Serialize(resolution);
    archive.Serialize(isPhoto);
    archive.Serialize(isSynthetic);
    archive.Serialize(imageSize.width);
    archive.Serialize(imageSize.height);
    archive.Serialize(contentRect);
    archive.Check(resolution >= 0 && imageSize.width >= 0 && imageSize.height >= 0);
}

} // namespace Host
