// An input is a model file. What it holds is put to work, since a model that loads must be safe to run.

#include "entry/patterns/PatternsCollection.h"
#include "fuzz/Fuzzer.h"
#include "kelpa/Model.h"
#include "kelpa/dnn/DnnBlob.h"
#include "lumora/ModelPatterns.h"
#include "lumora/RNNFeaturesClassifier.h"
#include "tessil/PropertySet.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace Lumora;

// Names that the patterns lack are asked for as well, since the two are fixed whatever the file
// holds. A model of another kind fails the cast and is not classified.
void Run(const IModelPatterns& patterns)
{
    const Tsl::CUnicodeString names[] = {u"Height", u"Width"};
    patterns.GetFeaturesMap(names);
    if (const auto* model = dynamic_cast<const Kelpa::IGradientBoostModel*>(patterns.GetModel())) {
        // Every feature gets the same value. NaN compares false with any threshold, so it can take
        // branches that no ordinary number takes.
        for (const float value : {-1.F, 0.5F, INFINITY, NAN}) {
            model->Classify(std::vector(model->FeatureCount(), value));
        }
    }
}

void Run(IRNNFeaturesClassifier& network)
{
    // Input and labels are made with the same sizes, 3 and 2.
    const auto learn = [&] { network.LearnOnce(network.CreateInputBlob(3, 2), network.CreateLabelsBlob(3, 2)); };
    const auto classify = [&] {
        network.SwitchToClassification();
        network.Run(network.CreateInputBlob(3, 2), nullptr);
    };
    // Learning comes first, because classify switches the network's mode and nothing switches it
    // back. Each use has its own try, so a failed learning step still lets classification run.
    for (const auto& use : {std::function<void()>(learn), std::function<void()>(classify)}) {
        try {
            use();
        } catch (const Tsl::CInternalError&) {
            // Whether the layers fit together is checked only when they run.
        }
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPatternsCollection collection;
    if (!Fuzz::LoadAndCheckRoundTrip({data, size}, collection)) {
        return 0;
    }
    for (const Tsl::CUnicodeString& name : collection.GetProperties().GetNames()) {
        // A property that holds another type, or nothing, gives null here and is skipped.
        if (const auto* patterns = dynamic_cast<const IModelPatterns*>(collection.GetProperties().GetValue(name))) {
            Run(*patterns);
        }
    }
    if (IRNNFeaturesClassifier* network = collection.FindRNNClassifier(u"Network")) {
        Run(*network);
    }
    return 0;
}
