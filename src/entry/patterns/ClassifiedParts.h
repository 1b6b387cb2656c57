#pragma once

#include "tessil/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Lumora {

/// The things that a question of the document operation is about, such as two clusters of letters that may merge or
/// a line and the list that it may join, told by where they lie on their pages. Only a `CClassifierInterceptor` reads
/// them, to find their truth; nothing is walked unless it asks, so a question costs nothing more without one.
/// What the document keeps of letters whose pages are no longer read: the key under which it keeps them, the pages on
/// which they stand and how often each character occurs among them.
struct CStoredLetters {
    std::uint32_t key = 0;
    std::vector<std::int32_t> pageIds;
    std::vector<std::pair<char16_t, std::uint32_t>> charCounts;
};

class IClassifiedParts {
public:
    /// The page by the host's identifier, and a box in image pixels.
    using CBoxVisitor = std::function<void(std::int32_t pageId, const Tsl::CRect& box)>;

    virtual ~IClassifiedParts() = default;

    virtual int Count() const = 0;
    /// Visits the pieces of a part, such as its letters or its lines, in the part's order.
    virtual void ForEachBox(int part, const CBoxVisitor& visit) const = 0;
    /// For a part that stands for what an earlier batch or call of the document kept, what was kept of its letters;
    /// its boxes, if any, are only what this batch added.
    virtual std::optional<CStoredLetters> StoredLetters(int /*part*/) const { return std::nullopt; }
};

} // namespace Lumora
