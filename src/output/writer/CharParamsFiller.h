#pragma once

#include "lumora/LumoraParams.h"

namespace TextLayout {
class ICharParams;
class IFontFormatting;
} // namespace TextLayout

namespace Lumora {

class IPreOutLetter;
class IPreOutText;
class IPreOutWord;

/// Translates what is known about the letters of one text into the host's character parameters.
class CCharParamsFiller {
public:
    CCharParamsFiller(const IPreOutText& text, const ILumoraParams& params);

    /// Only the fast mode writes fonts now; the thorough modes leave them to the document operation.
    bool WritesFonts() const { return writesFonts; }

    /// The word is null for a line break. The style in the parameters stays as it is.
    void FillCharParams(const IPreOutLetter& letter, const IPreOutWord* word, TextLayout::ICharParams& params) const;

private:
    bool writesFonts;
    /// A doubt about a character is of use only to a host that keeps other readings to offer in its place.
    bool marksUncertainChars;
    FontDetectionAttributes attributes;

    void FillFont(const IPreOutLetter& letter, const IPreOutWord& word, TextLayout::IFontFormatting& font) const;
    void FillFamily(const IPreOutWord& word, TextLayout::IFontFormatting& font) const;
};

} // namespace Lumora
