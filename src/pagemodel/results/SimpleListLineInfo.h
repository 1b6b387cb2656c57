#pragma once

#include "hostapi/document/Lists.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

#include <string_view>

namespace Lumora {

class CBriefLine;
class CBriefText;
class CEnumerationParser;

/// The column rectangle (image pixels) of every text that stands in a column of its page.
using CTextColumnRects = Tsl::CMap<const CBriefText*, Tsl::CRect>;

/// What the list search knows of one line that may open a list item: the line of this batch, or an item that an
/// earlier batch saved in the host's lists. The evidence itself is the host's finder data, which the list writer saves
/// with the item. Records are kept in arrays that must not change while a search refers to them.
struct CSimpleListLineInfo {
    /// A line whose list probability is not above this opens no item: the page operation gives most lines a little.
    static constexpr float MinListProbability = 0.2F;

    /// Null for an item read back from the host's lists; not owned.
    const CBriefLine* line = nullptr;
    Tsl::CPtr<TextLayout::ISimpleListFinderData> finderData;
    /// Only lines of this batch may be left out of every list.
    bool isFromModel = false;
    /// The item's name in the host document, and the name of the bookmark of its paragraph; empty until written.
    Tsl::CUnicodeString bookmarkName;
    /// The host's page key.
    int pageIndex = 0;
    /// The line belongs to a text of a page column, not to a frame or a table cell.
    bool isMainFlow = false;

    // The operations belong to the list analysis, which alone reads markers.

    /// Appends a record for every line of the text, in paragraph and line order, whose list probability is high enough.
    static void AppendTextLines(const CTextColumnRects& columns, const CBriefText& text, bool isMainFlow,
                                Tsl::CArray<CSimpleListLineInfo>& records);
    /// A record of an item saved in the host's lists, with a copy of its finder data.
    static CSimpleListLineInfo FromSavedItem(const TextLayout::IListItem* item);
    /// The letters of the line, without the mark that may end it.
    static Tsl::CUnicodeString LineText(const CBriefLine& line);
    /// Measures the record's model line into its finder data and reads the markers at the start of the line.
    static void FillFinderData(const CSimpleListLineInfo& record, const CTextColumnRects& columns);
    /// Adds an entry for every marker type, number words aside, that reads a marker at the start of the line text.
    static void AddMarkerEntries(std::u16string_view lineText, TextLayout::ISimpleListFinderData& data);
    /// Records in the entry how the parser reads the marker at the start of the line text.
    static void FillMarkerEntry(std::u16string_view lineText, const CEnumerationParser* parser,
                                TextLayout::IListMarkerEntry* entry);
};

} // namespace Lumora
