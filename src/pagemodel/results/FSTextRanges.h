#pragma once

#include "tessil/Array.h"

#include <span>
#include <utility>

namespace Lumora {

class CFSLine;

/// The half-open span [begin, end) of the symbol indexes of one font-style line. The line is borrowed from the
/// font-style text of its page.
struct CFSTextRange {
    int begin = 0;
    int end = 0;
    CFSLine* line = nullptr;

    int Length() const { return end - begin; }
    bool IsEmpty() const { return begin == end; }
    /// By the line's number in the batch, then by begin, then by end.
    bool IsBefore(const CFSTextRange& other) const;

    friend bool operator==(const CFSTextRange&, const CFSTextRange&) = default;
};

/// A set of symbols of font-style lines, as a sorted list of ranges: no range is empty, and no two ranges of one
/// line overlap or touch. Font-style clustering names every set of characters with it.
class CFSTextRanges {
public:
    CFSTextRanges() = default;
    /// Every symbol of the lines, one range a line, empty lines left out. The lines come in the order of numbers.
    static CFSTextRanges AllText(std::span<CFSLine* const> lines);

    int Size() const { return ranges.Size(); }
    bool IsEmpty() const { return ranges.IsEmpty(); }
    const CFSTextRange& operator[](int index) const { return ranges[index]; }
    const CFSTextRange* begin() const { return ranges.begin(); }
    const CFSTextRange* end() const { return ranges.end(); }

    int GetTotalLength() const;
    /// The number of symbols that both lists hold.
    int GetCommonLength(const CFSTextRanges& other) const;
    bool Intersects(const CFSTextRanges& other) const;
    /// Keeps only the symbols that the other list holds too.
    void IntersectWith(const CFSTextRanges& other);

    /// Adds the symbols of a range, joining the ranges of its line that it overlaps or touches; an empty range
    /// changes nothing.
    void Add(const CFSTextRange& range);
    void Add(const CFSTextRanges& other);
    /// Takes the symbols of a range out, cutting or splitting the ranges that hold them.
    void Remove(const CFSTextRange& range);
    void Remove(const CFSTextRanges& other);

    /// The first and one past the last index of the ranges of the line of that number; {0, 0} for none.
    std::pair<int, int> FindLineSpan(int lineNumber) const;
    /// Where a range goes by the order of ranges.
    int FindInsertPosition(const CFSTextRange& range) const;
    /// The caller keeps the order.
    void InsertAt(const CFSTextRange& range, int index) { ranges.InsertAt(range, index); }

    friend bool operator==(const CFSTextRanges&, const CFSTextRanges&) = default;

private:
    Tsl::CArray<CFSTextRange> ranges;

    bool TryAddAtEnds(const CFSTextRange& range);
    void AddInside(CFSTextRange range);
};

} // namespace Lumora
