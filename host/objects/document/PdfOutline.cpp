/*
 * Builds a file's outline from the root down, each AddChild putting a new item one level below its
 * parent.
 */
#include "host/objects/document/PdfOutline.h"

namespace Host {

CPdfOutlineItem::CPdfOutlineItem(std::u16string_view itemTitle, int itemLevel, const CTarget& itemTarget)
    : title(itemTitle), level(itemLevel), target(itemTarget)
{
}

CPdfOutlineItem& CPdfOutlineItem::AddChild(std::u16string_view childTitle, const CTarget& childTarget)
{
    const auto child = Tsl::MakeObject<CPdfOutlineItem>(childTitle, level + 1, childTarget);
    children.Add(child);
    // The array holds items by pointer, so this reference stays good when more children are added.
    return *child;
}

void CPdfOutlineItem::SetStyle(bool bold, bool italic)
{
    isBold = bold;
    isItalic = italic;
}

} // namespace Host
