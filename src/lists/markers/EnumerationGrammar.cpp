/*
 * Recognises what stands before a marker's value, either one character of a set or a keyword, and
 * tells where the value begins. SkipPrefix chooses between the two and leaves keywords to
 * SkipKeyword.
 */
#include "lists/markers/EnumerationGrammar.h"

#include "glotta/Unicode.h"

#include <algorithm>

namespace Lumora {

// The flags are worked out from the sets, so the sets must stay declared before them.
CEnumerationGrammar::CEnumerationGrammar(std::string_view prefixNames, std::string_view suffixNames)
    : prefixSet(Glotta::Unicode::CreateSetFromNames(prefixNames)),
      suffixSet(Glotta::Unicode::CreateSetFromNames(suffixNames)),
      hasPrefix(!prefixSet.IsEmpty()),
      hasSuffix(!suffixSet.IsEmpty())
{
}

CEnumerationGrammar CEnumerationGrammar::FromKeywords(std::initializer_list<std::u16string_view> keywords,
                                                      std::initializer_list<std::u16string_view> oddSpellings)
{
    CEnumerationGrammar grammar("", "");
    for (const std::u16string_view keyword : keywords) {
        Tsl::CUnicodeString lower(keyword);
        lower.MakeLower();
        grammar.prefixStrings.Add(keyword);
        grammar.prefixStrings.Add(lower);
        grammar.prefixStrings.Add(Tsl::ToUpper(keyword));
    }
    for (const std::u16string_view spelling : oddSpellings) {
        grammar.prefixStrings.Add(spelling);
    }
    // The constructor set this flag from the character set alone, before the keywords were added.
    grammar.hasPrefix = !grammar.prefixStrings.IsEmpty();
    return grammar;
}

std::optional<int> CEnumerationGrammar::SkipPrefix(std::u16string_view text) const
{
    if (!hasPrefix) {
        // Zero means the value begins at once; no value means the prefix is missing.
        return 0;
    }
    if (!prefixStrings.IsEmpty()) {
        return SkipKeyword(text);
    }
    if (text.size() < 2 || !prefixSet.Has(text[0])) {
        return std::nullopt;
    }
    // Skips one space at most: 1 for "(a)", 2 for "( a)".
    return Tsl::IsSpace(text[1]) ? 2 : 1;
}

std::optional<int> CEnumerationGrammar::SkipKeyword(std::u16string_view text) const
{
    std::optional<int> end;
    for (const std::u16string_view keyword : prefixStrings) {
        // The text must go on after the keyword. The longest match wins, whatever the order of the
        // strings.
        if (text.size() > keyword.size() && text.starts_with(keyword)) {
            end = std::max(end.value_or(0), static_cast<int>(keyword.size()));
        }
    }
    // Takes all spaces, and needs none: the value begins at 9 in "Chapter  3" and at 7 in
    // "Chapter3".
    while (end && *end < std::ssize(text) && Tsl::IsSpace(text[*end])) {
        ++*end;
    }
    return end;
}

} // namespace Lumora
