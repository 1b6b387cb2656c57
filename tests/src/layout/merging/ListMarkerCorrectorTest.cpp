/*
 * Checks that blocks holding list markers are joined to the blocks of their items, and when they
 * must stay apart. The tests place markers and items by coordinates, let CListMarkerCorrector
 * change the models, and then compare the lines of the block that remains or the identities of the
 * absorbed blocks. Since the correction alters the models, pages that differ in one detail are
 * built afresh.
 */
#include "layout/merging/ListMarkerCorrector.h"

#include "host/ocr/HostPageBuilder.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <functional>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ListMarkerCorrector, ReturnsTheAbsorbedBlocksInTheOrderOfTheMerges)
{
    const CTextModels models(Typeset::CPageBuilder()
                                 .Text({300, 420}, {"3. Plums"})
                                 .Text({300, 360}, {"2. Pears"})
                                 .Text({420, 300}, {"Apples"})
                                 .Text({300, 300}, {"1."})
                                 .Build());

    const auto absorbed = CListMarkerCorrector(models.Page(), models.Texts()).Correct();

    // Models keep the order in which the texts were added. The result 3, 0, 1 is neither that
    // order nor the order of the list, as Plums is absorbed before Pears.
    EXPECT_THAT(absorbed, ElementsAre(models[3].GetIdentity(), models[0].GetIdentity(), models[1].GetIdentity()));
    EXPECT_THAT(LinesOf(models[2]), ElementsAre("1. Apples", "2. Pears", "3. Plums"));
}

TEST(ListMarkerCorrector, AnyBlockInTheGapKeepsMarkersFromTheirItems)
{
    const auto withInGap = [](const std::function<void(Typeset::CPageBuilder&)>& addToGap) {
        Typeset::CPageBuilder builder;
        builder.Text({300, 300}, {"1.", "2."}).Text({500, 300}, {"Apples", "Pears"});
        addToGap(builder);
        const CTextModels models(builder.Build());
        CListMarkerCorrector(models.Page(), models.Texts()).Correct();
        return LinesOf(models[1]);
    };
    // With an empty gap the markers do join, which shows that in the cases below it is the added
    // block that prevents it.
    EXPECT_THAT(withInGap([](auto&) {}), ElementsAre("1. Apples", "2. Pears"));
    EXPECT_THAT(withInGap([](auto& page) { page.Picture({400, 320, 440, 360}); }), ElementsAre("Apples", "Pears"));
    EXPECT_THAT(withInGap([](auto& page) { page.Text({400, 320}, {"see"}); }), ElementsAre("Apples", "Pears"));
    EXPECT_THAT(withInGap([](auto& page) { page.Rule({420, 310}, {420, 380}); }), ElementsAre("Apples", "Pears"));

    // The block of the markers themselves reaches into the gap.
    Host::COcrPage page =
        Typeset::CPageBuilder().Text({300, 300}, {"1.", "2."}).Text({500, 300}, {"Apples", "Pears"}).Recognize();
    // Only the box grows, to 450 of the 500 where the items start; the markers stay at 300. It is
    // changed before the host page is built from it.
    page.blocks[0].box.right = 450;
    const CTextModels wide(Host::BuildHostPage(page));
    CListMarkerCorrector(wide.Page(), wide.Texts()).Correct();
    EXPECT_THAT(LinesOf(wide[1]), ElementsAre("Apples", "Pears"));
}

TEST(ListMarkerCorrector, OtherBlocksOfMarkersInTheGapJoinTheSameItems)
{
    Typeset::CPageBuilder builder;
    builder.Text({500, 300}, {"Apples", "Pears", "Plums", "Figs"}).Text({300, 300}, {"1.", "2."});
    // A first page is built just to measure where the third item lies, so that the block with 3
    // and 4 starts level with Plums. The builder keeps its texts, and the second build adds that
    // block to them.
    const int thirdLineTop = CTextModels(builder.Build())[0].GetLine(2).ImageRect().top;
    const CTextModels models(builder.Text({300, thirdLineTop}, {"3.", "4."}).Build());

    const auto absorbed = CListMarkerCorrector(models.Page(), models.Texts()).Correct();

    // The markers are absorbed from the top down, 1 and 2 before 3 and 4.
    EXPECT_THAT(absorbed, ElementsAre(models[1].GetIdentity(), models[2].GetIdentity()));
    EXPECT_THAT(LinesOf(models[0]), ElementsAre("1. Apples", "2. Pears", "3. Plums", "4. Figs"));
}

TEST(ListMarkerCorrector, LeavesTurnedTextsAlone)
{
    // Blocks are paired by where they lie on the image; items side by side on a turned page lie one below the other.
    for (const Host::TextTop top : {Host::TextTop::Up, Host::TextTop::Left, Host::TextTop::Right}) {
        // Here the markers already stand in front of their items, so what must not happen is that
        // two whole items are joined into one list.
        const CTextModels models(
            Typeset::CPageBuilder().Text({300, 300}, {"1. Apples"}).Text({600, 300}, {"2. Pears"}).Turn(top).Build());
        EXPECT_THAT(CListMarkerCorrector(models.Page(), models.Texts()).Correct(), IsEmpty()) << static_cast<int>(top);
    }
}

} // namespace
} // namespace Lumora
