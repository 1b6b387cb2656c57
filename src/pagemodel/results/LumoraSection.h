#pragma once

#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraFrame.h"
#include "tessil/PointerArray.h"

namespace Lumora {

/// A horizontal band of a page with its elements: the text flow cut into columns, whatever stands apart in frames,
/// and footnote bodies that belong to no column. The page's primary structure owns it; it owns its columns and
/// frames, and none of the elements.
class CLumoraSection {
public:
    /// A right-to-left section lists its columns from the right.
    CLumoraSection(const CBriefPage& page, std::span<CBriefPageElement* const> elements, bool isRightToLeft);
    CLumoraSection(const CLumoraSection&) = delete;
    CLumoraSection& operator=(const CLumoraSection&) = delete;
    ~CLumoraSection();

    const CBriefPage& GetPage() const { return page; }
    /// Every element of the section: column text, frame members and the others.
    const Tsl::CArray<CBriefPageElement*>& GetElements() const { return elements; }
    Tsl::CArray<CBriefPageElement*>& GetElements() { return elements; }
    /// The union of the contents in image pixels, and the same in 1/7200 inch, at least one unit each way.
    const Tsl::CRect& GetRect() const { return rect; }
    const Tsl::CRect& GetRect7200() const { return rect7200; }
    void RecalcRect();
    bool IsRightToLeft() const { return isRightToLeft; }

    const CBriefSeparator* GetSeparatorAbove() const { return separatorAbove; }
    void SetSeparatorAbove(const CBriefSeparator* separator) { separatorAbove = separator; }
    const CBriefSeparator* GetSeparatorBelow() const { return separatorBelow; }
    void SetSeparatorBelow(const CBriefSeparator* separator) { separatorBelow = separator; }

    /// In reading order.
    const Tsl::CPointerArray<CLumoraColumn>& GetColumns() const { return columns; }
    Tsl::CPointerArray<CLumoraColumn>& GetColumns() { return columns; }
    const Tsl::CPointerArray<CLumoraFrame>& GetFrames() const { return frames; }
    Tsl::CPointerArray<CLumoraFrame>& GetFrames() { return frames; }
    /// The list must hold every frame of the section once.
    void SetFramesOrder(std::span<CLumoraFrame* const> order);
    /// Footnote bodies that stand in no column.
    const Tsl::CArray<const IFootNoteContent*>& GetFootnotes() const { return footnotes; }
    Tsl::CArray<const IFootNoteContent*>& GetFootnotes() { return footnotes; }

    /// The empty space above the section, in 1/7200 inch.
    int GetSpaceAbove() const { return spaceAbove; }
    void SetSpaceAbove(int space) { spaceAbove = space; }

    /// Takes in the frames of a section without columns and footnotes as one new frame, which stands top and bottom.
    void AddSectionAsFrame(CLumoraSection& other);
    /// Puts all elements of the section into one frame, which stands top and bottom, in place of its columns and
    /// frames. A section without columns stays as it is.
    void ConvertToSingleFrame();
    /// Its place in the page's list of sections.
    int GetIndexInPage() const;

private:
    const CBriefPage& page;
    Tsl::CArray<CBriefPageElement*> elements;
    Tsl::CRect rect;
    Tsl::CRect rect7200;
    bool isRightToLeft;
    const CBriefSeparator* separatorAbove = nullptr;
    const CBriefSeparator* separatorBelow = nullptr;
    Tsl::CPointerArray<CLumoraColumn> columns;
    Tsl::CPointerArray<CLumoraFrame> frames;
    Tsl::CArray<const IFootNoteContent*> footnotes;
    int spaceAbove = 0;
};

} // namespace Lumora
