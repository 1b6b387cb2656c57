#pragma once

#include "tessil/Archive.h"

#include <cstddef>
#include <cstdint>

/// What each fuzzer defines. An exception that leaves it is a finding, just as a sanitizer's report is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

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
