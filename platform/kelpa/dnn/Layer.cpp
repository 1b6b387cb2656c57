/*
 * The part of a layer that does not depend on its kind: the names of its inputs, the creation of
 * its weights and their storage. Connections are kept as names, and the network turns them into
 * pointers at the start of each layer's turn in a run.
 */
#include "kelpa/dnn/Layer.h"

#include "kelpa/dnn/Random.h"
#include "tessil/Archive.h"

#include <utility>

namespace Kelpa {

CBaseLayer::CBaseLayer(std::string name, int inputCount) : name(std::move(name)), inputNames(inputCount) {}

const std::string& CBaseLayer::GetInputName(int index) const
{
    TSL_ASSERT(0 <= index && index < GetInputCount());
    return inputNames[index];
}

void CBaseLayer::Connect(int index, const CBaseLayer& source)
{
    TSL_ASSERT(0 <= index && index < GetInputCount());
    inputNames[index] = source.name;
}

Tsl::CPtr<CDnnBlob> CBaseLayer::CreateOutput(int channelCount) const
{
    return CDnnBlob::Create(Input().BatchLength(), Input().BatchWidth(), channelCount);
}

void CBaseLayer::AddParameter(int size, double limit, CRandom& random)
{
    TSL_ASSERT(size > 0);
    std::vector<float>& values = parameters.emplace_back().values;
    for (int i = 0; i < size; ++i) {
        // A limit of 0 gives zeros but still draws from the generator, so later weights depend on
        // this block's size too.
        values.push_back(static_cast<float>(random.Uniform(-limit, limit)));
    }
}

void CBaseLayer::Serialize(Tsl::CArchive& archive)
{
    archive.Serialize(name);
    // The number of inputs is not stored; the constructor has already fixed it.
    for (std::string& inputName : inputNames) {
        archive.Serialize(inputName);
    }
    archive.Serialize(isLearningEnabled);

    const int parameterCount = archive.SerializeSmallCount(static_cast<int>(parameters.size()), sizeof(float));
    parameters.resize(parameterCount);
    for (CParameter& parameter : parameters) {
        const int size = archive.SerializeSmallCount(static_cast<int>(parameter.values.size()), sizeof(float));
        // Derived classes take remainders by block sizes in their own checks, so an empty block
        // must be refused here.
        archive.Check(size > 0);
        // Only the values are stored. The next backward run sizes the gradients to match.
        parameter.values.resize(size);
        for (float& value : parameter.values) {
            archive.Serialize(value);
            archive.Check(std::isfinite(value));
        }
    }
}

} // namespace Kelpa
