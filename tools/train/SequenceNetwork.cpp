/*
 * Builds, trains and runs a recurrent network that sorts each item of a sequence into one of two
 * classes. Training writes a new network to memory in the wrapper's stored form, with a fixed
 * scaling worked out from the samples, and loads it into a wrapper object. The wrapper then learns
 * one sequence at a time, in an order shuffled again for each epoch, and is switched to classify
 * at the end. The first weights and the shuffling both start from one fixed seed. Running a
 * network turns a flat list of values back into named features and copies the answers out.
 */
#include "tools/train/SequenceNetwork.h"

#include "entry/patterns/LumoraRNNWrapper.h"
#include "entry/patterns/MathEngine.h"
#include "kelpa/dnn/DnnBlob.h"
#include "kelpa/dnn/RecurrentLayer.h"
#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>

namespace Train {

namespace {

// The names of the layers that the wrapper looks for, and that of the layer that scales the features, which never
// learns.
constexpr const char* ItemsLayerName = "Items";
constexpr const char* LabelsLayerName = "Labels";
// LearningForm gives the layer this name and TrainSequenceNetwork filters by it. If the two
// differed, the scaling would be learnt along with the rest.
constexpr const char* ScaleLayerName = "Scale";
// The version of the wrapper's stored form that has the classifier's name.
constexpr int WrapperVersion = 1;
// For the first weights and the order in which the sequences are learnt.
constexpr std::uint64_t NetworkSeed = 0x5EC0E;
// A feature that hardly varies is only centred: dividing by nearly nothing would blow up its noise.
constexpr double MinDeviation = 1e-3;

// A full square matrix and a vector, as a fully connected layer from the features to themselves
// needs. Only the diagonal is set, so the matrix reads the same by rows or by columns.
struct CScaling {
    std::vector<float> weights;
    std::vector<float> biases;
};

// The affine map that takes each feature to mean 0 and deviation 1 over all items of the samples.
CScaling ScalingOf(const CSequenceSamples& samples)
{
    const int size = samples.featureNames.Size();
    std::vector<double> sums(size);
    std::vector<double> squares(size);
    for (const CSequenceSamples::CSequence& sequence : samples.sequences) {
        for (std::size_t index = 0; index < sequence.values.size(); ++index) {
            const double value = sequence.values[index];
            // The values lie item after item, so the remainder is the feature: with 3 features,
            // index 7 is feature 1 of item 2.
            sums[index % size] += value;
            squares[index % size] += value * value;
        }
    }
    // Without items the sums are 0, and dividing by 1 yields a map that changes nothing.
    const double count = std::max(samples.ItemCount(), 1);
    CScaling scaling{std::vector<float>(static_cast<std::size_t>(size) * size), std::vector<float>(size)};
    for (int feature = 0; feature < size; ++feature) {
        const double mean = sums[feature] / count;
        // Rounding can push the variance of a constant feature just below 0, and its root would be
        // NaN.
        const double deviation = std::sqrt(std::max(squares[feature] / count - mean * mean, 0.));
        // The values 1 and 5 have the sum 6 and the squares 26: mean 3, variance 13 - 9 = 4,
        // deviation 2. The factor 0.5 and the bias -1.5 then take 1 to -1 and 5 to 1.
        const double factor = deviation > MinDeviation ? 1 / deviation : 1;
        scaling.weights[static_cast<std::size_t>(feature) * size + feature] = static_cast<float>(factor);
        scaling.biases[feature] = static_cast<float>(-mean * factor);
    }
    return scaling;
}

// The learning form, stored as the wrapper stores itself: the labels, the loss and the counts of right answers stand
// beside the log-odds, which the sink hands out until the network is switched to classify.
Tsl::CMemoryFile LearningForm(std::u16string_view name, const CSequenceSamples& samples, const CNetworkShape& shape)
{
    Kelpa::CRandom random(NetworkSeed);
    Kelpa::CDnn network(random, Lumora::GetMathEngine());
    const int inputSize = samples.featureNames.Size();
    const auto& items = network.Add<Kelpa::CSourceLayer>({}, ItemsLayerName);
    auto& scale = network.Add<Kelpa::CFullyConnectedLayer>({&items}, ScaleLayerName, inputSize, inputSize, random);
    CScaling scaling = ScalingOf(samples);
    // The scaling replaces the random first parameters of this layer: the weights are at 0, the
    // biases at 1.
    scale.Parameters()[0].values = std::move(scaling.weights);
    scale.Parameters()[1].values = std::move(scaling.biases);
    const auto& flow = network.Add<Kelpa::CRecurrentLayer>({&scale}, "Flow", inputSize, shape.stateSize, random);
    const auto& logOdds = network.Add<Kelpa::CFullyConnectedLayer>({&flow}, "LogOdds", shape.stateSize, 1, random);
    const auto& labels = network.Add<Kelpa::CSourceLayer>({}, LabelsLayerName);
    network.Add<Kelpa::CLossLayer>({&logOdds, &labels}, "Loss");
    network.Add<Kelpa::CPrecisionRecallLayer>({&logOdds, &labels}, "PrecisionRecall");
    network.Add<Kelpa::CSinkLayer>({&logOdds}, "Sink");
    network.GetSolver().SetLearningRate(shape.learningRate);

    Tsl::CMemoryFile stored;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(stored);
    // From here on, the order is part of the stored form. A field moved or left out would make the
    // load in TrainSequenceNetwork take one value for another.
    archive.SerializeVersion(WrapperVersion);
    Tsl::CUnicodeString storedName(name);
    archive.Serialize(storedName);
    network.Serialize(archive);
    Tsl::CArray<Tsl::CUnicodeString> featureNames = samples.featureNames;
    archive.Serialize(featureNames);
    archive.Write(std::string(ItemsLayerName));
    archive.Write(true);
    return stored;
}

// One step of learning on one whole sequence. Lengths differ between sequences, so both blobs are
// made for this one. The values must be exactly one vector of the network's features for each
// label.
void LearnSequence(Lumora::IRNNFeaturesClassifier& network, const CSequenceSamples::CSequence& sequence)
{
    const int length = static_cast<int>(sequence.labels.size());
    const Tsl::CPtr<Kelpa::CDnnBlob> input = network.CreateInputBlob(length, 1);
    const Tsl::CPtr<Kelpa::CDnnBlob> labels = network.CreateLabelsBlob(length, 1);
    std::ranges::copy(sequence.values, input->GetData().begin());
    std::ranges::copy(sequence.labels, labels->GetData().begin());
    network.LearnOnce(input, labels);
}

void LogEpoch(int epoch, double lossSum, int itemCount, const Lumora::PrecisionRecallCounters& counters,
              std::ostream& log)
{
    // A class without items counts as wholly found, which avoids a division by zero: the counters
    // 3, 4, 0, 0 are logged as 0.7500 and 1.0000.
    const auto share = [](int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 1.; };
    log << "  epoch " << epoch + 1 << ": loss " << std::fixed << std::setprecision(4)
        << lossSum / std::max(itemCount, 1) << ", class 1 found " << share(counters[0], counters[1])
        << ", class 0 found " << share(counters[2], counters[3]) << '\n'
        << std::defaultfloat;
}

} // namespace

int CSequenceSamples::ItemCount() const
{
    return std::accumulate(sequences.begin(), sequences.end(), 0,
                           [](int sum, const CSequence& sequence) { return sum + std::ssize(sequence.labels); });
}

void CSequenceSamples::Append(CSequenceSamples&& other)
{
    // A part without sequences may lack feature names too, and must not wipe those already taken.
    // The parts must agree on the features and their order, since one list of names stands for
    // them all.
    if (!other.sequences.empty()) {
        featureNames = other.featureNames;
    }
    std::ranges::move(other.sequences, std::back_inserter(sequences));
}

Tsl::CPtr<Lumora::IRNNFeaturesClassifier> TrainSequenceNetwork(std::u16string_view name,
                                                               const CSequenceSamples& samples,
                                                               const CNetworkShape& shape, std::ostream& log)
{
    const auto network = Tsl::MakeObject<Lumora::CLumoraRNNWrapper>(Lumora::GetMathEngine());
    Tsl::LoadFromMemory(LearningForm(name, samples, shape), *network);
    Tsl::CArray<std::string> learnable = network->GetLearnableLayers();
    learnable.DeleteIf([](const std::string& layer) { return layer == ScaleLayerName; });
    network->SetLearnableLayers(learnable);

    std::vector<int> order(samples.sequences.size());
    std::iota(order.begin(), order.end(), 0);
    Kelpa::CRandom random(NetworkSeed);
    for (int epoch = 0; epoch < shape.epochCount; ++epoch) {
        // A Fisher-Yates shuffle: each place from the last down to the second swaps with one at or
        // before it. It starts from the order that the epoch before left. The draws come from Next
        // alone, whereas the standard leaves open how std::shuffle uses its generator.
        for (std::size_t index = order.size(); index > 1; --index) {
            std::swap(order[index - 1], order[random.Next() % index]);
        }
        double lossSum = 0;
        Lumora::PrecisionRecallCounters counters{};
        for (const int sequence : order) {
            LearnSequence(*network, samples.sequences[sequence]);
            // Weighted by length, so that the logged loss is one per item: 10 items at 0.2 and 30
            // at 0.4 give 14 / 40 = 0.35, not 0.3.
            lossSum += static_cast<double>(network->GetLastLoss()) * std::ssize(samples.sequences[sequence].labels);
            network->AddPrecisionRecall(counters);
        }
        LogEpoch(epoch, lossSum, samples.ItemCount(), counters, log);
    }
    // Only after the last epoch, because LearnSequence needs the labels and the loss of the
    // learning form.
    network->SwitchToClassification();
    return network;
}

std::vector<float> RunSequenceNetwork(Lumora::IRNNFeaturesClassifier& network,
                                      std::span<const Tsl::CUnicodeString> featureNames, std::span<const float> values)
{
    TSL_ASSERT(!featureNames.empty() && values.size() % featureNames.size() == 0);
    // Six values under three names are two items, and values[4] is then the second feature of the
    // second item.
    const std::size_t count = values.size() / featureNames.size();
    Tsl::CArray<Lumora::NamedFeatures> items;
    for (std::size_t item = 0; item < count; ++item) {
        Lumora::NamedFeatures& features = items.AddNew();
        for (std::size_t index = 0; index < featureNames.size(); ++index) {
            features.Set(featureNames[index], values[item * featureNames.size() + index]);
        }
    }
    const Tsl::CPtr<Kelpa::CDnnBlob> result = network.Classify(items.Span());
    TSL_ASSERT(result->GetData().size() >= count);
    // The blob may be larger than the items need, so only the first count answers are copied out.
    return {result->GetData().begin(), result->GetData().begin() + static_cast<std::ptrdiff_t>(count)};
}

} // namespace Train
