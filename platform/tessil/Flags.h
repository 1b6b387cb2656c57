/*
 * Wraps the bits of an enumeration in a typed set, so that flags of different enumerations do not
 * mix. Every change is built from the friend operators or `Without`, which compute a new word and
 * return it through `FromBits`. All of it is `constexpr`, so sets can be formed at compile time.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

/// Lets `Enum::A | Enum::B` form a `Tsl::CFlags<Enum>`. Put it after the enumeration, in the same namespace.
#define TSL_DECLARE_FLAGS(Enum)                                                                                        \
    [[maybe_unused]] constexpr ::Tsl::CFlags<Enum> operator|(Enum first, Enum second)                                  \
    {                                                                                                                  \
        return {first, second};                                                                                        \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)

namespace Tsl {

/// A word of named bits. The enumerators are masks (`Bold = 1 << 0`), not bit numbers.
template<class Enum>
class CFlags {
public:
    using Word = std::make_unsigned_t<std::underlying_type_t<Enum>>;

    constexpr CFlags() = default;
    // Implicit on purpose of use: a single enumerator can stand wherever a set is expected, as in
    // `Has`, `Set` or either side of `|`.
    constexpr CFlags(Enum flag) : bits(static_cast<Word>(flag)) {}
    constexpr CFlags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags) {
            Set(flag);
        }
    }

    // The word goes through the enumeration and back unchanged, so bits that no enumerator names
    // are kept.
    static constexpr CFlags FromBits(Word word) { return CFlags(static_cast<Enum>(word)); }
    constexpr Word Bits() const { return bits; }

    constexpr bool IsEmpty() const { return bits == 0; }
    // For an enumerator of several bits, one shared bit is enough; use `HasAll` to require them
    // all.
    constexpr bool Has(Enum flag) const { return HasAny(flag); }
    constexpr bool HasAny(CFlags flags) const { return (bits & flags.bits) != 0; }
    // With bits 5 and flags 6 the common part is 4, so `HasAny` holds and `HasAll` does not. For
    // empty flags it is the reverse: `HasAll` holds, `HasAny` does not.
    constexpr bool HasAll(CFlags flags) const { return (bits & flags.bits) == flags.bits; }

    // Passing false removes the flags instead of adding them; other bits stay as they are.
    constexpr void Set(CFlags flags, bool value = true) { *this = value ? *this | flags : Without(flags); }
    constexpr void Clear(CFlags flags) { *this = Without(flags); }
    [[nodiscard]] constexpr CFlags Without(CFlags flags) const { return FromBits(bits & ~flags.bits); }

    constexpr CFlags& operator|=(CFlags other) { return *this = *this | other; }
    constexpr CFlags& operator&=(CFlags other) { return *this = *this & other; }
    constexpr CFlags& operator^=(CFlags other) { return *this = *this ^ other; }
    friend constexpr CFlags operator|(CFlags a, CFlags b) { return FromBits(a.bits | b.bits); }
    friend constexpr CFlags operator&(CFlags a, CFlags b) { return FromBits(a.bits & b.bits); }
    friend constexpr CFlags operator^(CFlags a, CFlags b) { return FromBits(a.bits ^ b.bits); }
    friend constexpr bool operator==(CFlags a, CFlags b) { return a.bits == b.bits; }

private:
    Word bits = 0;
};

} // namespace Tsl
