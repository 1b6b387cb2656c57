#pragma once

#include "hostapi/blocks/Block.h"

#include <string_view>

namespace Tsl {
class IPropertySet;
}

namespace DocumentProcessing {

/// The tree of a page's blocks. The page owns it.
class IBlockLayout : public virtual Tsl::IObject {
public:
    /// Names a block outside the tree that holds the strips of blank paper between columns, if the host found any.
    static constexpr std::u16string_view VertWhiteSeparatorsName = u"VertWhiteSeparators";

    /// Its children are the page's top-level blocks.
    virtual IContainerBlock& GetRoot() const = 0;
    /// Makes a new block the root's last child and gives it its identity.
    virtual void AppendBlock(IBlock& block) = 0;

    /// False when the blocks are to stay as they are, as when a person drew them.
    virtual bool AllowsCorrection() const = 0;
    virtual Tsl::IPropertySet& GetNamedObjects() const = 0;
};

} // namespace DocumentProcessing
