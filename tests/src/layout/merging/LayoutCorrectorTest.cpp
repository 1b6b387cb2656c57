/*
 * Runs CLayoutCorrector over small typeset pages and checks which line fragments it joins and what
 * the merged block looks like afterwards. CountMerges both performs the correction and reports the
 * number of merges, so the models it is given are changed and later checks read the result from
 * their first block.
 */
#include "layout/merging/LayoutCorrector.h"

#include "tests/support/CharacterRuns.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using Typeset::CPageBuilder;

int CountMerges(const CTextModels& models)
{
    return CLayoutCorrector(models.Page(), models.Texts()).CorrectLinesFragments().Size();
}

ITextBlock& FirstBlock(const CTextModels& models)
{
    return GetHostTextBlock(models[0]);
}

TEST(LayoutCorrector, JoinsAFragmentAtUpToTwiceTheWidthOfASpace)
{
    // The limit is inclusive: twice a space of 10 is 20, which still joins, while 21 does not.
    for (const auto& [gap, mergeCount] : {std::pair{20, 1}, std::pair{21, 0}}) {
        const auto page = CPageBuilder().Text({300, 300}, {"a b"}).Text({420, 300}, {"c"}).Build();
        // The code of the letter picks its left edge, so the text has to keep to a, b and c. With
        // a gap of 20, b ends at 352 and c starts at 372.
        EditRecognizedChars(*page, [gap = gap](CRecognizedChar& read) {
            // A space keeps a pixel away from both letters, so this one is 10 wide.
            const int left = std::array{300, 332, 352 + gap}[read.code - u'a'];
            read.rect = {left, 320, left + 20, 340};
        });
        EXPECT_EQ(CountMerges(CTextModels(page)), mergeCount) << gap;
    }
}

TEST(LayoutCorrector, JoinsNothingToALineWithoutHeight)
{
    const CTextModels models(CPageBuilder().Text({300, 300}, {"the top"}).Text({300, 360}, {"the rest"}).Build());
    ASSERT_EQ(models[0].InsertEmptyLine(1, EmptyLinePlace::AfterPreviousLine, 360).ImageRect().Height(), 0);

    EXPECT_EQ(CountMerges(models), 0);
}

TEST(LayoutCorrector, HandsTheRecognizedLinesToTheBlockThatStays)
{
    // At (540, 300) the second text continues the first line, so the merged block remains a single
    // line; at (300, 360) it lies below and the flag has to be cleared.
    for (const auto& [corner, isSingleLine] : {std::pair{Tsl::CPoint(540, 300), true}, {{300, 360}, false}}) {
        const CTextModels models(CPageBuilder().Text({300, 300}, {"the top"}).Text(corner, {"the rest"}).Build());
        // Set on both blocks beforehand, so that a false value afterwards can only come from the
        // merge.
        for (IBlock* block : models.Page().ListBlocks()) {
            Tsl::CheckCast<Host::CTextBlock>(*block).Properties().isSingleLine = true;
        }

        ASSERT_EQ(CountMerges(models), 1);

        EXPECT_EQ(FirstBlock(models).GetRecognitionResult().lines.Size(), 2);
        EXPECT_EQ(FirstBlock(models).GetProperties().isSingleLine, isSingleLine);
    }
}

TEST(LayoutCorrector, LeavesAMergedBlockItsCornerWhereAPictureStands)
{
    const CTextModels models(CPageBuilder()
                                 .Text({300, 300}, {"the top of a long page"})
                                 .Text({300, 360}, {"the rest"})
                                 .Picture({700, 380, 900, 600})
                                 .Build());

    // Unmerged blocks would say nothing about the shape of a joined region.
    ASSERT_EQ(CountMerges(models), 1);

    EXPECT_FALSE(FirstBlock(models).GetRegion().Intersects(Tsl::CRect(700, 380, 900, 600)));
}

} // namespace
} // namespace Lumora
