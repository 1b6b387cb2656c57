/*
 * Saves the footnote groups of a batch and builds them again. The constructor copies the groups
 * into plain records in which a page, text and line index replace each line pointer, so Serialize
 * can write or read them without the batch. Restore then looks the places up in a batch and fills
 * new groups. Checks are split accordingly: Serialize tests what a record shows by itself, Restore
 * what depends on the lengths of the pages, texts and lines.
 */
#include "notes/footnotes/FootNoteArchive.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

constexpr int ArchiveVersion = 0;
// The numbering kinds are the anchor parsers' places, from arabic numbers to asterisks alone.
constexpr int LastNumberingKind = 6;
// The smallest stored forms: a place, and a record of a footnote with its identity, value and two counts.
constexpr int PlaceBytes = 3 * sizeof(int);
// These sums follow the fields that the serializing functions below handle, so a new field must be
// counted here too. With ints of 4 bytes, an anchor takes 12 + 8 = 20 bytes and a group 9.
constexpr int AnchorBytes = PlaceBytes + 2 * sizeof(int);
constexpr int ContentBytes = PlaceBytes + 2 * sizeof(int) + 1;
constexpr int FootNoteBytes = 16 + 3 * sizeof(int);
constexpr int GroupBytes = sizeof(int) + 1 + sizeof(int);

CStoredLinePlace PlaceOf(const CBriefLine& line)
{
    const CBriefText& text = line.GetText();
    const CBriefPage& page = text.GetPage();
    const auto texts = page.GetTexts();
    int textIndex = 0;
    // The search compares addresses and has no end test: the text must be in its own page's list.
    while (texts[textIndex] != &text) {
        ++textIndex;
    }
    return {page.GetPageIndex(), textIndex, line.GetIndex()};
}

// One function serves both directions. Only negative indexes can be refused here, as the upper
// limits need the batch; LineAt tests those.
void SerializePlace(Tsl::CArchive& archive, CStoredLinePlace& place)
{
    for (int* index : {&place.page, &place.text, &place.line}) {
        archive.Serialize(*index);
        archive.Check(*index >= 0);
    }
}

// Each index is tested before it is used to reach the next level, so the order of the checks must
// stay. Negative indexes are not tested again.
CBriefLine& LineAt(const CBriefLineAllocator& batch, const CStoredLinePlace& place)
{
    Tsl::Check(place.page < batch.GetPageCount(), Tsl::ERR_BAD_ARCHIVE);
    const auto texts = batch.GetPage(place.page).GetTexts();
    Tsl::Check(place.text < static_cast<int>(texts.size()), Tsl::ERR_BAD_ARCHIVE);
    const CBriefText& text = *texts[place.text];
    Tsl::Check(place.line < text.GetLineCount(), Tsl::ERR_BAD_ARCHIVE);
    return text.GetLine(place.line);
}

template<class Record, class Action>
void SerializeRecords(Tsl::CArchive& archive, Tsl::CArray<Record>& records, int minBytes, Action action)
{
    const int count = archive.SerializeCount(records.Size(), minBytes);
    if (archive.IsLoading()) {
        // Loaded records are appended one by one, so old ones would otherwise stay in front of
        // them.
        records.DeleteAll();
    }
    for (int index = 0; index < count; ++index) {
        action(archive.IsLoading() ? records.AddNew() : records[index]);
    }
}

// The order of the calls is the stored format for both saving and loading. A value of -1 is
// accepted, and so is a mark length of 0, but an anchor covers at least one character.
void SerializeFootNote(Tsl::CArchive& archive, CStoredFootNotes::CFootNoteRecord& footNote)
{
    archive.Serialize(footNote.id);
    archive.Serialize(footNote.value);
    archive.Check(footNote.value >= -1);
    SerializeRecords(archive, footNote.anchors, AnchorBytes, [&](CStoredFootNotes::CAnchor& anchor) {
        SerializePlace(archive, anchor.line);
        archive.Serialize(anchor.start);
        archive.Serialize(anchor.length);
        archive.Check(anchor.start >= 0 && anchor.length >= 1);
    });
    SerializeRecords(archive, footNote.contents, ContentBytes, [&](CStoredFootNotes::CContent& content) {
        SerializePlace(archive, content.firstLine);
        archive.Serialize(content.lineCount);
        archive.Serialize(content.markLength);
        archive.Serialize(content.isMarkerApart);
        archive.Check(content.lineCount >= 1 && content.markLength >= 0);
    });
}

} // namespace

CStoredFootNotes::CStoredFootNotes(const CBriefLineAllocator& batch)
{
    for (const CFootNoteGroup* group : batch.GetDocumentResults().GetFootNoteGroups()) {
        CGroupRecord& stored = groups.AddNew();
        stored.numberingKind = group->GetNumberingKind();
        stored.isContinuous = group->IsContinuous();
        for (const CFootNote* footNote : group->GetFootNotes()) {
            CFootNoteRecord& record = stored.footNotes.AddNew();
            record.id = footNote->GetId();
            record.value = footNote->GetValue();
            for (const CFootNote::CAnchor* anchor : footNote->GetAnchors()) {
                record.anchors.Add({PlaceOf(*anchor->line), anchor->start, anchor->length});
            }
            for (const CFootNote::CContent* content : footNote->GetContentRecords()) {
                record.contents.Add({PlaceOf(content->GetFirstLine()), content->GetLineCount(),
                                     content->GetMarkLength(), content->IsMarkerApart()});
            }
        }
    }
}

void CStoredFootNotes::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(ArchiveVersion);
    SerializeRecords(archive, groups, GroupBytes, [&](CGroupRecord& group) {
        archive.Serialize(group.numberingKind);
        archive.Check(group.numberingKind >= 0 && group.numberingKind <= LastNumberingKind);
        archive.Serialize(group.isContinuous);
        // Starts anew for each group, at the least value that SerializeFootNote accepts. Values
        // -1, 3, 3 pass, since equal ones may follow each other; 3, 2 fails.
        int lastValue = -1;
        SerializeRecords(archive, group.footNotes, FootNoteBytes, [&](CFootNoteRecord& footNote) {
            SerializeFootNote(archive, footNote);
            // A group lists its footnotes by value.
            archive.Check(footNote.value >= lastValue);
            lastValue = footNote.value;
        });
    });
}

Tsl::CPointerArray<CFootNoteGroup> CStoredFootNotes::Restore(const CBriefLineAllocator& batch) const
{
    Tsl::CPointerArray<CFootNoteGroup> restored;
    for (const CGroupRecord& stored : groups) {
        CFootNoteGroup& group = restored.AddNew(stored.numberingKind, stored.isContinuous);
        for (const CFootNoteRecord& record : stored.footNotes) {
            CFootNote& footNote = group.AddStoredFootNote(record.value, record.id);
            for (const CAnchor& anchor : record.anchors) {
                CBriefLine& line = LineAt(batch, anchor.line);
                // The sum is taken in 64 bits because both numbers may come from the archive: a
                // start of 2147483647 and a length of 1 would overflow an int, but here give
                // 2147483648 and fail the check.
                Tsl::Check(anchor.start + std::int64_t{anchor.length} <= line.GetLetterCount(), Tsl::ERR_BAD_ARCHIVE);
                footNote.AddAnchorRecord(line, anchor.start, anchor.length);
            }
            for (const CContent& content : record.contents) {
                CBriefLine& line = LineAt(batch, content.firstLine);
                // The content must end within its text: a first line of index 3 with 2 lines needs
                // a text of at least 5. The mark is measured against the first line alone and may
                // fill it.
                Tsl::Check(line.GetIndex() + std::int64_t{content.lineCount} <= line.GetText().GetLineCount() &&
                               content.markLength <= line.GetLetterCount(),
                           Tsl::ERR_BAD_ARCHIVE);
                footNote.AddContentRecord(line, content.lineCount, content.markLength, content.isMarkerApart);
            }
        }
    }
    return restored;
}

} // namespace Lumora
