#pragma once

#include <type_traits>
#include <utility>

namespace Tsl {

namespace Detail {

/// Quicksort with a median-of-three pivot and selection sort for short runs. Results of the analyses depend on the
/// order in which it leaves equal elements, so every comparison and swap here is fixed.
template<class T, class Less>
class CQuickSorter {
public:
    explicit CQuickSorter(Less& comparison) : less(comparison) {}

    void Sort(T* run, int count)
    {
        // Recursing into the shorter part only keeps the depth logarithmic.
        while (count > MaxShortRun) {
            const int leftCount = Partition(run, count);
            const int rightCount = count - leftCount - 1;
            T* right = run + leftCount + 1;
            if (leftCount >= rightCount) {
                Sort(right, rightCount);
                count = leftCount;
            } else {
                Sort(run, leftCount);
                run = right;
                count = rightCount;
            }
        }
        SortShortRun(run, count);
    }

private:
    static constexpr int MaxShortRun = 8;

    static void Swap(T& a, T& b)
    {
        if (&a != &b) {
            using std::swap;
            swap(a, b);
        }
    }
    bool OrderTwo(T& first, T& second)
    {
        const bool isReversed = less(second, first);
        if (isReversed) {
            Swap(first, second);
        }
        return isReversed;
    }
    void OrderThree(T& first, T& second, T& third)
    {
        if (!less(second, first)) {
            if (OrderTwo(second, third)) {
                OrderTwo(first, second);
            }
        } else if (less(third, second)) {
            Swap(first, third);
        } else {
            Swap(first, second);
            OrderTwo(second, third);
        }
    }
    void SortShortRun(T* run, int count)
    {
        if (count == 3) {
            OrderThree(run[0], run[1], run[2]);
            return;
        }
        for (int last = count - 1; last > 0; --last) {
            int largest = last;
            for (int i = last - 1; i >= 0; --i) {
                if (less(run[largest], run[i])) {
                    largest = i;
                }
            }
            Swap(run[largest], run[last]);
        }
    }
    /// Returns the final index of the pivot.
    int Partition(T* run, int count)
    {
        const int middle = count / 2;
        int high = count - 1;
        OrderThree(run[0], run[middle], run[high]);

        int pivot = 1;
        while (pivot < middle && less(run[pivot], run[middle])) {
            ++pivot;
        }
        if (pivot < middle) {
            Swap(run[pivot], run[middle]);
            do {
                --high;
            } while (high > middle && less(run[pivot], run[high]));
            Swap(run[middle], run[high]);
        }

        for (int low = pivot;;) {
            do {
                ++low;
            } while (low < high && less(run[low], run[pivot]));
            do {
                --high;
            } while (high >= low && less(run[pivot], run[high]));
            if (high < low) {
                break;
            }
            Swap(run[low], run[high]);
        }
        if (high != pivot && less(run[high], run[pivot])) {
            Swap(run[pivot], run[high]);
        }
        return high;
    }

    Less& less;
};

} // namespace Detail

/// Sorts contiguous elements (an array or a span) in place by a strict ordering. The sort is not stable, but leaves
/// equal elements in the same order on every platform.
template<class Range, class Less>
void QuickSort(Range&& elements, Less less)
{
    const int count = static_cast<int>(elements.end() - elements.begin());
    if (count > 1) {
        auto& first = *elements.begin();
        Detail::CQuickSorter<std::remove_reference_t<decltype(first)>, Less>(less).Sort(&first, count);
    }
}

template<class Range>
void QuickSort(Range&& elements)
{
    QuickSort(elements, [](const auto& a, const auto& b) { return a < b; });
}

/// Sorts by ascending `key(element)`.
template<class Range, class Key>
void QuickSortBy(Range&& elements, Key key)
{
    QuickSort(elements, [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

} // namespace Tsl
