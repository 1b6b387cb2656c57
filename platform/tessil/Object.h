#pragma once

#include "tessil/Errors.h"
#include "tessil/Ptr.h"

#include <atomic>
#include <typeinfo>

namespace Tsl {

class CArchive;

namespace Detail {

template<class T>
concept Polymorphic = std::is_polymorphic_v<T>;

} // namespace Detail

/// The root of every interface: derive with `public virtual IObject`, create with `MakeObject`, hold in a `CPtr`.
/// The reference count is atomic, and is not part of the object's value: a copy starts unreferenced.
class IObject {
public:
    virtual ~IObject();

    /// Stores or loads the object's state. An internal error for a class that has no stored form.
    virtual void Serialize(CArchive& archive);

    int RefCount() const { return refCount.load(std::memory_order_acquire); }

protected:
    IObject() = default;
    IObject(const IObject&) noexcept {}
    IObject& operator=(const IObject&) noexcept { return *this; }

private:
    template<class>
    friend class CPtr;

    void AddReference() const noexcept { refCount.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseReference() const noexcept;

    mutable std::atomic<int> refCount = 0;
};

/// A reference-counted object that never leaves the thread that made it, and so counts without atomic operations.
class CFastObject {
public:
    virtual ~CFastObject();

    int RefCount() const { return refCount; }

protected:
    CFastObject() = default;
    CFastObject(const CFastObject&) noexcept {}
    CFastObject& operator=(const CFastObject&) noexcept { return *this; }

private:
    template<class>
    friend class CPtr;

    void AddReference() const noexcept { ++refCount; }
    void ReleaseReference() const noexcept
    {
        if (--refCount == 0) {
            Destroy();
        }
    }
    void Destroy() const noexcept;

    mutable int refCount = 0;
};

/// Raises the "ERR_BAD_CAST" check error.
[[noreturn, gnu::cold]] void ThrowBadCast(const std::type_info& wanted);

/// The object as a `T`, or null when it is none.
template<class T, class U>
CPtr<T> DynamicCast(const CPtr<U>& object)
{
    return dynamic_cast<T*>(object.Get());
}

/// The object as a `T`; "ERR_BAD_CAST" when it is something else. Null stays null.
template<class T, class U>
T* CheckCast(U* object)
{
    T* result = dynamic_cast<T*>(object);
    if (result == nullptr && object != nullptr) {
        ThrowBadCast(typeid(T));
    }
    return result;
}

template<class T, Detail::Polymorphic U>
T& CheckCast(U& object)
{
    return *CheckCast<T>(&object);
}

template<class T, class U>
CPtr<T> CheckCast(const CPtr<U>& object)
{
    return CheckCast<T>(object.Get());
}

} // namespace Tsl
