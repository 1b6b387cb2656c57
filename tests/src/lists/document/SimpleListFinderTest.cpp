#include "lists/document/SimpleListFinder.h"

#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "tests/src/lists/document/ListJoinTeacher.h"
#include "tests/support/AnalyseThrough.h"

#include <gmock/gmock.h>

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
    CListJoinTeacher teacher;
};

TEST_F(SimpleListFinder, FindsNumberedListsWithTheirNestedLevels)
{
    const auto document = DocumentFromText(
        {{"B|The fruit of the year came in three kinds,",
          "B|from three sides of the valley:", "B|1. Apples from the north.", "B|2. Pears from the south,",
          "B|   a) the early ones,", "B|   b) and the late ones.", "B|3. Plums from the east."}});
    const CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, document);
    EXPECT_THAT(ListsOf(analysed), ElementsAre("0: 1. 2.(4: a) b)) 3."));
    EXPECT_GT(teacher.questions, 0);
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
    EXPECT_EQ(teacher.questions, 0);
}

} // namespace
} // namespace Lumora
