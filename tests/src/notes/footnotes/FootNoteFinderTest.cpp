/*
 * Draws small pages, runs the footnote search over them and compares the role that each line gets
 * with the letter drawn in its margin, then looks at the groups, anchors and bodies in the
 * document results. FindFootnotes either runs the whole pass or lets a test lay out the sections
 * first and calls the search on them. The last two tests go one level lower: they build content
 * groups by hand, register them with CFootNoteAssembly and only then call MatchSeries, which pairs
 * them with a series of anchors.
 */
#include "notes/footnotes/FootNoteFinder.h"

#include "notes/footnotes/FootNoteAssembly.h"
#include "notes/footnotes/FootNoteColumnLines.h"

#include "entry/params/LumoraParams.h"
#include "host/objects/document/DocumentStructure.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/DrawnDocument.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The elements below the page's first rule make a section of their own.
void BuildSectionsParted(CBriefLineAllocator& batch)
{
    for (CBriefPage* page : batch.GetPages()) {
        // The first separator is read right below, so a page without a rule cannot be used with
        // this builder.
        TSL_ASSERT(!page->GetSeparators().IsEmpty());
        const int rule = page->GetSeparators()[0]->rect.top;
        std::vector<CBriefPageElement*> bands[2];
        for (CBriefPageElement* element : page->GetElements()) {
            // An element whose top is level with the rule's top still goes to the upper band.
            bands[element->GetRect().top > rule ? 1 : 0].push_back(element);
        }
        // The upper band comes first, so the section below the rule follows the one that it is
        // expected to join.
        for (const std::vector<CBriefPageElement*>& band : bands) {
            CLumoraSection& section = page->GetPrimaryStructure()->GetSections().AddNew(*page, band, false);
            // The column's rectangle is the union of its elements, grown from an empty one.
            Tsl::CRect rect;
            for (const CBriefPageElement* element : band) {
                rect |= element->GetRect();
            }
            section.GetColumns().AddNew(section, 0, band, rect);
            section.RecalcRect();
        }
    }
}

// Through the pass, or on structures built in the test.
std::unique_ptr<CAnalysedDocument> FindFootnotes(const CDrawnDocument& drawn,
                                                 void (*buildStructures)(CBriefLineAllocator&) = nullptr)
{
    const auto params = Tsl::MakeObject<CLumoraParams>();
    if (buildStructures == nullptr) {
        return std::make_unique<CAnalysedDocument>(DocumentStep::Footnotes, drawn, *params);
    }
    // The analysis stops at an earlier step here, because the builder adds the sections itself.
    // They have to be in place before the search is called, since it works on the page's
    // structures.
    auto analysed = std::make_unique<CAnalysedDocument>(DocumentStep::RightToLeft, drawn, *params);
    buildStructures(analysed->Batch());
    FindFootnotesInDocument(analysed->Batch());
    return analysed;
}

std::vector<int> ValuesOf(const CFootNoteGroup& group)
{
    std::vector<int> values;
    for (const CFootNote* footNote : group.GetFootNotes()) {
        values.push_back(footNote->GetValue());
    }
    return values;
}

// A group of the series in the column, one part for each value, starting at the given lines of the column; the
// last part reaches to the column's end.
Tsl::CPtrOwner<CFootNoteContentGroup> MakeGroup(CLumoraColumn& column, const std::vector<CColumnLine>& lines,
                                                CFootNoteAnchorSeries& series, const std::vector<int>& values,
                                                const std::vector<int>& startLines)
{
    // Needs at least one value, and a start line for each, in rising order. A part ends where the
    // next one starts, with that line left out: starts 1, 2 and 5 in a column of seven lines give
    // parts of one, three and two lines.
    auto group = Tsl::MakeOwner<CFootNoteContentGroup>();
    for (std::size_t index = 0; index < values.size(); ++index) {
        CFootNoteContentPart& part = group->parts.AddNew();
        part.page = &column.GetSection().GetPage();
        part.column = &column;
        part.value = values[index];
        part.parserIndex = 0;
        part.grammar = 0;
        part.start = lines[startLines[index]].position;
        part.end = index + 1 < values.size() ? lines[startLines[index + 1]].position
                                             : ColumnEnd(column, static_cast<int>(lines.size()));
    }
    // The lowest and highest values equal the first and last, so the group claims no values beyond
    // those of its parts.
    group->firstValue = group->lowestValue = values.front();
    group->lastValue = group->highestValue = values.back();
    // The group keeps only a pointer to the series. The tests declare the series before the group,
    // so that it is destroyed after it.
    group->score.series = &series;
    return group;
}

TEST(FootNoteFinder, RaisedAnchorsFindTheirBodiesBelowAGap)
{
    // No rule is drawn: the empty string leaves the gap, and the small type below it holds the
    // bodies.
    const auto document = DocumentFromText({{
        "B|The harbour master keeps a record of",
        "B|every vessel<sup>1</sup> that enters the port and",
        "B|of the cargo that it brings in, with",
        "B|the names of the crew<sup>2</sup> and the day on",
        "B|which it leaves again for the sea.",
        "B|The record goes back a long way.",
        "",
        "N|1 Since the year 1902.",
        "N|2 As far as they are known.",
    }});
    const auto analysed = FindFootnotes(document);
    EXPECT_EQ(RolesOf(*analysed), MarginOf(document));
    const auto& groups = analysed->Batch().GetDocumentResults().GetFootNoteGroups();
    ASSERT_EQ(groups.Size(), 1);
    EXPECT_EQ(groups[0]->GetNumberingKind(), 0);
    EXPECT_THAT(ValuesOf(*groups[0]), ElementsAre(1, 2));
    for (const CFootNote* footNote : groups[0]->GetFootNotes()) {
        EXPECT_EQ(footNote->GetAnchors().size(), 1U);
        EXPECT_EQ(footNote->GetContentRecords().size(), 1U);
    }
    // The group must reach the host document's structure as well, not just the batch's own
    // results.
    EXPECT_EQ(analysed->Document().GetStructure().GetFootnoteGroups().GetGroups().size(), 1U);
    // The two bodies stood in one block; each is an element of its own now, listed with the column's footnotes.
    const CLumoraColumn& column =
        *analysed->Batch().GetPage(0).GetPrimaryStructure()->GetSections()[0]->GetColumns()[0];
    ASSERT_EQ(column.GetFootnotes().Size(), 2);
    EXPECT_NE(&column.GetFootnotes()[0]->GetFirstContentBlock(), &column.GetFootnotes()[1]->GetFirstContentBlock());
    // The column lists its records in the same order as the group lists its footnotes, so the
    // first of each belong together.
    EXPECT_EQ(&column.GetFootnotes()[0]->GetFootNote(), groups[0]->GetFootNotes()[0]);
}

TEST(FootNoteFinder, BodyThatRunsOnIsJoinedOnTheNextPage)
{
    // The second page's notes begin with a line that has no mark. It ends the sentence that note 3
    // left open at the foot of the first page, and 4 then carries the numbering on.
    const auto document = DocumentFromText({
        {"B|The harbour master keeps a record of", "B|every vessel<sup>1</sup> that enters the port and",
         "B|of the cargo that it brings in, with", "B|the names of the crew<sup>2</sup> and the day on",
         "B|which it leaves again for the sea<sup>3</sup>.", "B|The record goes back a long way and",
         "B|fills many shelves of the office.", "-|______", "N|1 Since the year 1902.", "N|2 As far as they are known.",
         "N|3 Some leave at night, and the"},
        {"B|Readings are taken twice a day, at", "B|dawn and at dusk<sup>4</sup>, by the keeper or",
         "B|by the first of his two mates, and", "B|they are written down in the book.",
         "B|Nobody has missed one in years.", "B|The book is kept in a dry place.",
         "B|It is never taken out of the room.", "-|______", "N|record is then made in the morning.",
         "N|4 Weather allowing."},
    });
    const auto analysed = FindFootnotes(document);
    EXPECT_EQ(RolesOf(*analysed), MarginOf(document));
    const auto& groups = analysed->Batch().GetDocumentResults().GetFootNoteGroups();
    ASSERT_EQ(groups.Size(), 1);
    EXPECT_TRUE(groups[0]->IsContinuous());
    EXPECT_THAT(ValuesOf(*groups[0]), ElementsAre(1, 2, 3, 4));
    // Values start at 1, so the footnote of value 3 is at index 2. Its first record is the marked
    // body on the first page, its second the rest on the next page.
    const CFootNote& third = *groups[0]->GetFootNotes()[2];
    ASSERT_EQ(third.GetContentRecords().size(), 2U);
    EXPECT_EQ(&third.GetContentRecords()[1]->GetPage(), &analysed->Batch().GetPage(1));
    // The continued part starts with plain text, so there is no mark to measure.
    EXPECT_EQ(third.GetContentRecords()[1]->GetMarkLength(), 0);
}

TEST(FootNoteFinder, AsterisksThatStartAnewOnEveryPage)
{
    const auto document = DocumentFromText({
        {"B|The harbour master keeps a record of", "B|every vessel* that enters the port and",
         "B|of the cargo that it brings in, with", "B|the names of the crew** and the day on",
         "B|which it leaves again for the sea.", "B|The record goes back a long way.", "-|______",
         "N|* Since the year 1902.", "N|** As far as they are known."},
        {"B|Readings are taken twice a day, at", "B|dawn and at dusk*, by the keeper or",
         "B|by the first of his two mates, and", "B|they are written down in the book.",
         "B|The book is kept in a dry place.", "B|It is never taken out of the room.", "-|______",
         "N|* Weather allowing."},
    });
    const auto analysed = FindFootnotes(document);
    EXPECT_EQ(RolesOf(*analysed), MarginOf(document));
    const auto& groups = analysed->Batch().GetDocumentResults().GetFootNoteGroups();
    ASSERT_EQ(groups.Size(), 1);
    // The second page starts again from a single asterisk, so the values do not run on, yet both
    // pages share one group: two footnotes from the first and one from the second make three.
    EXPECT_FALSE(groups[0]->IsContinuous());
    // Decimal numbering had kind 0 in the test of raised anchors; for asterisks any kind from 5 on
    // is accepted.
    EXPECT_GE(groups[0]->GetNumberingKind(), 5);
    EXPECT_EQ(groups[0]->GetFootNotes().size(), 3U);
}

// The batch's first group, when it is a single body found at a line gap alone, numbers nothing; under a rule it does.
TEST(FootNoteFinder, LoneBodyAtAGapOnTheFirstPageIsNoFootnote)
{
    for (const bool hasRule : {false, true}) {
        // The same last line is expected as body text below a gap and as a note under a rule, so
        // its margin letter changes with the case.
        const char role = hasRule ? 'N' : 'B';
        const auto document = DocumentFromText({{
            "B|The harbour master keeps a record of",
            "B|every vessel<sup>1</sup> that enters the port and",
            "B|of the cargo that it brings in, with",
            "B|which it leaves again for the sea.",
            "B|The record goes back a long way.",
            hasRule ? "-|______" : "",
            std::string(1, role) + "|1 Since the year 1902.",
        }});
        const auto analysed = FindFootnotes(document);
        EXPECT_EQ(RolesOf(*analysed), MarginOf(document)) << hasRule;
        EXPECT_EQ(analysed->Batch().GetDocumentResults().GetFootNoteGroups().Size(), hasRule ? 1 : 0) << hasRule;
    }
}

TEST(FootNoteFinder, LeavesEverythingAsItIsWhenFootnotesAreNotAsked)
{
    const auto document = DocumentFromText({{
        "B|The harbour master keeps a record of",
        "B|every vessel<sup>1</sup> that enters the port and",
        "B|of the cargo that it brings in, with",
        "B|which it leaves again for the sea.",
        "-|______",
        "B|1 Since the year 1902.",
    }});
    const auto params = Tsl::MakeObject<CLumoraParams>();
    // The first argument names the flag to change and the empty second one turns it off. The
    // Footnotes step is still asked for below, and the page has an anchor, a rule and a marked
    // body, so the flag alone keeps the line as body text.
    params->SetFlags(QF_DetectFootnotes, {});
    CAnalysedDocument analysed(DocumentStep::Footnotes, document, *params);
    EXPECT_EQ(RolesOf(analysed), MarginOf(document));
    EXPECT_TRUE(analysed.Batch().GetDocumentResults().GetFootNoteGroups().IsEmpty());
}

TEST(FootNoteFinder, SectionOfFootnotesAloneJoinsTheSectionAbove)
{
    const auto document = DocumentFromText({{
        "B|The harbour master keeps a record of",
        "B|every vessel<sup>1</sup> that enters the port and",
        "B|of the cargo that it brings in, with",
        "B|the names of the crew<sup>2</sup> and the day on",
        "B|which it leaves again for the sea.",
        "-|______",
        "N|1 Since the year 1902.",
        "N|2 As far as they are known.",
    }});
    const auto analysed = FindFootnotes(document, BuildSectionsParted);
    EXPECT_EQ(RolesOf(*analysed), MarginOf(document));
    const auto& sections = analysed->Batch().GetPage(0).GetPrimaryStructure()->GetSections();
    // Two sections went in, split at the rule. The lower one held nothing but notes and is gone,
    // its two bodies now listed with the section above.
    ASSERT_EQ(sections.Size(), 1);
    EXPECT_EQ(sections[0]->GetFootnotes().Size(), 2);
    for (const IFootNoteContent* record : sections[0]->GetFootnotes()) {
        // A body taken over in this way belongs to the section as a whole, so its layout names no
        // column.
        EXPECT_EQ(record->GetFirstContentBlock().GetLayout().column, nullptr);
    }
}

// Two groups of one series on one page whose values overlap: the walk over the parts still ends.
TEST(FootNoteFinder, OverlappingGroupsOfOneSeriesStillEnd)
{
    const auto document = DocumentFromText({{
        "B|one",
        "B|two",
        "B|three",
        "B|four",
        "B|five",
        "B|six",
        "B|seven",
    }});
    // The words carry no marks, so the pass supplies a plain column of seven lines, and the groups
    // below are the only ones in play.
    const auto analysed = FindFootnotes(document);
    CBriefLineAllocator& batch = analysed->Batch();
    CLumoraColumn& column = *batch.GetPage(0).GetPrimaryStructure()->GetSections()[0]->GetColumns()[0];
    const std::vector<CColumnLine> lines = CollectColumnLines(column, {0, 0, 0, 0});
    // The start lines given to MakeGroup index this array unchecked, so the count has to be
    // certain first.
    ASSERT_EQ(lines.size(), 7U);
    CFootNoteAnchorHypothesis anchor(1, 0, 0, *lines[0].line, 1, 2);
    CFootNoteAnchorSeries series(anchor);
    auto first = MakeGroup(column, lines, series, {1, 2, 3}, {1, 2, 3});
    auto second = MakeGroup(column, lines, series, {2, 3}, {4, 5});
    CFootNoteAssembly assembly(batch);
    assembly.Register(*first);
    // Both groups have to be registered before MatchSeries is called, which sees only the series
    // and what the assembly already holds.
    assembly.Register(*second);
    // No anchor but the one of value 1 refers to them, which is enough for a footnote.
    const std::vector<CFootNoteCandidate> candidates = assembly.MatchSeries(series);
    std::vector<int> values;
    values.reserve(candidates.size());
    for (const CFootNoteCandidate& candidate : candidates) {
        values.push_back(candidate.value);
    }
    // The values 2 and 3 come twice: the second group's parts follow the first's as candidates of
    // their own and are not merged with them.
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 2, 3));
    EXPECT_EQ(candidates[0].anchors.Size(), 1);
}

// Parts of 1, 2 and 5 with a last value of 5: the part of 2 holds the bodies of 3 and 4 as well, one on each of its
// three lines.
TEST(FootNoteFinder, PartBeforeASkipIsSplitIntoTheValuesBetween)
{
    const auto document = DocumentFromText({{"B|one", "B|two", "B|three", "B|four", "B|five", "B|six", "B|seven"}});
    const auto analysed = FindFootnotes(document);
    CBriefLineAllocator& batch = analysed->Batch();
    CLumoraColumn& column = *batch.GetPage(0).GetPrimaryStructure()->GetSections()[0]->GetColumns()[0];
    const std::vector<CColumnLine> lines = CollectColumnLines(column, {0, 0, 0, 0});
    ASSERT_EQ(lines.size(), 7U);
    CFootNoteAnchorHypothesis anchor(1, 0, 0, *lines[0].line, 1, 2);
    CFootNoteAnchorSeries series(anchor);
    auto group = MakeGroup(column, lines, series, {1, 2, 5}, {1, 2, 5});
    CFootNoteAssembly assembly(batch);
    assembly.Register(*group);

    const std::vector<CFootNoteCandidate> candidates = assembly.MatchSeries(series);
    std::vector<int> values;
    std::vector<int> startLines;
    for (const CFootNoteCandidate& candidate : candidates) {
        values.push_back(candidate.value);
        ASSERT_EQ(candidate.parts.Size(), 1);
        // The start is noted with each value, to show that the split falls on line borders and not
        // only that the missing values turn up.
        startLines.push_back(candidate.parts[0]->start.ordinal);
    }
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(startLines, ElementsAre(1, 2, 3, 4, 5));
    ASSERT_EQ(group->parts.Size(), 5);
    EXPECT_EQ(group->parts[3]->markerLength, 0);
    EXPECT_EQ(group->parts[3]->LineCount(), 1);
    EXPECT_EQ(candidates[0].anchors.Size(), 1);
}

} // namespace
} // namespace Lumora
