#pragma once

#include "tessil/CacheSetup.h"
#include "tessil/Flags.h"

namespace Lumora {

/// The value of an overriding setting that leaves the host's value alone.
inline constexpr int KeepHostValue = -1;

/// The overriding settings of one set of switches, each of which is "True", "False" or "Default". An `Attribute` tells
/// one switch from the others: a bit of a flag word, or a field of a record. The section and the names are not copied.
template<class Attribute>
class CAttributesRegistryData {
public:
    struct CNamedAttribute {
        Attribute attribute;
        std::u16string_view name;
    };

    CAttributesRegistryData(std::u16string_view section, std::span<const CNamedAttribute> namedAttributes)
        : section(section)
    {
        for (const auto& [attribute, name] : namedAttributes) {
            AddAttribute(attribute, name);
        }
    }

    /// The host's value stands where the setting is "Default", or the attribute has none.
    bool GetAttributeOverride(Attribute attribute, bool hostValue) const
    {
        const int index = attributes.Find(attribute);
        const int value = index != Tsl::NotFound ? settings[index].GetValue() : KeepHostValue;
        return value == KeepHostValue ? hostValue : value != 0;
    }

    template<class Flag>
    Tsl::CFlags<Flag> ApplyOverrides(Tsl::CFlags<Flag> word) const
    {
        for (const Flag flag : attributes) {
            word.Set(flag, GetAttributeOverride(flag, word.Has(flag)));
        }
        return word;
    }

private:
    static constexpr Tsl::CSetupEnumItem ValueNames[] = {{KeepHostValue, u"Default"}, {0, u"False"}, {1, u"True"}};

    std::u16string_view section;
    Tsl::CArray<Attribute> attributes;
    Tsl::CArray<Tsl::CCacheSetupEnum> settings;

    void AddAttribute(Attribute attribute, std::u16string_view name)
    {
        attributes.Add(attribute);
        settings.AddNew(section, name, KeepHostValue, ValueNames);
    }
};

} // namespace Lumora
