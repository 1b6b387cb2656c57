/*
 * Measures how alike two strings are, with an exact table for small inputs and a cheaper count of
 * shared codes for larger ones. GetPairCodes makes a sorted list of codes from a text's
 * neighbouring characters and caches it, so a text compared many times is coded once. The cache
 * grows with each new text, and a call may write to it, so one matcher must not serve two threads
 * at once.
 */
#include "output/outline/FastStringMatcher.h"

#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <algorithm>

namespace Lumora {

namespace {

// Short strings and small tables are compared exactly.
constexpr int MaxExactLength = 8;
constexpr std::int64_t MaxExactProduct = 256;
// Beyond this the estimate stands even where it is high.
constexpr std::int64_t MaxRefinedProduct = 1025;

constexpr std::uint32_t LowBits = 0xFFFF;
constexpr int CodeShift = 8;

} // namespace

const Tsl::CArray<std::uint32_t>& CFastStringMatcher::GetPairCodes(std::u16string_view text)
{
    const auto found = pairCodes.find(std::u16string(text));
    if (found != pairCodes.end()) {
        return found->second;
    }
    Tsl::CArray<std::uint32_t> codes;
    // Needs a text that is not empty, which GetSimilarity has made sure of.
    std::uint32_t code = text.front();
    for (std::size_t i = 1; i < text.size(); ++i) {
        code = ((code & LowBits) << CodeShift) | text[i];
        codes.Add(code);
    }
    // This last code brings the list to one code per character, so the common count cannot exceed
    // the shorter length.
    codes.Add((code & LowBits) << CodeShift);
    Tsl::QuickSort(codes, [](std::uint32_t x, std::uint32_t y) { return x < y; });
    return pairCodes.emplace(std::u16string(text), std::move(codes)).first->second;
}

int CFastStringMatcher::GetSimilarity(std::u16string_view a, std::u16string_view b)
{
    if (a.empty() || b.empty()) {
        return 0;
    }
    const int shorter = static_cast<int>(std::min(a.size(), b.size()));
    const std::int64_t product = static_cast<std::int64_t>(a.size()) * static_cast<std::int64_t>(b.size());
    if (shorter <= MaxExactLength || product <= MaxExactProduct) {
        return table.MatchCost(a, b);
    }
    const Tsl::CArray<std::uint32_t> codesA = GetPairCodes(a);
    const Tsl::CArray<std::uint32_t>& codesB = GetPairCodes(b);
    int common = 0;
    // Merges the two sorted lists. A match uses up one code on both sides, so a repeated code
    // counts only as often as both texts have it.
    for (int i = 0, j = 0; i < codesA.Size() && j < codesB.Size();) {
        if (codesA[i] == codesB[j]) {
            ++common;
            ++i;
            ++j;
        } else if (codesA[i] < codesB[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    if (common == 0) {
        return 0;
    }
    TSL_ASSERT(common <= shorter);
    // Codes not shared count half: with 20 characters and 10 shared codes the estimate is 15.
    const int estimate = shorter - (shorter - common) / 2;
    TSL_ASSERT(estimate >= 0 && estimate <= shorter);
    if (estimate < shorter / 2 || product >= MaxRefinedProduct) {
        return estimate;
    }
    return table.MatchCost(a, b);
}

} // namespace Lumora
