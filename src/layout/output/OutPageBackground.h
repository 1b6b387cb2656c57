#pragma once

#include "tessil/Geometry.h"

#include <optional>
#include <utility>

namespace TextLayout {
class IPageStructure;
enum class PageLineKind;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
struct CBriefSeparator;

/// The graphic part of a written page: its tinted areas and its ruling lines. Coordinates handed to the host are in
/// 1/7200 inch from the top left corner of the page's content, and every line is clipped to the content.
class COutPageBackground {
public:
    /// The rectangle, in 1/7200 inch, must not be empty. Without a page nothing is written.
    COutPageBackground(const CBriefPage* page, const Tsl::CRect& rect);

    void WriteToHost(TextLayout::IPageStructure& pageInfo) const;

    /// The kind of line that a separator of this class is drawn as.
    static TextLayout::PageLineKind GetLineKind(int separatorClass);
    /// The part of a line from `start` to `end` that lies on a page of this size, ordered along its longer axis;
    /// nothing when it misses the page.
    static std::optional<std::pair<Tsl::CPoint, Tsl::CPoint>> ClipLine(Tsl::CPoint start, Tsl::CPoint end,
                                                                       Tsl::CSize size);

private:
    const CBriefPage* page;
    Tsl::CRect rect;

    void WriteLine(const CBriefSeparator& separator, TextLayout::IPageStructure& pageInfo) const;
    void WriteBox(const CBriefSeparator& separator, TextLayout::IPageStructure& pageInfo) const;
    /// A line of the separator's look, between two points in 1/7200 inch from the content's corner.
    void AddLine(const CBriefSeparator& separator, Tsl::CPoint start, Tsl::CPoint end, int style,
                 TextLayout::IPageStructure& pageInfo) const;
    void ClipLines(TextLayout::IPageStructure& pageInfo) const;
    Tsl::CPoint Convert(Tsl::CPoint point) const;
};

} // namespace Lumora
