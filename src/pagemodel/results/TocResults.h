#pragma once

#include "pagemodel/results/StoredRecordList.h"
#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <cstdint>

namespace Tsl {
class CArchive;
}

namespace Lumora {

class CBriefLine;
class CBriefLineAllocator;

/// The bookmarks on the targets of contents entries begin with this, and the hyperlinks of the entries name them.
constexpr std::u16string_view TocLabelPrefix = u"Toc:";

enum class TocPageNumberFormat { Decimal = 0, UpperRoman = 1, LowerRoman = 2 };

/// An entry of a table of contents: its title, the page number that it names and the label of its target. An item
/// found in this batch is current and knows its paragraph; one read back from a page's storage knows only its label.
struct CTocItem {
    static constexpr int NoPageNumber = -1;
    static constexpr int NoPageId = -1;

    /// In upper case, with its blanks joined; empty for a line of the contents that is no entry.
    Tsl::CUnicodeString title;
    int pageNumber = NoPageNumber;
    TocPageNumberFormat pageNumberFormat = TocPageNumberFormat::Decimal;
    /// Empty for a line that is no entry.
    Tsl::CUnicodeString label;
    /// The title up to each tab inside it, the longest first, as the title is written: the dots of a leader that were
    /// read in part as letters may stand between such a tab and the page number. Stored, so that an entry of an
    /// earlier batch still finds a heading of a later one by them.
    Tsl::CArray<Tsl::CUnicodeString> shorterTitles;
    /// Of the page that holds the entry.
    int pageId = NoPageId;
    /// The first line of the entry's paragraph and its line count; not stored.
    const CBriefLine* firstLine = nullptr;
    int lineCount = 0;
    /// The characters of the page number in the paragraph's text; not stored, empty without one.
    int pageNumberStart = 0;
    int pageNumberEnd = 0;

    bool IsCurrent() const { return lineCount != 0; }
    /// Drops what only this batch knows.
    void ClearTransient();
    /// Only a record without its paragraph is stored.
    void Serialize(Tsl::CArchive& archive);
    /// Gives the entry's paragraph its style, its page-number mark and its hyperlink.
    void WriteToText(const CBriefLineAllocator& document) const;
};

/// The target of contents entries: a heading and the label that names it.
struct CTocArea {
    static constexpr int NoLevel = -1;

    /// As the titles of entries are.
    Tsl::CUnicodeString text;
    int level = NoLevel;
    Tsl::CUnicodeString label;
    /// Of the page of the heading's first line.
    int pageId = CTocItem::NoPageId;
    /// The heading's lines; not stored, and empty for an area that was read back.
    Tsl::CArray<const CBriefLine*> lines;

    bool IsCurrent() const { return !lines.IsEmpty(); }
    /// Only a record without its lines is stored.
    void Serialize(Tsl::CArchive& archive);
};

/// The contents entries and their targets found in a batch, in the order in which they were found.
struct CTocResults {
    Tsl::CArray<CTocItem> items;
    Tsl::CArray<CTocArea> areas;

    /// Writes the entries and then the bookmarks of their targets, after taking off the bookmarks of earlier runs.
    void WriteToText(const CBriefLineAllocator& document) const;
};

/// A plain 32-bit count, then each record; a count that the bytes left cannot hold is refused.
void SerializeTocItems(Tsl::CArchive& archive, Tsl::CArray<CTocItem>& items);
void SerializeTocAreas(Tsl::CArchive& archive, Tsl::CArray<CTocArea>& areas);

/// The contents entries and targets that a page's storage keeps, held as their stored form; only the contents search
/// of each batch reads them.
class CStoredTocRecords {
public:
    Tsl::CArray<CTocItem> GetItems() const;
    Tsl::CArray<CTocArea> GetAreas() const;
    /// Records without what only their batch knows.
    void SetItems(const Tsl::CArray<CTocItem>& items);
    void SetAreas(const Tsl::CArray<CTocArea>& areas);
    bool IsEmpty() const { return items.IsEmpty() && areas.IsEmpty(); }

    /// The entries as `SerializeTocItems` stores them, then the targets as `SerializeTocAreas` does.
    void Serialize(Tsl::CArchive& archive);

private:
    CStoredRecordList<CTocItem, SerializeTocItems> items;
    CStoredRecordList<CTocArea, SerializeTocAreas> areas;
};

} // namespace Lumora
