#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

class CBriefLine;
class CBriefPage;

/// The bookmarks that the outline entries of a page list begin with.
constexpr std::u16string_view OutlineBookmarkPrefix = u"Outline:";

/// One entry of a page's outline as the host receives it: a heading that the heading finder accepted, or an item of
/// the PDF file's outline, with the lines that carry it. It borrows its lines.
struct COutlineResult {
    static constexpr int NoOrder = -1;

    int pageIndex = -1;
    Tsl::CUnicodeString title;
    /// The text of the lines is exactly the title.
    bool isTextEqualToTitle = false;
    bool isFromOutline = false;
    int level = 0;
    /// In page pixels.
    Tsl::CPoint position;
    bool isBold = false;
    bool isItalic = false;
    Tsl::CArray<const CBriefLine*> lines;
    /// Where it stands among the page's headings: the first line of a heading, or the candidate of an item.
    int order = NoOrder;

    /// Adds the entry to the loaded page's outline and bookmarks each paragraph that its lines cover whole.
    void WriteToPage(const CBriefPage& page) const;
};

/// Writes the outline of a loaded page into its host page, in place of the one before.
void WriteOutlineResults(const CBriefPage& page, std::span<const COutlineResult> results);

} // namespace Lumora
