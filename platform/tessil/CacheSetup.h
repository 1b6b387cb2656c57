#pragma once

#include "tessil/SettingsStore.h"
#include "tessil/UnicodeString.h"

#include <optional>

namespace Tsl {

/// A setting that is read from the settings store on first use and then kept for the life of the process. A missing
/// text, or one that does not parse, gives the default. `T` is `bool`, `int`, `CUnicodeString` or an array of strings.
/// The section and the name are not copied: pass literals. Thread-safe.
template<class T>
class CCacheSetup {
public:
    CCacheSetup(std::u16string_view section, std::u16string_view name, T defaultValue = {})
        : section(section), name(name), defaultValue(std::move(defaultValue))
    {
        if constexpr (std::is_same_v<T, bool>) {
            RegisterSettingReader(section, name, {CSettingForm::Kind::Bool});
        } else if constexpr (std::is_same_v<T, int>) {
            RegisterSettingReader(section, name, {CSettingForm::Kind::Int});
        } else {
            RegisterSettingReader(section, name, {CSettingForm::Kind::Text});
        }
    }
    virtual ~CCacheSetup() = default;

    T GetValue() const;
    /// Also writes the value's text to the store.
    void SetValue(const T& newValue);

protected:
    virtual std::optional<T> Parse(std::u16string_view text) const;
    virtual CUnicodeString Format(const T& source) const;

private:
    std::u16string_view section;
    std::u16string_view name;
    T defaultValue;
    mutable T value{};
    mutable int loadedGeneration = 0;
};

extern template class CCacheSetup<bool>;
extern template class CCacheSetup<int>;
extern template class CCacheSetup<CUnicodeString>;
extern template class CCacheSetup<CArray<CUnicodeString>>;

/// A list of strings, written with commas between them; a backslash makes the next character an ordinary one.
using CCacheSetupArray = CCacheSetup<CArray<CUnicodeString>>;

struct CSetupEnumItem {
    int value;
    std::u16string_view name;
};

/// An integer setting that is written as one of the names of a table, in any case. The table is not copied.
class CCacheSetupEnum : public CCacheSetup<int> {
public:
    CCacheSetupEnum(std::u16string_view section, std::u16string_view name, int defaultValue,
                    std::span<const CSetupEnumItem> items)
        : CCacheSetup(section, name, defaultValue), items(items)
    {
        CSettingForm form{CSettingForm::Kind::Choice};
        for (const CSetupEnumItem& item : items) {
            form.choices.Add(CUnicodeString(item.name));
        }
        RegisterSettingReader(section, name, std::move(form));
    }

protected:
    std::optional<int> Parse(std::u16string_view text) const override;
    CUnicodeString Format(const int& source) const override;

private:
    std::span<const CSetupEnumItem> items;
};

} // namespace Tsl
