#include "fonts/monospace/MonospaceDetector.h"

#include "entry/patterns/PatternsCollection.h"
#include "entry/patterns/PatternsFolder.h"
#include "fonts/monospace/MonospaceClassifier.h"
#include "fonts/monospace/MonospaceFeaturesCalculator.h"
#include "fonts/monospace/OldMonospaceDetector.h"
#include "kelpa/GradientBoostModel.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/FileSystem.h"
#include "tessil/SettingsStore.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Lumora {
namespace {

const Typeset::CTexts Listing = {"for (int index = 0; index < count; ++index) {", "    total += values[index];",
                                 "    if (total > limit) break;", "}"};
const Typeset::CTexts Prose = {"The harbour master keeps a record of every vessel", "that comes in, with its cargo",
                               "and the name of its master as he gives it."};

// Redraws the symbols of the cluster's first range one after another, 100 units wide and 200 high, so that the centres
// of neighbours stand the given distances apart, and the rest 100 apart. A typeset line ends in a white space, which
// is redrawn too.
void DrawSteps(const CFSCluster& cluster, const std::vector<int>& steps)
{
    const CFSTextRange& range = cluster.ranges[0];
    ASSERT_GT(range.Length(), std::ssize(steps));
    int left = 0;
    for (int index = range.begin; index < range.end; ++index) {
        range.line->symbols[index].rect = {left, 0, left + 100, 200};
        left += index - range.begin < std::ssize(steps) ? steps[index - range.begin] : 100;
    }
}

// A cluster of the text of a page set in one family.
class CClusterInFamily : public CClusterOfPage {
public:
    CClusterInFamily(const Typeset::CTexts& lines, std::string_view family)
        : CClusterOfPage(lines, Tsl::FromUtf8(family), 1100, {}, {.family = family})
    {
    }
};

// A line of distinct letters followed by digits, which are never steps.
std::string LettersAndDigits(int letters, int digits)
{
    std::string text;
    for (int index = 0; index < letters; ++index) {
        text += static_cast<char>('a' + index % 26);
    }
    return text + std::string(digits, '7');
}

Tsl::rational OldDetection(const Typeset::CTexts& lines, std::string_view family)
{
    const CClusterInFamily page(lines, family);
    return COldMonospaceDetector::Detect(page.Cluster());
}

TEST(OldMonospaceDetector, TellsAListingFromProse)
{
    for (const Typeset::CTexts& text : {Listing, Prose}) {
        EXPECT_GT(OldDetection(text, "Courier New"), Tsl::rational(1, 2)) << text[0];
        for (const std::string_view family : {"Arial", "Times New Roman"}) {
            EXPECT_LT(OldDetection(text, family), Tsl::rational(3, 10)) << text[0] << " in " << family;
        }
    }
}

TEST(OldMonospaceDetector, WeighsTheStepsOnTheCellAgainstThePrior)
{
    struct CCase {
        const char* name;
        int letters;
        int digits;
        std::vector<int> offCell;
        Tsl::rational expected;
    };
    // The median step is 100 and the x-height 150, so a step is on the cell from 90 to 110.
    const std::vector<CCase> cases = {
        {"two steps only", 3, 0, {}, {3, 10}},
        {"six even steps", 7, 0, {}, {1, 2}},
        {"six steps, one uneven", 7, 0, {120}, {1, 5}},
        {"sixty even steps in 100 symbols", 61, 38, {}, {7, 10}},
        // Spans of a gap (above 180) are dropped; the two 115s off the cell among the 58 left give 9/10.
        {"sixty steps, two across gaps", 61, 38, {500, 900, 115, 115}, {9 * 58 + 3 * 47, 1050}},
    };
    for (const CCase& testCase : cases) {
        const CClusterInFamily page({LettersAndDigits(testCase.letters, testCase.digits)}, "Arial");
        CFSCluster& cluster = page.Cluster();
        DrawSteps(cluster, testCase.offCell);
        cluster.integralFeatures.estimatedXHeight.value = 150;
        EXPECT_EQ(COldMonospaceDetector::Detect(cluster), testCase.expected) << testCase.name;
    }
}

TEST(OldMonospaceDetector, GivesThePriorWhereTheLettersTellNothing)
{
    {
        const CClusterInFamily page(Listing, "Courier New");
        CFSCluster& cluster = page.Cluster();
        cluster.styleFlags.Set(FSClusterStyleFlag::ColumnsBased);
        EXPECT_EQ(COldMonospaceDetector::Detect(cluster), Tsl::rational(1, 2));
        cluster.styleFlags.Set(FSClusterStyleFlag::ColumnsBased, false);
        cluster.integralFeatures.estimatedXHeight.value = 0;
        EXPECT_EQ(COldMonospaceDetector::Detect(cluster), Tsl::rational(3, 10));
        cluster.writing = 3;
        EXPECT_EQ(COldMonospaceDetector::Detect(cluster), Tsl::rational(1, 2));
    }
    // Three characters make pairs that agree by chance.
    const CClusterInFamily repeated({"abcabcabcabcabc"}, "Courier New");
    EXPECT_EQ(COldMonospaceDetector::Detect(repeated.Cluster()), Tsl::rational(3, 10));
}

std::vector<float> FeaturesOf(const CFSCluster& cluster)
{
    Tsl::CArray<float> features;
    features.Add(42.0F);
    CMonospaceFeaturesCalculator::Calculate(cluster, features);
    EXPECT_EQ(features[0], 42.0F);
    return {features.begin() + 1, features.end()};
}

float FeatureOf(const std::vector<float>& features, std::u16string_view name)
{
    const auto& names = CMonospaceFeaturesCalculator::FeatureNames();
    const auto found = std::ranges::find(names, name);
    EXPECT_NE(found, names.end()) << Tsl::ToUtf8(name);
    return features[found - names.begin()];
}

TEST(MonospaceFeaturesCalculator, MeasuresTheStepsAgainstTheSymbols)
{
    const CClusterInFamily page({LettersAndDigits(5, 4)}, "Arial");
    const CFSCluster& cluster = page.Cluster();
    DrawSteps(cluster, {100, 300, 100, 300});
    const std::vector<float> features = FeaturesOf(cluster);
    ASSERT_EQ(features.size(), 37U);
    EXPECT_EQ(FeatureOf(features, u"MF_StepMedianNormalized"), -1.0F);
    // Four steps among ten symbols of height 200 and width 100, of which four are digits; the steps' mean is 200 and
    // their variance 10000.
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_StepCountPerLetter"), 0.4F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_StepVarianceNormalized"), 0.25F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_FullLineIntervalRatio"), 1.0F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_StepMedianAverageWidthDiff"), 99.0F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_MinStepNormalized"), 0.5F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_MaxStepNormalized"), 1.5F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_MinMaxStepDiffNormalized"), 1.0F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_MinCenterDiffNormalized"), 0.5F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_MaxCenterDiffNormalized"), 1.5F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_HeightWidthRatio"), 2.0F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_DigitRatio"), 0.4F);
    EXPECT_FLOAT_EQ(FeatureOf(features, u"MF_AverageWidthDiff"), 0.0F);
    EXPECT_EQ(FeatureOf(features, u"MF_HeightTotalNormalized"),
              static_cast<float>(cluster.integralFeatures.estimatedXHeight.value));
}

TEST(MonospaceFeaturesCalculator, KeepsItsMarksForLettersThatNeverPair)
{
    const CClusterInFamily page({"a", "7", "b"}, "Arial");
    // Only the first symbol of each line, without the white space after it.
    CFSCluster& cluster = page.Cluster();
    CFSTextRanges singles;
    for (const CFSTextRange& range : cluster.ranges) {
        singles.Add({range.begin, range.begin + 1, range.line});
    }
    cluster.ranges = singles;
    const std::vector<float> features = FeaturesOf(cluster);
    for (const std::u16string_view name : {u"MF_StepVarianceNormalized", u"MF_StepMedianAverageWidthDiff",
                                           u"MF_MinStepNormalized", u"MF_MaxStepNormalized"}) {
        EXPECT_EQ(FeatureOf(features, name), -1.0F) << Tsl::ToUtf8(name);
    }
    EXPECT_EQ(FeatureOf(features, u"MF_MinMaxStepDiffNormalized"), 0.0F);
    EXPECT_GT(FeatureOf(features, u"MF_MinCenterDiffNormalized"), 1e6F);
    EXPECT_EQ(FeatureOf(features, u"MF_MinCenterDiffNormalized"),
              -FeatureOf(features, u"MF_MinMaxCenterDiffNormalized"));
}

TEST(MonospaceClassifier, ChoosesTheBigModelForLongBlocksOfLongLines)
{
    const CClusterInFamily page(Listing, "Courier New");
    CFSCluster& cluster = page.Cluster();
    const CMonospaceModels models;
    cluster.symbolCount = 2000;
    cluster.textCount = 10;
    cluster.lineCount = 100;
    EXPECT_EQ(&CMonospaceClassifier::ChooseModel(models, cluster), &models.bigModel);
    cluster.lineCount = 150;
    EXPECT_EQ(&CMonospaceClassifier::ChooseModel(models, cluster), &models.smallModel);
}

// While it lives, the library reads its models from a folder that holds only a monospace file with two models, each
// of one tree; the big model answers a fixed log-odds, and the small one asks whether a step varies.
class CMonospaceModelFolder {
public:
    CMonospaceModelFolder()
    {
        CPatternsCollection collection;
        AddModel(collection, CMonospaceModels::BigModelName, {{.value = 2.0F}}, {u"MF_Unknown"});
        AddModel(collection, CMonospaceModels::SmallModelName,
                 {{.feature = 0, .value = 0.1F, .left = 1, .right = 2}, {.value = 3.0F}, {.value = -3.0F}},
                 {u"MF_StepVarianceNormalized"});
        collection.Save(Tsl::FromUtf8(folder.PathOf(Tsl::ToUtf8(CMonospaceModels::FileName))));
        Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(folder.PathOf("")));
    }

private:
    TestSupport::CTemporaryFolder folder;

    static void AddModel(CPatternsCollection& collection, std::u16string_view name,
                         const std::vector<Kelpa::CTreeNode>& tree, const std::vector<std::u16string_view>& inputs)
    {
        Tsl::CPtr<Kelpa::CGradientBoostModel> model = new Kelpa::CGradientBoostModel;
        model->AddTree(tree);
        IModelPatterns& patterns = collection.GetModelPatterns(name);
        patterns.SetModel(model.Get());
        std::vector<Tsl::CUnicodeString> names(inputs.begin(), inputs.end());
        patterns.SetFeatureNames(names);
    }
};

Tsl::rational Detect(const CFSCluster& cluster, MonospaceDetectionMode mode)
{
    return CMonospaceDetector(cluster, mode).Detect();
}

TEST(MonospaceDetector, GivesTheFixedModesWithoutAModelFile)
{
    const CClusterInFamily page(Listing, "Courier New");
    CFSCluster& cluster = page.Cluster();
    const TestSupport::CTemporaryFolder empty;
    Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(empty.PathOf("")));
    EXPECT_EQ(Detect(cluster, MonospaceDetectionMode::ForceNotMonospace), 0);
    EXPECT_EQ(Detect(cluster, MonospaceDetectionMode::ForceMonospace), 1);
    EXPECT_EQ(Detect(cluster, MonospaceDetectionMode::WritingPrior), Tsl::rational(3, 10));
    cluster.writing = 6;
    EXPECT_EQ(Detect(cluster, MonospaceDetectionMode::WritingPrior), Tsl::rational(1, 2));
    EXPECT_ANY_THROW(Detect(cluster, MonospaceDetectionMode::Normal));
    EXPECT_ANY_THROW(Detect(cluster, static_cast<MonospaceDetectionMode>(4)));
}

TEST(MonospaceDetector, AsksTheOldDetectorWhereTheSettingsSaySoAndNeverReadsTheModels)
{
    const CClusterInFamily page(Listing, "Courier New");
    const TestSupport::CTemporaryFolder empty;
    Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(empty.PathOf("")));
    // An earlier reading of the setting is kept until the settings are reset.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldMonospaceDetection", u"true");
    EXPECT_EQ(Detect(page.Cluster(), MonospaceDetectionMode::Normal), COldMonospaceDetector::Detect(page.Cluster()));
    Tsl::ResetSettings();
}

double Sigmoid(double logOdds)
{
    return 1 / (1 + std::exp(-logOdds));
}

// A process loads the models once, and the test that finds no model file must find none loaded, so this one, which
// reads models of its own, looks in a process of its own, which starts the program again for this test alone.
TEST(MonospaceDetector, AsksTheModelThatTheSizeOfTheClusterChooses)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const CClusterInFamily page({LettersAndDigits(8, 0)}, "Arial");
            CFSCluster& cluster = page.Cluster();
            const CMonospaceModelFolder folder;
            DrawSteps(cluster, {});
            // Even steps: no variance, and the small model is sure of a fixed pitch.
            EXPECT_NEAR(Detect(cluster, MonospaceDetectionMode::Normal).ToDouble(), Sigmoid(3), 1e-5);
            DrawSteps(cluster, {100, 300, 100, 300, 100, 300, 100});
            EXPECT_NEAR(Detect(cluster, MonospaceDetectionMode::Normal).ToDouble(), Sigmoid(-3), 1e-5);
            cluster.symbolCount = 2000;
            cluster.textCount = 1;
            cluster.lineCount = 1;
            EXPECT_NEAR(Detect(cluster, MonospaceDetectionMode::Normal).ToDouble(), Sigmoid(2), 1e-5);
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace Lumora
