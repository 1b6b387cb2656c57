#pragma once

#include "tessil/Array.h"
#include "tessil/Errors.h"
#include "tessil/Ptr.h"

#include <compare>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>

namespace Lumora {

/// A view of consecutive letters, words, lines or paragraphs that yields references. It owns nothing: inserting or
/// deleting an element of the same owner invalidates it. An index out of range is an internal error.
template<class T>
class CElementRange {
    using Slot = Tsl::CPtr<std::remove_const_t<T>>;

public:
    class CIterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        CIterator() = default;
        explicit CIterator(const Slot* slot) : slot(slot) {}

        T& operator*() const { return *slot->Get(); }
        T* operator->() const { return slot->Get(); }
        T& operator[](difference_type offset) const { return *(*this + offset); }

        CIterator& operator+=(difference_type offset) { return *this = *this + offset; }
        CIterator& operator-=(difference_type offset) { return *this = *this - offset; }
        CIterator& operator++() { return *this += 1; }
        CIterator& operator--() { return *this -= 1; }
        CIterator operator++(int) { return CIterator(slot++); }
        CIterator operator--(int) { return CIterator(slot--); }
        friend CIterator operator+(CIterator at, difference_type offset) { return CIterator(at.slot + offset); }
        friend CIterator operator+(difference_type offset, CIterator at) { return at + offset; }
        friend CIterator operator-(CIterator at, difference_type offset) { return CIterator(at.slot - offset); }
        friend difference_type operator-(CIterator to, CIterator from) { return to.slot - from.slot; }
        friend auto operator<=>(CIterator, CIterator) = default;

    private:
        const Slot* slot = nullptr;
    };

    struct CReversed {
        std::reverse_iterator<CIterator> first;
        std::reverse_iterator<CIterator> last;

        auto begin() const { return first; }
        auto end() const { return last; }
    };

    CElementRange() = default;
    /// None of the slots is null.
    explicit CElementRange(std::span<const Slot> slots) : slots(slots) {}
    operator CElementRange<const T>() const requires(!std::is_const_v<T>) { return CElementRange<const T>(slots); }

    int Size() const { return static_cast<int>(slots.size()); }
    bool IsEmpty() const { return slots.empty(); }

    T& operator[](int index) const
    {
        if (index < 0 || index >= Size()) {
            Tsl::ThrowIndexOutOfRange();
        }
        return begin()[index];
    }
    T& First() const { return (*this)[0]; }
    T& Last() const { return (*this)[Size() - 1]; }

    /// The elements from the first index up to, but not including, the second.
    CElementRange Slice(int from, int to) const
    {
        if (from < 0 || from > to || to > Size()) {
            Tsl::ThrowIndexOutOfRange();
        }
        return CElementRange({slots.data() + from, slots.data() + to});
    }
    CElementRange From(int index) const { return Slice(index, Size()); }
    /// For a loop from the last element to the first.
    CReversed Reversed() const { return {std::reverse_iterator(end()), std::reverse_iterator(begin())}; }

    /// The index of this very object, or Tsl::NotFound.
    int IndexOf(const T& element) const
    {
        for (int index = 0; index < Size(); ++index) {
            if (&begin()[index] == &element) {
                return index;
            }
        }
        return Tsl::NotFound;
    }

    CIterator begin() const { return CIterator(slots.data()); }
    CIterator end() const { return CIterator(slots.data() + slots.size()); }

private:
    std::span<const Slot> slots;
};

} // namespace Lumora
