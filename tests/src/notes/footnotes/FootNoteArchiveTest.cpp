/*
 * Analyses a drawn page up to its footnotes, stores them to memory and restores them over the same
 * batch, comparing the result with what was found. Bad input is refused at two points with the
 * same error code: bytes cut short fail while loading, and places that the pages do not have fail
 * in Restore, which is where stored indices meet real pages. A seed file from disk must load too.
 */
#include "notes/footnotes/FootNoteArchive.h"

#include "lumora/LumoraParams.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tessil/MemoryFile.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/DrawnDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

const CDrawnDocument& NotesDocument()
{
    // Drawn once, at the first call, and shared by the tests, which only read it.
    static const CDrawnDocument document = DocumentFromText({{
        "B|The harbour master keeps a record of",
        "B|every vessel<sup>1</sup> that enters the port and",
        "B|of the cargo that it brings in, with",
        "B|the names of the crew<sup>2</sup> and the day on",
        "B|which it leaves again for the sea.",
        "-|______",
        "N|1 Since the year 1902.",
        "N|2 As far as they are known.",
    }});
    return document;
}

// Whether the reading gives up with a check error of the code.
template<class Action>
bool FailsWith(const Tsl::CErrorCode& code, Action action)
{
    // Only a check error counts. One with another code gives false, as does an action that ends
    // normally; an exception of another type passes through and fails the test.
    try {
        action();
    } catch (const Tsl::CCheckException& error) {
        return error.Is(code);
    }
    return false;
}

TEST(FootNoteArchive, GivesBackTheFootnotesOverTheSameLines)
{
    auto analysed = AnalyseThrough(DocumentStep::Footnotes, NotesDocument());
    const auto& found = analysed.Batch().GetDocumentResults().GetFootNoteGroups();
    ASSERT_EQ(found.Size(), 1);

    CStoredFootNotes loaded;
    Tsl::LoadFromMemory(Tsl::StoreToMemory(CStoredFootNotes(analysed.Batch())), loaded);
    const Tsl::CPointerArray<CFootNoteGroup> restored = loaded.Restore(analysed.Batch());
    ASSERT_EQ(restored.Size(), 1);
    EXPECT_EQ(restored[0]->GetNumberingKind(), found[0]->GetNumberingKind());
    EXPECT_EQ(restored[0]->IsContinuous(), found[0]->IsContinuous());
    ASSERT_EQ(restored[0]->GetFootNotes().size(), found[0]->GetFootNotes().size());
    for (std::size_t index = 0; index < found[0]->GetFootNotes().size(); ++index) {
        const CFootNote& before = *found[0]->GetFootNotes()[index];
        const CFootNote& after = *restored[0]->GetFootNotes()[index];
        EXPECT_EQ(after.GetValue(), before.GetValue());
        EXPECT_EQ(after.GetName(), before.GetName());
        ASSERT_EQ(after.GetAnchors().size(), before.GetAnchors().size());
        EXPECT_EQ(after.GetAnchors()[0]->line, before.GetAnchors()[0]->line);
        EXPECT_EQ(after.GetAnchors()[0]->start, before.GetAnchors()[0]->start);
        ASSERT_EQ(after.GetContentRecords().size(), before.GetContentRecords().size());
        // Addresses are compared here: the restored record must refer to the very line object of
        // the batch, not to one with the same text.
        EXPECT_EQ(&after.GetContentRecords()[0]->GetFirstLine(), &before.GetContentRecords()[0]->GetFirstLine());
        EXPECT_EQ(after.GetContentRecords()[0]->GetMarkLength(), before.GetContentRecords()[0]->GetMarkLength());
    }
}

TEST(FootNoteArchive, RefusesDamagedBytesAndPlacesThatThePagesLack)
{
    auto analysed = AnalyseThrough(DocumentStep::Footnotes, NotesDocument());
    const Tsl::CMemoryFile stored = Tsl::StoreToMemory(CStoredFootNotes(analysed.Batch()));
    // Every cut short of the whole.
    for (int length = 0; length < stored.bytes.Size(); ++length) {
        Tsl::CMemoryFile cut;
        cut.bytes.AddArray(stored.bytes.Span().first(length));
        CStoredFootNotes loaded;
        EXPECT_TRUE(FailsWith(Tsl::ERR_BAD_ARCHIVE, [&] { Tsl::LoadFromMemory(cut, loaded); })) << length;
    }
    const auto refused = [&](auto damage) {
        // Each damage starts from freshly stored notes, so that one bad field is tested at a time
        // and a refusal can be put down to it.
        CStoredFootNotes notes(analysed.Batch());
        damage(notes.GetGroups()[0].footNotes[0]);
        return FailsWith(Tsl::ERR_BAD_ARCHIVE, [&] { (void)notes.Restore(analysed.Batch()); });
    };
    // The document has a single page, so page 5 lies outside it. The other numbers likewise lie
    // far beyond the few short lines drawn above.
    EXPECT_TRUE(refused([](auto& note) { note.anchors[0].line.page = 5; }));
    EXPECT_TRUE(refused([](auto& note) { note.anchors[0].line.text = 40; }));
    EXPECT_TRUE(refused([](auto& note) { note.anchors[0].line.line = 40; }));
    EXPECT_TRUE(refused([](auto& note) { note.anchors[0].start = 400; }));
    EXPECT_TRUE(refused([](auto& note) { note.contents[0].lineCount = 40; }));
    EXPECT_TRUE(refused([](auto& note) { note.contents[0].markLength = 400; }));
}

TEST(FootNoteArchive, FuzzerSeedLoads)
{
    Tsl::CMemoryFile seed = Tsl::ReadFile(u"fuzz/seeds/objects/footnotes");
    ASSERT_FALSE(seed.bytes.IsEmpty());
    // The archive starts at the seed's second byte, so the first is dropped before loading. The
    // check above makes sure that there is one to drop.
    seed.bytes.DeleteAt(0);
    CStoredFootNotes loaded;
    Tsl::LoadFromMemory(seed, loaded);
    ASSERT_EQ(loaded.GetGroups().Size(), 1);
    EXPECT_EQ(loaded.GetGroups()[0].footNotes.Size(), 2);
}

} // namespace
} // namespace Lumora
