#pragma once

#include "tessil/UnicodeSet.h"

namespace DocumentProcessing {
class IPredefinedLanguages;
}

namespace Lumora {

/// The Chinese, Japanese and Korean characters, which are measured by their cell and not by an x-height.
class CCjkUnicodeSets {
public:
    /// Shared by all threads. It is built on first use, from the languages that the host knows then.
    static const CCjkUnicodeSets& GetInstance();

    explicit CCjkUnicodeSets(const DocumentProcessing::IPredefinedLanguages& languages);

    /// Letters, punctuation and signs, without those that another of the host's languages uses too.
    const Tsl::CUnicodeSet characters;
    /// The characters that fill their cell: no small, flat or thin ones and no brackets.
    const Tsl::CUnicodeSet fullSize;
    const Tsl::CUnicodeSet kana;
    const Tsl::CUnicodeSet hangulSyllables;
    /// The characters that are letters or digits, without kana.
    const Tsl::CUnicodeSet letters;
};

/// One ideograph for all full-size ideographs and one syllable for all Hangul syllables, since each group behaves
/// alike in font statistics. Any other character stands for itself.
char16_t GetCjkRepresentativeChar(char16_t character);

} // namespace Lumora
