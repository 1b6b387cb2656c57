/*
 * Checks that a block manager hands out aligned blocks that don't overlap, and that a switcher
 * changes the current memory manager for its own scope and thread only.
 */
#include "tessil/MemoryManager.h"

#include "tessil/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>

namespace Tsl {
namespace {

TEST(BlockManager, GivesSeparateAlignedBlocksAndReusesTheLastOneFreed)
{
    constexpr std::size_t BlockSize = 20;
    CBlockManager manager(BlockSize, 3 * BlockSize);
    std::set<std::uintptr_t> addresses;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(addresses.insert(reinterpret_cast<std::uintptr_t>(manager.Alloc(BlockSize))).second);
    }
    std::uintptr_t previousEnd = 0;
    for (const std::uintptr_t address : addresses) {
        // The set yields addresses in ascending order, so comparing each one with the end of the
        // block before it is enough to rule out overlaps.
        ASSERT_GE(address, previousEnd);
        ASSERT_EQ(address % alignof(std::max_align_t), 0);
        previousEnd = address + BlockSize;
    }

    void* first = manager.Alloc(1);
    void* second = manager.Alloc(1);
    manager.Free(first);
    manager.Free(second);
    // Freed blocks come back last in, first out.
    EXPECT_EQ(manager.Alloc(1), second);
    EXPECT_EQ(manager.Alloc(1), first);
    EXPECT_THROW(manager.Alloc(10 * BlockSize), CInternalError);
}

TEST(MemoryManagerSwitcher, NestsAndTouchesOnlyItsOwnThread)
{
    const IMemoryManager* processHeap = &GetCurrentMemoryManager();
    CHeapManager own;
    {
        const CMemoryManagerSwitcher toOwn(&own);
        {
            // Without an argument the switcher selects the process heap, even inside another
            // switcher, and its destructor brings back `own`.
            const CMemoryManagerSwitcher toDefault;
            EXPECT_EQ(&GetCurrentMemoryManager(), processHeap);
        }
        EXPECT_EQ(&GetCurrentMemoryManager(), &own);
        std::thread([&] { EXPECT_EQ(&GetCurrentMemoryManager(), processHeap); }).join();
    }
    EXPECT_EQ(&GetCurrentMemoryManager(), processHeap);
}

} // namespace
} // namespace Tsl
