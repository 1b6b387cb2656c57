#pragma once

#include "util/ValueSnapList.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;

/// Gives each letter of the batch's brief texts a first estimate of its type before fonts are analysed: seven
/// character flags, its size and its stroke thickness in tenths of a point. Ordinarily they come from what the page
/// operation left in the recognised characters, averaged over each host line and snapped to sizes seen before in
/// the batch, so that lines of one type get equal values; in the full-font mode the sizes come from the texts'
/// formattings instead. It then summarises them for every paragraph, text, page and the document.
/// One finder serves one batch: FindCandidates on each loaded page, Run in the full-font mode, then BuildSummaries.
class CBriefPreFontFinder {
public:
    CBriefPreFontFinder(CBriefLineAllocator& allocator, bool isFullFontMode);

    /// For a page built from its loaded host page.
    void FindCandidates(CBriefPage& page);
    /// The letter values of every analysed page from the formattings.
    void Run();
    /// The summary stored with each page is read for the pages that were not analysed in this batch, and replaced
    /// for those that were.
    void BuildSummaries();

    /// The size lists also learn the sizes of pages that are not analysed in this batch.
    CValueSnapList& GetSizeList() { return sizeList; }
    CValueSnapList& GetThicknessList() { return thicknessList; }

private:
    /// Two line means are equal when they differ by at most a twentieth of their mean.
    static constexpr int SnapToleranceDivisor = 20;

    CBriefLineAllocator& allocator;
    bool isFullFontMode;
    CValueSnapList sizeList{SnapToleranceDivisor};
    CValueSnapList thicknessList{SnapToleranceDivisor};
};

} // namespace Lumora
