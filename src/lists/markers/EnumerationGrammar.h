#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeSet.h"
#include "tessil/UnicodeString.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace Lumora {

/// One way to decorate a marker: what stands before its value and what after.
class CEnumerationGrammar {
public:
    /// Both sets are lists of Glotta character names. A set that is not empty asks for one of its characters.
    CEnumerationGrammar(std::string_view prefixNames, std::string_view suffixNames);
    /// A grammar that asks for one of the words before the value, and for nothing after it. Each keyword is given as
    /// it opens a sentence, and counts in lower case and in capitals too; the odd spellings count as they stand.
    static CEnumerationGrammar FromKeywords(std::initializer_list<std::u16string_view> keywords,
                                            std::initializer_list<std::u16string_view> oddSpellings = {});

    const Tsl::CUnicodeSet& PrefixSet() const { return prefixSet; }
    const Tsl::CUnicodeSet& SuffixSet() const { return suffixSet; }
    bool HasPrefix() const { return hasPrefix; }
    bool HasSuffix() const { return hasSuffix; }
    bool IsBare() const { return !hasPrefix && !hasSuffix; }

    /// Where the value begins, past the prefix and its spaces; nothing when the text lacks the prefix.
    std::optional<int> SkipPrefix(std::u16string_view text) const;

private:
    Tsl::CUnicodeSet prefixSet;
    Tsl::CUnicodeSet suffixSet;
    Tsl::CArray<Tsl::CUnicodeString> prefixStrings;
    /// Asked for every grammar on every line, so not worked out from the sets each time.
    bool hasPrefix;
    bool hasSuffix;

    std::optional<int> SkipKeyword(std::u16string_view text) const;
};

using CEnumerationGrammars = std::span<const CEnumerationGrammar>;

} // namespace Lumora
