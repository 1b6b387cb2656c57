#include "tessil/PropertySetImpl.h"

#include "tessil/Archive.h"
#include "tessil/Guid.h"
#include "tessil/Registry.h"

#include <cstdio>

namespace Tsl {

namespace {

constexpr int CurrentVersion = 1;
constexpr int FirstVersionWithClassNames = 1;

// The oldest archives name a class by a one-byte code, or by an identifier after this code.
constexpr std::uint8_t GuidFollowsCode = 255;

CUnicodeString ReadClassName(CArchive& archive, int version)
{
    if (version >= FirstVersionWithClassNames) {
        const auto bytes = archive.Read<std::string>();
        CUnicodeString className = FromUtf8(bytes);
        archive.Check(bytes.empty() || !className.IsEmpty());
        return className;
    }
    const auto code = archive.Read<std::uint8_t>();
    if (code == GuidFollowsCode) {
        return archive.Read<CGuid>().ToString();
    }
    std::array<char, 32> className{};
    std::snprintf(className.data(), className.size(), "Vell5StdPropertyClass%02X", code);
    return FromUtf8(className.data());
}

void WriteEntry(CArchive& archive, const CUnicodeString& name, const CStoredObject& value)
{
    archive.Write(name);
    archive.Write(ToUtf8(value.className));
    archive.WriteSmallValue(value.data.Size());
    archive.WriteBytes(value.data);
}

} // namespace

class CPropertySetImpl::CAbsentClassValue : public IObject {
public:
    explicit CAbsentClassValue(CStoredObject stored) : stored(std::move(stored)) {}

    static const CStoredObject* StoredFormOf(const IObject& value)
    {
        const auto* absent = dynamic_cast<const CAbsentClassValue*>(&value);
        return absent != nullptr ? &absent->stored : nullptr;
    }

private:
    CStoredObject stored;
};

IObject* CPropertySetImpl::GetValue(std::u16string_view name) const
{
    const int index = FindEntry(name);
    if (index == NotFound || CAbsentClassValue::StoredFormOf(*entries[index].value) != nullptr) {
        return nullptr;
    }
    return entries[index].value.Get();
}

std::optional<CStoredObject> CPropertySetImpl::GetAbsentClassValue(std::u16string_view name) const
{
    const int index = FindEntry(name);
    const CStoredObject* stored = index != NotFound ? CAbsentClassValue::StoredFormOf(*entries[index].value) : nullptr;
    return stored != nullptr ? std::optional(*stored) : std::nullopt;
}

void CPropertySetImpl::SetValue(std::u16string_view name, CPtr<IObject> value)
{
    TSL_ASSERT(!name.empty());
    const int index = FindEntry(name);
    if (index == NotFound) {
        if (value) {
            // A set holds a few values, and each page of a document keeps one for as long as the document lives: it
            // sets aside no room for more.
            entries.SetBufferSize(entries.Size() + 1);
            entries.Add({name, std::move(value)});
        }
    } else if (value) {
        entries[index].value = std::move(value);
    } else {
        entries.DeleteAt(index);
    }
}

bool CPropertySetImpl::HasValues() const
{
    return !entries.IsEmpty();
}

CArray<CUnicodeString> CPropertySetImpl::GetNames() const
{
    CArray<CUnicodeString> names;
    for (const CEntry& entry : entries) {
        names.Add(entry.name);
    }
    return names;
}

void CPropertySetImpl::CopyFrom(const IPropertySet& other)
{
    CArray<CEntry> copies;
    for (const CUnicodeString& name : other.GetNames()) {
        const IObject* value = other.GetValue(name);
        if (value == nullptr) {
            std::optional<CStoredObject> stored = other.GetAbsentClassValue(name);
            TSL_ASSERT(stored.has_value());
            copies.Add({name, MakeObject<CAbsentClassValue>(std::move(*stored))});
        } else if (HasRegisteredClassName(*value)) {
            copies.Add({name, DuplicateObject(*value)});
        }
    }
    entries = std::move(copies);
}

void CPropertySetImpl::RemoveAll()
{
    entries.DeleteAll();
}

void CPropertySetImpl::Serialize(CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion);
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive, version);
    }
}

int CPropertySetImpl::FindEntry(std::u16string_view name) const
{
    for (int i = 0; i < entries.Size(); ++i) {
        if (entries[i].name == name) {
            return i;
        }
    }
    return NotFound;
}

void CPropertySetImpl::Store(CArchive& archive) const
{
    for (const auto& [name, value] : entries) {
        if (const CStoredObject* stored = CAbsentClassValue::StoredFormOf(*value)) {
            WriteEntry(archive, name, *stored);
        } else if (HasRegisteredClassName(*value)) {
            WriteEntry(archive, name, {GetObjectClassName(*value), StoreToMemory(*value).bytes});
        }
    }
    // No entry has an empty name, so that ends the list.
    archive.Write(CUnicodeString());
}

void CPropertySetImpl::Load(CArchive& archive, int version)
{
    entries.DeleteAll();
    for (auto name = archive.Read<CUnicodeString>(); !name.IsEmpty(); name = archive.Read<CUnicodeString>()) {
        const CUnicodeString className = ReadClassName(archive, version);
        const int length = archive.ReadSmallValue();
        CPtr<IObject> value;
        if (IsRegisteredClassName(className)) {
            CArchive valueArchive = archive.ReadNested(length);
            value = DoCreateObject(className);
            value->Serialize(valueArchive);
        } else {
            value = MakeObject<CAbsentClassValue>(
                CStoredObject{className, CArray<std::uint8_t>(archive.ReadBytes(length))});
        }
        entries.Add({name, std::move(value)});
    }
}

} // namespace Tsl
