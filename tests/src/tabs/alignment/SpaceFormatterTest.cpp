/*
 * Runs the space formatter over two texts of different type size and checks the empty paragraphs
 * it counts for the gaps between lines, and the alignment and indents it resets. Every line must
 * be a paragraph of its own before the formatter is called.
 */
#include "tabs/alignment/SpaceFormatter.h"

#include "tests/src/tabs/TabsTesting.h"

namespace Lumora {
namespace {

using namespace testing;

class SpaceFormatter : public Test {
protected:
    const CTextModels models{Typeset::CPageBuilder()
                                 .Text({300, 300}, {"one", "   two", "", "", "three", "four", "", "five"})
                                 .Text({300, 1500}, {"larger", "", "type"}, {.size = 24})
                                 .Build()};

    void Format(BigInterlines bigInterlines) const
    {
        MakeEachLineAParagraph(models[0]);
        MakeEachLineAParagraph(models[1]);
        // Gives one paragraph an indent that the formatter has to take back to zero.
        models[0].GetParagraph(1).SetLeftIndent(90);
        // The null between the texts checks that a missing text is passed over.
        CSpaceFormatter::Process(std::array<IPreOutText*, 3>{&models[0], nullptr, &models[1]}, bigInterlines);
    }

    std::vector<int> EmptyParagraphs(int text) const
    {
        return ForParagraphs(models[text], &IPreOutParagraph::GetEmptyParagraphsAfter);
    }
};

TEST_F(SpaceFormatter, CountsGapsInTheUsualPitchOfThePageWhateverTheSize)
{
    Format(BigInterlines::InsertEmptyParagraphs);

    // Empty strings make no lines, so five paragraphs remain. The two blanks after "two" and the
    // one after "four" are counted on the paragraph above them.
    EXPECT_THAT(EmptyParagraphs(0), ElementsAre(0, 2, 0, 1, 0));
    EXPECT_THAT(EmptyParagraphs(1), ElementsAre(1, 0));
}

TEST_F(SpaceFormatter, OnlyMovesEverythingToTheLeftUnlessAsked)
{
    Format(BigInterlines::Ignore);

    EXPECT_THAT(EmptyParagraphs(0), Each(0));
    EXPECT_THAT(ForParagraphs(models[0], &IPreOutParagraph::GetAlignment), Each(PreOutAlignment::Left));
    EXPECT_THAT(ForParagraphs(models[0], &IPreOutParagraph::GetLeftIndent), Each(0));
}

TEST_F(SpaceFormatter, LeavesOutATextWithoutAnXHeight)
{
    RemoveXHeights(models[1]);

    Format(BigInterlines::InsertEmptyParagraphs);

    EXPECT_THAT(EmptyParagraphs(0), ElementsAre(0, 2, 0, 1, 0));
    // The unmeasured text gets no counts, and those of the other text stay the same.
    EXPECT_THAT(EmptyParagraphs(1), Each(0));
}

TEST_F(SpaceFormatter, RefusesParagraphsOfSeveralLines)
{
    // The texts come straight from the builder here, each still one paragraph of several lines.
    EXPECT_THROW(CSpaceFormatter::Process(models.Texts(), BigInterlines::InsertEmptyParagraphs), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
