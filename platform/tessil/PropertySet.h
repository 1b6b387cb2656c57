#pragma once

#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <cstdint>
#include <optional>

namespace Tsl {

/// An object as it was stored, kept because this process does not know its class.
struct CStoredObject {
    CUnicodeString className;
    CArray<std::uint8_t> data;
};

/// An ordered list of named objects that is stored as a whole. Names are case-sensitive. An object whose class is not
/// registered here survives loading and storing untouched; one whose class has no registered name is not stored.
class IPropertySet : public virtual IObject {
public:
    /// Null when there is no such entry or its class is absent. The set keeps the reference.
    virtual IObject* GetValue(std::u16string_view name) const = 0;
    /// Gives something only for an entry whose class is absent.
    virtual std::optional<CStoredObject> GetAbsentClassValue(std::u16string_view name) const = 0;
    /// Null removes the entry. The name must not be empty.
    virtual void SetValue(std::u16string_view name, CPtr<IObject> value) = 0;

    virtual bool HasValues() const = 0;
    virtual CArray<CUnicodeString> GetNames() const = 0;
    /// Replaces the entries with duplicates of those of the other set that could be stored.
    virtual void CopyFrom(const IPropertySet& other) = 0;
    virtual void RemoveAll() = 0;
};

} // namespace Tsl
