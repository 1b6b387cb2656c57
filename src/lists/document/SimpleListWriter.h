#pragma once

#include "pagemodel/results/SimpleList.h"

#include "hostapi/document/Lists.h"

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CDocumentResults;

/// Writes the lists of the document results into the host document, which replace all lists written before: the
/// list collection, which a later call reads the lists back from; a bookmark of each item's name on the paragraph
/// that begins the item; and the older list interface, numbering formats with levels and each item paragraph's place
/// in them. Then a tab goes between each marker and its text. The bookmarks of earlier lists must be gone.
void WriteSimpleListBookmarks(const CDocumentResults& results);

/// Writes the list's numbering and its items, with their sub-lists, into the host list.
void WriteListToHost(const CSimpleList& list, TextLayout::ISimpleList* hostList);
/// Writes the item's number, name, page, finder data and flow, marks its paragraph on a loaded page, and writes its
/// sub-list.
void WriteItemToHost(const CSimpleListItem& item, TextLayout::IListItem& hostItem);
/// The item's name, made by the host on first use.
const Tsl::CUnicodeString& GetItemName(CSimpleListLineInfo& record);
/// The host paragraph that a line of a loaded page begins; null for a saved item or a page that is not loaded.
TextLayout::IParagraph* FindItemParagraph(const CSimpleListLineInfo& record);

/// Saves lists in the older list interface: a format with one level for each level of numbering, an instance of it,
/// and for each item paragraph the instance, its level and its numbers. A sub-list numbered as deeper levels of its
/// parent goes into the parent's format; any other gets its own.
class CSimpleListOldInterfaceSaver {
public:
    /// Without a format, the list's own, made on first use.
    static void SaveList(TextLayout::IListFormats& formats, CSimpleList& list, TextLayout::IListFormat* format,
                         TextLayout::IListInstance* instance);
    static void SaveItem(TextLayout::IListFormats& formats, CSimpleListItem& item, TextLayout::IListFormat& format,
                         TextLayout::IListInstance& instance);
    /// The level of that index, numbered as the list is.
    static TextLayout::CListLevelFormat FillLevel(const CSimpleList& list, int levelIndex);
    /// The prefixes, the numbers of the levels up to this one, and the suffix, as in "(%0.%1)".
    static Tsl::CUnicodeString MakeLevelText(const CSimpleList& list, int levelIndex);
};

} // namespace Lumora
