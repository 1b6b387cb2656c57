#pragma once

#include "hostapi/textlayout/Paragraph.h"
#include "tessil/Array.h"

#include <memory>
#include <string_view>

namespace Host {

/// The bookmarks of a paragraph, which tells the list about its edits and checks the positions.
class CBookmarkList {
public:
    int GetCount() const { return entries.Size(); }
    const TextLayout::CBookmark& Get(int index) const { return entries[index].bookmark; }
    const TextLayout::CBookmark* FindAt(int position, std::u16string_view namePrefix) const;
    bool Has(std::u16string_view name) const;

    void Add(std::u16string_view name, TextLayout::CTextRange range);
    void Delete(std::u16string_view name);

    void FollowInsertion(int position);
    void FollowDeletion(TextLayout::CTextRange deleted);
    /// Takes out what lies from the position on, counted from there. A bookmark across the position is cut in two.
    CBookmarkList SplitOff(int position);
    /// Adds the bookmarks of characters that now begin at the position. Halves that meet there become whole again.
    void Append(CBookmarkList other, int position);

private:
    friend struct CArchiveAccess;

    struct CEntry {
        TextLayout::CBookmark bookmark;
        /// Shared by the pieces of one bookmark, which the name alone would not tell from its namesakes.
        std::shared_ptr<const void> origin;
    };

    void RejoinPiecesAt(int position);

    Tsl::CArray<CEntry> entries;
};

} // namespace Host
