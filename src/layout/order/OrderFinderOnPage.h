#pragma once

#include "hostapi/blocks/BlockId.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPage;
class CBriefPageElement;

/// The reading order of an analysed page: the header, the sections from top to bottom, the footer, with garbage and
/// artefacts placed where they stand and captions beside their pictures and tables. It leaves the order in the
/// primary structure's block order, and the frames and their members of every section in reading order with their
/// anchors.
class COrderFinderOnPage {
public:
    COrderFinderOnPage(CBriefPage& page, bool needsLogicalStructure);

    /// The identities of the blocks of the page's elements in reading order.
    void FindOrder(Tsl::CArray<DocumentProcessing::CBlockId>& blockIds);

private:
    CBriefPage& page;
    bool needsLogicalStructure;
    bool isRightToLeft = false;
    /// Garbage and artefacts that have no place yet.
    Tsl::CArray<CBriefPageElement*> specialElements;
    Tsl::CArray<CBriefPageElement*> pageOrder;

    bool IsRightToLeft() const;
    void AddRunningTitleSide(RunningTitleSide side);
    void TakeSpecialElementsBefore(const Tsl::CRect& rect);
    void OrderSection(int sectionIndex);
    void PlaceCaptions();
    void WriteBlockOrder(Tsl::CArray<DocumentProcessing::CBlockId>& blockIds);
};

} // namespace Lumora
