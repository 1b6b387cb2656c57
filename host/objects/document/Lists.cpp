/*
 * Implements the lists of a document and the marker data kept for their items. A marker entry
 * packs its texts into one buffer divided by end offsets. Lists, items and sublists made through a
 * collection share its edit counter, so a change at any depth shows in the collection's count.
 */
#include "host/objects/document/Lists.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Host {

using namespace TextLayout;

namespace {

constexpr int MarkerEntryVersion = 0;
constexpr int FinderDataVersion = 0;

} // namespace

std::u16string_view CListMarkerEntry::GetText(TextIndex index) const
{
    // With ends of 3, 5, 5, 5, 6, text 1 covers 3 to 5 and text 2 is empty.
    const int start = index == 0 ? 0 : ends[index - 1];
    return std::u16string_view(texts).substr(start, ends[index] - start);
}

void CListMarkerEntry::SetText(TextIndex index, std::u16string_view text)
{
    const int start = index == 0 ? 0 : ends[index - 1];
    // Must be computed before the ends move. Giving text 1 of that example 4 characters makes the
    // change 2 and the ends 3, 7, 7, 7, 8.
    const int change = static_cast<int>(text.size()) - (ends[index] - start);
    texts.replace(start, ends[index] - start, text);
    for (int later = index; later < TextCount; ++later) {
        ends[later] += change;
    }
}

// Each text is stored on its own, so the stored form knows nothing of the buffer.
void CListMarkerEntry::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(MarkerEntryVersion);
    const auto serializeText = [&](TextIndex index) {
        Tsl::CUnicodeString text(GetText(index));
        archive.Serialize(text);
        if (archive.IsLoading()) {
            SetText(index, text);
        }
    };
    // Saving and loading share this sequence, so reordering it alters the stored form.
    serializeText(ParserName);
    archive.Serialize(components);
    archive.Serialize(grammar);
    serializeText(Prefix);
    serializeText(NumeratorPrefix);
    serializeText(NumeratorSuffix);
    serializeText(Bullet);
}

IListMarkerEntry& CSimpleListFinderData::GetMarker(int index) const
{
    TSL_ASSERT(markers.IsValidIndex(index));
    return *markers[index];
}

IListMarkerEntry& CSimpleListFinderData::AddMarker()
{
    // A line reads as a marker of one or two kinds, and the document keeps the data of every item that it saved.
    markers.SetBufferSize(markers.Size() + 1);
    return *markers.AddNew(Tsl::MakeObject<CListMarkerEntry>());
}

void CSimpleListFinderData::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(FinderDataVersion);
    archive.Serialize(listProbability);
    archive.Serialize(wordCount);
    archive.Serialize(leftIndent);
    archive.Serialize(rightIndent);
    archive.Serialize(lineHeight);
    archive.Serialize(paragraphLineCount);
    archive.Serialize(isLastLetterColon);
    Tsl::SerializeObjectArray(archive, markers);
}

namespace {

// Lists and items made outside a collection have no counter.
void CountEdit(const Tsl::CPtr<CListEdits>& edits)
{
    if (edits != nullptr) {
        edits->Count();
    }
}

} // namespace

void CListItem::SetName(std::u16string_view newName)
{
    // Counts even when the name stays the same.
    name = newName;
    CountEdit(edits);
}

ISimpleList* CListItem::GetSubList() const
{
    return subList.Get();
}

ISimpleList& CListItem::EditSubList()
{
    if (subList == nullptr) {
        subList = Tsl::MakeObject<CSimpleList>(edits);
        // Only creation counts here; the sublist has the counter and reports its own later edits.
        CountEdit(edits);
    }
    return *subList;
}

IListItem& CSimpleList::AddItem()
{
    CountEdit(edits);
    return *items.AddNew(Tsl::MakeObject<CListItem>(edits));
}

ISimpleList& CListCollection::AddList()
{
    CountEdit(edits);
    return *lists.AddNew(Tsl::MakeObject<CSimpleList>(edits));
}

void CListCollection::RemoveAll()
{
    CountEdit(edits);
    lists.DeleteAll();
}

} // namespace Host
