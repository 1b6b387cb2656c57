/*
 * Reads an option's text from the host or the settings, parses it and keeps the result until the
 * settings generation changes. `Get` calls `Load` under one lock, `Load` takes the text from
 * `ReadOptionText`, and an empty text gives the default.
 */
#include "entry/settings/TaskOption.h"

#include "hostapi/services/TaskOptionsHost.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"

#include <mutex>

namespace Lumora {

namespace {

constexpr std::u16string_view SettingsSection = u"Rk\\TaskOptions";

// Shared by all options of both types and held while the host is asked. It is not recursive, so a
// host must not call `Get` on the same thread from `GetOption`.
constinit std::mutex taskOptionsSection;

Tsl::CPtr<Rk::ITaskOptions> AskHost(std::u16string_view className)
{
    const auto host = Tsl::DynamicCast<Rk::ITaskOptionsHost>(Tsl::DoCreateObject(className));
    TSL_ASSERT(host != nullptr);
    return host->GetTaskOptions();
}

Tsl::CPtr<Rk::ITaskOptions> GetTaskOptionsHost()
{
    // The current class name wins; the legacy one is tried only when the current one is not
    // registered, and null sends the caller to the settings.
    if (Tsl::IsRegisteredClassName(Rk::ITaskOptionsHost::ClassName)) {
        return AskHost(Rk::ITaskOptionsHost::ClassName);
    }
    if (Tsl::IsRegisteredClassName(Rk::ITaskOptionsHost::LegacyClassName)) {
        Tsl::Trace("WARNING: Accessing TaskOptions through the custom TaskProcessorHost.\r\n"
                   "         This behavior will be removed in the future.\r\n"
                   "         Please use TaskOptionsHost.\r\n");
        return AskHost(Rk::ITaskOptionsHost::LegacyClassName);
    }
    return nullptr;
}

struct COptionText {
    Tsl::CUnicodeString text;
    /// Where the text stands, as "lumora.ini, line 3", if it comes from a settings file.
    Tsl::CUnicodeString origin;
};

COptionText ReadOptionText(std::u16string_view name)
{
    if (const Tsl::CPtr<Rk::ITaskOptions> options = GetTaskOptionsHost()) {
        // A host's answer is final: even if it is empty, the settings are not consulted. It has no
        // origin to report.
        return {options->GetOption(name), {}};
    }
    const std::optional<Tsl::CSettingOrigin> origin = Tsl::FindSettingOrigin(SettingsSection, name);
    return {Tsl::GetSettingText(SettingsSection, name).value_or(u""),
            origin ? origin->file + u", line " + Tsl::FromUtf8(std::to_string(origin->line)) : Tsl::CUnicodeString()};
}

template<class T>
std::optional<T> Parse(std::u16string_view text)
{
    if constexpr (std::is_same_v<T, bool>) {
        return Tsl::ParseBool(text);
    } else {
        return Tsl::ParseDouble(text);
    }
}

} // namespace

template<class T>
T CTaskOption<T>::Get() const
{
    const std::scoped_lock lock(taskOptionsSection);
    // The generation is taken before loading, so a change made meanwhile causes another read next
    // time. The stored one starts at 0, so the first load relies on the store's generation being
    // different.
    if (const int generation = Tsl::GetSettingsGeneration(); loadedGeneration != generation) {
        value = Load();
        loadedGeneration = generation;
    }
    return value;
}

template<class T>
T CTaskOption<T>::Load() const
{
    const auto [text, origin] = ReadOptionText(name);
    if (text.IsEmpty()) {
        return defaultValue;
    }
    const std::optional<T> parsed = Parse<T>(text);
    if (!parsed) {
        const Tsl::CUnicodeString setting = Tsl::CUnicodeString(name) + u" = " + text;
        Tsl::ThrowCheckError(ERR_RK_FRAMEWORK_TASKOPTION_PARSE_ERROR,
                             origin.IsEmpty() ? setting : origin + u": " + setting);
    }
    return *parsed;
}

template<class T>
void CTaskOption<T>::RegisterReader() const
{
    constexpr auto Kind = std::is_same_v<T, bool> ? Tsl::CSettingForm::Kind::Bool : Tsl::CSettingForm::Kind::Double;
    Tsl::RegisterSettingReader(SettingsSection, name, {Kind});
}

// The templates are defined only in this source, so another option type needs a line here, an
// `extern` line in the header and a branch in `Parse`.
template class CTaskOption<bool>;
template class CTaskOption<double>;

} // namespace Lumora
