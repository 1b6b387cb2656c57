#pragma once

#include "tessil/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Lumora {

/// The things that a question of the document operation is about, such as two clusters of letters that may merge or
/// a line and the list that it may join, told by where they lie on their pages. Only a `CClassifierInterceptor` reads
/// them, to find their truth; nothing is walked unless it asks, so a question costs nothing more without one.
class IClassifiedParts {
public:
    /// The page by the host's identifier, and a box in image pixels.
    using CBoxVisitor = std::function<void(std::int32_t pageId, const Tsl::CRect& box)>;

    virtual ~IClassifiedParts() = default;

    virtual int Count() const = 0;
    /// Visits the pieces of a part, such as its letters or its lines, in the part's order.
    virtual void ForEachBox(int part, const CBoxVisitor& visit) const = 0;
    /// For a part that stands for what an earlier batch or call of the document kept, the key under which the
    /// document keeps it; its own boxes, if any, are only what this batch added.
    virtual std::optional<std::uint32_t> StoredKey(int /*part*/) const { return std::nullopt; }
};

} // namespace Lumora
