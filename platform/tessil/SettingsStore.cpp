#include "tessil/SettingsStore.h"

#include "tessil/Map.h"
#include "tessil/MemoryFile.h"

#include <atomic>
#include <mutex>

namespace Tsl {

namespace {

using CSettingKey = std::pair<CUnicodeString, CUnicodeString>;
using CSettingTexts = CMap<CSettingKey, CUnicodeString>;
using CSettingOrigins = CMap<CSettingKey, CSettingOrigin>;

struct CIniFile {
    CSettingTexts texts;
    CSettingOrigins origins;
};

std::mutex storeMutex;
CSettingTexts store;
CSettingOrigins origins;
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
        const CSettingKey key = MakeKey(section, Trimmed(line.substr(0, equals)));
        file.texts.Set(key, Trimmed(line.substr(equals + 1)));
        file.origins.Set(key, CSettingOrigin{CUnicodeString(path), lineNumber});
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
    const CSettingOrigin* origin = origins.Find(MakeKey(section, name));
    return origin != nullptr ? std::optional(*origin) : std::nullopt;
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
