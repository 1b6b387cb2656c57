#pragma once

#include "host/objects/blocks/ContainerBlock.h"
#include "hostapi/blocks/BlockLayout.h"
#include "tessil/PropertySet.h"

#include <cstdint>

namespace Host {

/// The blocks of one page. Their identities follow from the page's index and the order in which they came, so a page
/// that is built again has the same ones.
class CBlockLayout final : public DocumentProcessing::IBlockLayout {
public:
    explicit CBlockLayout(int indexOfPage);

    DocumentProcessing::IContainerBlock& GetRoot() const override { return *root; }
    /// The blocks inside the block get their identities too.
    void AppendBlock(DocumentProcessing::IBlock& block) override;
    bool AllowsCorrection() const override { return allowsCorrection; }
    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }

    void SetAllowsCorrection(bool value) { allowsCorrection = value; }

    /// Gives a block that was made by name, outside any layout, an identity of its own at once: unique in the
    /// process, and marked as provisional. The layout that takes the block in gives it a lasting one in its place,
    /// made from the page as always, so what the library writes stays the same from run to run.
    static void GiveProvisionalId(DocumentProcessing::IBlock& block);
    static bool IsProvisional(const DocumentProcessing::CBlockId& id);

private:
    friend struct CArchiveAccess;

    void Identify(DocumentProcessing::IBlock& block);

    std::uint32_t pageIndex;
    std::uint32_t blockCount = 0;
    Tsl::CPtr<CContainerBlock> root;
    Tsl::CPtr<Tsl::IPropertySet> namedObjects;
    bool allowsCorrection = true;
};

} // namespace Host
