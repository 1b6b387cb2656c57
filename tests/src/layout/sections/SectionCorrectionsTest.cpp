#include "layout/sections/PageStructureFinder.h"

#include "layout/sections/StructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// The page of two columns with the host's numbers on its texts Alpha, Beta, Gamma and Delta.
Tsl::CPtr<Host::CPage> NumberedTwoColumns(const std::vector<int>& numbers)
{
    Tsl::CPtr<Host::CPage> page = TwoColumnsAndAPicture();
    const Tsl::CArray<DocumentProcessing::IBlock*> blocks = page->ListBlocks();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        dynamic_cast<Host::CBlockState&>(*blocks[static_cast<int>(i)]).SetOrderNumber(numbers[i]);
    }
    return page;
}

TEST(SectionCorrections, KeepsColumnsOnlyWhereTheNumbersRunOnInReadingOrder)
{
    struct CCase {
        std::vector<int> numbers;
        bool isRightToLeft;
        bool keepsColumns;
    };
    const CCase cases[] = {
        {{-1, -1, -1, -1}, false, true},
        {{3, 3, 4, 5}, false, true},
        {{3, 5, 6, 7}, false, false},
        {{4, 3, 5, 6}, false, false},
        {{3, -1, 4, 5}, false, false},
        {{-1, 3, 4, 5}, false, false},
        // From the right: Gamma, Delta, then Alpha, Beta.
        {{3, 4, 1, 2}, true, true},
        {{1, 2, 3, 4}, true, false},
    };
    for (const CCase& test : cases) {
        const CBriefDocumentOfPages document({NumberedTwoColumns(test.numbers)});
        CPageStructureHypotheses hypotheses;
        hypotheses.page = &document.Page(0);
        AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma", "Delta"}}, {}, test.isRightToLeft);
        CPageStructureFinder::ResolvePageBadUserNumeration(hypotheses);
        EXPECT_EQ(hypotheses.sections[0]->layouts[0]->columns.Size(), test.keepsColumns ? 2 : 0)
            << testing::PrintToString(test.numbers);
    }
}

TEST(SectionCorrections, MergesSectionsOfMatchingColumnsAndSectionsWithoutColumns)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    CSectionHypothesis& upper = AddSection(hypotheses, {{"Alpha"}});
    CSectionHypothesis& lower = AddSection(hypotheses, {{"Beta"}});
    CSectionHypothesis& empty = AddSection(hypotheses, {});
    CSectionHypothesis& otherEmpty = AddSection(hypotheses, {});
    // No column matches none, and two sections without columns always merge.
    EXPECT_FALSE(CPageStructureFinder::CanMergeSections(lower, empty));
    EXPECT_FALSE(CPageStructureFinder::CanMergeSections(empty, lower));
    EXPECT_TRUE(CPageStructureFinder::CanMergeSections(empty, otherEmpty));

    upper.layouts[0]->columns[0]->left = 300, upper.layouts[0]->columns[0]->right = 700;
    lower.layouts[0]->columns[0]->left = 300, lower.layouts[0]->columns[0]->right = 710;
    EXPECT_TRUE(CPageStructureFinder::CanMergeSections(upper, lower));
    lower.layouts[0]->columns[0]->right = 730;
    EXPECT_FALSE(CPageStructureFinder::CanMergeSections(upper, lower));
    // Unless both belong to one run of single columns.
    upper.layouts[0]->columns[0]->isInRun = true;
    lower.layouts[0]->columns[0]->isInRun = true;
    EXPECT_TRUE(CPageStructureFinder::CanMergeSections(upper, lower));
    lower.layouts[0]->columns[0]->isFirstOfRun = true;
    EXPECT_FALSE(CPageStructureFinder::CanMergeSections(upper, lower));
}

TEST(SectionCorrections, TheSectionOfMoreColumnTextAbsorbsTheOtherAndTheLowerOneOnATie)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    AddSection(hypotheses, {}, {"Alpha"});
    AddSection(hypotheses, {}, {"Beta"});
    CPageStructureFinder::MergePageSections(hypotheses);
    ASSERT_EQ(hypotheses.sections.Size(), 1);
    EXPECT_THAT(Words(hypotheses.sections[0]->elements.Span()), testing::ElementsAre("Beta", "Alpha"));

    hypotheses.sections.DeleteAll();
    AddSection(hypotheses, {{"Alpha", "Beta"}});
    AddSection(hypotheses, {{"Gamma"}});
    hypotheses.sections[0]->layouts[0]->columns[0]->right = hypotheses.sections[1]->layouts[0]->columns[0]->right;
    hypotheses.sections[0]->layouts[0]->columns[0]->left = hypotheses.sections[1]->layouts[0]->columns[0]->left;
    CPageStructureFinder::MergePageSections(hypotheses);
    ASSERT_EQ(hypotheses.sections.Size(), 1);
    EXPECT_THAT(Words(hypotheses.sections[0]->elements.Span()), testing::ElementsAre("Alpha", "Beta", "Gamma"));
}

TEST(SectionCorrections, TakesShortTextsBesideAFrameOutOfTheirColumns)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    CPageStructureHypotheses hypotheses;
    hypotheses.page = &document.Page(0);
    AddSection(hypotheses, {{"Alpha", "Beta"}, {"Gamma"}});
    // A frame at Beta's height, just right of it; Alpha lies above it.
    const Tsl::CRect& beta = ElementOf(page, "Beta").GetRect();
    CPageStructureFinder::ProcessSuspiciousTextNearFrame(
        hypotheses, Tsl::CRect(beta.right + 10, beta.top, beta.right + 20, beta.bottom));
    const CColumnLayoutHypothesis& layout = *hypotheses.sections[0]->layouts[0];
    ASSERT_EQ(layout.columns.Size(), 2);
    EXPECT_THAT(Words(layout.columns[0]->elements.Span()), testing::ElementsAre("Alpha"));
    EXPECT_THAT(Words(layout.frameElements.Span()), testing::ElementsAre("Beta"));
}

} // namespace
} // namespace Lumora
