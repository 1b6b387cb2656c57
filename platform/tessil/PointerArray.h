#pragma once

#include "tessil/Array.h"
#include "tessil/Ptr.h"

namespace Tsl {

/// An array that owns the objects it points to; a slot may be null. The objects keep their addresses while the array
/// changes. Iteration yields `T*`; algorithms may reorder the slots (sorting, reversing) but must not overwrite them.
template<class T>
class CPointerArray {
public:
    using value_type = T*;
    using size_type = std::size_t;
    using iterator = T**;
    using const_iterator = T* const*;

    CPointerArray() = default;
    CPointerArray(CPointerArray&&) noexcept = default;
    CPointerArray& operator=(CPointerArray&& other) noexcept
    {
        CPointerArray taken(std::move(other));
        std::swap(slots, taken.slots);
        return *this;
    }
    ~CPointerArray() { DeleteAll(); }

    int Size() const { return slots.Size(); }
    bool IsEmpty() const { return slots.IsEmpty(); }
    bool IsValidIndex(int index) const { return slots.IsValidIndex(index); }

    T* operator[](int index) const { return slots[index]; }
    T* First() const { return slots.First(); }
    T* Last() const { return slots.Last(); }
    std::span<T* const> Span() const { return slots.Span(); }
    std::span<T* const> Span(int index, int count) const { return slots.Span(index, count); }
    int Find(const T* object) const { return slots.Find(object); }
    bool Has(const T* object) const { return slots.Has(object); }

    void Grow(int count) { slots.Grow(count); }
    int BufferSize() const { return slots.BufferSize(); }
    void SetBufferSize(int count) { slots.SetBufferSize(count); }
    /// New slots are null.
    void SetSize(int count)
    {
        if (count < Size()) {
            DeleteAt(count, Size() - count);
        }
        slots.SetSize(count);
    }

    /// Returns the added object.
    T* Add(CPtrOwner<T> object)
    {
        slots.Add(object.Get());
        return object.Detach();
    }
    template<class... Args>
    T& AddNew(Args&&... args)
    {
        return *Add(MakeOwner<T>(std::forward<Args>(args)...));
    }
    T* InsertAt(CPtrOwner<T> object, int index)
    {
        slots.InsertAt(object.Get(), index);
        return object.Detach();
    }
    /// Deletes the object that the slot held.
    T* ReplaceAt(CPtrOwner<T> object, int index)
    {
        const CPtrOwner<T> replaced = ExtractAt(index);
        return slots[index] = object.Detach();
    }

    /// Hands the object over and leaves its slot null.
    [[nodiscard]] CPtrOwner<T> ExtractAt(int index) { return CPtrOwner<T>(std::exchange(slots[index], nullptr)); }
    /// Hands the object over and removes its slot.
    [[nodiscard]] CPtrOwner<T> DetachAt(int index)
    {
        CPtrOwner<T> object = ExtractAt(index);
        slots.DeleteAt(index);
        return object;
    }

    void DeleteAt(int index, int count = 1)
    {
        for (T*& slot : slots.Span(index, count)) {
            DeleteObject(slot);
        }
        slots.DeleteAt(index, count);
    }
    void DeleteLast() { DeleteAt(Size() - 1); }
    /// Deletes the objects whose pointer satisfies the predicate, drops null slots, and returns how many slots went.
    template<class Predicate>
    int DeleteIf(Predicate shouldDelete)
    {
        for (T*& slot : slots) {
            if (slot != nullptr && shouldDelete(std::as_const(slot))) {
                DeleteObject(slot);
            }
        }
        const int oldSize = Size();
        RemoveNulls();
        return oldSize - Size();
    }
    void RemoveNulls() { slots.RemoveNulls(); }
    void DeleteAll() noexcept
    {
        for (T*& slot : slots) {
            DeleteObject(slot);
        }
        slots.DeleteAll();
    }
    void FreeBuffer() noexcept
    {
        DeleteAll();
        slots.FreeBuffer();
    }

    // The names that the standard library looks for.
    T** begin() { return slots.begin(); }
    T** end() { return slots.end(); }
    T* const* begin() const { return slots.begin(); }
    T* const* end() const { return slots.end(); }
    std::size_t size() const { return slots.size(); }
    bool empty() const { return slots.empty(); }

private:
    static void DeleteObject(T*& slot) noexcept { CPtrOwner<T>(std::exchange(slot, nullptr)).Reset(); }

    CArray<T*> slots;
};

} // namespace Tsl
