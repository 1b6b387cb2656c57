#pragma once

#include "tessil/UnicodeString.h"

#include <cstdint>

namespace Lumora {

class CFSFontsManager;

/// Reads the base-font name of a PDF font: the subset tag, the family (looked up among the PDF fonts of the batch,
/// else among the well-known families), the family known under a second name, and the weight, slant, width and
/// design that the name tells. Lives for one name on its caller's stack; borrows the fonts manager, which may be
/// null.
class CFSPdfFontNameParser {
public:
    CFSPdfFontNameParser(const CFSFontsManager* fontsManager, std::u16string_view name);

    void Parse();

    const Tsl::CUnicodeString& SubsetPrefix() const { return subsetPrefix; }
    const Tsl::CUnicodeString& BaseName() const { return baseName; }
    const Tsl::CUnicodeString& FamilyPart() const { return familyPart; }
    const Tsl::CUnicodeString& StylePart() const { return stylePart; }
    const Tsl::CUnicodeString& Family() const { return family; }
    const Tsl::CUnicodeString& BaseFamily() const { return baseFamily; }
    /// The style bits of CFSPdfFontStyle that the name tells: bold, regular, italic, upright, serif, sans serif and
    /// width.
    std::uint32_t StyleBits() const;
    /// Per mille of the em; 0 when the family does not tell it.
    int XHeight() const { return xHeight; }
    /// A family was found and every word of the style part was understood.
    bool IsRecognized() const { return recognised; }

private:
    const CFSFontsManager* fontsManager;
    Tsl::CUnicodeString name;
    Tsl::CUnicodeString subsetPrefix;
    Tsl::CUnicodeString baseName;
    Tsl::CUnicodeString familyPart;
    Tsl::CUnicodeString stylePart;
    Tsl::CUnicodeString family;
    Tsl::CUnicodeString baseFamily;
    bool bold = false;
    bool regular = false;
    bool italic = false;
    bool upright = false;
    bool serif = false;
    bool sans = false;
    bool widthChanged = false;
    int xHeight = 0;
    bool recognised = false;

    void SplitSubsetTag();
    void SplitName();
    void ParseStylePart();
    bool TryAbbreviatedWeights(std::u16string_view part);
    void CheckNameWords();
    void LookUpKnownFont(std::u16string_view fontName);
    bool LookUpPdfFont(std::u16string_view fontName);
    void SetBaseFamily();
};

} // namespace Lumora
