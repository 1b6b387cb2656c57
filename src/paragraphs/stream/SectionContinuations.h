#pragma once

#include "tessil/Array.h"

#include <cstdint>

namespace TextLayout {
class IDocumentStructure;
}

namespace Lumora {

/// Which pages of the document a section of the host document goes on to from an earlier page, by the sections that
/// the output wrote. Every page of a chunk asks, and a long document has thousands of sections, so their page ranges
/// are read once for the chunk.
class CSectionContinuations {
public:
    explicit CSectionContinuations(const TextLayout::IDocumentStructure& structure);

    /// Some section whose first and last pages are known begins before the page and reaches it.
    bool IsContinued(int pageIndex) const;

private:
    /// The pages at which the count of sections that go on changes, ascending, and the count from each of them on.
    /// They are held by change rather than by page, since a host may give a section any last page.
    Tsl::CArray<std::int64_t> changePages;
    Tsl::CArray<int> counts;
};

} // namespace Lumora
