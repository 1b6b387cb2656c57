#pragma once

#include "tessil/UnicodeSet.h"

namespace Lumora {

/// Characters grouped by how far they reach above and below the baseline, for measuring the heights of a font.
/// There is one instance, built on first use and shared by all threads.
class CFSLettersTables {
public:
    static const CFSLettersTables& GetInstance();

    const Tsl::CUnicodeSet xHeightLetters;
    const Tsl::CUnicodeSet capitalHeightCharacters;
    /// The Hebrew letters that fill the height of the line's body and no more.
    const Tsl::CUnicodeSet hebrewLetters;
    const Tsl::CUnicodeSet ascenderLetters;
    /// All Arabic blocks, presentation forms included.
    const Tsl::CUnicodeSet arabicCharacters;
    /// Presentation forms with a tall stem, such as those of alef, lam and kaf.
    const Tsl::CUnicodeSet tallArabicForms;
    /// Presentation forms that stay close to the baseline, such as those of beh, seen and meem.
    const Tsl::CUnicodeSet lowArabicForms;
    const Tsl::CUnicodeSet digits;
    /// 3 to 9: as tall as a capital even among old-style figures, where some of them hang below the baseline.
    const Tsl::CUnicodeSet tallDigits;
    /// 0, 1 and 2: only as tall as an x among old-style figures.
    const Tsl::CUnicodeSet shortDigits;

private:
    CFSLettersTables();
};

} // namespace Lumora
