#include "layout/merging/ListMarkerCorrector.h"

#include "tests/support/TextModels.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

TEST(ListMarkerCorrector, ReturnsTheAbsorbedBlocksInTheOrderOfTheMerges)
{
    const CTextModels models(Typeset::CPageBuilder()
                                 .Text({300, 420}, {"3. Plums"})
                                 .Text({300, 360}, {"2. Pears"})
                                 .Text({420, 300}, {"Apples"})
                                 .Text({300, 300}, {"1."})
                                 .Build());

    const auto absorbed = CListMarkerCorrector(models.Page(), models.Texts()).Correct();

    EXPECT_THAT(absorbed, ElementsAre(models[3].GetIdentity(), models[0].GetIdentity(), models[1].GetIdentity()));
    EXPECT_THAT(LinesOf(models[2]), ElementsAre("1. Apples", "2. Pears", "3. Plums"));
}

} // namespace
} // namespace Lumora
