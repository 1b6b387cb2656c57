/*
 * Expands text from a grammar by random choice. Add cuts the text of each rule into alternatives
 * once, a weight becoming that many copies, so that a plain pick respects it. Expand copies
 * literal text and hands what stands in braces to ExpandReference, which calls Expand again on the
 * alternative it picks, until only literal text is left. An unclosed brace or an unknown rule is
 * met by an assertion.
 */
#include "tools/typeset/generator/prose/Phrasebook.h"

#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

#include <unicode/utf8.h>

#include <charconv>
#include <optional>

namespace Typeset {

namespace {

// Removes the number from the start of the text, if there is one.
std::optional<int> TakeNumber(std::string_view& text)
{
    // On failure, which includes a number too large for an int, the text stays whole, so the
    // caller can go on to read it as a name.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) {
        return std::nullopt;
    }
    text.remove_prefix(end - text.data());
    return number;
}

std::vector<std::string_view> SplitAlternatives(std::string_view text)
{
    std::vector<std::string_view> alternatives;
    // The bound is inclusive so that an empty text still gives one empty alternative.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string_view alternative = text.substr(start, end - start);
        std::string_view rest = alternative;
        // The number is taken from a copy: "2*on" gives two entries "on", while an alternative
        // with digits but no star keeps its digits.
        if (const auto weight = TakeNumber(rest); weight && rest.starts_with('*')) {
            alternatives.insert(alternatives.end(), *weight, rest.substr(1));
        } else {
            alternatives.push_back(alternative);
        }
        start = end + 1;
    }
    return alternatives;
}

std::string Capitalize(std::string text)
{
    size_t first = 0;
    while (first < text.size() && text[first] == '<') {
        // The names of things in a program keep their case.
        if (text.compare(first, 4, "<tt>") == 0) {
            return text;
        }
        first = std::min(text.find('>', first), text.size()) + 1;
    }
    if (first >= text.size()) {
        return text;
    }
    size_t end = first;
    // A letter may take several bytes, so the end of its code point is found first.
    U8_FWD_1(text.data(), end, text.size());
    const Tsl::CUnicodeString letter = Tsl::FromUtf8(std::string_view(text).substr(first, end - first));
    const char16_t capital = Tsl::ToUpper(letter[0]);
    return text.replace(first, end - first, Tsl::ToUtf8({&capital, 1}));
}

} // namespace

void CPhrasebook::Add(const std::vector<CRule>& newRules)
{
    for (const CRule& rule : newRules) {
        rules[rule.name] = SplitAlternatives(rule.alternatives);
    }
}

std::string CPhrasebook::Expand(std::string_view pattern, CRandom& random) const
{
    std::string text;
    while (!pattern.empty()) {
        const size_t open = pattern.find('{');
        if (open == std::string_view::npos) {
            return text.append(pattern);
        }
        const size_t close = pattern.find('}', open);
        TSL_ASSERT(close != std::string_view::npos);
        text += pattern.substr(0, open);
        text += ExpandReference(pattern.substr(open + 1, close - open - 1), random);
        pattern.remove_prefix(close + 1);
    }
    return text;
}

std::string CPhrasebook::ExpandReference(std::string_view reference, CRandom& random) const
{
    if (reference.starts_with('^')) {
        return Capitalize(ExpandReference(reference.substr(1), random));
    }
    // Ranges are tried before names, so the name of a rule cannot start with a digit. For "3-12",
    // 3 is taken and "-12" is left; the dash has to go before the second number is read, or it
    // would count as a minus.
    if (const auto first = TakeNumber(reference)) {
        TSL_ASSERT(reference.starts_with('-'));
        reference.remove_prefix(1);
        return std::to_string(random.Between(*first, TakeNumber(reference).value_or(*first)));
    }
    const auto rule = rules.find(reference);
    TSL_ASSERT(rule != rules.end());
    return Expand(random.Pick(rule->second), random);
}

} // namespace Typeset
