#pragma once

#include "tessil/CacheSetup.h"
#include "tessil/Flags.h"

namespace Lumora {

/// The value of an overriding setting that leaves the host's value alone.
inline constexpr int KeepHostValue = -1;

/// A setting that is "True", "False" or "Default". The section and the name are not copied.
class CFlagOverride {
public:
    CFlagOverride(std::u16string_view section, std::u16string_view name) : setting(section, name, KeepHostValue, Names)
    {
    }

    bool Apply(bool hostValue) const
    {
        const int value = setting.GetValue();
        return value == KeepHostValue ? hostValue : value != 0;
    }

private:
    static constexpr Tsl::CSetupEnumItem Names[] = {{KeepHostValue, u"Default"}, {0, u"False"}, {1, u"True"}};

    Tsl::CCacheSetupEnum setting;
};

/// The overriding settings of one flag word, one for each of its named bits.
template<class Flag>
class CAttributesRegistryData {
public:
    struct CNamedFlag {
        Flag flag;
        std::u16string_view name;
    };

    CAttributesRegistryData(std::u16string_view section, std::span<const CNamedFlag> namedFlags)
    {
        for (const auto& [flag, name] : namedFlags) {
            attributes.AddNew(flag, CFlagOverride(section, name));
        }
    }

    Tsl::CFlags<Flag> ApplyOverrides(Tsl::CFlags<Flag> word) const
    {
        for (const auto& [flag, setting] : attributes) {
            word.Set(flag, setting.Apply(word.Has(flag)));
        }
        return word;
    }

private:
    Tsl::CArray<std::pair<Flag, CFlagOverride>> attributes;
};

} // namespace Lumora
