#include "tessil/Registry.h"

#include "tessil/Archive.h"

#include <mutex>

namespace Tsl {

namespace {

struct CRegisteredClass {
    CUnicodeString name;
    const std::type_info* type;
    CreateObjectFunction create;
};

// A process registers a few dozen classes, so a list is all the index it needs.
class CRegistry {
public:
    void Add(CRegisteredClass added)
    {
        const std::scoped_lock lock(mutex);
        for (const CRegisteredClass& known : classes) {
            TSL_ASSERT(known.name != added.name && *known.type != *added.type);
        }
        classes.Add(std::move(added));
    }

    void Remove(const std::type_info& type)
    {
        const std::scoped_lock lock(mutex);
        classes.DeleteIf([&type](const CRegisteredClass& known) { return *known.type == type; });
    }

    CreateObjectFunction FindCreateFunction(std::u16string_view name) const
    {
        const std::scoped_lock lock(mutex);
        for (const CRegisteredClass& known : classes) {
            if (known.name == name) {
                return known.create;
            }
        }
        return nullptr;
    }

    // Empty for a type that is not registered.
    CUnicodeString FindName(const std::type_info& type) const
    {
        const std::scoped_lock lock(mutex);
        for (const CRegisteredClass& known : classes) {
            if (*known.type == type) {
                return known.name;
            }
        }
        return {};
    }

private:
    mutable std::mutex mutex;
    CArray<CRegisteredClass> classes;
};

// Built when this library is loaded, so before anything that links to it, and destroyed after all of that.
CRegistry registry;

} // namespace

void RegisterCreateObjectFunction(CreateObjectFunction create, const std::type_info& type, std::u16string_view name)
{
    TSL_ASSERT(create != nullptr && !name.empty());
    registry.Add({name, &type, create});
}

void UnregisterCreateObjectFunction(const std::type_info& type) noexcept
{
    registry.Remove(type);
}

bool IsRegisteredClassName(std::u16string_view name)
{
    return registry.FindCreateFunction(name) != nullptr;
}

bool HasRegisteredClassName(const IObject& object)
{
    return !registry.FindName(typeid(object)).IsEmpty();
}

CUnicodeString GetObjectClassName(const IObject& object)
{
    CUnicodeString name = registry.FindName(typeid(object));
    TSL_ASSERT(!name.IsEmpty());
    return name;
}

CPtr<IObject> DoCreateObject(std::u16string_view name)
{
    const CreateObjectFunction create = registry.FindCreateFunction(name);
    Check(create != nullptr, ERR_UNKNOWN_CLASS, name);
    CPtr<IObject> object = create();
    TSL_ASSERT(object != nullptr);
    return object;
}

void CopyObject(const IObject& source, IObject& destination)
{
    TSL_ASSERT(typeid(source) == typeid(destination));
    LoadFromMemory(StoreToMemory(source), destination);
}

void SerializeObject(CArchive& archive, CPtr<IObject>& object)
{
    if (archive.IsStoring()) {
        archive.Write(object ? ToUtf8(GetObjectClassName(*object)) : std::string());
        if (object) {
            object->Serialize(archive);
        }
        return;
    }
    object = nullptr;
    if (const auto className = archive.Read<std::string>(); !className.empty()) {
        archive.Check(IsRegisteredClassName(FromUtf8(className)));
        object = DoCreateObject(FromUtf8(className));
        object->Serialize(archive);
    }
}

} // namespace Tsl
