#pragma once

#include "layout/merging/HostBlockEditing.h"

/// What the corrections that merge text blocks have in common.
namespace Lumora {

/// One letter decides, by its language, its direction or its character.
bool IsRtlOrCjkText(const IPreOutText& text);

/// The lines run from left to right and follow each other downwards on the image itself. Blocks are merged by where
/// they lie on the image, which for any other text would put the parts in the wrong order.
bool IsUprightLeftToRightText(const IPreOutText& text);

/// Whether an obstacle reaches into what the two regions leave free of their common bounding rectangle.
bool IsGapObstructed(const Image::IRegion& first, const Image::IRegion& second,
                     const Tsl::CObjectArray<const Image::IRegion>& obstacles);

/// The blocks that one correction has merged into others.
class CAbsorbedBlocks {
public:
    /// Follows a merge of the two models in the host: the target's block grows, and the source loses its page element.
    void Absorb(const IPreOutText& target, const IPreOutText& source, BlockMerge merge);
    bool Has(const IPreOutText& text) const;

    const CBlockIdSet& AsSet() const { return set; }
    const Tsl::CArray<DocumentProcessing::CBlockId>& InMergeOrder() const { return ids; }

private:
    CBlockIdSet set;
    Tsl::CArray<DocumentProcessing::CBlockId> ids;
};

} // namespace Lumora
