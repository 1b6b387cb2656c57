#pragma once

#include <malloc.h>

#include <cstddef>

namespace TestSupport {

/// The bytes that the process holds on the heap at this moment, in the allocator's own blocks and in blocks mapped
/// apart.
inline std::size_t BytesOnHeap()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace TestSupport
