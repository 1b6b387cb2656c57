#pragma once

#include "glotta/LanguageId.h"
#include "host/json/Json.h"

#include <optional>
#include <string>

namespace TextLayout {
class ICharParams;
struct CRecognizedCharParams;
} // namespace TextLayout

namespace Host {

/// All that the output says about the look of a character. Neighbours with equal styles make a run.
struct CCharStyle {
    Glotta::LanguageId language = Glotta::UnsetLanguage;
    std::u16string family;
    /// In twentieths of a point; 0 when unknown.
    int size = 0;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruckOut = false;
    bool isSmallCapitals = false;
    bool isSubscript = false;
    bool isSuperscript = false;
    Image::CColor color;
    Image::CColor backgroundColor;

    /// Until a character has a font formatting, what is known of its look is in its recognised parameters, if any.
    static CCharStyle Read(const TextLayout::ICharParams& params,
                           const std::optional<TextLayout::CRecognizedCharParams>& recognized);

    void WriteInto(Json& run) const;

    bool operator==(const CCharStyle&) const = default;
};

} // namespace Host
