#pragma once

#include "tessil/Array.h"

namespace Tsl {

/// A long array in which most neighbours are equal, kept as runs. Visiting the positions in order costs constant time
/// each, thanks to a cached run; that cache makes even reading unsafe from two threads at once.
template<class T>
class CRleArray {
public:
    struct CRun {
        int length = 0;
        T value{};

        bool operator==(const CRun&) const = default;
    };
    struct CRunPlace {
        int index = 0;
        int start = 0;
    };

    CRleArray() = default;
    CRleArray(int count, const T& value) { Append(value, count); }
    CRleArray(const CRleArray&) = default;
    CRleArray(CRleArray&& other) noexcept { *this = std::move(other); }
    CRleArray& operator=(const CRleArray&) = default;
    CRleArray& operator=(CRleArray&& other) noexcept
    {
        runs = std::move(other.runs);
        totalLength = std::exchange(other.totalLength, 0);
        cached = std::exchange(other.cached, {});
        return *this;
    }

    /// The number of positions.
    int Size() const { return totalLength; }
    bool IsEmpty() const { return totalLength == 0; }
    const CArray<CRun>& Runs() const { return runs; }
    const T& operator[](int position) const { return runs[FindRun(position).index].value; }

    /// The run that covers the position.
    CRunPlace FindRun(int position) const
    {
        TSL_ASSERT(position >= 0 && position < totalLength);
        while (position < cached.start) {
            cached.start -= runs[--cached.index].length;
        }
        while (position >= cached.start + runs[cached.index].length) {
            cached.start += runs[cached.index++].length;
        }
        return cached;
    }

    /// Here and below, a count that is not positive changes nothing.
    void Append(const T& value, int count = 1)
    {
        if (count <= 0) {
            return;
        }
        if (!runs.IsEmpty() && runs.Last().value == value) {
            runs.Last().length += count;
        } else {
            runs.Add({count, value});
        }
        totalLength += count;
    }
    /// Appends `count` positions of another array, starting at its position `from`.
    void CopyRange(const CRleArray& source, int from, int count)
    {
        TSL_ASSERT(&source != this);
        for (const int end = from + count; from < end;) {
            const auto [index, start] = source.FindRun(from);
            const int runEnd = start + source.runs[index].length;
            Append(source.runs[index].value, (runEnd < end ? runEnd : end) - from);
            from = runEnd;
        }
    }
    void InsertValue(int position, T value, int count = 1)
    {
        if (position == totalLength || count <= 0) {
            Append(value, count);
            return;
        }
        const auto [index, start] = FindRun(position);
        if (runs[index].value == value) {
            runs[index].length += count;
        } else if (position > start) {
            runs.InsertAt({start + runs[index].length - position, runs[index].value}, index + 1);
            runs.InsertAt({count, std::move(value)}, index + 1);
            runs[index].length = position - start;
        } else if (index > 0 && runs[index - 1].value == value) {
            runs[index - 1].length += count;
            cached.start += count;
        } else {
            runs.InsertAt({count, std::move(value)}, index);
        }
        totalLength += count;
    }
    void RemoveRange(int position, int count)
    {
        TSL_ASSERT(count <= 0 || (position >= 0 && count <= totalLength - position));
        while (count > 0) {
            const auto [index, start] = FindRun(position);
            const int restOfRun = start + runs[index].length - position;
            const int removed = restOfRun < count ? restOfRun : count;
            cached = index > 0 ? CRunPlace{index - 1, start - runs[index - 1].length} : CRunPlace{};
            runs[index].length -= removed;
            if (runs[index].length == 0) {
                DeleteRun(index);
            }
            totalLength -= removed;
            count -= removed;
        }
    }
    void DeleteAll() { *this = CRleArray(); }

    bool operator==(const CRleArray& other) const { return runs == other.runs; }

private:
    void DeleteRun(int index)
    {
        runs.DeleteAt(index);
        if (index > 0 && index < runs.Size() && runs[index - 1].value == runs[index].value) {
            runs[index - 1].length += runs[index].length;
            runs.DeleteAt(index);
        }
    }

    CArray<CRun> runs;
    int totalLength = 0;
    mutable CRunPlace cached;
};

} // namespace Tsl
