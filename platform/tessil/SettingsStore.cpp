#include "tessil/SettingsStore.h"

#include "tessil/Map.h"
#include "tessil/MemoryFile.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <tuple>

namespace Tsl {

namespace {

using CSettingKey = std::pair<CUnicodeString, CUnicodeString>;
using CSettingTexts = CMap<CSettingKey, CUnicodeString>;
// With the section and the name as the file spells them.
struct CWrittenSetting {
    CSettingOrigin origin;
    CUnicodeString section;
    CUnicodeString name;
};
using CSettingOrigins = CMap<CSettingKey, CWrittenSetting>;

struct CIniFile {
    CSettingTexts texts;
    CSettingOrigins origins;
};

std::mutex storeMutex;
CSettingTexts store;
CSettingOrigins origins;
CMap<CSettingKey, CSettingForm> readers;
CHashTable<CUnicodeString> readSections;
std::atomic<int> generation = 1;

CSettingKey MakeKey(std::u16string_view section, std::u16string_view name)
{
    return {ToUpper(section), ToUpper(name)};
}

CUnicodeString ReadText(std::u16string_view path)
{
    constexpr char16_t ByteOrderMark = 0xFEFF;
    const CMemoryFile file = ReadFile(path);
    const CUnicodeString text = FromUtf8({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()});
    if (text.IsEmpty() && !file.bytes.IsEmpty()) {
        throw CFileException(path, "the file is not UTF-8");
    }
    return text.View().starts_with(ByteOrderMark) ? text.Mid(1) : text;
}

CIniFile ParseIniFile(std::u16string_view path)
{
    const CUnicodeString text = ReadText(path);
    CIniFile file;
    std::u16string_view section;
    int lineNumber = 0;
    for (const std::u16string_view rawLine : Split(text, u'\n')) {
        ++lineNumber;
        const std::u16string_view line = Trimmed(rawLine);
        if (line.empty() || line.starts_with(u';') || line.starts_with(u'#')) {
            continue;
        }
        if (line.starts_with(u'[') && line.ends_with(u']')) {
            section = Trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find(u'=');
        if (equals == line.npos || equals == 0) {
            throw CFileException(path, "line " + std::to_string(lineNumber) + " is neither a section nor a setting");
        }
        const std::u16string_view name = Trimmed(line.substr(0, equals));
        const CSettingKey key = MakeKey(section, name);
        file.texts.Set(key, Trimmed(line.substr(equals + 1)));
        file.origins.Set(key, {{CUnicodeString(path), lineNumber}, CUnicodeString(section), CUnicodeString(name)});
    }
    return file;
}

} // namespace

void LoadSettings(std::u16string_view path)
{
    const CIniFile file = ParseIniFile(path);
    const std::scoped_lock lock(storeMutex);
    for (const auto& [key, text] : file.texts) {
        store.Set(key, text);
    }
    for (const auto& [key, origin] : file.origins) {
        origins.Set(key, origin);
    }
}

std::optional<CUnicodeString> GetSettingText(std::u16string_view section, std::u16string_view name)
{
    const std::scoped_lock lock(storeMutex);
    const CUnicodeString* text = store.Find(MakeKey(section, name));
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

void SetSettingText(std::u16string_view section, std::u16string_view name, std::u16string_view text)
{
    const CSettingKey key = MakeKey(section, name);
    const std::scoped_lock lock(storeMutex);
    store.Set(key, text);
    origins.Delete(key);
}

std::optional<CSettingOrigin> FindSettingOrigin(std::u16string_view section, std::u16string_view name)
{
    const std::scoped_lock lock(storeMutex);
    const CWrittenSetting* written = origins.Find(MakeKey(section, name));
    return written != nullptr ? std::optional(written->origin) : std::nullopt;
}

bool CSettingForm::Accepts(std::u16string_view text) const
{
    switch (kind) {
    case Kind::Text:
        return true;
    case Kind::Bool:
        return ParseBool(text).has_value();
    case Kind::Int:
        return ParseInt(text).has_value();
    case Kind::Double:
        return ParseDouble(text).has_value();
    case Kind::Choice:
        return std::ranges::any_of(choices,
                                   [text](const CUnicodeString& choice) { return EqualsNoCase(choice, text); });
    }
    TSL_FAIL();
}

void RegisterSettingReader(std::u16string_view section, std::u16string_view name, CSettingForm form)
{
    const std::scoped_lock lock(storeMutex);
    const CSettingKey key = MakeKey(section, name);
    readSections.Set(key.first);
    readers.Set(key, std::move(form));
}

CArray<CUnusableSetting> FindUnusableSettings()
{
    const std::scoped_lock lock(storeMutex);
    CArray<CUnusableSetting> complaints;
    CHashTable<CUnicodeString> unreadSections;
    for (const auto& [key, written] : origins) {
        const auto& [origin, section, name] = written;
        const CSettingForm* form = readers.Find(key);
        const CUnicodeString* text = store.Find(key);
        if (!readSections.Has(key.first)) {
            if (unreadSections.Add(key.first)) {
                complaints.Add({origin, u"nothing reads the section [" + section + u"]"});
            }
        } else if (form == nullptr) {
            complaints.Add({origin, u"nothing reads " + name + u" in [" + section + u"]"});
        } else if (text != nullptr && !form->Accepts(*text)) {
            complaints.Add({origin, u"the value of " + name + u" does not parse: " + *text});
        }
    }
    std::ranges::sort(complaints, [](const CUnusableSetting& a, const CUnusableSetting& b) {
        return std::tie(a.origin.file, a.origin.line) < std::tie(b.origin.file, b.origin.line);
    });
    return complaints;
}

void ResetSettings()
{
    const std::scoped_lock lock(storeMutex);
    store.FreeAll();
    origins.FreeAll();
    ++generation;
}

int GetSettingsGeneration()
{
    return generation;
}

} // namespace Tsl
