#pragma once

#include <cstddef>

namespace Tsl {

/// A source of raw memory. Containers and objects always live on the ordinary heap and have owners; a manager serves
/// only those who ask it directly.
class IMemoryManager {
public:
    virtual ~IMemoryManager();

    virtual void* Alloc(std::size_t size) = 0;
    virtual void Free(void* block) noexcept = 0;
};

/// Hands out blocks of any size from the ordinary heap.
class CHeapManager final : public IMemoryManager {
public:
    void* Alloc(std::size_t size) override;
    void Free(void* block) noexcept override;
};

/// Hands out blocks of one size from pages that double in size, and reuses the block freed last. The pages go back to
/// the heap only all at once. Not locked.
class CBlockManager final : public IMemoryManager {
public:
    CBlockManager(std::size_t blockSize, std::size_t firstPageSize) noexcept;
    CBlockManager(const CBlockManager&) = delete;
    CBlockManager& operator=(const CBlockManager&) = delete;
    ~CBlockManager() override;

    /// `size` must not exceed the block size.
    void* Alloc(std::size_t size) override;
    void Free(void* block) noexcept override;
    /// Frees every page, with whatever blocks are still in use.
    void FreeAll() noexcept;
    void Swap(CBlockManager& other) noexcept;

private:
    struct alignas(std::max_align_t) CLink {
        CLink* next;
    };

    void AddPage();

    std::size_t blockSize;
    std::size_t firstPageSize;
    std::size_t lastPageSize = 0;
    std::size_t usedInLastPage = 0;
    CLink* pages = nullptr;
    CLink* freeBlocks = nullptr;
};

/// The calling thread's current manager: the process's heap unless a switcher is alive.
IMemoryManager& GetCurrentMemoryManager();

/// Makes a manager (null: the default one) the calling thread's current manager for the switcher's lifetime.
class CMemoryManagerSwitcher {
public:
    explicit CMemoryManagerSwitcher(IMemoryManager* manager = nullptr);
    CMemoryManagerSwitcher(const CMemoryManagerSwitcher&) = delete;
    CMemoryManagerSwitcher& operator=(const CMemoryManagerSwitcher&) = delete;
    ~CMemoryManagerSwitcher();

private:
    IMemoryManager* previous;
};

} // namespace Tsl
