#pragma once

#include "pagemodel/results/SimpleList.h"

#include "hostapi/document/Lists.h"
#include "hostapi/textlayout/TabStops.h"
#include "tessil/Ptr.h"

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;

/// Makes the paragraph of every written list item look like a list paragraph: the separator after the marker becomes
/// a tab, the paragraph gets a tab stop where the item's text begins, shared by the items of a list where their
/// markers allow, and the label is marked as such. Reads the labels that the host makes of the written lists; the
/// batch is borrowed.
class CSimpleListTextCorrector {
public:
    /// The tab stop that the items of one list share, once one of them has fixed it.
    struct CTabState {
        /// In 1/7200 inch from the paragraph's start side.
        TextLayout::CTabStop tabStop{.position = -1};
        bool hasTabStop = false;
    };

    explicit CSimpleListTextCorrector(const CBriefLineAllocator& context);

    /// The items of the list, each after the items of its sub-list, which share a tab stop of their own.
    void CorrectList(const CSimpleList& list);
    void CorrectItem(const CSimpleListItem& item, CTabState& state);
    /// Puts a tab with a tab stop at the position of the host paragraph, where the letters before and after it are
    /// known; false, and no change, otherwise.
    bool TrySetTabStop(const CBriefParagraph& paragraph, TextLayout::IParagraph* hostParagraph, int position,
                       CTabState& state) const;

private:
    const CBriefLineAllocator& context;
    Tsl::CPtr<TextLayout::ISimpleListHelper> helper;

    /// Where the space at the position stands from the paragraph's start side, in 1/7200 inch, as the model keeps it.
    int SpaceOffset(const CSimpleListItem& item, const TextLayout::IParagraph& hostParagraph, int position) const;
};

} // namespace Lumora
