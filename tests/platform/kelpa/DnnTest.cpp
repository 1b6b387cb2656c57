/*
 * Trains, differentiates and stores one small recurrent network, which each test gets afresh from
 * the fixture. A batch of random signs passes through the embedding, the sigmoid, the memory and a
 * last layer that gives one number per item; the loss and the counting layer compare it with the
 * labels. DrawBatch fills both sources and so comes before a run, while tests that only store and
 * load need no batch.
 */
#include "kelpa/dnn/Dnn.h"

#include "kelpa/dnn/Layers.h"
#include "kelpa/dnn/RecurrentLayer.h"
#include "tessil/Archive.h"
#include "tests/support/Errors.h"

#include <gmock/gmock.h>

namespace Kelpa {
namespace {

// A network whose task is to tell, at each step, the sign that the first channel had two steps before.
class EchoNetwork : public testing::Test {
protected:
    static constexpr int ChannelCount = 2;
    static constexpr int Delay = 2;

    void DrawBatch(int length, int width)
    {
        batch = CDnnBlob::Create(length, width, ChannelCount);
        const auto answers = CDnnBlob::Create(length, width, 1);
        for (float& value : batch->GetData()) {
            value = random.Next() % 2 == 0 ? -1 : 1;
        }
        // Items lie step by step, so going back Delay * width items reaches the same sequence two
        // steps earlier: with width 8, item 17 (step 2, sequence 1) takes its label from item 1.
        // Items of the first two steps have no such source and keep what Create gave them.
        for (int item = Delay * width; item < batch->ItemCount(); ++item) {
            answers->Item(item)[0] = batch->Item(item - Delay * width)[0] > 0 ? 1 : 0;
        }
        source.SetBlob(batch);
        labels.SetBlob(answers);
    }

    // The weight is put back before returning, so the two calls that make up a slope may run in
    // either order.
    float LossWith(float& weight, float value)
    {
        const float original = std::exchange(weight, value);
        dnn.RunOnce();
        weight = original;
        return loss.GetLastLoss();
    }

    // Members are built in this order and destroyed in reverse: the network needs the engine and
    // the generator, and a layer needs the address of those it reads.
    Tsl::CPtrOwner<IMathEngine> engine = CreateCpuMathEngine();
    CRandom random{7};
    CDnn dnn{random, *engine};
    CSourceLayer& source = dnn.Add<CSourceLayer>({}, "Source");
    CSourceLayer& labels = dnn.Add<CSourceLayer>({}, "Labels");
    CBaseLayer& embedding = dnn.Add<CFullyConnectedLayer>({&source}, "Embedding", ChannelCount, 4, random);
    CBaseLayer& squashed = dnn.Add<CSigmoidLayer>({&embedding}, "Squashed");
    CBaseLayer& memory = dnn.Add<CRecurrentLayer>({&squashed}, "Memory", 4, 8, random);
    CBaseLayer& logOdds = dnn.Add<CFullyConnectedLayer>({&memory}, "LogOdds", 8, 1, random);
    CLossLayer& loss = dnn.Add<CLossLayer>({&logOdds, &labels}, "Loss");
    CPrecisionRecallLayer& counts = dnn.Add<CPrecisionRecallLayer>({&logOdds, &labels}, "Counts");
    Tsl::CPtr<CDnnBlob> batch;
};

TEST_F(EchoNetwork, LearnsWhatNeedsMemory)
{
    dnn.GetSolver().SetLearningRate(0.03F);
    for (int step = 0; step < 400; ++step) {
        DrawBatch(10, 8);
        dnn.RunAndLearnOnce();
    }
    // These sequences are three times as long as the trained ones, and 30 * 10 gives the 300
    // answers counted below.
    DrawBatch(30, 10);
    dnn.RunOnce();

    const auto [positivesCorrect, positives, negativesCorrect, negatives] = counts.GetLastResult();
    EXPECT_EQ(positives + negatives, 300);
    EXPECT_EQ(positivesCorrect, positives);
    EXPECT_EQ(negativesCorrect, negatives);
}

TEST_F(EchoNetwork, GradientsMatchFiniteDifferences)
{
    // A float loss near 1 moves in steps of about 6e-8, which the division by 2 * Step = 0.04
    // turns into 1.5e-6 in the slope; a smaller Step would enlarge this.
    constexpr float Step = 0.02F;
    DrawBatch(6, 2);
    dnn.RunAndBackwardOnce();

    for (const auto& layer : dnn.Layers()) {
        for (CParameter& parameter : layer->Parameters()) {
            for (size_t i = 0; i < parameter.values.size(); ++i) {
                float& weight = parameter.values[i];
                const float slope = (LossWith(weight, weight + Step) - LossWith(weight, weight - Step)) / (2 * Step);
                EXPECT_NEAR(parameter.gradient[i], slope, 1e-5) << layer->GetName() << " " << i;
            }
        }
    }
}

TEST_F(EchoNetwork, ALoadedCopyGivesTheSameOutput)
{
    const CSinkLayer& sink = dnn.Add<CSinkLayer>({&logOdds}, "Sink");
    DrawBatch(5, 1);
    // Loss and Counts read Labels, so they go before it.
    for (const char* name : {"Loss", "Counts", "Labels"}) {
        dnn.DeleteLayer(name);
    }
    dnn.RunOnce();

    CDnn copy(random, *engine);
    Tsl::LoadFromMemory(Tsl::StoreToMemory(dnn), copy);
    Tsl::CheckCast<CSourceLayer>(copy.GetLayer("Source")).SetBlob(batch);
    copy.RunOnce();

    EXPECT_TRUE(std::ranges::equal(Tsl::CheckCast<CSinkLayer>(copy.GetLayer("Sink")).GetBlob()->GetData(),
                                   sink.GetBlob()->GetData()));
}

TEST_F(EchoNetwork, ATruncatedArchiveIsRefused)
{
    Tsl::CMemoryFile file = Tsl::StoreToMemory(dnn);
    while (!file.bytes.IsEmpty()) {
        file.bytes.DeleteLast();
        // A new network for each length keeps a refused load from affecting the next one.
        CDnn copy(random, *engine);
        ASSERT_THAT([&] { Tsl::LoadFromMemory(file, copy); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

TEST_F(EchoNetwork, WeightsThatDoNotFitTheirLayerAreRefused)
{
    for (CBaseLayer* layer : {&embedding, &memory}) {
        for (CParameter& parameter : layer->Parameters()) {
            const auto copyLayer = [layer] { Tsl::LoadFromMemory(Tsl::StoreToMemory(*layer), *layer); };
            parameter.values.push_back(0);
            EXPECT_THAT(copyLayer, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << layer->GetName();
            parameter.values.pop_back();

            // One NAN among weights of the right number must be enough for a refusal.
            const float weight = std::exchange(parameter.values.front(), NAN);
            EXPECT_THAT(copyLayer, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << layer->GetName();
            parameter.values.front() = weight;
        }
    }
}

} // namespace
} // namespace Kelpa
