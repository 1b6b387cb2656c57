#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"
#include "tessil/UnicodeString.h"

namespace Tsl {
class CArchive;
}

namespace Lumora {

class CBriefLine;
class CBriefPage;
class CPdfOutlineItemList;

/// An item of the PDF file's outline that points at one page, with the lines that carry its title there.
struct CPdfOutlineItem {
    static constexpr int NoCoordinate = -1;
    static constexpr int NoOrder = -1;

    /// The page's list; not stored.
    const CPdfOutlineItemList* owner = nullptr;
    Tsl::CUnicodeString title;
    int level = 0;
    /// In page pixels; either coordinate may be missing.
    Tsl::CPoint destination{NoCoordinate, NoCoordinate};
    /// As the file gives them; not stored.
    bool isBold = false;
    bool isItalic = false;
    /// The lines that carry the title; not stored.
    Tsl::CArray<const CBriefLine*> lines;
    /// How many characters of the title the matched text shares.
    int similarity = 0;
    bool isMatched = false;
    /// The index of the heading candidate of its first line, where the heading finder has set it; not stored.
    int order = NoOrder;

    /// A copy without owner, lines and order, as a page keeps it.
    CPdfOutlineItem StoredCopy() const;
    void Serialize(Tsl::CArchive& archive);
};

/// The outline items of one page, in the order of the outline.
class CPdfOutlineItemList {
public:
    explicit CPdfOutlineItemList(const CBriefPage& page) : page(page) {}
    CPdfOutlineItemList(const CPdfOutlineItemList&) = delete;
    CPdfOutlineItemList& operator=(const CPdfOutlineItemList&) = delete;

    const CBriefPage& GetPage() const { return page; }
    Tsl::CArray<CPdfOutlineItem>& Items() { return items; }
    const Tsl::CArray<CPdfOutlineItem>& Items() const { return items; }

    /// The page's file has an outline.
    bool hasOutlineSource = false;
    /// The headings are to follow the outline exactly.
    bool isExact = false;

private:
    const CBriefPage& page;
    Tsl::CArray<CPdfOutlineItem> items;
};

using CPdfOutlineItemLists = Tsl::CPointerArray<CPdfOutlineItemList>;

/// The outline items that a page keeps: a plain 32-bit count, then each item; a count that the bytes left cannot hold
/// is refused.
void SerializePdfOutline(Tsl::CArchive& archive, Tsl::CArray<CPdfOutlineItem>& items);

} // namespace Lumora
