/*
 * Runs the document analysis up to a chosen step on pages drawn as text, and compares the roles
 * found with the letters in the drawing's margin.
 */
#include "tests/support/AnalyseThrough.h"

#include "entry/params/LumoraParams.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(AnalyseThrough, GivesEveryLineOfAPageToItsOneFrameWithoutTheLogicalStructure)
{
    // The margin letters are the expected result here: each line should come out with the role R.
    const auto document = DocumentFromText(
        {{"R|The harbour master keeps a", "R|record of every vessel.", "", "R|Readings are taken twice a day."},
         {"R|The tide tables follow."}});
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    EXPECT_EQ(RolesOf(AnalyseThrough(DocumentStep::TrivialStructures, document, *params)), MarginOf(document));
}

TEST(AnalyseThrough, StopsAfterTheStepAskedFor)
{
    const auto document = DocumentFromText({{".|Nothing is decided yet."}});
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    // A dot means that no role is decided, and at this step none should be.
    EXPECT_EQ(RolesOf(AnalyseThrough(DocumentStep::RightToLeft, document, *params)), MarginOf(document));
}

} // namespace
} // namespace Lumora
