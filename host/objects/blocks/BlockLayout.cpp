#include "host/objects/blocks/BlockLayout.h"

#include "tessil/PropertySetImpl.h"

#include <atomic>

namespace Host {

using DocumentProcessing::CBlockId;
using DocumentProcessing::IBlock;

namespace {

CBlockId MakeBlockId(std::uint32_t pageIndex, std::uint32_t blockNumber)
{
    // Maps hash the first word alone, so it has to tell blocks of different pages apart as well.
    constexpr std::uint32_t PageStride = 0x9E3779B1;
    return {{pageIndex * PageStride + blockNumber, pageIndex, blockNumber, 0}};
}

// The last word of a provisional identity; a layout's identities have 0 there.
constexpr std::uint32_t ProvisionalMark = 0xFFFFFFFF;

} // namespace

CBlockLayout::CBlockLayout(int indexOfPage)
    : pageIndex(static_cast<std::uint32_t>(indexOfPage)),
      root(Tsl::MakeObject<CContainerBlock>()),
      namedObjects(Tsl::MakeObject<Tsl::CPropertySetImpl>())
{
    Identify(*root);
}

void CBlockLayout::AppendBlock(IBlock& block)
{
    Identify(block);
    root->AddChild(&block);
}

void CBlockLayout::GiveProvisionalId(IBlock& block)
{
    static std::atomic<std::uint32_t> provisionalCount = 0;
    CBlockId& id = Tsl::CheckCast<CBlockState>(block).id;
    TSL_ASSERT(id.IsNull());
    const std::uint32_t number = ++provisionalCount;
    constexpr std::uint32_t Spread = 0x9E3779B1;
    id = {{number * Spread, 0, number, ProvisionalMark}};
}

bool CBlockLayout::IsProvisional(const CBlockId& id)
{
    return id.words[3] == ProvisionalMark;
}

void CBlockLayout::Identify(IBlock& block)
{
    TSL_ASSERT(block.GetId().IsNull() || IsProvisional(block.GetId()));
    Tsl::CheckCast<CBlockState>(block).id = MakeBlockId(pageIndex, ++blockCount);
    for (const auto& child : block.GetChildren()) {
        Identify(*child);
    }
}

} // namespace Host
