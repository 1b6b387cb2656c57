/*
 * Analyses drawn text pages up to the step that records column base modifiers and checks which
 * pages each record covers. The pages are drawn from rows of text, analysed with list detection on
 * or off, and the records of the batch are then reduced to nested lists of page numbers. A test
 * therefore compares values such as {{0, 1}}, one inner list for each record, and no coordinates.
 */
#include "layout/sections/ColumnBaseModifiersFinder.h"

#include "entry/params/LumoraParams.h"
#include "pagemodel/results/DocumentResults.h"
#include "tests/support/AnalyseThrough.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pages of each record.
std::vector<std::vector<int>> ModifierPages(const CBriefLineAllocator& batch)
{
    std::vector<std::vector<int>> pages;
    // Records and their entries keep their order here, which matters because ElementsAre compares
    // position by position.
    for (const CColumnBaseModifier* modifier : batch.GetDocumentResults().GetColumnBaseModifiers()) {
        std::vector<int>& entries = pages.emplace_back();
        for (const CColumnBaseModifier::CEntry& entry : modifier->entries) {
            entries.push_back(entry.pageIndex);
        }
    }
    return pages;
}

std::vector<std::vector<int>> ModifierPagesOf(const CDrawnDocument& document, bool detectLists = true)
{
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_DetectLists, detectLists);
    // Only page numbers are copied out, so the returned lists hold no pointer into the batch.
    return ModifierPages(AnalyseThrough(DocumentStep::ColumnBaseModifiers, document, *params).Batch());
}

TEST(ColumnBaseModifiersFinder, RecordsTheEdgeOfANumberedListOnEveryPageItRunsThrough)
{
    const auto document =
        DocumentFromText({{".|The harbour keeps these rules:", "", ".|1. Every ship reports at the gate.", "",
                           ".|2. Every crew signs the book."},
                          {".|3. The master keeps the log.", "", ".|4. The log is read at noon."}});
    // Items 1 and 2 stand on page 0, items 3 and 4 on page 1: one record with two entries.
    EXPECT_THAT(ModifierPagesOf(document), ElementsAre(ElementsAre(0, 1)));
    EXPECT_THAT(ModifierPagesOf(document, false), IsEmpty());
}

TEST(ColumnBaseModifiersFinder, LeavesOutListsOfOnePageAndListsWhoseFirstPageHoldsOneItem)
{
    // The second document does run over two pages, but its first page holds item 1 alone, which is
    // too little to give a record.
    const std::vector<CDrawnDocument> documents = {
        DocumentFromText({{".|The harbour keeps these rules:", "", ".|1. Every ship reports at the gate.", "",
                           ".|2. Every crew signs the book."}}),
        DocumentFromText({{".|The harbour keeps these rules:", "", ".|1. Every ship reports at the gate."},
                          {".|2. Every crew signs the book.", "", ".|3. The master keeps the log."}}),
        // Items of one page that start far apart.
        DocumentFromText({{".|1. Every ship reports at the gate.", "", ".|                2. Every crew signs."},
                          {".|3. The master keeps the log.", "", ".|4. The log is read at noon."}}),
    };
    for (const CDrawnDocument& document : documents) {
        EXPECT_THAT(ModifierPagesOf(document), IsEmpty());
    }
    // A list whose next item lies two pages on is two lists, each on one page.
    const auto apart =
        DocumentFromText({{".|1. Every ship reports at the gate.", "", ".|2. Every crew signs the book."},
                          {".|The harbour keeps these rules."},
                          {".|3. The master keeps the log.", "", ".|4. The log is read at noon."}});
    EXPECT_THAT(ModifierPagesOf(apart), IsEmpty());
    // This is the third document above without the indent before item 2, so the indent alone
    // decides that no record is made there.
    const auto near = DocumentFromText({{".|1. Every ship reports at the gate.", "", ".|2. Every crew signs."},
                                        {".|3. The master keeps the log.", "", ".|4. The log is read at noon."}});
    EXPECT_THAT(ModifierPagesOf(near), ElementsAre(ElementsAre(0, 1)));
}

} // namespace
} // namespace Lumora
