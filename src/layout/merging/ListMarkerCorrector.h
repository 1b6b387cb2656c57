#pragma once

#include "layout/merging/BlockMerging.h"

namespace DocumentProcessing {
class IPage;
}

namespace Lumora {

/// A block of the page that is not a container, as it was before any merge.
struct CLeafBlock {
    DocumentProcessing::CBlockId id;
    Tsl::CPtr<const Image::IRegion> region;
};

/// Mends lists that the host's segmentation has cut apart. A block of nothing but markers is joined, line by line, to
/// the block of item texts at its right, and items that stand in blocks of their own, one below the other, become one
/// block. It serves one page once, and borrows the texts.
class CListMarkerCorrector {
public:
    CListMarkerCorrector(DocumentProcessing::IPage& page, std::span<IPreOutText* const> pageTexts);

    /// Returns the blocks that were merged into others, which the caller has to take off the page.
    Tsl::CArray<DocumentProcessing::CBlockId> Correct();

private:
    /// Each of them has lines.
    Tsl::CArray<IPreOutText*> texts;
    const Tsl::CArray<CLeafBlock> leafBlocks;
    CAbsorbedBlocks absorbed;

    void CollectTexts(std::span<IPreOutText* const> pageTexts);
    void MergeMarkerBlocks();
    void JoinMarkersToItems(const IPreOutText& markers, IPreOutText& items);
    void MergeItemBlocks();
    void DropAbsorbedTexts();
    bool CanMerge(const IPreOutText& first, const IPreOutText& second,
                  const Tsl::CObjectArray<const Image::IRegion>& obstacles) const;
};

} // namespace Lumora
