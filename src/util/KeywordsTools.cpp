/*
 * Searches a name for a keyword, skipping matches that run on into more letters of the same case.
 */
#include "util/KeywordsTools.h"

#include "glotta/Unicode.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

bool AreLettersOfOneCase(char16_t first, char16_t second)
{
    const Tsl::CUnicodeSet& lowercase = Glotta::LettersSets::LowercaseLetters();
    const Tsl::CUnicodeSet& uppercase = Glotta::LettersSets::UppercaseLetters();
    return (lowercase.Has(first) && lowercase.Has(second)) || (uppercase.Has(first) && uppercase.Has(second));
}

} // namespace

bool ContainsKeyword(std::u16string_view text, std::u16string_view keyword)
{
    // An empty keyword has no last letter, and find would match it everywhere.
    TSL_ASSERT(!keyword.empty());
    for (auto match = text.find(keyword); match != std::u16string_view::npos; match = text.find(keyword)) {
        text.remove_prefix(match + keyword.size());
        // For "Black", the "I" in "BlackItalic" ends the word, but the "i" in "Blackish" does not,
        // so the search goes on behind that match.
        if (text.empty() || !AreLettersOfOneCase(keyword.back(), text.front())) {
            return true;
        }
    }
    return false;
}

} // namespace Lumora
