/*
 * Checks how footnotes found by analysis are grouped, tied to their anchors and text, and written
 * as marks into the host's texts. The fixture analyses one built page and lays a column over its
 * two note blocks, so the tests can name note text by position in that column. Candidates go into
 * a group, which makes the footnotes; each footnote then holds anchors and content records, and
 * WriteToText turns these into marks. Some tests build a footnote directly on an empty group and
 * feed it by hand instead.
 */
#include "pagemodel/results/FootNote.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "notes/footnotes/FootNoteAnchorHypothesis.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraSection.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A page of running text with the anchors "¹" and "²" (set as plain digits here), and two footnote blocks below: the
// first holds note 1 and the start of note 2, the second the rest of note 2.
Tsl::CPtr<Host::CPage> NotesPage()
{
    // The tests rely on the order of these calls: Text(0) is the running text, Text(1) the block
    // with both notes and Text(2) the continuation. The three spaces before "2" indent that line,
    // so that the first block splits into two paragraphs, of one line and of two.
    return Typeset::CPageBuilder()
        .Text({300, 300}, {"The text refers to a note1 and to another2 in turn."})
        .Text({300, 2800}, {"1 The first note is short.", "   2 The second note starts here and", "takes two lines."},
              {.size = 8})
        .Text({300, 3000}, {"and goes on in a block of its own."}, {.size = 8})
        .Build();
}

class FootNote : public testing::Test {
protected:
    // The column leaves out the running text, so element 0 in a content position is Text(1) and
    // element 1 is Text(2). Its rectangle is the union of the two note blocks.
    FootNote()
    {
        CBriefPage& page = document.Page(0);
        section = std::make_unique<CLumoraSection>(page, page.GetElements(), false);
        const std::span<CBriefPageElement* const> notes = page.GetElements().subspan(1);
        column = &section->GetColumns().AddNew(*section, 0, notes, notes[0]->GetRect() | notes[1]->GetRect());
    }

    CBriefText& Text(int index) const { return *document.Page(0).GetTexts()[index]; }
    CBriefLine& Line(int text, int index) const { return Text(text).GetLine(index); }
    // Where the word begins in the line.
    int Offset(int text, int line, std::u16string_view word) const
    {
        // The result counts from the line's first letter, so "1 and" in the running line gives 25.
        // The search runs on to the end of the text, and a word that is not found gives -1, so
        // callers must name a word that stands in the line itself.
        const CBriefLine& brief = Line(text, line);
        const std::u16string_view chars = Text(text).GetChars().View().substr(brief.GetFirstLetter());
        return static_cast<int>(chars.find(word));
    }

    // Declared before the section, which is built on a page of this document, so that the document
    // is made first and destroyed last. The column pointer owns nothing: it points to the column
    // that the constructor added to the section.
    CBriefDocumentOfPages document{{Analysed(NotesPage())}};
    std::unique_ptr<CLumoraSection> section;
    CLumoraColumn* column = nullptr;
};

TEST_F(FootNote, GroupListsItsFootnotesByValue)
{
    std::vector<CFootNoteCandidate> candidates(3);
    // The values come out of order on purpose: 3, 1, 2 must be listed as 1, 2, 3.
    candidates[0].value = 3, candidates[1].value = 1, candidates[2].value = 2;
    const CFootNoteGroup group(0, true, candidates);

    std::vector<int> values;
    for (const CFootNote* footNote : group.GetFootNotes()) {
        values.push_back(footNote->GetValue());
        EXPECT_EQ(&footNote->GetOwner(), &group);
        EXPECT_EQ(footNote->GetNumber(), footNote->GetValue());
        EXPECT_EQ(footNote->GetName(), footNote->GetId().ToString().View());
    }
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    // After sorting, value 2 stands at index 1, and the lookup must return that very footnote and
    // no other.
    EXPECT_THAT(group.FindByValue(2).Span(), ElementsAre(group.GetFootNotes()[1]));
    EXPECT_NE(group.GetFootNotes()[0]->GetName(), group.GetFootNotes()[1]->GetName());
    EXPECT_EQ(group.GetFootNotes()[0]->GetHostGroup(), nullptr);
}

TEST_F(FootNote, AnchorTakesTheRunOfItsHypothesis)
{
    CFootNoteGroup group(0, false, {});
    CFootNote footNote(group, 1);
    const int start = Offset(0, 0, u"1 and");
    // The end is exclusive: the digit at 25 is given as 25 to 26, which the footnote stores as
    // start 25 and length 1.
    const CFootNoteAnchorHypothesis anchor(1, 0, 0, Line(0, 0), start, start + 1);
    footNote.AddAnchor(&anchor);
    ASSERT_EQ(footNote.GetAnchors().size(), 1U);
    EXPECT_EQ(footNote.GetAnchors()[0]->line, &Line(0, 0));
    EXPECT_EQ(footNote.GetAnchors()[0]->start, start);
    EXPECT_EQ(footNote.GetAnchors()[0]->length, 1);
    EXPECT_THROW(footNote.AddAnchor(nullptr), Tsl::CInternalError);
    // A run must hold at least one character; start and end both 0 are refused already when the
    // hypothesis is built.
    EXPECT_THROW(CFootNoteAnchorHypothesis(1, 0, 0, Line(0, 0), 0, 0), Tsl::CInternalError);
}

TEST_F(FootNote, ContentPartsBecomeOneRecordPerElement)
{
    ASSERT_EQ(Text(1).GetParagraphCount(), 2);
    ASSERT_EQ(Text(1).GetLineCount(), 3);
    struct CCase {
        // A position is element, paragraph and line within that paragraph, and the end is
        // exclusive. Thus {2, 0, 0} takes in all of element 1, while {1, 0, 0} takes nothing of
        // it, and equal positions give no record.
        CFootNoteTextPosition start;
        CFootNoteTextPosition end;
        // First line and line count of each record, by element.
        std::vector<std::vector<int>> records;
    };
    const std::vector<CCase> cases = {
        // From the second paragraph up to the start of the next element: the rest of the first element.
        {{0, 1, 0}, {1, 0, 0}, {{0, 1, 2}}},
        // From the second paragraph through the whole next element.
        {{0, 1, 0}, {2, 0, 0}, {{0, 1, 2}, {1, 0, 1}}},
        // The first paragraph alone: it ends where the second one begins.
        {{0, 0, 0}, {0, 1, 0}, {{0, 0, 1}}},
        // The second line of the second paragraph alone.
        {{0, 1, 1}, {0, 1, 2}, {{0, 2, 1}}},
        // An end before the start gives nothing.
        {{1, 0, 0}, {1, 0, 0}, {}},
    };
    for (const CCase& test : cases) {
        // A new footnote for each case, as records from an earlier case would otherwise add to the
        // list.
        CFootNoteGroup group(0, true, {});
        CFootNote footNote(group, 2);
        footNote.AddContent({.column = column, .start = test.start, .end = test.end, .markerLength = 2});
        std::vector<std::vector<int>> records;
        for (const CFootNote::CContent* content : footNote.GetContentRecords()) {
            const CBriefLine& first = content->GetFirstLine();
            records.push_back({&first.GetText() == &Text(1) ? 0 : 1, first.GetIndex(), content->GetLineCount()});
            // Only the record where the part begins bears the marker, here two characters; a
            // record that continues it in the next element has length 0.
            EXPECT_EQ(content->GetMarkLength(), content == footNote.GetContentRecords()[0] ? 2 : 0);
            EXPECT_EQ(&content->GetFootNote(), &footNote);
        }
        EXPECT_EQ(records, test.records) << test.start.element << test.start.paragraph << test.start.line;
        EXPECT_EQ(footNote.GetContents().size(), footNote.GetContentRecords().size());
    }
}

TEST_F(FootNote, FirstContentBlockNeedsAWholeFootnoteText)
{
    CFootNoteGroup group(0, true, {});
    CFootNote footNote(group, 2);
    footNote.AddContent({.column = column, .start = {0, 1, 0}, .end = {2, 0, 0}, .markerLength = 2});
    const CFootNote::CContent& rest = *footNote.GetContentRecords()[1];
    CBriefPageElement& element = Text(2).GetElement();
    // Still column text.
    EXPECT_THROW(rest.GetFirstContentBlock(), Tsl::CInternalError);
    element.GetLayout().role = ElementRole::Footnote;
    element.SetUsed(true);
    EXPECT_EQ(&rest.GetFirstContentBlock(), &element);
    EXPECT_EQ(&rest.GetPage(), &document.Page(0));
    // Starts inside its text.
    Text(1).GetElement().GetLayout().role = ElementRole::Footnote;
    EXPECT_THROW(footNote.GetContentRecords()[0]->GetFirstContentBlock(), Tsl::CInternalError);
}

TEST_F(FootNote, WritesAnchorAndBodyMarksUnderOneName)
{
    const int anchorStart = Offset(0, 0, u"2 in");
    const CFootNoteAnchorHypothesis anchor(2, 0, 0, Line(0, 0), anchorStart, anchorStart + 1);
    std::vector<CFootNoteCandidate> candidates(2);
    // Note 2 is given before note 1, so the group has to reorder them before the indices used
    // below are right.
    candidates[0].value = 2;
    candidates[0].anchors.Add(&anchor);
    const CFootNoteContentPart second{.column = column, .start = {0, 1, 0}, .end = {2, 0, 0}, .markerLength = 1};
    candidates[0].parts.Add(&second);
    // The first note's marker stood apart: its body bears no mark, but its text is still a footnote text.
    candidates[1].value = 1;
    const CFootNoteContentPart first{
        .column = column, .start = {0, 0, 0}, .end = {0, 1, 0}, .markerLength = 1, .isMarkerApart = true};
    candidates[1].parts.Add(&first);
    const CFootNoteGroup group(0, true, candidates);
    for (const CFootNote* footNote : group.GetFootNotes()) {
        footNote->WriteToText();
    }

    // Index 1 is note 2 once the group has sorted by value, although it was the first candidate.
    const CFootNote& secondNote = *group.GetFootNotes()[1];
    const TextLayout::IParagraph& running = Text(0).GetHostText()->GetParagraph(0);
    const TextLayout::CTextMark anchorMark = running.GetTextMark(anchorStart);
    EXPECT_EQ(anchorMark.kind, TextLayout::TextMarkKind::FootnoteAnchor);
    // The shared name is what links the two ends: the mark in the running text and the label in
    // the note must both bear the name of note 2.
    EXPECT_EQ(anchorMark.name.View(), secondNote.GetName());
    EXPECT_EQ(anchorMark.range.start, anchorStart);
    EXPECT_EQ(anchorMark.range.length, 1);

    const TextLayout::IText& notes = *Text(1).GetHostText();
    const TextLayout::CTextMark label = notes.GetParagraph(1).GetTextMark(Offset(1, 1, u"2"));
    EXPECT_EQ(label.kind, TextLayout::TextMarkKind::FootnoteLabel);
    EXPECT_EQ(label.name.View(), secondNote.GetName());
    EXPECT_EQ(label.range.length, 1);
    EXPECT_EQ(notes.GetParagraph(0).GetTextMark(0).kind, TextLayout::TextMarkKind::None);
    EXPECT_EQ(notes.GetRole(), TextLayout::TextRole::Footnote);
    // The part in the next block carries no marker, so nothing there changes.
    EXPECT_EQ(Text(2).GetHostText()->GetRole(), TextLayout::TextRole::Column);
}

TEST_F(FootNote, SkipsMarksOnPagesThatAreNotLoaded)
{
    const int start = Offset(0, 0, u"1 and");
    const CFootNoteAnchorHypothesis anchor(1, 0, 0, Line(0, 0), start, start + 1);
    std::vector<CFootNoteCandidate> candidates(1);
    candidates[0].value = 1;
    candidates[0].anchors.Add(&anchor);
    const CFootNoteContentPart part{.column = column, .start = {0, 0, 0}, .end = {0, 1, 0}, .markerLength = 1};
    candidates[0].parts.Add(&part);
    const CFootNoteGroup group(0, true, candidates);
    // These references are taken before the page is unloaded and hold the host's texts, so that
    // their marks can still be read afterwards.
    const Tsl::CPtr<TextLayout::IText> running(Text(0).GetHostText());
    const Tsl::CPtr<TextLayout::IText> notes(Text(1).GetHostText());
    document.Page(0).Unload(false);

    // The note has both an anchor and a part with a marker, which on a loaded page would give an
    // anchor mark, a label and the footnote role. Here the call must return without an error and
    // leave both texts as they were.
    group.GetFootNotes()[0]->WriteToText();
    EXPECT_EQ(running->GetParagraph(0).GetTextMark(start).kind, TextLayout::TextMarkKind::None);
    EXPECT_EQ(notes->GetParagraph(0).GetTextMark(0).kind, TextLayout::TextMarkKind::None);
    EXPECT_EQ(notes->GetRole(), TextLayout::TextRole::Column);
}

} // namespace
} // namespace Lumora
