/*
 * Keeps a set of non-negative integers as bits, member m in bit m % 32 of word m / 32. Adding and
 * range calls grow the word array when a member lies past its end, while queries treat missing
 * words as zero. Range edits go through one masked fill, and searches move word by word, masking
 * only the word where they start. Set operations pair up words by index, so the two sets may have
 * different lengths.
 */
#include "tessil/DynamicBitSet.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace Tsl {

namespace {

constexpr std::uint32_t AllBits = ~std::uint32_t{0};
constexpr int WordBits = CDynamicBitSet::BitsPerWord;

// The bit of `member` and the higher ones of its word.
std::uint32_t BitsFrom(int member)
{
    // The shift stays within 0 to 31, as shifting by the full width would be undefined. Member 35
    // gives a shift of 3, which keeps bits 3 to 31.
    return AllBits << (member % WordBits);
}

// The bit of `member` and the lower ones of its word.
std::uint32_t BitsUpTo(int member)
{
    // Member 35 gives a shift of 28, which leaves bits 0 to 3.
    return AllBits >> (WordBits - 1 - member % WordBits);
}

} // namespace

CDynamicBitSet::CDynamicBitSet(std::initializer_list<int> members)
{
    for (const int member : members) {
        Set(member);
    }
}

int CDynamicBitSet::Count() const
{
    int count = 0;
    for (const Word word : words) {
        count += std::popcount(word);
    }
    return count;
}

void CDynamicBitSet::Set(int member)
{
    TSL_ASSERT(member >= 0);
    const int index = member / BitsPerWord;
    if (index >= words.Size()) {
        SetWordCount(index + 1);
    }
    words[index] |= Bit(member);
}

void CDynamicBitSet::Clear(int member)
{
    // `Has` is false for negative numbers and for those past the storage, so the indexing below
    // stays in range and clearing never grows the set.
    if (Has(member)) {
        words[member / BitsPerWord] &= ~Bit(member);
    }
}

void CDynamicBitSet::AddRange(int from, int count)
{
    FillRange(from, count, AllBits);
}

void CDynamicBitSet::ClearRange(int from, int count)
{
    FillRange(from, count, 0);
}

void CDynamicBitSet::FillRange(int from, int count, Word pattern)
{
    // An empty range returns before the check, whatever `from` is; `Split` relies on this.
    if (count == 0) {
        return;
    }
    // Comparing with INT_MAX - from keeps the sum in the next line from overflowing.
    TSL_ASSERT(from >= 0 && count > 0 && count - 1 <= INT_MAX - from);
    const int last = from + (count - 1);
    const int firstIndex = from / BitsPerWord;
    const int lastIndex = last / BitsPerWord;
    if (lastIndex >= words.Size()) {
        SetWordCount(lastIndex + 1);
    }
    for (int i = firstIndex; i <= lastIndex; ++i) {
        // Only the end words are masked. From 30 with count 5, `last` is 34: word 0 changes bits
        // 30 and 31, word 1 bits 0 to 2.
        const Word mask = (i == firstIndex ? BitsFrom(from) : AllBits) & (i == lastIndex ? BitsUpTo(last) : AllBits);
        words[i] = (words[i] & ~mask) | (pattern & mask);
    }
}

void CDynamicBitSet::SetWordCount(int count)
{
    TSL_ASSERT(count > words.Size());
    words.SetSize(count);
}

int CDynamicBitSet::FindLastElement() const
{
    return FindPrevElement(INT_MAX);
}

int CDynamicBitSet::FindNext(int position) const
{
    // Nothing can follow INT_MAX, and adding 1 to it would overflow.
    if (position == INT_MAX) {
        return NotFound;
    }
    const int from = std::max(position + 1, 0);
    Word mask = BitsFrom(from);
    for (int i = from / BitsPerWord; i < words.Size(); ++i, mask = AllBits) {
        if (const Word candidates = words[i] & mask) {
            return i * BitsPerWord + std::countr_zero(candidates);
        }
    }
    return NotFound;
}

int CDynamicBitSet::FindPrevElement(int position) const
{
    if (position <= 0) {
        return NotFound;
    }
    const int startIndex = (position - 1) / BitsPerWord;
    // A start past the storage is clamped to the last word, which then needs no mask.
    for (int i = std::min(startIndex, words.Size() - 1); i >= 0; --i) {
        if (const Word candidates = words[i] & (i == startIndex ? BitsUpTo(position - 1) : AllBits)) {
            return i * BitsPerWord + (BitsPerWord - 1 - std::countl_zero(candidates));
        }
    }
    return NotFound;
}

bool CDynamicBitSet::HasIntersection(const CDynamicBitSet& other) const
{
    for (int i = 0; i < words.Size(); ++i) {
        if ((words[i] & other.WordOrZero(i)) != 0) {
            return true;
        }
    }
    return false;
}

bool CDynamicBitSet::IsSubsetOf(const CDynamicBitSet& other) const
{
    for (int i = 0; i < words.Size(); ++i) {
        if ((words[i] & ~other.WordOrZero(i)) != 0) {
            return false;
        }
    }
    return true;
}

void CDynamicBitSet::UnionWith(const CDynamicBitSet& other)
{
    words.SetSize(std::max(words.Size(), other.words.Size()));
    for (int i = 0; i < other.words.Size(); ++i) {
        words[i] |= other.words[i];
    }
}

void CDynamicBitSet::IntersectWith(const CDynamicBitSet& other)
{
    // Past the shorter set nothing can be common to both, so those words are dropped.
    words.SetSize(std::min(words.Size(), other.words.Size()));
    for (int i = 0; i < words.Size(); ++i) {
        words[i] &= other.words[i];
    }
}

void CDynamicBitSet::Subtract(const CDynamicBitSet& other)
{
    for (int i = 0; i < words.Size(); ++i) {
        words[i] &= ~other.WordOrZero(i);
    }
}

std::pair<CDynamicBitSet, CDynamicBitSet> CDynamicBitSet::Split(int at) const
{
    CDynamicBitSet below = *this;
    // With `at` 40 and last member 70 this clears 31 numbers, 40 to 70. If `at` is past the last
    // member the count is 0 and the copy stays whole.
    below.ClearRange(at, std::max(FindLastElement() + 1 - at, 0));
    CDynamicBitSet rest = *this;
    rest.Subtract(below);
    return {std::move(below), std::move(rest)};
}

} // namespace Tsl
