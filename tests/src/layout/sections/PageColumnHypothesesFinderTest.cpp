/*
 * Checks how the order numbers that the host gives its blocks reshape a column around a main text.
 * A page of four stacked texts gets its numbers and one main text before the document is built
 * from it; ApplyOrderNumbers then works on a hand-made section and moves elements from the column
 * to the frames.
 */
#include "layout/sections/PageColumnHypothesesFinder.h"

#include "host/objects/blocks/TextBlock.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// One column of four texts with the host's numbers; the last is the host's main text.
Tsl::CPtr<Host::CPage> NumberedColumnEndingInMainText(const std::vector<int>& numbers)
{
    Tsl::CPtr<Host::CPage> page = Analysed(Typeset::CPageBuilder()
                                               .Text({300, 300}, {"Alpha keeps a log"})
                                               .Text({300, 500}, {"Beta reads it"})
                                               .Text({300, 700}, {"Gamma writes it"})
                                               .Text({300, 900}, {"Delta signs it"})
                                               .Build());
    const Tsl::CArray<DocumentProcessing::IBlock*> blocks = page->ListBlocks();
    // Numbers go to the blocks by their index in the list, so there must not be more numbers than
    // blocks.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        dynamic_cast<Host::CBlockState&>(*blocks[static_cast<int>(i)]).SetOrderNumber(numbers[i]);
    }
    dynamic_cast<Host::CTextBlock&>(*blocks[3]).Properties().role = DocumentProcessing::TextBlockRole::MainText;
    return page;
}

TEST(PageColumnHypothesesFinder, AMainTextTakesEveryLaterNumberedElementBeforeItOutOfItsColumn)
{
    // The main text at the foot, numbered first, takes all three texts above it out of the column at once.
    const CBriefDocumentOfPages document({NumberedColumnEndingInMainText({5, 6, 7, 3})});
    CPageStructureHypotheses hypotheses;
    // The section below is described by words only, so the hypotheses need their page before it is
    // added.
    hypotheses.page = &document.Page(0);
    CSectionHypothesis& section = AddSection(hypotheses, {{"Alpha", "Beta", "Gamma", "Delta"}});
    CColumnLayoutHypothesis& layout = *section.layouts[0];
    // A line each.
    layout.columns[0]->lineCount = 4;
    CPageColumnHypothesesFinder::ApplyOrderNumbers(section, layout);
    // Delta has number 3, while 5, 6 and 7 stand above it. Each of them is larger, so only Delta
    // stays.
    EXPECT_THAT(Words(layout.columns[0]->elements.Span()), ElementsAre("Delta"));
    // The elements leave from the main text upwards, which reverses their order among the frame
    // elements.
    EXPECT_THAT(Words(layout.frameElements.Span()), ElementsAre("Gamma", "Beta", "Alpha"));
}

TEST(PageColumnHypothesesFinder, AMainTextNumberedInOrderKeepsTheColumn)
{
    const CBriefDocumentOfPages document({NumberedColumnEndingInMainText({1, 2, 3, 4})});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    CSectionHypothesis& section = AddSection(hypotheses, {{"Alpha", "Beta", "Gamma", "Delta"}});
    // No text above Delta has a number larger than its 4, so nothing moves.
    CPageColumnHypothesesFinder::ApplyOrderNumbers(section, *section.layouts[0]);
    EXPECT_THAT(Words(section.layouts[0]->columns[0]->elements.Span()), ElementsAre("Alpha", "Beta", "Gamma", "Delta"));
}

} // namespace
} // namespace Lumora
