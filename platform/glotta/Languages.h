#pragma once

#include "glotta/LanguageId.h"

#include <optional>
#include <string_view>

/// The table of languages. It is constant data, so it may be used during static initialisation.
namespace Glotta::Languages {

// The languages that code singles out. Each is the id that GetId gives for the same name.
constexpr LanguageId Arabic = 0x0401;
constexpr LanguageId Azeri = 0x042C;
constexpr LanguageId Chinese = 0x0004; ///< No particular region or script.
constexpr LanguageId ChineseHongKong = 0x0C04;
constexpr LanguageId ChineseMacau = 0x1404;
constexpr LanguageId ChinesePRC = 0x0804;
constexpr LanguageId ChineseSingapore = 0x1004;
constexpr LanguageId ChineseTaiwan = 0x0404;
constexpr LanguageId English = 0x0409;
constexpr LanguageId Farsi = 0x0429;
constexpr LanguageId Greek = 0x0408;
constexpr LanguageId Hebrew = 0x040D;
constexpr LanguageId Japanese = 0x0411;
constexpr LanguageId Korean = 0x0412;
constexpr LanguageId Thai = 0x041E;
constexpr LanguageId Turkish = 0x041F;

struct CLanguageProperties {
    /// Such as "German" or "ChineseTaiwan"; refers to static storage.
    std::u16string_view name;
    bool isRightToLeft = false;
};

/// The id of a language name. An unknown name is an internal error: use FindId for names that come from outside.
LanguageId GetId(std::u16string_view name);
std::optional<LanguageId> FindId(std::u16string_view name);

/// The language of an ISO 639 code ("de", "deu", "ger"), a language tag ("pt-BR", "zh_Hant") or the name of
/// a Tesseract model ("chi_sim", "deu_latf", "jpn_vert"), in any letter case.
std::optional<LanguageId> FindByCode(std::string_view code);

bool IsValidId(LanguageId id);

/// An id that is not valid has an empty name and is not written from right to left.
CLanguageProperties GetProperties(LanguageId id);

/// What all regional variants of a language share. The result is for comparing; it need not be a valid id.
constexpr LanguageId GetPrimaryLanguage(LanguageId id)
{
    constexpr LanguageId PrimaryLanguageMask = 0x03FF;
    return id & PrimaryLanguageMask;
}

/// Whether the id is valid and has the primary language of the given language.
inline bool IsVariantOf(LanguageId id, LanguageId language)
{
    return GetPrimaryLanguage(id) == GetPrimaryLanguage(language) && IsValidId(id);
}

inline bool IsCjk(LanguageId id)
{
    return IsVariantOf(id, Chinese) || IsVariantOf(id, Japanese) || IsVariantOf(id, Korean);
}

inline bool IsArabicFarsiOrHebrew(LanguageId id)
{
    return IsVariantOf(id, Arabic) || IsVariantOf(id, Farsi) || IsVariantOf(id, Hebrew);
}

} // namespace Glotta::Languages
