#pragma once

#include <array>

namespace Lumora {

class IPreOutWord;

/// The three kinds of faces whose proportions the page analyses tell apart.
enum class PageFontClass { Serif, Monospace, Other };
constexpr int PageFontClassCount = 3;

/// Weighs words by the class that the monospace and serif analyses gave them.
class CFontClassVotes {
public:
    void Add(const IPreOutWord& word, int weight);
    int For(PageFontClass fontClass) const { return votes[static_cast<int>(fontClass)]; }

private:
    std::array<int, PageFontClassCount> votes{};
};

} // namespace Lumora
