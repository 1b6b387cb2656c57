/*
 * Checks the reading order that COrderFinderOnPage gives to whole pages, and the anchors it sets
 * on frames along the way. Each test typesets a page, describes its sections by the first words of
 * the blocks, builds the primary structure from that and then runs the finder. The result comes
 * back as block ids, while the structure keeps its own block order and the frames keep their
 * anchors. The structure has to be built before the finder runs, and with true as second argument
 * the frames need a float kind as well.
 */
#include "layout/order/OrderFinderOnPage.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A header, a title across the page, two columns of two paragraphs and a footer, whose blocks come in no order.
Tsl::CPtr<Host::CPage> ShuffledTwoColumns()
{
    // The columns start at 300 and 1300 and their paragraphs at 500 and 700. Delta comes first and
    // the header sixth, so an order copied from the page would fail.
    return Analysed(Typeset::CPageBuilder()
                        .Text({1300, 700}, {"Delta signs it"})
                        .Text({300, 3300}, {"Footer of the page"})
                        .Text({300, 500}, {"Alpha keeps a log"})
                        .Text({300, 300}, {"Title across the page"})
                        .Text({1300, 500}, {"Gamma writes it"})
                        .Text({300, 100}, {"Header of the report"})
                        .Text({300, 700}, {"Beta reads it"})
                        .Build());
}

// Holds the shuffled page with its running titles and turns the ids found by the finder back into
// words, so that a test can state the expected order as a list of words.
class ReadingOrder : public testing::Test {
protected:
    // The words of the blocks in the order that the finder gives the host.
    std::vector<std::string> FindOrder(bool isRightToLeft)
    {
        CBriefPage& page = document.Page(0);
        // Header and footer belong to no section; they reach the structure through the running
        // title, which takes the rectangle and the element for either side.
        for (const RunningTitleSide side : {RunningTitleSide::Header, RunningTitleSide::Footer}) {
            CBriefPageElement& element = ElementOf(page, side == RunningTitleSide::Header ? "Header" : "Footer");
            titles.sides[static_cast<int>(side)] = {element.GetRect(), {&element}, {}};
        }
        page.GetPrimaryStructure()->SetRunningTitle(titles);
        CPageStructureHypotheses hypotheses;
        hypotheses.page = &page;
        AddSection(hypotheses, {{"Title"}});
        // The direction is given to the section with two columns, not to the title's section,
        // which has a single column.
        AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma", "Delta"}}, {}, isRightToLeft);
        CLumoraStructureBuilder::Build(hypotheses);

        Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
        COrderFinderOnPage(page, true).FindOrder(blockIds);
        Tsl::CArray<CBriefPageElement*> elements;
        // The ids are looked up one after another, so the words keep the finder's order. A block
        // is represented by its first element, which is enough here because each was typeset as
        // one line.
        for (const DocumentProcessing::CBlockId& id : blockIds) {
            for (CBriefDaBlock* block : page.GetBlocks()) {
                if (block->GetId() == id) {
                    elements.Add(&block->GetElement(0));
                }
            }
        }
        const Tsl::CArray<CBriefDaBlock*>& blockOrder = page.GetPrimaryStructure()->GetBlockOrder();
        // The finder reports the order twice, to the caller and in the structure, and neither may
        // hold more blocks than the other.
        EXPECT_EQ(blockOrder.Size(), blockIds.Size());
        return Words(elements.Span());
    }

    // The order of these members matters: the group is made from the document's batch, and the
    // titles from the group and the first page.
    const CBriefDocumentOfPages document{{ShuffledTwoColumns()}};
    CRunningTitleGroup group{document.Batch(), false};
    CRunningTitle titles{&group, document.Page(0)};
};

TEST_F(ReadingOrder, GoesFromHeaderThroughTitleAndColumnsToFooter)
{
    EXPECT_THAT(FindOrder(false), ElementsAre("Header", "Title", "Alpha", "Beta", "Gamma", "Delta", "Footer"));
}

TEST_F(ReadingOrder, ReadsTheRightColumnFirstFromRightToLeft)
{
    // Only the columns change places. Within a column the paragraphs still run from top to bottom,
    // and header, title and footer stay where they were.
    EXPECT_THAT(FindOrder(true), ElementsAre("Header", "Title", "Gamma", "Delta", "Alpha", "Beta", "Footer"));
}

TEST(ReadingOrderOfFrames, AnchorsAnOrdinaryFrameAfterTheTextAboveIt)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Picture({1300, 700, 1800, 1000})
                                                       .Text({300, 300}, {"Alpha keeps a log"})
                                                       .Text({1300, 300}, {"Gamma writes it"})
                                                       .Text({1300, 500}, {"Delta signs it"})
                                                       .Build())});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha"}, {"Gamma", "Delta"}}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraFrame& frame = *page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0];
    // Unset, the float kind is an error where the logical structure is looked for.
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    // The second argument, true, asks for the logical structure too, and the frame fresh from the
    // builder has no float kind yet.
    EXPECT_THROW(COrderFinderOnPage(page, true).FindOrder(blockIds), Tsl::CInternalError);

    frame.SetFloatKind(FloatKind::Ordinary);
    COrderFinderOnPage(page, true).FindOrder(blockIds);
    // Columns count from 0, so 1 is the one at 1300, where the picture stands.
    EXPECT_EQ(frame.GetAnchorColumnIndex(), 1);
    EXPECT_TRUE(frame.IsAfterAnchor());
    ASSERT_NE(frame.GetAnchorLine(), nullptr);
    // Gamma at 300 and Delta at 500 both lie above the picture at 700; the nearer one becomes the
    // anchor.
    EXPECT_EQ(&frame.GetAnchorLine()->GetText(), ElementOf(page, "Delta").GetText());
}

TEST(ReadingOrderOfFrames, PutsCaptionsAboveAndBelowTheirPicture)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Above the picture"})
                                                       .Picture({300, 400, 800, 700})
                                                       .Text({300, 750}, {"Below the picture"})
                                                       .Text({900, 500}, {"Beside it"})
                                                       .Build())});
    CBriefPage& page = document.Page(0);
    CElementLayout& picture = ElementOf(page, "picture").GetLayout();
    // The captions are attached in the order Below, Beside, Above, so the order in which they
    // became members cannot produce the expected result.
    for (const auto& [word, position] : {std::pair{"Below", 1}, std::pair{"Beside", 3}, std::pair{"Above", 0}}) {
        CElementLayout& caption = ElementOf(page, word).GetLayout();
        caption.role = ElementRole::Caption;
        caption.captionPosition = position;
        picture.members.Add(caption.owner);
    }
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    // Just the picture is named as a frame; its captions come in as members of its layout.
    AddSection(hypotheses, {}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    // With false the float kind may stay unset, unlike in the test before.
    COrderFinderOnPage(page, false).FindOrder(blockIds);
    std::vector<std::string> words;
    for (const CBriefDaBlock* block : page.GetPrimaryStructure()->GetBlockOrder()) {
        words.push_back(Words(block->GetElements()).front());
    }
    // Position 0 comes before the picture, 1 and 3 after it. Beside starts at 500 and Below at
    // 750, yet Below is read first, so the position decides and not the height on the page.
    EXPECT_THAT(words, ElementsAre("Above", "picture", "Below", "Beside"));
}

TEST(ReadingOrderOfFrames, KeepsThePagesOrderOfBlocksInTheTrivialStructure)
{
    const CBriefDocumentOfPages document({Analysed(
        Typeset::CPageBuilder().Text({300, 700}, {"Beta reads it"}).Text({300, 300}, {"Alpha keeps a log"}).Build())});
    CBriefPage& page = document.Page(0);
    CFakePageStructureBuilder::Build(page);
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    COrderFinderOnPage(page, false).FindOrder(blockIds);
    // Inside the one frame its members are read by their geometry.
    EXPECT_THAT(Words(page.GetPrimaryStructure()->GetSections()[0]->GetFrames()[0]->GetBindings()),
                ElementsAre("Alpha", "Beta"));
    EXPECT_EQ(blockIds.Size(), 2);
    // Alpha was added second but lies higher, so its block, at index 1 on the page, comes first
    // among the ids.
    EXPECT_EQ(blockIds[0], page.GetBlocks()[1]->GetId());
}

TEST(ReadingOrderOfFrames, AnchorsAFrameBelowAFootnoteToTheColumnsLastText)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Alpha keeps a log"})
                                                       .Text({300, 500}, {"Note on the log"})
                                                       .Picture({300, 700, 800, 1000})
                                                       .Build())});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    AddSection(hypotheses, {{"Alpha"}}, {"picture"});
    // The note joins the section without being put in a column, and this has to happen before the
    // structure is built from the hypotheses.
    hypotheses.sections[0]->elements.Add(&ElementOf(page, "Note"));
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
    const COnePieceFootNote body(ElementOf(page, "Note"), u"note");
    // The columns exist only once the structure is built. The column is handed the address of a
    // local object, which therefore has to live until the finder has run.
    section.GetColumns()[0]->GetFootnotes().Add(&body);
    CLumoraFrame& frame = *section.GetFrames()[0];
    frame.SetFloatKind(FloatKind::Ordinary);

    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    COrderFinderOnPage(page, true).FindOrder(blockIds);
    // The text, the footnote and the picture are all in the order, although the footnote is not
    // one of the column's own elements.
    EXPECT_EQ(blockIds.Size(), 3);
    // The frame comes after the footnote, but its anchor is looked for among the column's own elements.
    EXPECT_TRUE(frame.IsAfterAnchor());
    ASSERT_NE(frame.GetAnchorLine(), nullptr);
    // The note at 500 is nearer to the picture at 700 than Alpha at 300, but it is passed over as
    // an anchor.
    EXPECT_EQ(&frame.GetAnchorLine()->GetText(), ElementOf(page, "Alpha").GetText());
}

} // namespace
} // namespace Lumora
