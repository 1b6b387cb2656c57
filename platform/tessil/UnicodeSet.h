#pragma once

#include "tessil/DynamicBitSet.h"

#include <string_view>

namespace Tsl {

/// A set of UTF-16 code units; a membership test is one bit test. Iteration yields the characters in code order.
class CUnicodeSet {
public:
    using value_type = char16_t;
    using const_iterator = CDynamicBitSet::CIterator<char16_t>;
    using iterator = const_iterator;

    CUnicodeSet() = default;
    explicit CUnicodeSet(std::u16string_view characters) { Add(characters); }

    /// The characters from `first` to `last`, both included.
    static CUnicodeSet FromRange(char16_t first, char16_t last);

    bool Has(char16_t character) const { return codes.Has(character); }
    bool HasAnyOf(std::u16string_view text) const;
    bool HasAllOf(std::u16string_view text) const;
    bool IsEmpty() const { return codes.IsEmpty(); }
    int Count() const { return codes.Count(); }
    /// The smallest member above `code` (-1 starts the search), or `NotFound`.
    int FindNext(int code) const { return codes.FindNext(code); }

    void Add(char16_t character) { codes.Set(character); }
    void Add(std::u16string_view characters);
    void AddRange(char16_t first, int count);
    void Delete(char16_t character) { codes.Clear(character); }
    void DeleteAll() { codes.DeleteAll(); }

    bool HasIntersection(const CUnicodeSet& other) const { return codes.HasIntersection(other.codes); }
    bool IsSubsetOf(const CUnicodeSet& other) const { return codes.IsSubsetOf(other.codes); }
    void UnionWith(const CUnicodeSet& other) { codes.UnionWith(other.codes); }
    void IntersectWith(const CUnicodeSet& other) { codes.IntersectWith(other.codes); }
    void Subtract(const CUnicodeSet& other) { codes.Subtract(other.codes); }

    CUnicodeSet operator|(const CUnicodeSet& other) const;
    CUnicodeSet operator&(const CUnicodeSet& other) const;
    CUnicodeSet operator-(const CUnicodeSet& other) const;
    bool operator==(const CUnicodeSet&) const = default;

    const_iterator begin() const { return {codes, codes.FindFirstElement()}; }
    const_iterator end() const { return {}; }

private:
    CDynamicBitSet codes;
};

} // namespace Tsl
