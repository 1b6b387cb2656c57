#pragma once

#include "tessil/Array.h"

#include <cstdint>
#include <iterator>

namespace Tsl {

/// A set of non-negative integers that grows as needed. Iteration yields the members in ascending order.
class CDynamicBitSet {
public:
    template<class Value>
    class CIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using reference = Value;
        using pointer = void;

        CIterator() = default;
        CIterator(const CDynamicBitSet& owner, int start) : set(&owner), member(start) {}

        Value operator*() const { return static_cast<Value>(member); }
        CIterator& operator++()
        {
            member = set->FindNext(member);
            return *this;
        }
        CIterator operator++(int) { return std::exchange(*this, ++CIterator(*this)); }
        bool operator==(const CIterator& other) const { return member == other.member; }

    private:
        const CDynamicBitSet* set = nullptr;
        int member = NotFound;
    };
    using value_type = int;
    using const_iterator = CIterator<int>;
    using iterator = const_iterator;

    static constexpr int BitsPerWord = 32;

    CDynamicBitSet() = default;
    CDynamicBitSet(std::initializer_list<int> members);

    /// False for anything beyond the stored words, negative numbers included.
    bool Has(int member) const
    {
        const unsigned word = static_cast<unsigned>(member) / BitsPerWord;
        return word < words.size() && (words.data()[word] & Bit(member)) != 0;
    }
    bool IsEmpty() const { return FindFirstElement() == NotFound; }
    int Count() const;

    void Set(int member);
    void Clear(int member);
    void AddRange(int from, int count);
    void ClearRange(int from, int count);
    void DeleteAll() { words.DeleteAll(); }

    int WordCount() const { return words.Size(); }
    /// Grows the storage; `count` must exceed the present word count.
    void SetWordCount(int count);

    /// The searches give `NotFound` when there is no such member.
    int FindFirstElement() const { return FindNext(-1); }
    int FindLastElement() const;
    /// The lowest member above `position`.
    int FindNext(int position) const;
    /// The highest member below `position`.
    int FindPrevElement(int position) const;

    bool HasIntersection(const CDynamicBitSet& other) const;
    bool IsSubsetOf(const CDynamicBitSet& other) const;
    void UnionWith(const CDynamicBitSet& other);
    void IntersectWith(const CDynamicBitSet& other);
    void Subtract(const CDynamicBitSet& other);
    /// The members below `at`, and those from `at` on.
    std::pair<CDynamicBitSet, CDynamicBitSet> Split(int at) const;

    /// Compares the members, whatever the word counts.
    bool operator==(const CDynamicBitSet& other) const { return IsSubsetOf(other) && other.IsSubsetOf(*this); }

    const_iterator begin() const { return {*this, FindFirstElement()}; }
    const_iterator end() const { return {}; }

private:
    using Word = std::uint32_t;

    static Word Bit(int member) { return Word{1} << (static_cast<unsigned>(member) % BitsPerWord); }
    Word WordOrZero(int index) const { return index < words.Size() ? words[index] : 0; }
    void FillRange(int from, int count, Word pattern);

    CFastArray<Word, 1> words;
};

} // namespace Tsl
