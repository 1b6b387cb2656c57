/*
 * Checks how trained models are stored, found by name and fed with features. The Patterns fixture
 * saves a small random model to a temporary folder and points the shared patterns folder there, so
 * that loading by file name takes the ordinary path. Classifiers loaded from it are compared with
 * the model in memory, which serves as the reference. The other tests build archives by hand to
 * cover older versions and damaged data, or collect names and values from nested feature groups.
 */
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/FeaturesVector.h"
#include "entry/patterns/ModelPatterns.h"
#include "entry/patterns/PatternsClassifier.h"
#include "entry/patterns/PatternsCollection.h"
#include "entry/patterns/PatternsFolder.h"
#include "tessil/Archive.h"
#include "tessil/FileSystem.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/support/RandomTrees.h"
#include "tests/support/TemporaryFolder.h"

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TestSupport::CHandMadeArchive;
using TestSupport::Raises;
using Names = Tsl::CArray<Tsl::CUnicodeString>;

// The shift leaves the low eight bits free to tell repeated names apart: the second "A" of a model
// has the id IdOf(u"A") + 1.
int IdOf(std::u16string_view name)
{
    return static_cast<int>(Tsl::CUnicodeString::HashKey(name) << 8);
}

// A models folder whose "Test.pat" holds the model "Model" of the features A, B and C.
class Patterns : public testing::Test {
protected:
    // The members at the end of the class, the folder and the model, are already constructed when
    // this body runs.
    Patterns()
    {
        Kelpa::CRandom random(1);
        for (int i = 0; i < 20; ++i) {
            model->AddTree(Kelpa::RandomTree(random, 3, 3));
        }
        CPatternsCollection collection;
        collection.GetModelPatterns(u"Model").SetModel(model);
        collection.GetModelPatterns(u"Model").SetFeatureNames(Names{u"A", u"B", u"C"});
        collection.Save(Tsl::FromUtf8(folder.PathOf("Test.pat")));
        Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(folder.PathOf("")));
    }
    // The folder setting outlives the fixture, so it is changed before the temporary folder is
    // destroyed.
    ~Patterns() override { Tsl::SetSharedFilesFolder(PatternsFolderName, u""); }

    static CPatternsClassifier Load(std::u16string_view modelName, Names names)
    {
        CPatternsClassifier classifier;
        classifier.Load(*LoadPatternsCollection(u"Test.pat"), modelName, std::move(names));
        return classifier;
    }
    // Takes a classifier as well as a bare model, so both sides of a comparison go through the
    // same call.
    template<class Judge>
    static double Probability(const Judge& judge, const Kelpa::CFloatVector& features)
    {
        return judge.Classify(features).Probability(1);
    }

    TestSupport::CTemporaryFolder folder;
    Tsl::CPtr<Kelpa::CGradientBoostModel> model = Tsl::MakeObject<Kelpa::CGradientBoostModel>();
};

TEST_F(Patterns, ALoadedModelFindsItsFeaturesByName)
{
    // Values are given in the order of the names passed to Load, and the classifier rearranges
    // them for the model. An unknown name such as "Extra" is ignored, and a model feature without
    // a name in the list gets -1.
    const CPatternsClassifier same = Load(u"Model", {u"A", u"B", u"C"});
    const CPatternsClassifier reordered = Load(u"Model", {u"C", u"Extra", u"A", u"B"});
    const CPatternsClassifier lacking = Load(u"Model", {u"A", u"C"});
    Kelpa::CRandom random(2);
    for (int i = 0; i < 50; ++i) {
        const std::vector<float> values = Kelpa::RandomFeatures(random, 3);
        const float a = values[0], b = values[1], c = values[2];
        EXPECT_EQ(Probability(same, {a, b, c}), Probability(*model, {a, b, c}));
        EXPECT_EQ(Probability(reordered, {c, 9, a, b}), Probability(*model, {a, b, c}));
        EXPECT_EQ(Probability(lacking, {a, c}), Probability(*model, {a, -1, c}));
    }
    // Four names were given for this classifier, so three values are an error and are not padded.
    EXPECT_THROW(Probability(reordered, {1, 2, 3}), Tsl::CInternalError);
}

TEST_F(Patterns, AMissingModelFailsOnlyWhenNoInterceptorAnswersForIt)
{
    // An interceptor works while it is alive. It is asked before the model, and an empty answer
    // hands the question on to the model.
    struct CTeacher : CClassifierInterceptor {
        std::optional<Kelpa::CClassificationResult> OnClassify(const CPatternsClassifier& classifier,
                                                               std::span<const float> features,
                                                               const Tsl::CRect& /*place*/) override
        {
            return classifier.ModelName() == u"model" ? std::optional(Kelpa::CClassificationResult(features[0]))
                                                      : std::nullopt;
        }
    };
    // Model names are case-sensitive, so "model" is not found. Loading still succeeds, and the
    // failure waits until something is classified without an interceptor's answer.
    const CPatternsClassifier missing = Load(u"model", {u"A"});
    {
        CTeacher teacher;
        EXPECT_EQ(Probability(missing, {0.25}), 0.25);
        EXPECT_EQ(Probability(Load(u"Model", {u"A"}), {0.25}), Probability(*model, {0.25, -1, -1}));
    }
    EXPECT_THROW(Probability(missing, {0.25}), Tsl::CInternalError);
}

TEST_F(Patterns, AMissingOrTruncatedFileIsNamedInTheError)
{
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Tsl::CException>(HasSubstr(text)); };
    EXPECT_THAT([] { LoadPatternsCollection(u"Missing.pat"); }, failsWith("Missing.pat"));

    const std::string whole = folder.Read("Test.pat");
    // The cuts run from an empty file to one that lacks just its last byte. The error must name
    // the file each time, whichever part of the reading fails.
    for (const std::size_t length : {std::size_t{0}, std::size_t{9}, whole.size() / 2, whole.size() - 1}) {
        folder.Write("Cut.pat", whole.substr(0, length));
        EXPECT_THAT([] { LoadPatternsCollection(u"Cut.pat"); }, failsWith("Cut.pat")) << length;
    }
}

TEST_F(Patterns, OlderArchivesLoad)
{
    // Both old versions begin with the version, the class name of the model and the model's own
    // data. They differ in what follows: version 0 has the feature names and version 1 only their
    // ids.
    const auto storedModel = [this](int version) {
        return CHandMadeArchive().Bytes({version}).Narrow(model->ClassName()).Append(Tsl::StoreToMemory(*model));
    };
    for (const Tsl::CMemoryFile& file : {storedModel(0).Ints({3}).Wide(u"A").Wide(u"B").Wide(u"A").File(),
                                         storedModel(1).Ints({3, IdOf(u"A"), IdOf(u"B"), IdOf(u"A") + 1}).File()}) {
        CModelPatterns patterns;
        Tsl::LoadFromMemory(file, patterns);
        EXPECT_EQ(Probability(*patterns.GetModel(), {0, 0, 0}), Probability(*model, {0, 0, 0}));
        EXPECT_TRUE(patterns.GetFeaturesMap(Names{u"A", u"B", u"A"}).isIdentity);
        // The map has one entry for each model feature, holding its place in the caller's list.
        // For a model of A, B, A the first A is at 0, B is absent and the second A takes the
        // second place, 1.
        EXPECT_THAT(patterns.GetFeaturesMap(Names{u"A", u"A"}).indexes, ElementsAre(0, Tsl::NotFound, 1));
    }

    // A version 0 archive has no part for networks, so loading it must leave the network already
    // in the collection. Patterns without a model are still found, with a null model.
    CPatternsCollection collection;
    collection.AddRNNClassifier(u"Kept", nullptr);
    CHandMadeArchive withoutNetworks;
    withoutNetworks.Bytes({0, 1}).Wide(u"Empty").Narrow("Lumora.ModelPatterns").Bytes({6, 2, 0}).Ints({0}).Wide(u"");
    Tsl::LoadFromMemory(withoutNetworks.File(), collection);
    EXPECT_EQ(collection.FindModelPatterns(u"Empty")->GetModel(), nullptr);
    EXPECT_NE(collection.FindRNNClassifier(u"Kept"), nullptr);
}

TEST(PatternsArchive, RefusesImpossibleCountsAndUnknownModels)
{
    CModelPatterns patterns;
    CPatternsCollection collection;
    // A negative count, or one far beyond the data that follows, has to end in the archive error
    // and not in an attempt to read or reserve that much.
    const std::pair<Tsl::IObject*, CHandMadeArchive> cases[] = {
        {&patterns, CHandMadeArchive().Bytes({2}).Narrow("").Ints({-1})},
        {&patterns, CHandMadeArchive().Bytes({2}).Narrow("").Ints({INT32_MAX, 1})},
        {&patterns, CHandMadeArchive().Bytes({1}).Narrow("").Ints({0})},
        {&patterns, CHandMadeArchive().Bytes({0}).Narrow("Oracle").Ints({0})},
        {&collection, CHandMadeArchive().Bytes({1, 1, 0, 255}).Ints({INT32_MAX})},
        {&collection, CHandMadeArchive().Bytes({1, 1, 0, 255}).Ints({-1})}};
    // The loop variable must stay a reference, because its address gives the number of the case in
    // the message.
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { Tsl::LoadFromMemory(damaged.second.File(), *damaged.first); }, Raises(Tsl::ERR_BAD_ARCHIVE))
            << "case " << &damaged - cases;
    }
}

// This is a plain test without the Patterns fixture, which would redirect the folder being looked
// for.
TEST(PatternsFolder, IsFoundFromTheModulesOwnFile)
{
    // The build tree links to the models from the place where an installation has them.
    EXPECT_TRUE(std::filesystem::is_symlink(Tsl::ToUtf8(GetPatternsFolder())));
}

TEST(FeaturesVector, GivesNamesAndValuesInOneOrderThroughNestedGroups)
{
    // Names and values come from the same WriteFeatures, which keeps them in step. Suffixes are
    // added in the order of the calls and the outer prefix comes first: F_, Rect_, Left, _Line,
    // Diff.
    struct CInner : CFeaturesVector {
        void WriteFeatures(const CFeatureWriter& features) const override { features.Add(u"Left", 0.5); }
    };
    struct COuter : CFeaturesVector {
        void WriteFeatures(const CFeatureWriter& features) const override
        {
            features.Add(u"Count", 3);
            CInner().WriteFeatures(features.WithPrefix(u"Rect_").WithSuffix(u"_Line").WithSuffix(u"Diff"));
            features.Add(u"IsBold", true);
        }
    };
    Names names;
    Tsl::CArray<float> values;
    COuter().GetFeatureNames(names, u"F_");
    COuter().GetFeatureValues(values);
    EXPECT_THAT(names, ElementsAre(u"F_Count", u"F_Rect_Left_LineDiff", u"F_IsBold"));
    EXPECT_THAT(values, ElementsAre(3, 0.5, 1));
}

} // namespace
} // namespace Lumora
