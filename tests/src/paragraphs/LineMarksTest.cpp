/*
 * Cuts pieces out of the region of a three-line text and checks which lines get flagged.
 */
#include "paragraphs/LineMarks.h"

#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"
#include "util/ImageRegions.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(LineMarks, MarksTheLinesBesideDeepCutOuts)
{
    const CTextModels models(Typeset::PageFromText({"     beside the left", //
                                                    "beside a shallow one", "beside the right"}));
    const auto region = CreateImageRegion({300, 300, 900, 480});
    // Each cut-out lies beside one line. Those beside the first and last lines are 140 and 100
    // pixels deep and count; the middle one, 10 pixels deep, does not.
    region->Subtract(Tsl::CRect(300, 300, 440, 355));
    region->Subtract(Tsl::CRect(890, 365, 900, 415));
    region->Subtract(Tsl::CRect(800, 425, 900, 480));
    models[0].SetRegion(region);

    MarkLinesBesideCutOuts(models.Texts());

    EXPECT_EQ(models[0].GetLine(0).GetFlags(), LineFlag::BesideLeftCutOut);
    EXPECT_TRUE(models[0].GetLine(1).GetFlags().IsEmpty());
    EXPECT_EQ(models[0].GetLine(2).GetFlags(), LineFlag::BesideRightCutOut);
}

} // namespace
} // namespace Lumora
