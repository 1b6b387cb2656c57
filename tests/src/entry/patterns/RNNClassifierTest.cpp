/*
 * Trains a small recurrent network through the classifier's interface and checks its two forms,
 * learning and classification. The fixture builds the network, writes it as an archive of the
 * oldest version and loads that into a classifier owned by a collection. Learn then feeds it
 * random batches in which the answer for an item depends on the item before it, so that only a
 * network with memory can do well. SwitchToClassification ends the learning, after which Classify
 * takes items with named features.
 */
#include "entry/patterns/MathEngine.h"
#include "entry/patterns/PatternsCollection.h"
#include "kelpa/dnn/Dnn.h"
#include "kelpa/dnn/Layers.h"
#include "kelpa/dnn/RecurrentLayer.h"
#include "lumora/RNNFeaturesClassifier.h"
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// A classifier in its learning form, read from the oldest archive version, which has no name.
class RNNClassifier : public testing::Test {
protected:
    RNNClassifier() { Tsl::LoadFromMemory(StoredNetwork().Ints({2}).Append(StoredTail()).File(), classifier); }

    TestSupport::CHandMadeArchive StoredNetwork()
    {
        // The recurrent layer takes two inputs, one for each feature name in StoredTail, so the
        // two functions and the count of 2 between them have to change together.
        Kelpa::CDnn network(random, GetMathEngine());
        const auto& source = network.Add<Kelpa::CSourceLayer>({}, "Items");
        const auto& labels = network.Add<Kelpa::CSourceLayer>({}, "Labels");
        const auto& memory = network.Add<Kelpa::CRecurrentLayer>({&source}, "Memory", 2, 6, random);
        const auto& logOdds = network.Add<Kelpa::CFullyConnectedLayer>({&memory}, "LogOdds", 6, 1, random);
        network.Add<Kelpa::CLossLayer>({&logOdds, &labels}, "Loss");
        network.Add<Kelpa::CPrecisionRecallLayer>({&logOdds, &labels}, "PrecisionRecall");
        network.Add<Kelpa::CSinkLayer>({&logOdds}, "Sink");
        network.GetSolver().SetLearningRate(0.05F);
        return TestSupport::CHandMadeArchive().Bytes({0}).Append(Tsl::StoreToMemory(network));
    }
    static Tsl::CMemoryFile StoredTail()
    {
        return TestSupport::CHandMadeArchive().Wide(u"Noise").Wide(u"IsShort").Narrow("Items").Bytes({1}).File();
    }

    // Teaches that an item is positive when the one before it was short.
    void Learn(int stepCount)
    {
        for (int step = 0; step < stepCount; ++step) {
            const auto input = classifier.CreateInputBlob(Length, Width);
            const auto labels = classifier.CreateLabelsBlob(Length, Width);
            // Items lie row by row with Width sequences side by side, so the one before item 8 in
            // its sequence is item 0. The first eight items have none before them and get the
            // label 0.
            for (int item = 0; item < Length * Width; ++item) {
                input->Item(item)[0] = static_cast<float>(random.Uniform(0, 1));
                input->Item(item)[1] = static_cast<float>(random.Next() % 2);
                labels->Item(item)[0] = item >= Width ? input->Item(item - Width)[1] : 0;
            }
            classifier.LearnOnce(input, labels);
        }
    }
    static std::vector<float> Classify(IRNNFeaturesClassifier& judge, std::initializer_list<float> areShort)
    {
        std::vector<NamedFeatures> items;
        for (const float isShort : areShort) {
            // The features come in another order than the network's, with one it does not know, so
            // they have to be matched by name.
            items.push_back({{u"IsShort", isShort}, {u"Unused", 9}, {u"Noise", 0.5}});
        }
        const auto result = judge.Classify(items);
        return {result->GetData().begin(), result->GetData().end()};
    }

    static constexpr int Length = 8;
    static constexpr int Width = 8;

    Kelpa::CRandom random{1};
    CPatternsCollection collection;
    IRNNFeaturesClassifier& classifier = collection.AddRNNClassifier(u"Paragraphs", nullptr);
};

TEST_F(RNNClassifier, LearnsAndThenClassifiesTheSameAfterBeingStoredOrCopied)
{
    Learn(200);
    // The counters are added to, not overwritten: the 100 given here and the 8 * 8 = 64 items of
    // the last batch make 164.
    PrecisionRecallCounters counters{100, 100, 0, 0};
    classifier.AddPrecisionRecall(counters);
    EXPECT_LT(classifier.GetLastLoss(), 0.05);
    EXPECT_EQ(counters[0] + counters[2], 100 + Length * Width);

    classifier.SwitchToClassification();
    // Switching a second time must do nothing.
    classifier.SwitchToClassification();
    const std::vector<float> probabilities = Classify(classifier, {1, 0, 0, 1});
    // Only the second item follows a short one. The shortness of the last item has no item after
    // it to affect.
    EXPECT_THAT(probabilities, ElementsAre(FloatNear(0, 0.1), FloatNear(1, 0.1), FloatNear(0, 0.1), FloatNear(0, 0.1)));

    CPatternsCollection loaded;
    Tsl::CopyObject(collection, loaded);
    CPatternsCollection copied;
    // Networks are found whatever the case of their names, unlike the models of patterns.
    copied.CopyRNNClassifier(u"PARAGRAPHS", loaded);
    EXPECT_EQ(Classify(*copied.FindRNNClassifier(u"paragraphs"), {1, 0, 0, 1}), probabilities);

    copied.DeleteRNNClassifiers(u"paragraphs");
    EXPECT_EQ(copied.FindRNNClassifier(u"Paragraphs"), nullptr);
}

TEST_F(RNNClassifier, LearnsOnlyInTheChosenLayers)
{
    EXPECT_THAT(classifier.GetLearnableLayers(), ElementsAre("Memory", "LogOdds"));
    // "Sink" exists but has nothing to learn, and "Nowhere" does not exist. Both are refused.
    EXPECT_THROW(classifier.SetLearnableLayers({"Sink"}), Tsl::CInternalError);
    EXPECT_THROW(classifier.SetLearnableLayers({"Nowhere"}), Tsl::CInternalError);
    classifier.SetLearnableLayers({"LogOdds"});
    EXPECT_THAT(classifier.GetLearnableLayers(), ElementsAre("LogOdds"));

    // With no layer chosen, neither a learning step nor the decay of the rate may change anything
    // that the archive holds, hence the comparison of bytes.
    classifier.SetLearnableLayers({});
    const Tsl::CMemoryFile before = Tsl::StoreToMemory(classifier);
    Learn(1);
    classifier.ApplyLearningRateDecay();
    EXPECT_EQ(Tsl::StoreToMemory(classifier).bytes, before.bytes);
}

TEST_F(RNNClassifier, RefusesInputThatDoesNotSuitItsForm)
{
    // The classifier is still in its learning form here, which cannot classify.
    EXPECT_THROW(Classify(classifier, {1}), Tsl::CInternalError);
    // Both blobs have two items, but their shapes differ, and that is enough for a refusal.
    EXPECT_THROW(classifier.Run(classifier.CreateInputBlob(2, 1), classifier.CreateLabelsBlob(1, 2)),
                 Tsl::CInternalError);
    // A labels blob has one value for an item where the input needs two.
    EXPECT_THROW(classifier.Run(classifier.CreateLabelsBlob(2, 1), classifier.CreateLabelsBlob(2, 1)),
                 Tsl::CInternalError);
    EXPECT_THROW(collection.AddRNNClassifier(u"paragraphs", nullptr), Tsl::CInternalError);

    classifier.SwitchToClassification();
    EXPECT_THROW(Learn(1), Tsl::CInternalError);
    // "IsShort" is missing. This classifier fails then, where a patterns classifier would put -1
    // in its place.
    EXPECT_THROW(classifier.Classify(std::vector<NamedFeatures>{{{u"Noise", 1}}}), Tsl::CInternalError);
}

TEST_F(RNNClassifier, RefusesAnImpossibleCountOfFeatureNames)
{
    // The two names still follow the count, so the count alone is what makes the archive bad.
    for (const int count : {-1, INT32_MAX}) {
        const Tsl::CMemoryFile file = StoredNetwork().Ints({count}).Append(StoredTail()).File();
        EXPECT_THAT([&] { Tsl::LoadFromMemory(file, classifier); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

} // namespace
} // namespace Lumora
