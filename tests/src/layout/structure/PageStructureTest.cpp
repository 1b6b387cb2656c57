/*
 * Checks how a page's elements end up in sections, columns and frames, first through the two
 * builders and then through the finished objects. Each test loads a typeset page into a document
 * and builds from the page itself or from hypotheses that name its elements. The results are read
 * back through GetPrimaryStructure, and the layout each element carries is often checked as well,
 * because structure and elements point at each other and must agree. Later tests change the built
 * objects and expect CInternalError where a call would break a rule, such as a section removed
 * while it still holds elements.
 */
#include "host/objects/blocks/Block.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

TEST(FakePageStructure, PutsEveryElementInOneFrameOfOneSection)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CFakePageStructureBuilder::Build(page);

    const CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    // The size is asserted, not just expected, because the next step indexes into the list; a
    // failed assertion leaves the test before that happens.
    ASSERT_EQ(structure.GetSections().Size(), 1);
    const CLumoraSection& section = *structure.GetSections()[0];
    EXPECT_TRUE(section.GetColumns().IsEmpty());
    ASSERT_EQ(section.GetFrames().Size(), 1);
    const CLumoraFrame& frame = *section.GetFrames()[0];
    // The frame takes both columns one after the other and the picture last, so the words also pin
    // the order of the bindings.
    EXPECT_THAT(Words(frame.GetBindings()), ElementsAre("Alpha", "Beta", "Gamma", "Delta", "picture"));
    EXPECT_EQ(frame.GetPlacement(), FramePlacement::TopAndBottom);
    for (const CBriefPageElement* element : page.GetElements()) {
        EXPECT_EQ(element->GetLayout().role, ElementRole::FrameMember);
        EXPECT_TRUE(element->IsUsed());
    }
    // With a single frame holding every element, the bounds of the frame and of the section have
    // to coincide.
    EXPECT_EQ(frame.GetRegion().GetBoundingRect(), section.GetRect());
    EXPECT_THAT(structure.GetBlockOrder().Span(), testing::ElementsAreArray(page.GetBlocks()));
    // A page takes this build only once. The first call has left a structure, so the second one
    // must throw instead of replacing it.
    EXPECT_THROW(CFakePageStructureBuilder::Build(page), Tsl::CInternalError);
}

TEST(FakePageStructure, LeavesArtefactsOutOfTheFrame)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()});
    CBriefPage& somePage = document.Page(0);
    // The role has to be set before Build, which reads it to choose the frame's members. Element 1
    // is Beta, the word missing from the frame below.
    somePage.GetElements()[1]->GetLayout().role = ElementRole::Artefact;
    CFakePageStructureBuilder::Build(somePage);
    const CLumoraSection& section = *somePage.GetPrimaryStructure()->GetSections()[0];
    // The artefact still counts as an element of the section; it is only the frame that passes
    // over it.
    EXPECT_EQ(section.GetElements().Size(), 5);
    EXPECT_THAT(Words(section.GetFrames()[0]->GetBindings()), ElementsAre("Alpha", "Gamma", "Delta", "picture"));
    EXPECT_EQ(somePage.GetElements()[1]->GetLayout().role, ElementRole::Artefact);

    // A page of artefacts alone keeps its section but gets no frame, which would have no member.
    CBriefPage& artefacts = document.Page(1);
    for (CBriefPageElement* element : artefacts.GetElements()) {
        element->GetLayout().role = ElementRole::Artefact;
    }
    CFakePageStructureBuilder::Build(artefacts);
    ASSERT_EQ(artefacts.GetPrimaryStructure()->GetSections().Size(), 1);
    EXPECT_EQ(artefacts.GetPrimaryStructure()->GetSections()[0]->GetElements().Size(), 5);
    EXPECT_TRUE(artefacts.GetPrimaryStructure()->GetSections()[0]->GetFrames().IsEmpty());
}

TEST(FakePageStructure, SortsTheBlocksOnlyWhenTheirNumbersAreOutOfOrder)
{
    struct CCase {
        std::vector<int> numbers;
        std::vector<std::string> order;
    };
    // A number of -1 stands for no number and is skipped when the order is judged, so 3, -1, 5
    // counts as rising and nothing moves. In 5, -1, 3 the numbers fall, so the blocks are sorted
    // and -1 comes first: Beta, then Gamma with 3, then Alpha with 5. Equal numbers are in order
    // too: 4, 4, -1 stays as it is, whereas a sort would have put Gamma first.
    const CCase cases[] = {{{3, -1, 5}, {"Alpha", "Beta", "Gamma"}},
                           {{5, -1, 3}, {"Beta", "Gamma", "Alpha"}},
                           {{4, 4, -1}, {"Alpha", "Beta", "Gamma"}}};
    for (const CCase& test : cases) {
        const Tsl::CPtr<Host::CPage> host = Analysed(Typeset::CPageBuilder()
                                                         .Text({300, 300}, {"Alpha keeps a log"})
                                                         .Text({300, 500}, {"Beta reads it"})
                                                         .Text({300, 700}, {"Gamma writes it"})
                                                         .Build());
        const Tsl::CArray<DocumentProcessing::IBlock*> blocks = host->ListBlocks();
        // Numbers are matched to blocks by position, so each case needs as many numbers as the
        // page has blocks, here three.
        for (int i = 0; i < blocks.Size(); ++i) {
            // The order number is set through the host's own block class. The cast is to a
            // reference, so a block of another class throws std::bad_cast instead of yielding
            // null.
            dynamic_cast<Host::CBlockState&>(*blocks[i]).SetOrderNumber(test.numbers[i]);
        }
        const CBriefDocumentOfPages document({host});
        CBriefPage& page = document.Page(0);
        CFakePageStructureBuilder::Build(page);
        std::vector<std::string> order;
        for (const CBriefDaBlock* block : page.GetPrimaryStructure()->GetBlockOrder()) {
            // The first word of a block identifies it, which is why the three texts begin with
            // different names.
            order.push_back(Words(block->GetElements()).front());
        }
        EXPECT_EQ(order, test.order);
    }
}

TEST(StructureBuilder, NumbersColumnsInReadingOrderAndRightToLeftFromTheRight)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()});
    for (const bool isRightToLeft : {false, true}) {
        // Each direction gets a page of its own, so the second build does not meet the structure
        // left by the first.
        CBriefPage& page = document.Page(isRightToLeft ? 1 : 0);
        CLumoraStructureBuilder::Build(OneSection(page, {{0, 1}, {2, 3}}, isRightToLeft));
        const CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
        ASSERT_EQ(section.GetColumns().Size(), 2);
        const CLumoraColumn& first = *section.GetColumns()[0];
        EXPECT_EQ(first.GetIndex(), 0);
        EXPECT_EQ(section.GetColumns()[1]->GetIndex(), 1);
        // The same groups of elements are given for both directions; from right to left the column
        // with Gamma and Delta becomes number 0. Both branches list two words because the
        // conditional operator needs matchers of one type, and that type depends on the number of
        // words.
        EXPECT_THAT(Words(first.GetElements().Span()),
                    isRightToLeft ? ElementsAre("Gamma", "Delta") : ElementsAre("Alpha", "Beta"));
        EXPECT_EQ(first.GetElements()[0]->GetLayout().column, &first);
        EXPECT_THAT(Words(section.GetFrames()[0]->GetBindings()), ElementsAre("picture"));
    }
}

TEST(PageStructureObjects, SingleFrameFollowsTheSectionsOrderOfElements)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    // The columns are given in the reverse of the page's order, so the frame's words below show
    // which order the conversion follows: that of the section's elements, not that of its columns.
    CLumoraStructureBuilder::Build(OneSection(page, {{2, 3}, {0, 1}}));
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
    section.ConvertToSingleFrame();
    EXPECT_TRUE(section.GetColumns().IsEmpty());
    ASSERT_EQ(section.GetFrames().Size(), 1);
    EXPECT_EQ(section.GetFrames()[0]->GetPlacement(), FramePlacement::TopAndBottom);
    EXPECT_THAT(Words(section.GetFrames()[0]->GetBindings()),
                ElementsAre("Alpha", "Beta", "Gamma", "Delta", "picture"));
    // The elements must forget their columns as well, or they would still point at columns that
    // the section has given up.
    EXPECT_EQ(page.GetElements()[0]->GetLayout().column, nullptr);

    // Without columns nothing changes any more.
    const CLumoraFrame* frame = section.GetFrames()[0];
    // The first conversion left no columns, so this call has nothing to convert. Comparing the
    // pointers shows that the frame is kept and not built again.
    section.ConvertToSingleFrame();
    EXPECT_EQ(section.GetFrames()[0], frame);
    EXPECT_EQ(section.GetIndexInPage(), 0);
}

TEST(PageStructureObjects, RolesChangeOnlyOneWay)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CLumoraStructureBuilder::Build(OneSection(page, {{0, 1}, {2, 3}}));
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
    // A column element must be let go by its column before a frame takes it.
    EXPECT_THROW(CPageElementPrimaryResult(*page.GetElements()[0]), Tsl::CInternalError);
    // A frame member never becomes column text.
    const CBriefPageElement* picture = page.GetElements()[4];
    // Index 2 follows the columns 0 and 1, and the rectangle is the picture's own, which leaves
    // the role of the element as the ground for refusal. The span covers one entry of the page's
    // own list.
    EXPECT_THROW(CLumoraColumn(section, 2, std::span(&page.GetElements()[4], 1), picture->GetRect()),
                 Tsl::CInternalError);
}

TEST(PageStructureObjects, ReorderingNamesEveryFrameOnce)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses = OneSection(page, {{0, 1}});
    CColumnLayoutHypothesis& layout = *hypotheses.sections[0]->layouts[0];
    // One frame is not enough to test an order. The last member leaves the existing frame and
    // element 4, the picture, gets a new one, which makes two.
    layout.frames[0]->elements.DeleteLast();
    layout.frames.AddNew().elements.Add(page.GetElements()[4]);
    CLumoraStructureBuilder::Build(hypotheses);
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[0];
    CLumoraFrame* first = section.GetFrames()[0];
    CLumoraFrame* second = section.GetFrames()[1];
    section.SetFramesOrder(std::array{second, first});
    EXPECT_EQ(section.GetFrames()[0], second);
    // The count is right here, but one frame is named twice and the other not at all. The next
    // call fails on the count alone.
    EXPECT_THROW(section.SetFramesOrder(std::array{first, first}), Tsl::CInternalError);
    EXPECT_THROW(section.SetFramesOrder(std::array{first}), Tsl::CInternalError);
}

TEST(PageStructureObjects, SectionOfFramesAloneBecomesAFrameOfAnother)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &page;
    // The upper section has two columns and the lower one has only a frame, which decides the
    // direction in which they can be merged.
    AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma", "Delta"}});
    AddSection(hypotheses, {}, {"picture"});
    CLumoraStructureBuilder::Build(hypotheses);
    CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    CLumoraSection& upper = *structure.GetSections()[0];
    CLumoraSection* lower = structure.GetSections()[1];
    // A section with columns cannot become a frame. The refused call must leave both sections as
    // they were, since the test goes on with them.
    EXPECT_THROW(lower->AddSectionAsFrame(upper), Tsl::CInternalError);

    upper.AddSectionAsFrame(*lower);
    ASSERT_EQ(upper.GetFrames().Size(), 1);
    EXPECT_EQ(upper.GetFrames()[0]->GetPlacement(), FramePlacement::TopAndBottom);
    EXPECT_THAT(Words(upper.GetFrames()[0]->GetBindings()), ElementsAre("picture"));
    // The element has to point at its new binding in the upper section, not at the one it had in
    // the lower section.
    EXPECT_EQ(ElementOf(page, "picture").GetLayout().frameBinding, upper.GetFrames()[0]->GetBindings()[0]);
    EXPECT_TRUE(upper.GetRect().Contains(ElementOf(page, "picture").GetRect()));
    // The merge moves the elements and does not copy them. Only because the lower section is now
    // empty can it be removed.
    EXPECT_TRUE(lower->GetElements().IsEmpty());
    structure.RemoveSection(lower);
    EXPECT_EQ(structure.GetSections().Size(), 1);
}

TEST(PagePrimaryStructure, RemovesOnlyEmptiedSectionsAndCoversTheLoadedPage)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CBriefPage& page = document.Page(0);
    CLumoraStructureBuilder::Build(OneSection(page, {{0, 1}, {2, 3}}));
    CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    CLumoraSection* section = structure.GetSections()[0];
    // The section still holds its columns and its frame at this point, so removal is refused.
    EXPECT_THROW(structure.RemoveSection(section), Tsl::CInternalError);
    // Emptying takes two steps: the conversion gathers the column text into a frame, and deleting
    // the frames then lets go of everything.
    section->ConvertToSingleFrame();
    section->GetFrames().DeleteAll();
    structure.RemoveSection(section);
    EXPECT_TRUE(structure.GetSections().IsEmpty());
    // Page numbers count from 1, while document.Page counts from 0. Number and content rectangle
    // stay available after the last section has gone.
    EXPECT_EQ(structure.GetPageNumber(), 1);
    EXPECT_EQ(structure.GetContentRect(), Tsl::CRect(0, 0, 59520, 84192));
}

} // namespace
} // namespace Lumora
