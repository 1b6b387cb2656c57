#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace TextLayout {
class IPageElement;
class IParagraph;
class IRecognizedText;
struct CRecognizedTextLine;
} // namespace TextLayout

namespace Lumora {

class CBriefParagraph;
class CTextStreamItem;

/// A line of a stream paragraph. Positions are in 1/7200 inch in the frame of its item.
struct CTextStreamLine {
    Tsl::CRect rect;
    /// The bottom of the rectangle when the host gives none.
    int baseline = 0;
    /// Both null for the one line of a table or a picture.
    const TextLayout::IRecognizedText* hostLines = nullptr;
    const TextLayout::CRecognizedTextLine* hostLine = nullptr;
    /// Where the line's text may start and end: its rectangle's sides, unless a frame beside it moved them.
    int leftEdge = 0;
    int rightEdge = 0;
    bool isLeftEdgeShifted = false;
    bool isRightEdgeShifted = false;
};

/// An entry of a text stream item: a host paragraph, or a table or picture, or a placeholder for the room that a
/// frame takes across the item. It refers to its host objects without owning them, and writes its spaces into them.
class CTextStreamParagraph {
public:
    /// The lines of the paragraph that lie in column `column` of its flow; every line for NoColumn.
    CTextStreamParagraph(CTextStreamItem& item, TextLayout::IParagraph* paragraph, int column);
    /// A table, a picture or a barcode.
    CTextStreamParagraph(CTextStreamItem& item, TextLayout::IPageElement* element);
    /// A placeholder over a rectangle of the item.
    CTextStreamParagraph(CTextStreamItem& item, const Tsl::CRect& rect);
    /// A copy for another item, which shares the host objects.
    CTextStreamParagraph(CTextStreamItem& item, const CTextStreamParagraph& source);

    static constexpr int NoColumn = -1;
    static constexpr int NoLineHeight = -1;

    CTextStreamItem& GetItem() const { return *item; }
    TextLayout::IParagraph* GetHostParagraph() const { return hostParagraph; }
    TextLayout::IPageElement* GetHostElement() const { return hostElement; }
    bool IsPlaceholder() const { return hostParagraph == nullptr && hostElement == nullptr; }
    const Tsl::CArray<CTextStreamLine>& GetLines() const { return lines; }
    Tsl::CArray<CTextStreamLine>& GetLines() { return lines; }
    int GetLineCount() const { return lines.Size(); }
    /// In the frame of the item.
    const Tsl::CRect& GetRect() const { return rect; }
    /// In page pixels.
    const Tsl::CRect& GetImageRect() const { return imageRect; }
    /// NoLineHeight for a paragraph without lines, a table, a picture or a placeholder.
    int GetMeanLineHeight() const { return meanLineHeight; }
    /// The paragraph's text was laid out by character parameters of its own; never so for what this system builds.
    bool IsCharParamsMode() const { return false; }
    /// The vertical extent by which gaps are measured, in the frame of the item; empty when both are equal.
    int GetTop() const { return top; }
    int GetBottom() const { return bottom; }
    bool HasExtent() const { return top != bottom; }

    /// A placeholder writes nothing, and nor does an element, whose host keeps no paragraph parameters.
    void SetSpaceBefore(int space) const;
    void SetSpaceAfter(int space) const;
    /// The paragraph of the page model that covers most of it, or null.
    const CBriefParagraph* FindBriefParagraph() const;

private:
    CTextStreamItem* item;
    TextLayout::IParagraph* hostParagraph = nullptr;
    TextLayout::IPageElement* hostElement = nullptr;
    Tsl::CArray<CTextStreamLine> lines;
    Tsl::CRect rect;
    Tsl::CRect imageRect;
    int meanLineHeight = NoLineHeight;
    int top = 0;
    int bottom = 0;

    /// Of the drop capital in the column, in page pixels; empty for none.
    Tsl::CRect FindDropCapRect(int column) const;
    void AddHostLines(int column, const Tsl::CRect& dropCap);
    void AddHostLine(const TextLayout::IRecognizedText& hostLines, const TextLayout::CRecognizedTextLine& hostLine,
                     const Tsl::CRect& dropCap);
    /// The mean baseline of the line's characters, in pixels; 0 for none.
    static int FindBaseline(const TextLayout::IRecognizedText& hostLines, const TextLayout::CRecognizedTextLine& line);
    void CalcMeanLineHeight(bool hasDropCap);
    void CalcVerticalExtent();
};

} // namespace Lumora
