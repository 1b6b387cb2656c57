#include "host/json/PageJson.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tessil/SettingsStore.h"
#include "tests/support/WrittenText.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

// The footnotes that the document operation finds and writes into its pages.
class Footnotes : public CDocumentLibraryTest {
protected:
    // The footnote parts of the page's sections, each with its own stream.
    std::vector<const TextLayout::IPageFootnote*> FootnotesOf(int page) const
    {
        std::vector<const TextLayout::IPageFootnote*> footnotes;
        for (const auto& section : document->GetPage(page).GetStructure().GetSections()) {
            for (const auto& footnote : section->GetFootnotes()) {
                footnotes.push_back(footnote.Get());
            }
        }
        return footnotes;
    }
};

// Every mark of the kind in the text's paragraphs, by name.
std::vector<std::u16string> MarksOf(const TextLayout::IText& text, TextLayout::TextMarkKind kind)
{
    std::vector<std::u16string> names;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            const TextLayout::CTextMark mark = paragraph.GetTextMark(position);
            if (mark.kind == kind && mark.range.start == position) {
                names.emplace_back(mark.name.View());
            }
        }
    }
    return names;
}

// The harbour's record with its two notes: each mark raised in the running text (none where the recogniser lost it),
// and each label at the start of its note under the rule.
struct CTwoNotes {
    std::string firstMark = "<sup>1</sup>";
    std::string secondMark = "<sup>2</sup>";
    std::string firstLabel = "1";
    std::string secondLabel = "2";
};

Tsl::CPtr<Host::CPage> PageWithTwoNotes(const CTwoNotes& notes)
{
    return Typeset::CPageBuilder()
        .Text({300, 300},
              {"The harbour master keeps a record of", "every vessel" + notes.firstMark + " that enters the port and",
               "of the cargo that it brings in, with", "the names of the crew" + notes.secondMark + " and the day on",
               "which it leaves again for the sea."})
        .Rule({300, 2700}, {900, 2700})
        .Text({300, 2800}, {notes.firstLabel + " Since the year 1902."}, {.size = 8})
        .Text({300, 2900}, {notes.secondLabel + " As far as they are known."}, {.size = 8})
        .Build();
}

TEST_F(Footnotes, RaisedNumbersAndSmallBodiesUnderARuleBecomeFootnotes)
{
    ProcessDocument({PageWithTwoNotes({})});
    const auto& groups = document->GetStructure().GetFootnoteGroups().GetGroups();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0]->GetNumbering(), TextLayout::FootnoteNumbering::Decimal);
    // Each note is a stream of its own, numbered in the group; the column's stream keeps the running text alone.
    const std::vector<const TextLayout::IPageFootnote*> footnotes = FootnotesOf(0);
    ASSERT_EQ(footnotes.size(), 2U);
    for (const int index : {0, 1}) {
        EXPECT_EQ(footnotes[index]->GetNumber(), index + 1);
        EXPECT_EQ(footnotes[index]->GetGroup(), groups[0].Get());
        EXPECT_THAT(footnotes[index]->GetStream().GetElements(),
                    testing::ElementsAre(&ElementOf<TextLayout::IPageElement>(Page(0), index + 2)));
    }
    const auto& sections = Page(0).GetStructure().GetSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_THAT(sections[0]->GetColumnStream().GetElements(),
                testing::ElementsAre(&ElementOf<TextLayout::IPageElement>(Page(0), 0)));

    const std::vector<std::u16string> anchors = MarksOf(TextOf(Page(0), 0), TextLayout::TextMarkKind::FootnoteAnchor);
    ASSERT_EQ(anchors.size(), 2U);
    for (const int block : {2, 3}) {
        const TextLayout::IText& note = TextOf(Page(0), block);
        EXPECT_EQ(note.GetRole(), TextLayout::TextRole::Footnote);
        EXPECT_THAT(MarksOf(note, TextLayout::TextMarkKind::FootnoteLabel), testing::ElementsAre(anchors[block - 2]));
    }
}

// Notes marked by an asterisk and then a dagger follow one another as the signs of one series do.
TEST_F(Footnotes, AnAsteriskAndADaggerNumberTheNotesOfOneSeries)
{
    ProcessDocument({PageWithTwoNotes(
        {.firstMark = "<sup>*</sup>", .secondMark = "<sup>†</sup>", .firstLabel = "*", .secondLabel = "†"})});
    const auto& groups = document->GetStructure().GetFootnoteGroups().GetGroups();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0]->GetNumbering(), TextLayout::FootnoteNumbering::Asterisks);
    std::vector<int> numbers;
    for (const TextLayout::IPageFootnote* footnote : FootnotesOf(0)) {
        numbers.push_back(footnote->GetNumber());
    }
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2));
    EXPECT_EQ(MarksOf(TextOf(Page(0), 0), TextLayout::TextMarkKind::FootnoteAnchor).size(), 2U);
}

TEST_F(Footnotes, ABodyThatRunsOnToTheNextPageIsOneFootnote)
{
    ProcessDocument(
        {Typeset::CPageBuilder()
             .Text({300, 300},
                   {"The harbour master keeps a record<sup>1</sup> of",
                    "every vessel<sup>2</sup> that enters the port and", "of the cargo that it brings<sup>3</sup> in."})
             .Rule({300, 2700}, {900, 2700})
             .Text({300, 2800}, {"1 Since 1902.", "2 As far as known.", "3 Some leave at night, and the"}, {.size = 8})
             .Build(),
         Typeset::CPageBuilder()
             .Text({300, 300}, {"Readings are taken twice a day, at", "dawn and at dusk<sup>4</sup>, by the keeper."})
             .Rule({300, 2700}, {900, 2700})
             .Text({300, 2800}, {"record is made in the morning.", "4 Weather allowing."}, {.size = 8})
             .Build()});
    const auto& groups = document->GetStructure().GetFootnoteGroups().GetGroups();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_TRUE(groups[0]->IsContinuous());
    // The third note has a part on each page, under one number.
    std::vector<int> numbers;
    for (const int page : {0, 1}) {
        for (const TextLayout::IPageFootnote* footnote : FootnotesOf(page)) {
            numbers.push_back(footnote->GetNumber());
        }
    }
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3, 3, 4));

    // In the document it is one footnote with both parts, bound to the name that its anchor carries.
    std::vector<const TextLayout::IDocumentFootnote*> third;
    for (const auto& section : document->GetStructure().GetSections()) {
        for (const auto& footnote : section->GetFootnotes()) {
            if (footnote->GetAnchor().number == 3) {
                third.push_back(footnote.Get());
            }
        }
    }
    ASSERT_EQ(third.size(), 1U);
    std::vector<int> pages;
    for (const TextLayout::CFlowElement& element : third[0]->GetFlow().GetElements()) {
        pages.push_back(element.pageIndex);
    }
    EXPECT_THAT(pages, testing::ElementsAre(0, 1));
    const std::vector<std::u16string> anchors = MarksOf(TextOf(Page(0), 0), TextLayout::TextMarkKind::FootnoteAnchor);
    ASSERT_EQ(anchors.size(), 3U);
    ASSERT_EQ(third[0]->GetReferenceNames().size(), 1U);
    EXPECT_EQ(third[0]->GetReferenceNames()[0].View(), anchors[2]);
}

// Every anchor names its note's label, and the document holds one footnote for each, bound to that name, however
// many times the output writes the pages: once for each chunk of loaded pages, and again in a later call.
TEST_F(Footnotes, EachNoteIsMarkedAndBoundOnceThroughEveryOutputRun)
{
    const auto page = [] { return PageWithTwoNotes({}); };
    const auto expectEachNoteOnce = [this](const char* run) {
        std::vector<std::u16string> anchors;
        for (const int index : {0, 1}) {
            const std::vector<std::u16string> onPage =
                MarksOf(TextOf(Page(index), 0), TextLayout::TextMarkKind::FootnoteAnchor);
            ASSERT_EQ(onPage.size(), 2U) << run;
            for (const int block : {2, 3}) {
                EXPECT_THAT(MarksOf(TextOf(Page(index), block), TextLayout::TextMarkKind::FootnoteLabel),
                            testing::ElementsAre(onPage[block - 2]))
                    << run;
            }
            anchors.insert(anchors.end(), onPage.begin(), onPage.end());
        }
        std::vector<std::u16string> bound;
        for (const auto& section : document->GetStructure().GetSections()) {
            for (const auto& footnote : section->GetFootnotes()) {
                for (const Tsl::CUnicodeString& name : footnote->GetReferenceNames()) {
                    bound.emplace_back(name.View());
                }
            }
        }
        EXPECT_THAT(bound, testing::UnorderedElementsAreArray(anchors)) << run;
    };
    // The limit is read once and then kept, until the settings are reset.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    ProcessDocument({page(), page()});
    expectEachNoteOnce("a chunk a page");
    ProcessDocument({Typeset::CPageBuilder().Text({300, 300}, {"The log ends here."}).Build()});
    expectEachNoteOnce("a later call");
    Tsl::ResetSettings();
}

// A reader of the runner's output meets each note after the text that it annotates.
TEST_F(Footnotes, TheJsonOfThePageReadsTheNotesAfterTheirColumn)
{
    ProcessDocument({PageWithTwoNotes({})});
    const Host::Json json = Host::PageToJson(Page(0), 0);
    std::vector<std::string> read;
    for (const auto& element : json["elements"]) {
        read.push_back(element["role"].get<std::string>() + " " +
                       element["paragraphs"][0]["text"].get<std::string>().substr(0, 6));
    }
    EXPECT_THAT(read, testing::ElementsAre("column The ha", "footnote 1 Sinc", "footnote 2 As f"));
}

// The recogniser lost the second raised number; its note still gets an anchor, after the first one.
TEST_F(Footnotes, ANoteWhoseAnchorWasLostIsAnchoredBesideItsNeighbour)
{
    ProcessDocument({PageWithTwoNotes({.secondMark = ""})});
    ASSERT_EQ(FootnotesOf(0).size(), 2U);
    const TextLayout::IText& body = TextOf(Page(0), 0);
    EXPECT_THAT(ParagraphsOf(body)[0], testing::HasSubstr("vessel1 2 that"));
    const std::vector<std::u16string> anchors = MarksOf(body, TextLayout::TextMarkKind::FootnoteAnchor);
    ASSERT_EQ(anchors.size(), 2U);
    EXPECT_THAT(MarksOf(TextOf(Page(0), 3), TextLayout::TextMarkKind::FootnoteLabel), testing::ElementsAre(anchors[1]));
}

TEST_F(Footnotes, AsterisksThatStartAnewOnEveryPageMakeAnAsteriskGroup)
{
    const auto page = [](const Typeset::CTexts& notes) {
        return Typeset::CPageBuilder()
            .Text({300, 300}, {"The harbour master keeps a record of", "every vessel* that enters the port and",
                               "of the cargo** that it brings in."})
            .Rule({300, 2700}, {900, 2700})
            .Text({300, 2800}, notes, {.size = 8})
            .Build();
    };
    ProcessDocument({page({"* Since 1902.", "** As far as known."}), page({"* Weather allowing.", "** Mostly."})});
    const auto& groups = document->GetStructure().GetFootnoteGroups().GetGroups();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_FALSE(groups[0]->IsContinuous());
    EXPECT_GE(static_cast<int>(groups[0]->GetNumbering()), static_cast<int>(TextLayout::FootnoteNumbering::Asterisks));
}

} // namespace
} // namespace Lumora
