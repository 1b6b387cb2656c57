#pragma once

#include "hostapi/textlayout/PageElement.h"
#include "pagemodel/results/ElementLayout.h"
#include "tessil/Geometry.h"
#include "tessil/Ptr.h"

namespace Image {
class IRegion;
}
namespace TextLayout {
class ITextTableCell;
}

namespace Lumora {

class CBriefDaBlock;
class CBriefText;

/// The page model's record of one host page element within a brief block: its region and rectangle in image
/// pixels and in 1/7200 inch, its brief text when it holds text, the host table cell it stands in, and what the
/// page layout decides about it. A block split at a paragraph gives its lower part a new element, built from the
/// upper one, which has no host element until the page is attached again. It owns its text and its layout record.
class CBriefPageElement {
public:
    /// Reads an element of the host; the block's host objects must be attached.
    CBriefPageElement(CBriefDaBlock& block, TextLayout::IPageElement& hostElement);
    /// The lower part of `source`, from its paragraph `splitParagraph` on.
    CBriefPageElement(CBriefPageElement& source, int splitParagraph);
    CBriefPageElement(const CBriefPageElement&) = delete;
    CBriefPageElement& operator=(const CBriefPageElement&) = delete;
    ~CBriefPageElement();

    CBriefDaBlock& GetBlock() const { return *block; }
    void MoveToBlock(CBriefDaBlock& newBlock, int newIndex);
    /// The element's place in its block's list of elements.
    int GetIndex() const { return index; }
    void SetIndex(int newIndex) { index = newIndex; }
    /// 0 for an element read from the host, one more than its source for a part split off.
    int GetPartNumber() const { return partNumber; }
    /// Null while detached, and for a split-off part until it is attached.
    TextLayout::IPageElement* GetHostElement() const { return hostElement; }
    /// Null unless the block is a table cell that is attached.
    TextLayout::ITextTableCell* GetHostTableCell() const { return hostTableCell; }
    TextLayout::PageElementType GetType() const { return type; }
    /// An element that the page structure or a footnote has taken is never split.
    bool IsUsed() const { return isUsed; }
    void SetUsed(bool used) { isUsed = used; }

    const Image::IRegion& GetRegion() const { return *region; }
    const Tsl::CRect& GetRect() const { return rect; }
    const Tsl::CRect& GetRect7200() const { return rect7200; }
    /// Null unless the element is a text.
    CBriefText* GetText() const { return text.Get(); }
    bool HasTextLines() const;
    CElementLayout& GetLayout() const { return *layout; }

    /// The element takes a copy of the region as its own, with its rectangles.
    void AttachPreOutText(const Image::IRegion& newRegion);
    /// Finds the host cell of a table-cell block.
    void BindTableCell();
    /// Binds a split-off part to the host element that was made for it.
    void AttachHostElement(TextLayout::IPageElement& newHostElement);
    /// Fits the region to the lines after a split: the upper part ends at its last line, the lower one starts at its
    /// first.
    void FitToLines(bool isUpperPart);
    /// Lets go of the host objects, as when the page is unloaded.
    void DetachHost();

private:
    CBriefDaBlock* block;
    int index = 0;
    int partNumber = 0;
    TextLayout::IPageElement* hostElement = nullptr;
    TextLayout::ITextTableCell* hostTableCell = nullptr;
    bool isUsed = false;
    TextLayout::PageElementType type;
    Tsl::CPtr<Image::IRegion> region;
    Tsl::CRect rect;
    Tsl::CRect rect7200;
    Tsl::CPtrOwner<CBriefText> text;
    Tsl::CPtrOwner<CElementLayout> layout;
};

/// An element of text type that has its brief text.
bool IsTextElement(const CBriefPageElement& element);

/// The group rectangle of a layout record: the element's rectangle united with its members', in pixels and in
/// 1/7200 inch.
void UpdateGroupRect(CElementLayout& layout);

} // namespace Lumora
