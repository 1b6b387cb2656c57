#pragma once

#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

namespace TextLayout {
class IListFormat;
class IListInstance;
} // namespace TextLayout

namespace Lumora {

struct CSimpleListItem;

/// A list that the document pass found: its items and how they are numbered. A top-level list belongs to the
/// document results; a sub-list is part of its item. The host objects it points to are the host's.
struct CSimpleList {
    /// The host's numbering style codes that the records use beside those of the numbered styles.
    static constexpr int UnknownStyle = -1;
    static constexpr int BulletStyle = 23;
    static constexpr int NoNumberingStyle = 61;

    Tsl::CPointerArray<CSimpleListItem> items;
    int numberingStyle = UnknownStyle;
    /// The text in front of the numbering of the markers.
    Tsl::CUnicodeString prefix;
    /// Empty or one character each: before the number, after it, and the bullet of a bullet list.
    Tsl::CUnicodeString numeratorPrefix;
    Tsl::CUnicodeString numeratorSuffix;
    Tsl::CUnicodeString bullet;
    /// The leading levels that the number paths of the items share.
    Tsl::CArray<int> commonNumberPrefix;
    /// The marker type of the items; -1 until known, and for a list without numbering.
    int markerType = -1;
    /// Null for a top-level list.
    CSimpleListItem* ownerItem = nullptr;
    /// What the host's older list interface saved the list under; null until written.
    TextLayout::IListFormat* oldFormat = nullptr;
    TextLayout::IListInstance* oldList = nullptr;
    /// The list runs on from the numbering of an earlier sub-list of the same parent list.
    bool isContinuation = false;

    CSimpleList() = default;
    CSimpleList(const CSimpleList&) = delete;
    CSimpleList& operator=(const CSimpleList&) = delete;
    ~CSimpleList();

    /// A bad index is an internal error.
    CSimpleListItem& GetItem(int index) const;
    /// Appends an item of the list; `line` is copied, and null stands for an item without a line of its own.
    CSimpleListItem& AddItem(const CSimpleListLineInfo* line);
};

/// An item of a list, with its number at every level and the items nested under it.
struct CSimpleListItem {
    /// Null for an item that stands for a level without a line.
    Tsl::CPtrOwner<CSimpleListLineInfo> lineInfo;
    /// Outermost level first; empty until known, and for lists without numbering.
    Tsl::CArray<int> numberPath;
    CSimpleList subList;
    /// The list that holds the item.
    CSimpleList* list = nullptr;

    explicit CSimpleListItem(CSimpleList& owner) : list(&owner) { subList.ownerItem = this; }
    CSimpleListItem(const CSimpleListItem&) = delete;
    CSimpleListItem& operator=(const CSimpleListItem&) = delete;
};

inline CSimpleList::~CSimpleList() = default;

inline CSimpleListItem& CSimpleList::GetItem(int index) const
{
    TSL_ASSERT(items.IsValidIndex(index));
    return *items[index];
}

inline CSimpleListItem& CSimpleList::AddItem(const CSimpleListLineInfo* line)
{
    CSimpleListItem& item = items.AddNew(*this);
    if (line != nullptr) {
        item.lineInfo = Tsl::MakeOwner<CSimpleListLineInfo>(*line);
    }
    return item;
}

} // namespace Lumora
