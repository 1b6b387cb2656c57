/*
 * Runs, trains and stores a list of named layers. The list's order is the order of computation:
 * the forward run walks it from the front, the backward run from the back. Adding and loading both
 * admit a layer only when its inputs are already in the list. Learning builds on the backward run,
 * which builds on the forward run, and each stage finds the blobs and gradients of the one before
 * in the layers.
 */
#include "kelpa/dnn/Dnn.h"

#include "kelpa/dnn/Layers.h"
#include "kelpa/dnn/RecurrentLayer.h"
#include "tessil/Archive.h"

#include <algorithm>

namespace Kelpa {

namespace {

constexpr int ArchiveVersion = 0;
constexpr int MinStoredLayerBytes = 4;

template<class... Layer>
Tsl::CPtr<CBaseLayer> CreateOneOf(std::string_view className)
{
    // The fold compares the name with each listed type in turn; without a match the pointer stays
    // null.
    Tsl::CPtr<CBaseLayer> layer;
    ((className == Layer::Name ? void(layer = Tsl::MakeObject<Layer>()) : void()), ...);
    return layer;
}

Tsl::CPtr<CBaseLayer> CreateLayer(std::string_view className)
{
    return CreateOneOf<CSourceLayer, CSinkLayer, CSigmoidLayer, CFullyConnectedLayer, CRecurrentLayer, CLossLayer,
                       CPrecisionRecallLayer>(className);
}

} // namespace

CBaseLayer* CDnn::FindLayer(std::string_view name) const
{
    const auto found = std::ranges::find_if(layers, [name](const auto& layer) { return layer->name == name; });
    return found == layers.end() ? nullptr : found->Get();
}

CBaseLayer& CDnn::GetLayer(std::string_view name) const
{
    CBaseLayer* layer = FindLayer(name);
    TSL_ASSERT(layer != nullptr);
    return *layer;
}

// The name is read only before the erase, so it may be a view of the doomed layer's own name. A
// layer that still names the deleted one as an input must be reconnected or deleted before the
// next run, because a replacement would be appended behind it.
void CDnn::DeleteLayer(std::string_view name)
{
    const CBaseLayer* doomed = &GetLayer(name);
    std::erase_if(layers, [doomed](const auto& layer) { return layer == doomed; });
}

bool CDnn::CanAdd(const CBaseLayer& layer) const
{
    const auto isPresent = [this](const std::string& name) { return FindLayer(name) != nullptr; };
    // An unconnected input has an empty name, which no admitted layer bears, so it is refused as
    // well. So is a layer that names itself, since it is not in the list yet.
    return !layer.name.empty() && !isPresent(layer.name) && std::ranges::all_of(layer.inputNames, isPresent);
}

void CDnn::AddLayer(Tsl::CPtr<CBaseLayer> layer)
{
    TSL_ASSERT(layer && CanAdd(*layer));
    layers.push_back(std::move(layer));
}

void CDnn::RunOnce()
{
    for (const auto& layer : layers) {
        // Without this, an input placed later in the list would pass the assertion below with its
        // output from the previous run.
        layer->output = nullptr;
    }
    for (const auto& layer : layers) {
        // Names are resolved anew in each run, so a changed connection takes effect in the next
        // one.
        layer->inputs.clear();
        for (const std::string& name : layer->inputNames) {
            layer->inputs.push_back(&GetLayer(name));
            TSL_ASSERT(layer->inputs.back()->output);
        }
        layer->output = layer->Forward(engine);
    }
}

void CDnn::RunAndBackwardOnce()
{
    RunOnce();
    for (const auto& layer : layers) {
        const CDnnBlob& output = *layer->output;
        // Layers add to gradients, so all of them must be zero before the first Backward call. An
        // output read by two layers then collects the sum of both shares.
        layer->outputGradient = CDnnBlob::Create(output.BatchLength(), output.BatchWidth(), output.ChannelCount());
        for (CParameter& parameter : layer->parameters) {
            parameter.gradient.assign(parameter.values.size(), 0);
        }
    }
    // In reverse order, all readers of an output have added their shares before the layer that
    // made it uses the gradient.
    std::for_each(layers.rbegin(), layers.rend(), [this](const auto& layer) { layer->Backward(engine); });
}

void CDnn::RunAndLearnOnce()
{
    RunAndBackwardOnce();
    for (const auto& layer : layers) {
        // A layer with learning disabled has still passed gradients on to its inputs; only its own
        // weights stay as they are.
        if (!layer->IsLearningEnabled()) {
            continue;
        }
        for (CParameter& parameter : layer->parameters) {
            solver.Step(parameter);
        }
    }
}

void CDnn::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(ArchiveVersion);
    float learningRate = solver.GetLearningRate();
    archive.Serialize(learningRate);
    archive.Check(std::isfinite(learningRate));
    const int count = archive.SerializeSmallCount(static_cast<int>(layers.size()), MinStoredLayerBytes);

    if (archive.IsStoring()) {
        for (const auto& layer : layers) {
            archive.Write(std::string(layer->ClassName()));
            layer->Serialize(archive);
        }
        return;
    }
    solver.SetLearningRate(learningRate);
    layers.clear();
    for (int i = 0; i < count; ++i) {
        const Tsl::CPtr<CBaseLayer> layer = CreateLayer(archive.Read<std::string>());
        archive.Check(layer != nullptr);
        layer->Serialize(archive);
        // The names are known only after loading, so the check comes here. It is the rule that
        // AddLayer asserts.
        archive.Check(CanAdd(*layer));
        layers.push_back(layer);
    }
}

} // namespace Kelpa
