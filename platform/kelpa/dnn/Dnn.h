#pragma once

#include "kelpa/dnn/Layer.h"
#include "kelpa/dnn/Random.h"
#include "kelpa/dnn/Solver.h"

#include <utility>

namespace Kelpa {

/// A small neural network: named layers that run in the order in which they were added, so a layer's inputs must
/// come before it. A run keeps its state in the layers; one thread at a time may use a network.
/// The random generator and the engine must outlive it.
class CDnn {
public:
    CDnn(CRandom& random, const IMathEngine& engine) : random(random), engine(engine) {}
    CDnn(const CDnn&) = delete;
    CDnn& operator=(const CDnn&) = delete;

    /// For the first weights of new layers.
    CRandom& Random() { return random; }
    CDnnSolver& GetSolver() { return solver; }

    std::span<const Tsl::CPtr<CBaseLayer>> Layers() const { return layers; }
    /// Null when no layer has the name.
    CBaseLayer* FindLayer(std::string_view name) const;
    CBaseLayer& GetLayer(std::string_view name) const;
    void DeleteLayer(std::string_view name);
    void AddLayer(Tsl::CPtr<CBaseLayer> layer);

    /// Makes a layer from the arguments, connects its inputs to the given layers and adds it.
    template<class Layer, class... Args>
    Layer& Add(std::initializer_list<const CBaseLayer*> inputs, Args&&... args)
    {
        const Tsl::CPtr<Layer> layer = Tsl::MakeObject<Layer>(std::forward<Args>(args)...);
        int index = 0;
        for (const CBaseLayer* input : inputs) {
            layer->Connect(index++, *input);
        }
        AddLayer(layer);
        return *layer;
    }

    void RunOnce();
    /// Also computes the gradient of the loss for every weight.
    void RunAndBackwardOnce();
    /// Also lets the solver change the layers whose learning is enabled.
    void RunAndLearnOnce();

    /// The layers, their weights and the learning rate. The solver's running means are not stored.
    void Serialize(Tsl::CArchive& archive);

private:
    bool CanAdd(const CBaseLayer& layer) const;

    CRandom& random;
    const IMathEngine& engine;
    CDnnSolver solver;
    std::vector<Tsl::CPtr<CBaseLayer>> layers;
};

} // namespace Kelpa
