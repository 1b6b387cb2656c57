#pragma once

#include "glotta/Languages.h"

namespace Lumora {

class IPreOutText;

/// What a letter is taken to be in when its own language runs against it. Both are unset in a text without languages.
struct CTextLanguages {
    Glotta::LanguageId leftToRight = Glotta::UnsetLanguage;
    Glotta::LanguageId rightToLeft = Glotta::UnsetLanguage;

    Glotta::LanguageId LeftToRightOrEnglish() const
    {
        return leftToRight != Glotta::UnsetLanguage ? leftToRight : Glotta::Languages::English;
    }
};

/// The most frequent language of each direction. English stands in for a missing left-to-right language, and the
/// left-to-right language for a missing right-to-left one.
CTextLanguages FindTextLanguages(const IPreOutText& text);

constexpr bool IsLanguage(Glotta::LanguageId language)
{
    return language != Glotta::UnsetLanguage && language != Glotta::NoLanguage;
}

inline bool IsRightToLeftLanguage(Glotta::LanguageId language)
{
    return Glotta::Languages::GetProperties(language).isRightToLeft;
}

} // namespace Lumora
