#pragma once

#include "tessil/PropertySet.h"

namespace Tsl {

/// The property set. A class whose interface derives virtually from `IPropertySet` can take it as a base.
class CPropertySetImpl : public virtual IPropertySet {
public:
    IObject* GetValue(std::u16string_view name) const override;
    std::optional<CStoredObject> GetAbsentClassValue(std::u16string_view name) const override;
    void SetValue(std::u16string_view name, CPtr<IObject> value) override;
    bool HasValues() const override;
    CArray<CUnicodeString> GetNames() const override;
    void CopyFrom(const IPropertySet& other) override;
    void RemoveAll() override;

    void Serialize(CArchive& archive) override;

private:
    class CAbsentClassValue;

    struct CEntry {
        CUnicodeString name;
        CPtr<IObject> value;
    };

    int FindEntry(std::u16string_view name) const;
    void Store(CArchive& archive) const;
    void Load(CArchive& archive, int version);

    CArray<CEntry> entries;
};

} // namespace Tsl
