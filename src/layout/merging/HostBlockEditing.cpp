/*
 * Carries merges of text models over to the host, finding page elements and text blocks by the
 * identity of the text. A merge extends the target and only reads from the source. Squaring the
 * regions is a separate step for the end, when the set of absorbed blocks is complete.
 */
#include "layout/merging/HostBlockEditing.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "textmodel/IPreOutText.h"
#include "util/ImageRegions.h"
#include "util/PageElements.h"
#include "util/UniteRegions.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

TextLayout::IPageElement& GetElement(const IPreOutText& text)
{
    return GetPageElement(text.GetPage().GetElementStore(), text.GetIdentity());
}

} // namespace

ITextBlock& GetHostTextBlock(const IPreOutText& text)
{
    IBlock* block = FindHostBlockById(text.GetPage().GetLayout().GetRoot(), text.GetIdentity());
    auto* textBlock = dynamic_cast<ITextBlock*>(block);
    TSL_ASSERT(textBlock != nullptr);
    return *textBlock;
}

void MergeHostTextBlocks(const IPreOutText& target, const IPreOutText& source, BlockMerge merge)
{
    TextLayout::IPageElement& targetElement = GetElement(target);
    const TextLayout::IPageElement& sourceElement = GetElement(source);
    targetElement.SetRegion(*UniteHostRegions(targetElement.GetRegion(), sourceElement.GetRegion()));
    targetElement.SetShape(*UniteHostRegions(targetElement.GetShape(), sourceElement.GetShape()));

    ITextBlock& targetBlock = GetHostTextBlock(target);
    const ITextBlock& sourceBlock = GetHostTextBlock(source);
    // The models must have been joined before this call, because the block takes its region from
    // the target's model. The inset test below then works on the enlarged region.
    targetBlock.SetRegion(target.GetRegion());

    CTextBlockProperties properties = targetBlock.GetProperties();
    // The flag can only be cleared here: a target of several lines stays so, even when a single
    // line is joined beside it.
    properties.isSingleLine &= merge == BlockMerge::SideBySide && sourceBlock.GetProperties().isSingleLine;
    targetBlock.SetProperties(properties);

    targetBlock.GetRecognitionResult().lines.AddArray(sourceBlock.GetRecognitionResult().lines);
    for (const CInset& inset : sourceBlock.GetInsets()) {
        if (targetBlock.GetRegion().Intersects(*inset.region)) {
            targetBlock.GetInsets().Add(inset);
        }
    }
}

void CreateHostRegionBlocks(std::span<IPreOutText* const> texts, const CBlockIdSet& excluded)
{
    for (const IPreOutText* text : texts) {
        const Image::IRegion& region = text->GetRegion();
        if (region.IsRect() || region.IsEmpty()) {
            continue;
        }
        const Tsl::CPtr<Image::IRegion> square = CreateImageRegion(region.GetBoundingRect());
        const Tsl::CPtr<Image::IRegion> cutOuts = square->Copy();
        // For an L-shaped region 100 wide above and 60 wide below, this leaves the corner 40 wide.
        // A block in that corner keeps the L as it is, unless it is one of the excluded blocks.
        cutOuts->Subtract(region);
        if (!AnyBlockIntersectsRegion(text->GetPage().GetLayout().GetRoot(), excluded, *cutOuts)) {
            GetHostTextBlock(*text).SetRegion(*square);
        }
    }
}

} // namespace Lumora
