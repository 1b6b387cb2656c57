/*
 * Runs and trains a network on sequences of named features, in a learning form or a classification
 * form. The optional `learning` tells the forms apart: while it is set, each run needs labels, and
 * the loss and counters can be read afterwards. SwitchToClassification replaces the learning
 * layers by a sigmoid. Feed hands over the blobs for every run, and Serialize stores the form so
 * that loading can find the special layers again.
 */
#include "entry/patterns/LumoraRNNWrapper.h"

#include "tessil/Archive.h"

namespace Lumora {

namespace {

// The fixed seed starts each wrapper's random generator in the same state.
constexpr std::uint64_t RandomSeed = 0xBADF00D;
// The factor by which each decay multiplies the learning rate; at 1 the rate stays constant.
constexpr float LearningRateDecay = 1;

constexpr int VersionWithName = 1;
constexpr int CurrentVersion = VersionWithName;

// LoadSpecialLayers looks layers up by these names in a loaded network, so changing one would
// break the loading of networks saved before.
constexpr const char* LabelsLayerName = "Labels";
constexpr const char* LossLayerName = "Loss";
constexpr const char* PrecisionRecallLayerName = "PrecisionRecall";
constexpr const char* SigmoidLayerName = "Sigmoid";
constexpr const char* SinkLayerName = "Sink";

template<class Layer>
Tsl::CPtr<Layer> GetLayer(const Kelpa::CDnn& network, std::string_view name)
{
    auto* layer = dynamic_cast<Layer*>(network.FindLayer(name));
    // The cast gives null for a layer of another type, which this catches.
    TSL_ASSERT(layer != nullptr);
    return layer;
}

} // namespace

CLumoraRNNWrapper::CLumoraRNNWrapper(const Kelpa::IMathEngine& engine)
    : engine(engine), random(RandomSeed), network(random, engine)
{
}

Tsl::CPtr<Kelpa::CDnnBlob> CLumoraRNNWrapper::Run(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels)
{
    Feed(std::move(input), std::move(labels));
    network.RunOnce();
    return sink->GetBlob();
}

// The items form one sequence: the batch length is their count and the width is 1. Three items
// with five features fill a 3 by 1 by 5 blob, the first item's five values in front. This works
// only in the classification form, as no labels are fed.
Tsl::CPtr<Kelpa::CDnnBlob> CLumoraRNNWrapper::Classify(std::span<const NamedFeatures> items)
{
    const Tsl::CPtr<Kelpa::CDnnBlob> input = CreateInputBlob(static_cast<int>(items.size()), 1);
    auto value = input->GetData().begin();
    for (const NamedFeatures& item : items) {
        for (const Tsl::CUnicodeString& featureName : featureNames) {
            *value++ = item.Get(featureName);
        }
    }
    return Run(input, nullptr);
}

void CLumoraRNNWrapper::SwitchToClassification()
{
    if (!learning) {
        return;
    }
    // Must be found before the deletions, because the input of the precision and recall layer is
    // what tells which layer gives the raw output.
    const Kelpa::CBaseLayer& rawOutput = network.GetLayer(learning->precisionRecall->GetInputName(0));
    for (const char* layerName : {LossLayerName, PrecisionRecallLayerName, LabelsLayerName, SinkLayerName}) {
        network.DeleteLayer(layerName);
    }
    const auto& sigmoid = network.Add<Kelpa::CSigmoidLayer>({&rawOutput}, SigmoidLayerName);
    // Takes the old sink's name again, since loading looks for the sink under that name in both
    // forms.
    sink = &network.Add<Kelpa::CSinkLayer>({&sigmoid}, SinkLayerName);
    learning.reset();
}

Tsl::CArray<std::string> CLumoraRNNWrapper::GetLearnableLayers() const
{
    Tsl::CArray<std::string> names;
    for (const auto& layer : network.Layers()) {
        if (layer->IsLearnable() && layer->IsLearningEnabled()) {
            names.Add(layer->GetName());
        }
    }
    return names;
}

// Replaces the whole choice: layers not named stop learning. The final count catches unknown names
// and duplicates; a list with one valid name given twice enables one layer but has size 2.
void CLumoraRNNWrapper::SetLearnableLayers(const Tsl::CArray<std::string>& names)
{
    int enabledCount = 0;
    for (const auto& layer : network.Layers()) {
        if (names.Has(layer->GetName())) {
            TSL_ASSERT(layer->IsLearnable());
            layer->EnableLearning();
            ++enabledCount;
        } else {
            layer->DisableLearning();
        }
    }
    TSL_ASSERT(enabledCount == names.Size());
}

Tsl::CPtr<Kelpa::CDnnBlob> CLumoraRNNWrapper::CreateInputBlob(int batchLength, int batchWidth) const
{
    return Kelpa::CDnnBlob::Create(batchLength, batchWidth, featureNames.Size());
}

Tsl::CPtr<Kelpa::CDnnBlob> CLumoraRNNWrapper::CreateLabelsBlob(int batchLength, int batchWidth) const
{
    return Kelpa::CDnnBlob::Create(batchLength, batchWidth, 1);
}

void CLumoraRNNWrapper::LearnOnce(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels)
{
    TSL_ASSERT(learning.has_value());
    Feed(std::move(input), std::move(labels));
    network.RunAndLearnOnce();
}

void CLumoraRNNWrapper::ApplyLearningRateDecay()
{
    Kelpa::CDnnSolver& solver = network.GetSolver();
    solver.SetLearningRate(solver.GetLearningRate() * LearningRateDecay);
}

float CLumoraRNNWrapper::GetLastLoss() const
{
    return Learning().loss->GetLastLoss();
}

// Adds to what the counters already hold, so totals over several batches build up; the caller must
// start them at zero.
void CLumoraRNNWrapper::AddPrecisionRecall(PrecisionRecallCounters& counters) const
{
    const PrecisionRecallCounters& lastResult = Learning().precisionRecall->GetLastResult();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] += lastResult[i];
    }
}

void CLumoraRNNWrapper::Serialize(Tsl::CArchive& archive)
{
    // A version 0 archive holds no name, and loading it leaves the present one.
    if (archive.SerializeVersion(CurrentVersion) >= VersionWithName) {
        archive.Serialize(name);
    }
    network.Serialize(archive);
    archive.Serialize(featureNames);
    if (archive.IsStoring()) {
        archive.Write(source->GetName());
        archive.Write(learning.has_value());
    } else {
        LoadSpecialLayers(archive);
    }
}

const CLumoraRNNWrapper::CLearningLayers& CLumoraRNNWrapper::Learning() const
{
    TSL_ASSERT(learning.has_value());
    return *learning;
}

void CLumoraRNNWrapper::Feed(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels)
{
    TSL_ASSERT(input->ChannelCount() == featureNames.Size());
    // Labels are required in the learning form and refused in the classification form.
    TSL_ASSERT((labels != nullptr) == learning.has_value());
    if (labels) {
        TSL_ASSERT(labels->BatchLength() == input->BatchLength() && labels->BatchWidth() == input->BatchWidth());
        learning->labels->SetBlob(std::move(labels));
    }
    source->SetBlob(std::move(input));
}

void CLumoraRNNWrapper::LoadSpecialLayers(Tsl::CArchive& archive)
{
    const auto sourceName = archive.Read<std::string>();
    const bool isLearningForm = archive.ReadBool();
    // The pointers held so far belong to the network before the load, so each is looked up anew by
    // name.
    source = GetLayer<Kelpa::CSourceLayer>(network, sourceName);
    // Cleared first, so that loading a classification network over a learning one leaves no
    // learning layers behind.
    learning.reset();
    if (isLearningForm) {
        learning = {GetLayer<Kelpa::CSourceLayer>(network, LabelsLayerName),
                    GetLayer<Kelpa::CLossLayer>(network, LossLayerName),
                    GetLayer<Kelpa::CPrecisionRecallLayer>(network, PrecisionRecallLayerName)};
    }
    sink = GetLayer<Kelpa::CSinkLayer>(network, SinkLayerName);
}

} // namespace Lumora
