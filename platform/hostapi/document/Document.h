#pragma once

#include "tessil/Array.h"
#include "tessil/Object.h"

#include <cstdint>

namespace Tsl {
class IPropertySet;
}

namespace DocumentProcessing {

/// The identity of a page within its document. It is not an index: it stays the page's own when pages are inserted,
/// removed or reordered, and when the document is saved and loaded again. Records kept between calls are keyed by it.
using PageId = std::int32_t;
constexpr PageId NoPageId = -1;

/// A document of recognised pages, as the document operation receives it. The host owns it; the document structure
/// that "Text.DocumentStructureCreator" makes for it reaches its pages.
class IDocument : public virtual Tsl::IObject {
public:
    /// Named objects that outlive every call: they are saved with the document and made again by their registered
    /// class names when it is loaded.
    virtual Tsl::IPropertySet& GetNamedObjects() const = 0;

    /// The identities of all pages, in the order of the document.
    virtual Tsl::CArray<PageId> GetPageIds() const = 0;
    /// The pages whose stored results no longer hold: processed again or edited since the last document operation,
    /// or new. A subset of GetPageIds, in the order of the document.
    virtual Tsl::CArray<PageId> GetChangedPageIds() const = 0;
};

} // namespace DocumentProcessing
