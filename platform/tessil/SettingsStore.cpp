#include "tessil/SettingsStore.h"

#include "tessil/Map.h"
#include "tessil/MemoryFile.h"

#include <atomic>
#include <mutex>

namespace Tsl {

namespace {

using CSettingKey = std::pair<CUnicodeString, CUnicodeString>;
using CSettingTexts = CMap<CSettingKey, CUnicodeString>;

std::mutex storeMutex;
CSettingTexts store;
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

CSettingTexts ParseIniFile(std::u16string_view path)
{
    const CUnicodeString text = ReadText(path);
    CSettingTexts texts;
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
        texts.Set(MakeKey(section, Trimmed(line.substr(0, equals))), Trimmed(line.substr(equals + 1)));
    }
    return texts;
}

} // namespace

void LoadSettings(std::u16string_view path)
{
    const CSettingTexts texts = ParseIniFile(path);
    const std::scoped_lock lock(storeMutex);
    for (const auto& [key, text] : texts) {
        store.Set(key, text);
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
    const std::scoped_lock lock(storeMutex);
    store.Set(MakeKey(section, name), text);
}

void ResetSettings()
{
    const std::scoped_lock lock(storeMutex);
    store.FreeAll();
    ++generation;
}

int GetSettingsGeneration()
{
    return generation;
}

} // namespace Tsl
