/*
 * Two parts of the pattern checker are tested apart from any pattern: how it recognises a joining
 * word next to a number, and how its features are turned into names and values.
 */
#include "runningtitles/series/RtPatternChecker.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

TEST(RtPatternChecker, OfStandsBetweenNumbersWithoutTouchingALetter)
{
    struct CCase {
        std::u16string text;
        bool isNumberForm;
    };
    // A number after the word is what counts: "of 30" passes without one before it, while "3 of"
    // fails. In "proof 12" and "12 often" the word touches a letter.
    const std::vector<CCase> cases = {
        {u"12 of 30", true},  {u"page 3 of 7", true}, {u"3 of", false},    {u"proof 12", false},
        {u"12 often", false}, {u"of 30", true},       {u"12 из 30", true}, {u"chief of staff", false},
    };
    for (const CCase& test : cases) {
        const std::u16string_view word = test.text.find(u"из") != std::u16string::npos ? u"из" : u"of";
        EXPECT_EQ(CRtPatternChecker::HasNumberForm(test.text, word), test.isNumberForm)
            << std::string(test.text.begin(), test.text.end());
    }
}

TEST(RtPatternChecker, FeaturesKeepTheirNamesWhateverTheyHold)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    CRtPatternCheckerFeatures().GetFeatureNames(names, u"PatternCheck_");
    ASSERT_EQ(names.Size(), 7);
    EXPECT_EQ(names[0], u"PatternCheck_IsReliable");
    EXPECT_EQ(names[6], u"PatternCheck_HasLeftPart");
    CRtPatternCheckerFeatures features;
    features.partsCount = 3;
    features.hasRightPart = true;
    Tsl::CArray<float> values;
    features.GetFeatureValues(values);
    // Names and values are matched by position, so both lists must keep one order: index 3 is the
    // count and index 5 the right part.
    EXPECT_THAT(std::vector<float>(values.begin(), values.end()), testing::ElementsAre(0, 0, 0, 3, 0, 1, 0));
}

} // namespace
} // namespace Lumora
