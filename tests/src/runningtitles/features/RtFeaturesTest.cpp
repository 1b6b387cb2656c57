/*
 * Checks the numbers calculated for one candidate and the names and order under which they are
 * handed out as a flat vector. Most tests draw a page, find its header, run the calculator on it
 * and read the result by name or by field. The list of names is pinned by size and by chosen
 * positions, because names and values are joined by index alone. The comparison of two paragraphs'
 * styles is tested directly on the paragraphs of a page.
 */
#include "runningtitles/features/RtFeatures.h"

#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/features/RtSeriesFeatures.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace Lumora {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Returns the names in vector order with F_ put before each one. The conversion to UTF-8 lets them
// be compared with plain string literals.
std::vector<std::string> NamesOf(const CFeaturesVector& features)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    features.GetFeatureNames(names, u"F_");
    std::vector<std::string> result;
    for (const Tsl::CUnicodeString& name : names) {
        result.push_back(Tsl::ToUtf8(name.View()));
    }
    return result;
}

// The values of the features by name, without their prefix.
std::map<std::string, float> ValuesOf(const CFeaturesVector& features)
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    Tsl::CArray<float> values;
    features.GetFeatureNames(names);
    features.GetFeatureValues(values);
    std::map<std::string, float> result;
    // Names and values come from two separate calls and are paired by index, so both must list the
    // features in the same order. Two features of one name would collapse into one entry here.
    for (int index = 0; index < names.Size(); ++index) {
        result[Tsl::ToUtf8(names[index].View())] = values[index];
    }
    return result;
}

// The features of the header of a one-page document.
std::map<std::string, float> HeaderFeatures(const std::string& header)
{
    // The candidates live until the end of this function, which is long enough because the
    // returned map holds plain strings and numbers.
    CFeatureCandidates candidates(DocumentFromText({PageWith(header, "")}));
    CRtFeatures features;
    CRtFeaturesCalculator(candidates.Find(0, header), candidates.Info(), features).Calculate();
    return ValuesOf(features);
}

// The values carry no names of their own, so inserting, removing or moving a feature shifts the
// ones behind it. The sizes and the spot checks at the start, the middle and the end make such a
// shift show up.
TEST(RtFeatures, NamesAreTheModelsInputsInTheirOrder)
{
    const std::vector<std::string> names = NamesOf(CRtFeatures());
    ASSERT_EQ(names.size(), 207U);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
                ElementsAre("F_IsHeader", "F_ContentType", "F_LinesType"));
    EXPECT_EQ(names.back(), "F_SameParagraphStyleMaxDistance_List");
    EXPECT_THAT(names, Contains("F_PageFeatures_ContentRectToImage_Left"));
    EXPECT_THAT(names, Contains("F_ContextOverlappedWideBodyText_BottomRight"));
    Tsl::CArray<float> values;
    CRtFeatures().GetFeatureValues(values);
    EXPECT_EQ(values.Size(), 207);

    const std::vector<std::string> series = NamesOf(CRtSeriesFeatures());
    // The series has 45 features of its own at 0 to 44, then 3 about the next member at 45 to 47,
    // then two full sets of candidate features: 45 + 3 + 207 + 207 = 462. A feature added to a
    // single candidate therefore adds two here.
    ASSERT_EQ(series.size(), 462U);
    EXPECT_EQ(series[25], "F_PageMatchConflicts_None");
    EXPECT_EQ(series[44], "F_PageMatchConflictsIntegral_IntersectsIncompatibleWideBodyText");
    EXPECT_THAT(std::vector(series.begin() + 45, series.begin() + 49),
                ElementsAre("F_Next_PageDistance", "F_Next_WidthDiff", "F_Next_HeightDiff", "F_Hyp1_IsHeader"));
    EXPECT_EQ(series.back(), "F_Hyp2_SameParagraphStyleMaxDistance_List");
}

TEST(RtFeatures, TheTextOfAHeaderSaysWhatItIs)
{
    struct CCase {
        std::string header;
        std::map<std::string, float> expected;
    };
    // Some features are graded: a point after the leading number gives 1 and a bracket 0.5, "Page"
    // at the start gives 1 and after another word 0.2. Years have a limit and must stand alone as
    // numbers: 2020 counts, 2031 does not, and neither do the five digits 19805. In "AB12" two of
    // four characters are digits, so the ratio is 0.5 and the mark at the paragraph's end is left
    // out of it.
    const CCase cases[] = {
        {"1. Introduction",
         {{"HasListPunctuator", 1},
          {"DigitPrefixLength", 1},
          {"HasPoint", 1},
          {"HasBadPunctuator", 1},
          {"HasBadPunctuatorAtEnd", 0},
          {"HasYear", 0}}},
        {"12) Tides", {{"HasListPunctuator", 0.5F}, {"DigitPrefixLength", 2}, {"HasPoint", 0}}},
        {"Chapter 7.", {{"HasNumericChapterPrefix", 1}, {"HasBadPunctuatorAtEnd", 1}, {"HasListPunctuator", 0}}},
        {"Page 12", {{"HasPagePrefix", 1}, {"HasColon", 0}, {"HasBadPunctuator", 0}}},
        {"The page 12", {{"HasPagePrefix", 0.2F}}},
        {"Copyright 2020", {{"HasCopyrightPrefix", 1}, {"HasYear", 1}}},
        {"Report 2031", {{"HasYear", 0}}},
        {"Tides 1980-2030", {{"HasYear", 1}}},
        {"Tides 19805", {{"HasYear", 0}}},
        {"See www.port.org", {{"HasWww", 1}}},
        {"Figure 3: Tides", {{"HasCaptionPrefix", 1}, {"HasColon", 1}}},
        {"* Harbour", {{"FirstSymbolIsBullet", 1}}},
        {"AB12", {{"DigitsRatio", 0.5F}, {"LettersRatio", 0.5F}, {"CapitalLettersRatio", 0.5F}}},
    };
    for (const CCase& one : cases) {
        SCOPED_TRACE(one.header);
        const std::map<std::string, float> found = HeaderFeatures(one.header);
        // Each case names just the features it is about; the others go unchecked. A misspelt name
        // makes at() throw instead of passing as zero.
        for (const auto& [name, value] : one.expected) {
            EXPECT_FLOAT_EQ(found.at(name), value) << name;
        }
    }
}

TEST(RtFeatures, AHeaderInTheBodyFontIsMeasuredAgainstItsPageAndTheDocument)
{
    const std::map<std::string, float> plain = HeaderFeatures("Annual report");
    EXPECT_EQ(plain.at("IsHeader"), 1);
    EXPECT_EQ(plain.at("LineCount"), 1);
    EXPECT_EQ(plain.at("UnitCount"), 1);
    // "Annual report" has 13 characters with its space; the mark that ends the paragraph makes 14.
    EXPECT_EQ(plain.at("TextLength"), 14);
    EXPECT_EQ(plain.at("IsBodyTextFont"), 1);
    // The header is drawn in the same font as the body, so the three size ratios are all 1.
    EXPECT_FLOAT_EQ(plain.at("FontSizeToPage"), 1);
    EXPECT_FLOAT_EQ(plain.at("FontSizeToDocument"), 1);
    EXPECT_FLOAT_EQ(plain.at("FontSizePageToDocument"), 1);
    EXPECT_EQ(plain.at("ItalicRatio"), 0);
}

TEST(RtFeatures, TheFarthestLineOfTheHeadersStyleTowardsTheBodyIsMeasured)
{
    // A line in the middle of the band between the header and the foot of the content lies farthest from both.
    CFeatureCandidates candidates(DocumentFromText(
        {{"H|Annual report", "", ".|Harbour", "", "", "", "", "", ".|Port", "", "", "", "", "", "", "", "", "", "",
          ".|Ledger"}}));
    const CRtHypothesis& header = candidates.Find(0, "Annual report");
    CRtFeatures features;
    CRtFeaturesCalculator(header, candidates.Info(), features).Calculate();
    const Tsl::CRect& content = candidates.Page(0).GetContentRect();
    const Tsl::CRect port = candidates.TextRect(0, u"Port");
    const float scale = static_cast<float>(std::max(content.Width(), content.Height()));
    // "Port" is eight drawing lines below the header and "Harbour" two. "Ledger" is lower still
    // but ends the content, so its distance to the foot is nothing and it does not win. The gap is
    // measured from the header's bottom to the line's top and divided by the larger side of the
    // content.
    EXPECT_FLOAT_EQ(features.sameParagraphStyleMaxDistance,
                    static_cast<float>(port.top - header.GetRect().bottom) / scale);
    EXPECT_FLOAT_EQ(features.sameParagraphStyleMaxDistanceLeftAligned, features.sameParagraphStyleMaxDistance);
    EXPECT_EQ(features.sameParagraphStyleMaxDistanceList, 0);
    // The header itself forms the top left corner of the content, so both distances to the content
    // are zero, while the distance to the image is the header's own top in the same scale.
    EXPECT_FLOAT_EQ(features.rectToPageContent.top, 0);
    EXPECT_FLOAT_EQ(features.rectToPageContent.left, 0);
    EXPECT_FLOAT_EQ(features.rectToImage.top, static_cast<float>(header.GetRect().top) / scale);
}

TEST(RtFeatures, ParagraphsOfOneStyleLineUpAtTheirEdgesAndCountAsListItemsByCloseNumbers)
{
    CFeatureCandidates candidates(
        DocumentFromText({{".|12 harbour", "", ".|13 harbour", "", ".|15 harbour master", "", ".|   12 harbour"}}));
    std::vector<const CBriefParagraph*> all;
    for (const CBriefText* text : candidates.Page(0).GetTexts()) {
        all.push_back(&text->GetParagraph(0));
    }
    // The blank lines between the drawn lines make each a text of its own; the indices below rely
    // on there being four.
    ASSERT_EQ(all.size(), 4U);
    CRtFeaturesCalculator::CStyleMatch match;
    ASSERT_TRUE(CRtFeaturesCalculator::SameParagraphStyle(*all[0], *all[1], match));
    // Both lines have ten characters of equal width, so their left edges, right edges and centres
    // agree, and 13 follows 12 closely enough for a list.
    EXPECT_TRUE(match.left && match.right && match.center && match.list);
    // Only the left edges agree, and 15 is too far from 12 for the next item.
    ASSERT_TRUE(CRtFeaturesCalculator::SameParagraphStyle(*all[0], *all[2], match));
    EXPECT_TRUE(match.left);
    EXPECT_FALSE(match.right || match.center || match.list);
    // Three letters further right, no edge agrees.
    EXPECT_FALSE(CRtFeaturesCalculator::SameParagraphStyle(*all[0], *all[3], match));
}

} // namespace
} // namespace Lumora
