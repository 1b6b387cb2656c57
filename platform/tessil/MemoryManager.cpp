#include "tessil/MemoryManager.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <utility>

namespace Tsl {

namespace {

constexpr std::size_t MaxDoubledPageSize = 1 << 20;

thread_local IMemoryManager* currentManager = nullptr;

} // namespace

IMemoryManager::~IMemoryManager() = default;

void* CHeapManager::Alloc(std::size_t size)
{
    return ::operator new(size);
}

void CHeapManager::Free(void* block) noexcept
{
    ::operator delete(block);
}

CBlockManager::CBlockManager(std::size_t blockSize, std::size_t firstPageSize) noexcept
    : blockSize((blockSize + sizeof(CLink) - 1) / sizeof(CLink) * sizeof(CLink)),
      firstPageSize(std::max(firstPageSize, this->blockSize))
{
}

CBlockManager::~CBlockManager()
{
    FreeAll();
}

void* CBlockManager::Alloc(std::size_t size)
{
    TSL_ASSERT(size > 0 && size <= blockSize);
    if (freeBlocks != nullptr) {
        return std::exchange(freeBlocks, freeBlocks->next);
    }
    if (usedInLastPage + blockSize > lastPageSize) {
        AddPage();
    }
    return reinterpret_cast<std::byte*>(pages + 1) + std::exchange(usedInLastPage, usedInLastPage + blockSize);
}

void CBlockManager::Free(void* block) noexcept
{
    freeBlocks = new (block) CLink{freeBlocks};
}

void CBlockManager::FreeAll() noexcept
{
    while (pages != nullptr) {
        ::operator delete(std::exchange(pages, pages->next));
    }
    freeBlocks = nullptr;
    lastPageSize = 0;
    usedInLastPage = 0;
}

void CBlockManager::Swap(CBlockManager& other) noexcept
{
    std::swap(blockSize, other.blockSize);
    std::swap(firstPageSize, other.firstPageSize);
    std::swap(lastPageSize, other.lastPageSize);
    std::swap(usedInLastPage, other.usedInLastPage);
    std::swap(pages, other.pages);
    std::swap(freeBlocks, other.freeBlocks);
}

void CBlockManager::AddPage()
{
    const std::size_t size = std::max(firstPageSize, std::min(2 * lastPageSize, MaxDoubledPageSize));
    pages = new (::operator new(sizeof(CLink) + size)) CLink{pages};
    lastPageSize = size;
    usedInLastPage = 0;
}

IMemoryManager& GetCurrentMemoryManager()
{
    static CHeapManager processHeap;
    return currentManager != nullptr ? *currentManager : processHeap;
}

CMemoryManagerSwitcher::CMemoryManagerSwitcher(IMemoryManager* manager)
    : previous(std::exchange(currentManager, manager))
{
}

CMemoryManagerSwitcher::~CMemoryManagerSwitcher()
{
    currentManager = previous;
}

} // namespace Tsl
