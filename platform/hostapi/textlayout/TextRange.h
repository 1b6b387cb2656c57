#pragma once

namespace TextLayout {

/// A run of a paragraph's characters.
struct CTextRange {
    int start = 0;
    int length = 0;

    /// From `first` up to, but not including, `end`.
    static constexpr CTextRange Between(int first, int end) { return {first, end - first}; }

    constexpr int End() const { return start + length; }
    constexpr bool IsEmpty() const { return length == 0; }
    constexpr bool Contains(int position) const { return start <= position && position < End(); }

    friend constexpr bool operator==(CTextRange, CTextRange) = default;
};

} // namespace TextLayout
