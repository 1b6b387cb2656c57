#include "lists/document/SimpleListFinder.h"

#include "entry/params/LumoraParams.h"
#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsClassifier.h"
#include "host/objects/document/Lists.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Registry.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/StandInListModel.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A list as its numbering style and the first word of each item, with the sub-lists in brackets:
// "0: 1. 2.(4: a) b)) 3.".
std::string Describe(const CSimpleList& list)
{
    std::string text = std::to_string(list.numberingStyle) + ":";
    for (const CSimpleListItem* item : list.items) {
        text += " ";
        if (item->lineInfo != nullptr && item->lineInfo->line != nullptr) {
            const std::string line = Tsl::ToUtf8(CSimpleListLineInfo::LineText(*item->lineInfo->line));
            text += line.substr(0, line.find(' '));
        } else {
            text += "-";
        }
        if (!item->subList.items.IsEmpty()) {
            text += "(" + Describe(item->subList) + ")";
        }
    }
    return text;
}

std::vector<std::string> ListsOf(const CBriefLineAllocator& batch)
{
    std::vector<std::string> lists;
    for (const CSimpleList* list : batch.GetDocumentResults().GetSimpleLists()) {
        lists.push_back(Describe(*list));
    }
    return lists;
}

// The first letters of every paragraph of the batch, page by page.
std::vector<std::string> ParagraphStarts(const CBriefLineAllocator& batch)
{
    std::vector<std::string> starts;
    for (const CBriefPage* page : batch.GetPages()) {
        for (const CBriefText* text : page->GetTexts()) {
            for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
                const std::string line = Tsl::ToUtf8(CSimpleListLineInfo::LineText(paragraph->GetLine(0)));
                starts.push_back(line.substr(0, line.find(' ')));
            }
        }
    }
    return starts;
}

class SimpleListFinder : public testing::Test {
protected:
    TestSupport::CStandInListModel model;
};

TEST_F(SimpleListFinder, FindsNumberedListsWithTheirNestedLevels)
{
    const auto document = DocumentFromText(
        {{"B|The fruit of the year came in three kinds,",
          "B|from three sides of the valley:", "B|1. Apples from the north.", "B|2. Pears from the south,",
          "B|   a) the early ones,", "B|   b) and the late ones.", "B|3. Plums from the east."}});
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
    EXPECT_THAT(ListsOf(analysed), ElementsAre("0: 1. 2.(4: a) b)) 3."));
}

TEST_F(SimpleListFinder, SplitsTheParagraphsSoThatEveryItemBeginsOne)
{
    const auto document = DocumentFromText({{"B|The crew brings on board", "B|- ropes for the sails, and",
                                             "B|- food for a week, and", "B|- water for ten days."}});
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
    EXPECT_THAT(ListsOf(analysed), ElementsAre("23: - - -"));
    EXPECT_THAT(ParagraphStarts(analysed), ElementsAre("The", "-", "-", "-"));
}

TEST_F(SimpleListFinder, RunsAListOverThePageBreak)
{
    const auto document = DocumentFromText(
        {{"B|The harbour keeps four records:", "B|1. the ships that come in,", "B|2. the ships that leave,"},
         {"B|3. the cargo of each, and", "B|4. the names of the crews.", "B|Each is kept for ten years."}});
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
    EXPECT_THAT(ListsOf(analysed), ElementsAre("0: 1. 2. 3. 4."));
}

TEST_F(SimpleListFinder, FindsNothingWithoutListsInTheParameters)
{
    const auto document = DocumentFromText({{"B|1. Apples from the north.", "B|2. Pears from the south."}});
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_DetectLists, false);
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document, *params);
    EXPECT_THAT(ListsOf(analysed), ElementsAre());
}

// A process loads the model once, and the other tests of this program load the stand-in, so this one looks in a
// process of its own, which starts the program again for this test alone.
TEST(SimpleListFinderWithoutModel, FindsNoListsWhenTheModelFileIsMissing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const TestSupport::CStandInListModel noModel(false);
            const auto document = DocumentFromText({{"B|The crew brings on board", "B|- ropes for the sails, and",
                                                     "B|- food for a week, and", "B|- water for ten days."}});
            const std::vector<std::string> before =
                ParagraphStarts(AnalyseThrough(DocumentStep::SectionSpaces, document));
            const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
            EXPECT_THAT(ListsOf(analysed), ElementsAre());
            EXPECT_EQ(ParagraphStarts(analysed), before);
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Notes the boxes of the parts of every question about list trees, for the model to answer.
class CListQuestions final : public CClassifierInterceptor {
public:
    std::vector<std::vector<std::vector<Tsl::CRect>>> questions;

    std::optional<Kelpa::CClassificationResult> OnClassify(const CPatternsClassifier& /*classifier*/,
                                                           std::span<const float> /*features*/,
                                                           const Tsl::CRect& /*place*/) override
    {
        return std::nullopt;
    }
    std::optional<Kelpa::CClassificationResult> OnClassifyParts(const CPatternsClassifier& classifier,
                                                                std::span<const float> /*features*/,
                                                                const IClassifiedParts& parts) override
    {
        if (classifier.ModelName() == u"IsChildItem2.") {
            auto& boxes = questions.emplace_back(parts.Count());
            for (int part = 0; part < parts.Count(); ++part) {
                parts.ForEachBox(part,
                                 [&](std::int32_t /*page*/, const Tsl::CRect& box) { boxes[part].push_back(box); });
            }
        }
        return std::nullopt;
    }
};

// Every move tells the trainer where it puts the line: besides the line, its parent and the item before it, the node
// that will hold it, the node at that depth on the branch of the item placed last, that item, the items that the
// move sets below the line, and that branch from the item up to the line's depth; "-" for a node without a line.
TEST_F(SimpleListFinder, TellsWhereEachMovePutsTheLineInTheTree)
{
    CListQuestions asked;
    const auto document =
        DocumentFromText({{"B|The fruit of the year came in three kinds:", "B|1. Apples from the north.",
                           "B|2. Pears from the south."}});
    CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
    std::map<std::pair<int, int>, std::string> wordAt;
    for (const CBriefPage* page : analysed.Batch().GetPages()) {
        for (const CBriefText* text : page->GetTexts()) {
            for (const CBriefLine* line : text->GetLines()) {
                const std::string words = Tsl::ToUtf8(CSimpleListLineInfo::LineText(*line));
                wordAt[{line->GetLetterRect().left, line->GetLetterRect().top}] = words.substr(0, words.find(' '));
            }
        }
    }
    std::vector<std::string> moves;
    for (const auto& question : asked.questions) {
        std::string move;
        for (const auto& boxes : question) {
            move += move.empty() ? "" : "|";
            move += boxes.empty() ? "-" : wordAt.at({boxes[0].left, boxes[0].top});
        }
        if (move.starts_with("2.")) {
            moves.push_back(move);
        }
    }
    EXPECT_THAT(moves, testing::UnorderedElementsAre("2.|-|-|-|-|1.|1.|1.|-", // above the list, "1." below
                                                     "2.|-|1.|-|-|1.|-|1.",   // at the top, after "1."
                                                     "2.|1.|-|1.|1.|1.|-",    // under "1."
                                                     "2.|-|-|-|1.|1.|-"));    // under an empty node beside "1."
}

// Saved lists as the list writer leaves them, read back for a page that the batch does not analyse.
class SavedListLines : public testing::Test {
protected:
    TextLayout::IListItem& AddItem(TextLayout::ISimpleList& list, const char* name, bool isMainFlow)
    {
        TextLayout::IListItem& item = list.AddItem();
        item.SetName(Tsl::FromUtf8(name));
        item.SetPage(page.GetPageValue());
        item.SetFinderData(
            Tsl::CreateObject<TextLayout::ISimpleListFinderData>(TextLayout::ISimpleListFinderData::ClassName).Get());
        item.SetInMainFlow(isMainFlow);
        return item;
    }
    std::vector<std::string> NamesOf(const TextLayout::ISimpleList& list, bool isMainFlow) const
    {
        CSavedLinesByPage saved;
        saved.Collect(&list, 0, isMainFlow);
        std::vector<std::string> names;
        for (const CSavedLinesByPage::CSavedLine& line : saved.LinesOf(page.GetPageValue())) {
            const CSimpleListLineInfo record = CSimpleListLineInfo::FromSavedItem(line.item);
            names.push_back(Tsl::ToUtf8(record.bookmarkName));
            EXPECT_EQ(record.isMainFlow, isMainFlow);
            EXPECT_FALSE(record.isFromModel);
        }
        return names;
    }

    CAnalysedDocument analysed = AnalyseThrough(DocumentStep::RightToLeft, DocumentFromText({{"B|Text."}}));
    const CBriefPage& page = *analysed.Batch().GetPages()[0];
    const Tsl::CPtr<Host::CSimpleList> list = Tsl::MakeObject<Host::CSimpleList>();
};

TEST_F(SavedListLines, AnItemWithoutALineDoesNotEndTheWalkOfItsFlow)
{
    // An item that stands for a missing level has no finder data, and no flow of its own.
    TextLayout::IListItem& group = list->AddItem();
    AddItem(group.EditSubList(), "a", true);
    AddItem(group.EditSubList(), "b", true);
    AddItem(*list, "c", true);
    EXPECT_THAT(NamesOf(*list, true), ElementsAre("a", "b", "c"));
    EXPECT_THAT(NamesOf(*list, false), ElementsAre());
}

TEST_F(SavedListLines, AListStopsAtItsFirstItemOfTheOtherFlowAndItsParentGoesOn)
{
    TextLayout::IListItem& first = AddItem(*list, "a", true);
    AddItem(first.EditSubList(), "b", true);
    AddItem(first.EditSubList(), "x", false);
    AddItem(first.EditSubList(), "y", true);
    AddItem(*list, "c", true);
    AddItem(*list, "z", false);
    AddItem(*list, "w", true).SetPage(page.GetPageValue() + 1);
    EXPECT_THAT(NamesOf(*list, true), ElementsAre("a", "b", "c"));
}

} // namespace
} // namespace Lumora
