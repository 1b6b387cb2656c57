#pragma once

#include "tessil/HashIndex.h"

#include <string_view>

namespace Tsl {

class CUnicodeString;
template<class T>
class CPtr;

namespace Detail {

template<class Key>
concept HasUnstableHash = Key::IsHashUnstable;

} // namespace Detail

/// How a map or a hash table treats a key: `View` is what a lookup takes (compared to a stored key with `==`), `Hash`
/// hashes it, and `Order` is the order of the walk. Integers and enumerations hash to themselves; a class needs
/// `HashKey()`, and declares `static constexpr bool IsHashUnstable = true` when that differs from run to run.
template<class Key>
struct CKeyTraits {
    using View = const Key&;
    static constexpr WalkOrder Order = Detail::HasUnstableHash<Key> ? WalkOrder::Insertion : WalkOrder::Slots;

    static std::uint32_t Hash(const Key& key)
    {
        if constexpr (std::is_class_v<Key>) {
            return static_cast<std::uint32_t>(key.HashKey());
        } else {
            return static_cast<std::uint32_t>(key);
        }
    }
};

template<class T>
struct CKeyTraits<T*> {
    using View = const T*;
    static constexpr WalkOrder Order = WalkOrder::Insertion;

    static std::uint32_t Hash(const T* key)
    {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key));
    }
};

template<class T>
struct CKeyTraits<CPtr<T>> {
    using View = const CPtr<T>&;
    static constexpr WalkOrder Order = WalkOrder::Insertion;

    static std::uint32_t Hash(View key) { return CKeyTraits<T*>::Hash(key.Get()); }
};

template<>
struct CKeyTraits<CUnicodeString> {
    using View = std::u16string_view;
    static constexpr WalkOrder Order = WalkOrder::Slots;

    static std::uint32_t Hash(View key);
};

template<class First, class Second>
struct CKeyTraits<std::pair<First, Second>> {
    using View = const std::pair<First, Second>&;
    static constexpr WalkOrder Order =
        CKeyTraits<First>::Order == WalkOrder::Slots ? CKeyTraits<Second>::Order : WalkOrder::Insertion;

    static std::uint32_t Hash(View key)
    {
        constexpr std::uint32_t Multiplier = 65599;
        return CKeyTraits<First>::Hash(key.first) * Multiplier + CKeyTraits<Second>::Hash(key.second);
    }
};

} // namespace Tsl
