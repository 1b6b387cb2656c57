#pragma once

#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

namespace Tsl {

// The process-wide registry of classes that can be created by name. It is how a host and the modules that it loads
// reach each other's objects. All operations are thread-safe and may run during static construction and destruction.

using CreateObjectFunction = CPtr<IObject> (*)();

/// A name or a type that is already registered is an internal error.
void RegisterCreateObjectFunction(CreateObjectFunction create, const std::type_info& type, std::u16string_view name);
void UnregisterCreateObjectFunction(const std::type_info& type) noexcept;

bool IsRegisteredClassName(std::u16string_view name);
bool HasRegisteredClassName(const IObject& object);
/// An internal error when the object's class is not registered.
CUnicodeString GetObjectClassName(const IObject& object);

/// Never null; an unknown name raises "ERR_UNKNOWN_CLASS".
CPtr<IObject> DoCreateObject(std::u16string_view name);

template<class Interface>
CPtr<Interface> CreateObject(std::u16string_view name)
{
    return CheckCast<Interface>(DoCreateObject(name));
}

/// Keeps a class registered for as long as it lives.
class CClassRegistration {
public:
    CClassRegistration(CreateObjectFunction create, const std::type_info& type, std::u16string_view name) : type(type)
    {
        RegisterCreateObjectFunction(create, type, name);
    }
    CClassRegistration(const CClassRegistration&) = delete;
    CClassRegistration& operator=(const CClassRegistration&) = delete;
    virtual ~CClassRegistration() { UnregisterCreateObjectFunction(type); }

private:
    const std::type_info& type;
};

/// The registration of a default-constructible class: `const CClassRegistrar<CRegion> registrar(u"Image.Region");`
template<class T>
class CClassRegistrar : public CClassRegistration {
public:
    explicit CClassRegistrar(std::u16string_view name)
        : CClassRegistration([]() -> CPtr<IObject> { return MakeObject<T>(); }, typeid(T), name)
    {
    }
};

/// Gives `destination` the state of `source`, an object of the same class, by way of their stored form.
void CopyObject(const IObject& source, IObject& destination);

/// A new object of the same registered class, filled by `CopyObject`.
template<class T>
CPtr<T> DuplicateObject(const T& source)
{
    CPtr<T> duplicate = CreateObject<T>(GetObjectClassName(source));
    CopyObject(source, *duplicate);
    return duplicate;
}

/// An object of any registered class, or null: its class name (empty for null), then its own record.
void SerializeObject(CArchive& archive, CPtr<IObject>& object);

} // namespace Tsl
