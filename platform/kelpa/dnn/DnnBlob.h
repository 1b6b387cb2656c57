#pragma once

#include "tessil/Object.h"

#include <span>
#include <vector>

namespace Kelpa {

/// The data that flows through a network: BatchWidth sequences of BatchLength steps, with ChannelCount floats at
/// each step. Stored step by step, and within a step sequence by sequence. A new blob holds zeros.
class CDnnBlob final : public virtual Tsl::IObject {
public:
    static Tsl::CPtr<CDnnBlob> Create(int batchLength, int batchWidth, int channelCount)
    {
        return Tsl::MakeObject<CDnnBlob>(batchLength, batchWidth, channelCount);
    }

    CDnnBlob(int batchLength, int batchWidth, int channelCount)
        : batchLength(batchLength), batchWidth(batchWidth), channelCount(channelCount)
    {
        TSL_ASSERT(batchLength >= 0 && batchWidth > 0 && channelCount > 0);
        data.resize(static_cast<size_t>(batchLength) * batchWidth * channelCount);
    }

    int BatchLength() const { return batchLength; }
    int BatchWidth() const { return batchWidth; }
    int ChannelCount() const { return channelCount; }
    /// The number of steps of all sequences together.
    int ItemCount() const { return batchLength * batchWidth; }

    std::span<float> GetData() { return data; }
    std::span<const float> GetData() const { return data; }

    /// The channels of item step * BatchWidth() + sequence.
    std::span<float> Item(int index) { return GetData().subspan(Offset(index), channelCount); }
    std::span<const float> Item(int index) const { return GetData().subspan(Offset(index), channelCount); }

private:
    size_t Offset(int index) const { return static_cast<size_t>(index) * channelCount; }

    int batchLength;
    int batchWidth;
    int channelCount;
    std::vector<float> data;
};

} // namespace Kelpa
