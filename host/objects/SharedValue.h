#pragma once

#include "tessil/Object.h"

#include <utility>

namespace Host {

/// A value that never changes, in the room of one pointer: copies share it. A new one is `Value{}` and allocates
/// nothing.
template<class Value>
class CSharedValue {
public:
    CSharedValue() = default;
    explicit CSharedValue(Value value) : box(Tsl::MakeObject<CBox>(std::move(value))) {}

    const Value& operator*() const { return box ? box.Get()->value : DefaultValue(); }
    const Value* operator->() const { return &**this; }

    /// One is a copy of the other, which is quicker to tell than that they are equal.
    bool IsSharedWith(const CSharedValue& other) const { return box == other.box; }
    bool operator==(const CSharedValue& other) const { return IsSharedWith(other) || **this == *other; }

private:
    struct CBox final : Tsl::IObject {
        explicit CBox(Value content) : value(std::move(content)) {}

        Value value;
    };

    static const Value& DefaultValue()
    {
        static const Value value{};
        return value;
    }

    Tsl::CPtr<const CBox> box;
};

} // namespace Host
