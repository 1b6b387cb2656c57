#include "host/objects/blocks/BlockLayout.h"

#include "tessil/PropertySetImpl.h"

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

void CBlockLayout::Identify(IBlock& block)
{
    TSL_ASSERT(block.GetId().IsNull());
    Tsl::CheckCast<CBlockState>(block).id = MakeBlockId(pageIndex, ++blockCount);
    for (const auto& child : block.GetChildren()) {
        Identify(*child);
    }
}

} // namespace Host
