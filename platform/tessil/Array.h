#pragma once

#include "tessil/Errors.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace Tsl {

/// The index that searches give when there is no such element.
inline constexpr int NotFound = -1;

namespace Detail {

/// The capacity after growing by half, and by `minStep` at least, to hold `needed` elements.
int GrowCapacity(int capacity, long long needed, int minStep);

template<class T, int Count>
struct CInlineStorage {
    T* Get() { return reinterpret_cast<T*>(bytes); }
    alignas(T) std::byte bytes[Count * sizeof(T)];
};

template<class T>
struct CInlineStorage<T, 0> {
    T* Get() { return nullptr; }
};

} // namespace Detail

/// A growable array of values with `int` indexes; an index out of range is an internal error. It converts to
/// `std::span` and works with range-for and the standard algorithms. Growth invalidates references to the elements.
template<class T, int InlineCapacity = 0>
class CArray {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    CArray() noexcept { buffer = inlineStorage.Get(); }
    /// `count` value-initialised elements.
    explicit CArray(int count) : CArray() { SetSize(count); }
    CArray(int count, const T& value) : CArray() { InsertAt(value, 0, count); }
    CArray(std::initializer_list<T> values) : CArray() { Assign({values.begin(), values.size()}); }
    template<class U, std::size_t Extent>
    requires std::is_same_v<const U, const T>
    explicit CArray(std::span<U, Extent> values) : CArray() { Assign(values); }
    CArray(const CArray& other) : CArray() { Assign(other.Span()); }
    CArray(CArray&& other) noexcept : CArray() { TakeFrom(other); }
    ~CArray() { FreeBuffer(); }

    CArray& operator=(const CArray& other)
    {
        other.CopyTo(*this);
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept
    {
        CArray taken(std::move(other));
        FreeBuffer();
        TakeFrom(taken);
        return *this;
    }

    int Size() const { return elementCount; }
    bool IsEmpty() const { return elementCount == 0; }
    int BufferSize() const { return capacity; }
    bool IsValidIndex(int index) const { return static_cast<unsigned>(index) < static_cast<unsigned>(elementCount); }

    T& operator[](int index) { return buffer[Checked(index)]; }
    const T& operator[](int index) const { return buffer[Checked(index)]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[elementCount - 1]; }
    const T& Last() const { return (*this)[elementCount - 1]; }

    std::span<T> Span() { return {buffer, size()}; }
    std::span<const T> Span() const { return {buffer, size()}; }
    std::span<T> Span(int index, int count) { return {buffer + CheckedRange(index, count), buffer + index + count}; }
    std::span<const T> Span(int index, int count) const { return const_cast<CArray*>(this)->Span(index, count); }

    /// The index of the first equal element at or after `from`, or `NotFound`.
    template<class U = T>
    int Find(const U& value, int from = 0) const
    {
        for (int i = from; i < elementCount; ++i) {
            if ((*this)[i] == value) {
                return i;
            }
        }
        return NotFound;
    }
    template<class U = T>
    bool Has(const U& value) const
    {
        return Find(value) != NotFound;
    }

    /// Sets the capacity to exactly `count`, which is not below the size (or to the inline capacity, if larger).
    void SetBufferSize(int count)
    {
        TSL_ASSERT(count >= elementCount);
        const int newCapacity = count > InlineCapacity ? count : InlineCapacity;
        if (newCapacity == capacity) {
            return;
        }
        T* newBuffer = newCapacity > InlineCapacity ? Allocate(newCapacity) : inlineStorage.Get();
        Relocate(buffer, newBuffer, elementCount);
        Deallocate();
        buffer = newBuffer;
        capacity = newCapacity;
    }
    /// Makes room for at least `count` elements.
    void Grow(long long count)
    {
        if (count > capacity) {
            SetBufferSize(Detail::GrowCapacity(capacity, count, InlineCapacity > 0 ? InlineCapacity : MinGrowth));
        }
    }
    /// New elements are value-initialised.
    void SetSize(int count)
    {
        TSL_ASSERT(count >= 0);
        Truncate(count);
        Grow(count);
        if (count > elementCount) {
            // One call, which fills trivial elements as one block, rather than a store of the count after each.
            std::uninitialized_value_construct(buffer + elementCount, buffer + count);
            elementCount = count;
        }
    }

    void Add(const T& value) { AddNew(value); }
    void Add(T&& value) { AddNew(std::move(value)); }
    /// Constructs an element at the end and returns it.
    template<class... Args>
    T& AddNew(Args&&... args)
    {
        if (elementCount == capacity) {
            // The arguments may refer to elements that are about to move.
            return GrowAndAdd(T(std::forward<Args>(args)...));
        }
        T* element = new (buffer + elementCount) T(std::forward<Args>(args)...);
        ++elementCount;
        return *element;
    }
    void AddArray(std::span<const T> values) { InsertArrayAt(values, elementCount); }

    /// An index equal to the size appends.
    void InsertAt(T value, int index)
    {
        InsertWith(index, 1, [&](int) -> T&& { return std::move(value); });
    }
    /// Inserts `count` copies; nothing when `count` is not positive.
    void InsertAt(T value, int index, int count)
    {
        InsertWith(index, count, [&](int) -> const T& { return value; });
    }
    /// Inserts `count` value-initialised elements.
    void InsertSpaceAt(int index, int count)
    {
        InsertWith(index, count, [](int) { return T(); });
    }
    void InsertArrayAt(std::span<const T> values, int index)
    {
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Archives are written through here a few bytes at a time.
            InsertCopies(values, index);
            return;
        }
        CArray ownElements;
        if (Holds(values.data())) {
            ownElements.Assign(values);
            values = ownElements.Span();
        }
        InsertWith(index, static_cast<int>(values.size()), [&](int i) -> const T& { return values[i]; });
    }

    void DeleteAt(int index, int count = 1)
    {
        Destroy(buffer + CheckedRange(index, count), count);
        Relocate(buffer + index + count, buffer + index, elementCount - index - count);
        elementCount -= count;
    }
    void DeleteLast() { DeleteAt(elementCount - 1); }
    /// Removes the last element and returns it.
    T DetachLast()
    {
        T last = std::move(Last());
        DeleteLast();
        return last;
    }
    /// Keeps the order of the other elements and returns how many were deleted.
    template<class Predicate>
    int DeleteIf(Predicate shouldDelete)
    {
        int kept = 0;
        for (int i = 0; i < elementCount; ++i) {
            if (shouldDelete(std::as_const(buffer[i]))) {
                continue;
            }
            if (kept != i) {
                buffer[kept] = std::move(buffer[i]);
            }
            ++kept;
        }
        const int deleted = elementCount - kept;
        Truncate(kept);
        return deleted;
    }
    void RemoveNulls()
    {
        DeleteIf([](const T& element) { return element == nullptr; });
    }
    /// For an array of owning pointers: empties the slots from `to` - 1 down to `from`, and keeps the size.
    void ReleaseRange(int from, int to)
    {
        CheckedRange(from, to - from);
        while (to > from) {
            buffer[--to].Reset();
        }
    }
    /// Keeps the buffer.
    void DeleteAll() noexcept { Truncate(0); }
    void FreeBuffer() noexcept
    {
        DeleteAll();
        Deallocate();
        buffer = inlineStorage.Get();
        capacity = InlineCapacity;
    }

    void Fill(const T& value)
    {
        for (T& element : *this) {
            element = value;
        }
    }
    void CopyTo(CArray& destination) const
    {
        if (&destination != this) {
            destination.Assign(Span());
        }
    }

    bool operator==(const CArray& other) const
    {
        if (elementCount != other.elementCount) {
            return false;
        }
        for (int i = 0; i < elementCount; ++i) {
            if (!(buffer[i] == other.buffer[i])) {
                return false;
            }
        }
        return true;
    }

    // The names that the standard library looks for.
    T* begin() { return buffer; }
    T* end() { return buffer + elementCount; }
    const T* begin() const { return buffer; }
    const T* end() const { return buffer + elementCount; }
    T* data() { return buffer; }
    const T* data() const { return buffer; }
    std::size_t size() const { return static_cast<unsigned>(elementCount); }
    bool empty() const { return elementCount == 0; }

private:
    static constexpr int MinGrowth = 8;

    int Checked(int index) const
    {
        if (!IsValidIndex(index)) {
            ThrowIndexOutOfRange();
        }
        return index;
    }
    int CheckedRange(int index, int count) const
    {
        if (index < 0 || count < 0 || index > elementCount - count) {
            ThrowIndexOutOfRange();
        }
        return index;
    }
    bool Holds(const T* element) const
    {
        return reinterpret_cast<std::size_t>(element) - reinterpret_cast<std::size_t>(buffer) < size() * sizeof(T);
    }

    static T* Allocate(int count)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(::operator new(static_cast<unsigned>(count) * sizeof(T)));
    }
    void Deallocate() noexcept
    {
        if (buffer != inlineStorage.Get()) {
            ::operator delete(buffer);
        }
    }
    static void Destroy(T* first, int count) noexcept
    {
        while (count > 0) {
            first[--count].~T();
        }
    }
    /// Moves elements into raw storage, which may overlap them.
    static void Relocate(T* from, T* to, int count) noexcept
    {
        if (count <= 0 || from == to) {
            return;
        }
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::memmove(static_cast<void*>(to), from, static_cast<unsigned>(count) * sizeof(T));
        } else {
            const bool isUpwards = to > from;
            for (int step = 0; step < count; ++step) {
                const int i = isUpwards ? count - 1 - step : step;
                new (to + i) T(std::move(from[i]));
                from[i].~T();
            }
        }
    }

    void Truncate(int count) noexcept
    {
        if (count < elementCount) {
            Destroy(buffer + count, std::exchange(elementCount, count) - count);
        }
    }
    [[gnu::noinline]] T& GrowAndAdd(T&& value)
    {
        Grow(elementCount + 1LL);
        return *new (buffer + elementCount++) T(std::move(value));
    }
    template<class Source>
    void InsertWith(int index, int count, Source source)
    {
        CheckedRange(index, 0);
        if (count <= 0) {
            return;
        }
        Grow(static_cast<long long>(elementCount) + count);
        Relocate(buffer + index, buffer + index + count, elementCount - index);
        int made = 0;
        try {
            for (; made < count; ++made) {
                new (buffer + index + made) T(source(made));
            }
        } catch (...) {
            Destroy(buffer + index, made);
            Relocate(buffer + index + count, buffer + index, elementCount - index);
            throw;
        }
        elementCount += count;
    }
    void InsertCopies(std::span<const T> values, int index)
    {
        CheckedRange(index, 0);
        const int count = static_cast<int>(values.size());
        if (count <= 0) {
            return;
        }
        // Growing may free the values when they are this array's own.
        const std::ptrdiff_t ownOffset = Holds(values.data()) ? values.data() - buffer : -1;
        Grow(static_cast<long long>(elementCount) + count);
        Relocate(buffer + index, buffer + index + count, elementCount - index);
        const T* source = values.data();
        if (ownOffset >= 0) {
            source = buffer + ownOffset + (ownOffset >= index ? count : 0);
        }
        std::memmove(static_cast<void*>(buffer + index), source, static_cast<std::size_t>(count) * sizeof(T));
        elementCount += count;
    }
    void Assign(std::span<const T> values)
    {
        DeleteAll();
        if (static_cast<int>(values.size()) > capacity) {
            SetBufferSize(static_cast<int>(values.size()));
        }
        for (const T& value : values) {
            new (buffer + elementCount) T(value);
            ++elementCount;
        }
    }
    /// This array is empty and has no heap buffer.
    void TakeFrom(CArray& other) noexcept
    {
        if (other.buffer != other.inlineStorage.Get()) {
            buffer = std::exchange(other.buffer, other.inlineStorage.Get());
            capacity = std::exchange(other.capacity, InlineCapacity);
        } else if constexpr (InlineCapacity > 0) {
            Relocate(other.buffer, buffer, other.elementCount);
        }
        elementCount = std::exchange(other.elementCount, 0);
    }

    T* buffer;
    int elementCount = 0;
    int capacity = InlineCapacity;
    [[no_unique_address]] Detail::CInlineStorage<T, InlineCapacity> inlineStorage;
};

/// An array that holds up to `InlineCapacity` elements without touching the heap.
template<class T, int InlineCapacity>
using CFastArray = CArray<T, InlineCapacity>;

template<class T>
class CPtr;

/// An array that holds one reference to each of its objects.
template<class T>
using CObjectArray = CArray<CPtr<T>>;

} // namespace Tsl
