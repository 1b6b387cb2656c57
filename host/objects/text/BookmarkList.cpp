/*
 * Keeps bookmark ranges in step with edits of the text they lie in. Insertions and deletions move
 * or resize the ranges, while a split and a later append carry bookmarks between lists. A bookmark
 * cut by a split leaves a piece in both lists, tied by a shared origin pointer, which lets the
 * pieces merge once they touch again.
 */
#include "host/objects/text/BookmarkList.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

const CBookmark* CBookmarkList::FindAt(int position, std::u16string_view namePrefix) const
{
    for (const CEntry& entry : entries) {
        const CTextRange range = entry.bookmark.range;
        // The test of the start lets an empty bookmark be found at its own position. The first
        // match in list order wins.
        if ((range.start == position || range.Contains(position)) && entry.bookmark.name.StartsWith(namePrefix)) {
            return &entry.bookmark;
        }
    }
    return nullptr;
}

bool CBookmarkList::Has(std::u16string_view name) const
{
    return std::any_of(entries.begin(), entries.end(),
                       [name](const CEntry& entry) { return entry.bookmark.name == name; });
}

void CBookmarkList::Add(std::u16string_view name, CTextRange range)
{
    entries.Add({{name, range}, nullptr});
}

void CBookmarkList::Delete(std::u16string_view name)
{
    // The view may point into one of the bookmarks that are about to go.
    const Tsl::CUnicodeString ownName = name;
    entries.DeleteIf([&ownName](const CEntry& entry) { return entry.bookmark.name == ownName; });
}

void CBookmarkList::FollowInsertion(int position)
{
    for (CEntry& entry : entries) {
        CTextRange& range = entry.bookmark.range;
        // Tested first, so that an empty bookmark at the position stays put. With start 2 and
        // length 3, an insertion at 5 changes nothing, at 2 moves the start to 3, and at 4 makes
        // the length 4.
        if (position >= range.End()) {
            continue;
        }
        if (position <= range.start) {
            ++range.start;
        } else {
            ++range.length;
        }
    }
}

void CBookmarkList::FollowDeletion(CTextRange deleted)
{
    const auto follow = [deleted](int position) {
        // With 3 characters deleted from 2 on, position 1 stays, 4 becomes 2 and 7 becomes 4. A
        // bookmark inside the deletion is left empty, not removed.
        return position - std::clamp(position - deleted.start, 0, deleted.length);
    };
    for (CEntry& entry : entries) {
        CTextRange& range = entry.bookmark.range;
        range = CTextRange::Between(follow(range.start), follow(range.End()));
    }
    RejoinPiecesAt(deleted.start);
}

CBookmarkList CBookmarkList::SplitOff(int position)
{
    CBookmarkList tail;
    for (CEntry& entry : entries) {
        CTextRange& range = entry.bookmark.range;
        if (range.start >= position) {
            tail.entries.AddNew(entry).bookmark.range.start -= position;
        } else if (range.End() > position) {
            // The origin must be set before the entry is copied, so that both pieces share it.
            // Start 2 and length 6 cut at 5 gives a tail of start 0 and length 3, and a head of
            // length 3.
            if (!entry.origin) {
                entry.origin = std::make_shared<char>();
            }
            tail.entries.AddNew(entry).bookmark.range = {0, range.End() - position};
            range.length = position - range.start;
        }
    }
    entries.DeleteIf([position](const CEntry& entry) { return entry.bookmark.range.start >= position; });
    return tail;
}

void CBookmarkList::Append(CBookmarkList other, int position)
{
    for (CEntry& entry : other.entries) {
        entries.AddNew(std::move(entry)).bookmark.range.start += position;
    }
    RejoinPiecesAt(position);
}

void CBookmarkList::RejoinPiecesAt(int position)
{
    // Goes backwards, since a deletion shifts only entries that were already visited.
    for (int i = entries.Size() - 1; i >= 0; --i) {
        const CEntry& tail = entries[i];
        if (!tail.origin || tail.bookmark.range.start != position) {
            continue;
        }
        const auto head = std::find_if(entries.begin(), entries.end(), [&](const CEntry& entry) {
            // An empty piece ends where it starts, so it must be kept from matching itself.
            return &entry != &tail && entry.origin == tail.origin && entry.bookmark.range.End() == position;
        });
        if (head != entries.end()) {
            head->bookmark.range.length += tail.bookmark.range.length;
            entries.DeleteAt(i);
        }
    }
}

} // namespace Host
