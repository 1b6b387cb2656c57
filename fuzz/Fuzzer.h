#pragma once

#include "tessil/Archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

/// What each fuzzer defines. An exception that leaves it is a finding, just as a sanitizer's report is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

/// Called for an input that is turned away before the code that the fuzzer is for. CTest replays the seeds with
/// LUMORA_FUZZ_SEEDS set, and then it is a finding, since a seed must reach that code.
inline void OnRefused()
{
    if (std::getenv("LUMORA_FUZZ_SEEDS") != nullptr) {
        throw std::runtime_error("the input is refused, so it reaches nothing behind the first check");
    }
}

/// False when the bytes are refused. What is accepted must have a stored form that loads and is stored the same again.
template<class Value>
bool LoadAndCheckRoundTrip(std::span<const std::uint8_t> bytes, Value& value)
{
    try {
        Tsl::LoadFromMemory({Tsl::CArray<std::uint8_t>(bytes)}, value);
    } catch (const Tsl::CException&) {
        return false;
    }
    const Tsl::CMemoryFile stored = Tsl::StoreToMemory(value);
    Value copy;
    Tsl::LoadFromMemory(stored, copy);
    TSL_ASSERT(Tsl::StoreToMemory(copy).bytes == stored.bytes);
    return true;
}

} // namespace Fuzz
