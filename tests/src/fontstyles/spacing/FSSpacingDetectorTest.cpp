#include "fontstyles/spacing/FSSpacingDetector.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/PatternsFolder.h"
#include "fontstyles/formatting/FSClustersFormattingFinder.h"
#include "fontstyles/spacing/FSSpacingFeatures.h"
#include "fontstyles/spacing/FSSpacingModelCache.h"
#include "tessil/FileSystem.h"
#include "tessil/Registry.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers in the model's place, and notes the features and the spacing of each group that it is asked about.
class CSpacingJudge final : public IFSSpacingJudge {
public:
    bool answer = true;
    mutable std::vector<float> askedSpacings;
    mutable std::vector<CNamedFeatures> askedFeatures;
    /// The letters that a watcher of the model would be shown, each group's on one line.
    mutable std::vector<int> askedLetterCounts;

    bool IsLetterSpaced(const CFSSpacingFeatures& features, const IClassifiedParts& group) const override
    {
        EXPECT_EQ(group.Count(), 1);
        int letterCount = 0;
        group.ForEachBox(0,
                         [&](std::int32_t /*pageId*/, const Tsl::CRect& box) { letterCount += box.IsEmpty() ? 0 : 1; });
        askedLetterCounts.push_back(letterCount);
        askedFeatures.push_back(NameFeatures([&](const CFeatureWriter& writer) { features.WriteFeatures(writer); }));
        askedSpacings.push_back(askedFeatures.back().at("Spacing"));
        return answer;
    }
};

class FSSpacingDetector : public testing::Test {
protected:
    // A paragraph of plain text with one phrase set three points apart.
    static Tsl::CPtr<Host::CPage> PageWithSpacedPhrase()
    {
        return Typeset::PageFromText({"The harbour master keeps a record of every vessel",
                                      "that comes in, and <spacing=3>never forgets</spacing> one of them, with",
                                      "its cargo and the name of its master as he gives it."},
                                     {.family = "Times New Roman", .size = 11});
    }

    // The characters of each variant of the cluster that has a spacing, and the spacing.
    static std::string SpacedText(const CFSCluster& cluster)
    {
        std::string drawing;
        for (const CFSFormattingVariant* variant : cluster.formatting->variants) {
            if (variant->formatting.families[0].spacing == 0) {
                continue;
            }
            std::u16string covered;
            for (const CFSTextRange& range : variant->ranges) {
                for (int index = range.begin; index < range.end; index++) {
                    covered += range.line->symbols[index].code;
                }
            }
            drawing += Tsl::ToUtf8(covered) + "=" + std::to_string(variant->formatting.families[0].spacing) + ";";
        }
        return drawing;
    }

    // Gives the clusters their formattings, with the letter spacing left out, and then looks for it in one.
    void Detect(const CClustersOfPage& page, int index = 0) const
    {
        CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), {}).Run();
        CFSCluster& cluster = page.Cluster(index);
        CFSSpacingDetector(fonts.Manager(), page.Storage(), cluster, cluster.formatting->formatting.formattingSize,
                           judge)
            .Detect();
    }

    CInstalledFonts fonts;
    CSpacingJudge judge;
};

TEST_F(FSSpacingDetector, GivesTheSpacedPhraseItsSpacing)
{
    const CClustersOfPage page(PageWithSpacedPhrase(), {0});
    Detect(page);
    // Three points less the gap that letters always leave, a twentieth of the x-height, in steps of a tenth.
    EXPECT_EQ(SpacedText(page.Cluster(0)), "never forgets=270;");
    // Only groups spaced at least half a point are judged; the judge is shown the twelve letters of the phrase.
    EXPECT_THAT(judge.askedSpacings, ElementsAre(testing::Ge(50)));
    EXPECT_THAT(judge.askedLetterCounts, ElementsAre(12));
}

TEST_F(FSSpacingDetector, WritesNothingForGroupsThatTheJudgeTakesForPlainText)
{
    judge.answer = false;
    const CClustersOfPage page(PageWithSpacedPhrase(), {0});
    Detect(page);
    EXPECT_EQ(SpacedText(page.Cluster(0)), "");
    EXPECT_THAT(judge.askedSpacings, testing::SizeIs(1));
}

TEST_F(FSSpacingDetector, AsksOnlyAboutGroupsSpacedWellApartFromThePlainText)
{
    // Less the gap of a twentieth of the x-height, 1.2 points leave about 93, which is closer to the plain text
    // than a quarter of the x-height and joins it; 2 points leave about 173, which stands apart.
    for (const auto& [spacing, asked] : {std::pair{"0.7", 0U}, std::pair{"1.2", 0U}, std::pair{"2", 1U}}) {
        judge.askedSpacings.clear();
        const CClustersOfPage page(Typeset::PageFromText({"The harbour master keeps a record of every vessel",
                                                          std::string("that comes in, and <spacing=") + spacing +
                                                              ">never forgets</spacing> one of them, with",
                                                          "its cargo and the name of its master as he gives it."},
                                                         {.family = "Times New Roman", .size = 11}),
                                   {0});
        Detect(page);
        EXPECT_EQ(judge.askedSpacings.size(), asked) << spacing;
    }
}

TEST_F(FSSpacingDetector, LeavesPlainTextUnjudged)
{
    const CClustersOfPage page(Typeset::PageFromText({"The harbour master keeps a record of every vessel",
                                                      "that comes in, with its cargo and its master."},
                                                     {.family = "Times New Roman", .size = 11}),
                               {0});
    Detect(page);
    EXPECT_EQ(SpacedText(page.Cluster(0)), "");
    EXPECT_THAT(judge.askedSpacings, IsEmpty());
}

TEST_F(FSSpacingDetector, LeavesVerticalAndOtherWritingsAlone)
{
    for (const bool isVertical : {true, false}) {
        const CClustersOfPage page(PageWithSpacedPhrase(), {0});
        CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), {}).Run();
        CFSCluster& cluster = page.Cluster(0);
        if (isVertical) {
            cluster.styleFlags |= FSClusterStyleFlag::ColumnsBased;
        } else {
            cluster.writing = static_cast<int>(FSWriting::Hebrew);
        }
        CFSSpacingDetector(fonts.Manager(), page.Storage(), cluster, cluster.formatting->formatting.formattingSize,
                           judge)
            .Detect();
        EXPECT_EQ(SpacedText(cluster), "") << isVertical;
    }
    EXPECT_THAT(judge.askedSpacings, IsEmpty());
}

TEST_F(FSSpacingDetector, FindsNoSpacingBetweenGlyphsSetFarLargerThanThePage)
{
    // A text layer's size and scaling may be anything an int holds, and so may a stored cluster's; glyphs of such a
    // size overlap by far more than any gap, which once overflowed the extra gaps and their weights.
    for (const auto& [size, scaling] :
         {std::pair{INT32_MAX, 1000}, std::pair{1000 + 0x20000000, 1000}, std::pair{1100, INT32_MAX}}) {
        SCOPED_TRACE(testing::Message() << size << " " << scaling);
        judge.askedSpacings.clear();
        const CClustersOfPage page(PageWithSpacedPhrase(), {0});
        CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), {}).Run();
        CFSCluster& cluster = page.Cluster(0);
        cluster.formatting->formatting.families[0].size = size;
        cluster.formatting->formatting.families[0].scaling = scaling;
        CFSSpacingDetector detector(fonts.Manager(), page.Storage(), cluster,
                                    cluster.formatting->formatting.formattingSize, judge);
        detector.Detect();
        int measured = 0;
        for (const CFSSpacingRun& run : detector.Runs()) {
            if (run.pairCount > 0) {
                ++measured;
                // Held ten thousand points below nothing.
                EXPECT_EQ(run.median, -1'000'000);
            }
        }
        EXPECT_GT(measured, 10);
        EXPECT_EQ(SpacedText(cluster), "");
        EXPECT_THAT(judge.askedSpacings, IsEmpty());
    }
}

TEST_F(FSSpacingDetector, RunsOnlyWhereTheParametersAskForIt)
{
    const Tsl::CPtr<ILumoraParams> params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    EXPECT_EQ(params->GetFontDetectionAttributes().Bits(), 0x6FFU);
    EXPECT_FALSE(CFSClustersFormattingFinder::IsSpacingEnabled(*params));
    params->SetFontDetectionAttributes(params->GetFontDetectionAttributes() | FDA_DetectSpacing);
    EXPECT_TRUE(CFSClustersFormattingFinder::IsSpacingEnabled(*params));
}

TEST_F(FSSpacingDetector, NeedsItsModelFileOnlyWhenAskedToLookForSpacingAndThenNamesItIfItIsMissing)
{
    // The other models that the pages and their formattings need are loaded once for the process, from the real
    // folder.
    {
        const CClustersOfPage first(PageWithSpacedPhrase(), {0});
        CFSClustersFormattingFinder(first.DocumentParams(), fonts.Manager(), first.Storage(), {}).Run();
    }
    const TestSupport::CTemporaryFolder empty;
    Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(empty.PathOf("")));
    {
        const CClustersOfPage plain(PageWithSpacedPhrase(), {0});
        CFSClustersFormattingFinder(plain.DocumentParams(), fonts.Manager(), plain.Storage(), {}).Run();
        EXPECT_EQ(SpacedText(plain.Cluster(0)), "");
    }
    const CClustersOfPage spaced(PageWithSpacedPhrase(), {0});
    const auto params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    params->SetFontDetectionAttributes(params->GetFontDetectionAttributes() | FDA_DetectSpacing);
    EXPECT_THAT([&] { CFSClustersFormattingFinder(*params, fonts.Manager(), spaced.Storage(), {}).Run(); },
                testing::ThrowsMessage<Tsl::CException>(testing::HasSubstr("Lumora.FSSpacing.pat")));
    Tsl::SetSharedFilesFolder(PatternsFolderName, u"");
}

TEST_F(FSSpacingDetector, DescribesTheSpacedGroupToTheJudge)
{
    const CClustersOfPage page(PageWithSpacedPhrase(), {0});
    Detect(page);
    ASSERT_THAT(judge.askedFeatures, testing::SizeIs(1));
    const CNamedFeatures& features = judge.askedFeatures[0];
    const float height = features.at("FontHeight");
    const float spacing = features.at("Spacing");
    EXPECT_NEAR(height, 550, 20);
    EXPECT_NEAR(spacing, 273, 10);
    // Two words of one line, which holds plain words too, the group second in size after the plain text.
    EXPECT_THAT(features, HasFeatures({{"WordCount", 2},
                                       {"Length", 12},
                                       {"IndexByLength", 1},
                                       {"SpacingClusterCount", 2},
                                       {"Line_LineCount", 1},
                                       {"Line_HasClustersMix", 1},
                                       {"ToHeight_Spacing", spacing / height},
                                       {"BriefLine_LineStepBeforeMin", features.at("BriefLine_LineStepAfterMin")}}));
    // The neighbours' spacing is weighed by nothing, so only the differences to it are left.
    EXPECT_THAT(features, HasFeatures({{"NeighbourSpacing", 0},
                                       {"NeighbourSpacing_ToThis", 0},
                                       {"NeighbourSpacing_MinusThis", -spacing},
                                       {"NeighbourSpacing_MinusThis_ToHeight", -spacing / height}}));
}

TEST_F(FSSpacingDetector, DescribesWhereTheSpacedGroupStandsOnItsPageAndInItsParagraph)
{
    for (const bool isFirstLine : {false, true}) {
        SCOPED_TRACE(isFirstLine);
        judge.askedFeatures.clear();
        const CClustersOfPage page(
            isFirstLine ? Typeset::PageFromText({"<spacing=3>The harbour</spacing> master keeps a record of every",
                                                 "vessel that comes in, and never forgets one of them,",
                                                 "with its cargo and the name of its master as he gives it."},
                                                {.family = "Times New Roman", .size = 11})
                        : PageWithSpacedPhrase(),
            {0});
        Detect(page);
        ASSERT_THAT(judge.askedFeatures, testing::SizeIs(1));
        const CNamedFeatures& features = judge.askedFeatures[0];
        // The page holds nothing but the paragraph, one cluster of one height, long enough for the phrase to be an
        // emphasis within it, beside plain words and no picture.
        EXPECT_THAT(features, HasFeatures({{"Pages_PageMeanFontHeight", features.at("FontHeight")},
                                           {"Pages_FontHeight_ToPageMeanFontHeight", 1},
                                           {"Pages_ExoticWritingRatio", 0},
                                           {"ParagraphLength_Mean", features.at("ParagraphLength_Max")},
                                           {"Combination_IsLikeSpacingHighlight_V1", 1},
                                           {"Combination_IsLikeSpacingHighlight_V2", 1}}));
        EXPECT_GT(features.at("ParagraphLength_Max"), 100);
        EXPECT_LT(features.at("PositionInParagraph_Begin"), features.at("PositionInParagraph_End"));
        const float stepAfter = features.at("BriefLine_LineStepAfterMax");
        EXPECT_NEAR(stepAfter, 2.4, 0.2) << "a line of 1.2 of the type size, against its height";
        if (isFirstLine) {
            // Nothing comes before the first line of the text, which stands at the top of the page.
            EXPECT_THAT(features, HasFeatures({{"BriefLine_LineStepBeforeMax", 10}, {"BriefLine_IsOnTopOfPage", 1}}));
            EXPECT_LT(features.at("PositionInParagraph_Begin"), 0.05);
        } else {
            EXPECT_EQ(features.at("BriefLine_LineStepBeforeMax"), stepAfter);
            EXPECT_LT(features.at("BriefLine_IsOnTopOfPage"), 1);
            EXPECT_GT(features.at("PositionInParagraph_Begin"), 0.3);
        }
    }
}

TEST_F(FSSpacingDetector, NamesSeventyThreeFeaturesThatStartAtZeroButTheSmallestLineSteps)
{
    const CFSSpacingFeatures features;
    const CNamedFeatures named = NameFeatures([&](const CFeatureWriter& writer) { features.WriteFeatures(writer); });
    EXPECT_EQ(named.size(), 73U);
    int zeros = 0;
    for (const auto& [name, value] : named) {
        zeros += value == 0 ? 1 : 0;
    }
    EXPECT_EQ(zeros, 71);
    EXPECT_EQ(named.at("BriefLine_LineStepBeforeMin"), 100.0F);
    EXPECT_EQ(named.at("BriefLine_LineStepAfterMin"), 100.0F);
}

} // namespace
} // namespace Lumora
