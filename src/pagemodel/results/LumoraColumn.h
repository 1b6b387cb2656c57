#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPageElement;
struct CBriefSeparator;
class IFootNoteContent;
class CLumoraSection;

/// One column of a section's text flow. Its elements become column text, linked to it. The section owns it; it
/// owns none of what it lists.
class CLumoraColumn {
public:
    /// `rect` is in image pixels. Every element must lie on the section's page and be free.
    CLumoraColumn(CLumoraSection& section, int index, std::span<CBriefPageElement* const> elements,
                  const Tsl::CRect& rect);
    CLumoraColumn(const CLumoraColumn&) = delete;
    CLumoraColumn& operator=(const CLumoraColumn&) = delete;

    CLumoraSection& GetSection() const { return section; }
    /// Its place in the section's list when it was built, from 0.
    int GetIndex() const { return index; }
    /// As the structure finder decided it, in image pixels and in 1/7200 inch.
    const Tsl::CRect& GetRect() const { return rect; }
    const Tsl::CRect& GetRect7200() const { return rect7200; }
    /// Widening a column changes both rectangles.
    void SetRects(const Tsl::CRect& pixels, const Tsl::CRect& units) { rect = pixels, rect7200 = units; }
    const Tsl::CArray<CBriefPageElement*>& GetElements() const { return elements; }
    Tsl::CArray<CBriefPageElement*>& GetElements() { return elements; }
    /// The bodies of footnotes that stand in the column.
    const Tsl::CArray<const IFootNoteContent*>& GetFootnotes() const { return footnotes; }
    Tsl::CArray<const IFootNoteContent*>& GetFootnotes() { return footnotes; }
    /// The column's flow as the layout walks it: its elements, then the element that starts each footnote body. An
    /// element met twice is an internal error.
    Tsl::CArray<CBriefPageElement*> CollectElementsAndFootnotes() const;
    /// The rules beside the column; null when there is none.
    const CBriefSeparator* GetLeftSeparator() const { return leftSeparator; }
    void SetLeftSeparator(const CBriefSeparator* separator) { leftSeparator = separator; }
    const CBriefSeparator* GetRightSeparator() const { return rightSeparator; }
    void SetRightSeparator(const CBriefSeparator* separator) { rightSeparator = separator; }

private:
    CLumoraSection& section;
    int index;
    Tsl::CRect rect;
    Tsl::CRect rect7200;
    Tsl::CArray<CBriefPageElement*> elements;
    Tsl::CArray<const IFootNoteContent*> footnotes;
    const CBriefSeparator* leftSeparator = nullptr;
    const CBriefSeparator* rightSeparator = nullptr;
};

} // namespace Lumora
