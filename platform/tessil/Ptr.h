#pragma once

#include "tessil/Errors.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Tsl {

namespace Detail {

template<class From, class To>
concept PointerConvertibleTo = std::is_convertible_v<From*, To*>;

} // namespace Detail

/// Holds one reference to an `IObject` or a `CFastObject`, or nothing. The count lives in the object, so a `CPtr` can
/// be made from a plain pointer at any time. Dereferencing an empty one is an internal error.
template<class T>
class CPtr {
public:
    CPtr() = default;
    CPtr(std::nullptr_t) {}
    CPtr(T* source) : object(source)
    {
        if (object != nullptr) {
            object->AddReference();
        }
    }
    CPtr(const CPtr& other) : CPtr(other.object) {}
    CPtr(CPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template<Detail::PointerConvertibleTo<T> U>
    CPtr(const CPtr<U>& other) : CPtr(other.Get())
    {
    }
    template<Detail::PointerConvertibleTo<T> U>
    CPtr(CPtr<U>&& other) noexcept : object(std::exchange(other.object, nullptr))
    {
    }
    ~CPtr() { Reset(); }

    CPtr& operator=(CPtr other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    T* Get() const { return object; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (object == nullptr) {
            ThrowNullDereference();
        }
        return *object;
    }
    explicit operator bool() const { return object != nullptr; }

    void Reset() noexcept
    {
        if (T* released = std::exchange(object, nullptr)) {
            released->ReleaseReference();
        }
    }

    template<class U>
    bool operator==(const CPtr<U>& other) const
    {
        return object == other.Get();
    }
    template<class U>
    bool operator==(U* other) const
    {
        return object == other;
    }
    bool operator==(std::nullptr_t) const { return object == nullptr; }

private:
    template<class>
    friend class CPtr;

    T* object = nullptr;
};

/// The only owner of a heap object, or empty. Dereferencing an empty one is an internal error.
template<class T>
class CPtrOwner {
public:
    CPtrOwner() = default;
    CPtrOwner(std::nullptr_t) {}
    explicit CPtrOwner(T* adopted) : object(adopted) {}
    CPtrOwner(CPtrOwner&& other) noexcept : object(other.Detach()) {}
    template<Detail::PointerConvertibleTo<T> U>
    CPtrOwner(CPtrOwner<U>&& other) noexcept : object(other.Detach())
    {
    }
    ~CPtrOwner() { Reset(); }

    CPtrOwner& operator=(CPtrOwner&& other) noexcept
    {
        CPtrOwner taken(std::move(other));
        std::swap(object, taken.object);
        return *this;
    }

    T* Get() const { return object; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (object == nullptr) {
            ThrowNullDereference();
        }
        return *object;
    }
    explicit operator bool() const { return object != nullptr; }

    void Reset() noexcept
    {
        static_assert(sizeof(T) > 0, "the owned type must be complete where it is deleted");
        delete Detach();
    }
    /// Gives the object up without deleting it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(object, nullptr); }

    bool operator==(const T* other) const { return object == other; }

private:
    T* object = nullptr;
};

/// Creates a reference-counted object.
template<class T, class... Args>
CPtr<T> MakeObject(Args&&... args)
{
    return CPtr<T>(new T(std::forward<Args>(args)...));
}

/// Creates an object with a single owner.
template<class T, class... Args>
CPtrOwner<T> MakeOwner(Args&&... args)
{
    return CPtrOwner<T>(new T(std::forward<Args>(args)...));
}

} // namespace Tsl
