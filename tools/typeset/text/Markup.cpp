/*
 * Turns tagged text into styled characters. The parser walks the bytes once and keeps a stack of
 * open tags, each with the complete style in force within it, and a character takes the style on
 * top. Opening a tag pushes an altered copy of that style; closing it pops the stack, which brings
 * back the style before.
 */
#include "tools/typeset/text/Markup.h"

#include "host/fonts/FontFamilies.h"
#include "tessil/Errors.h"

#include <unicode/utf8.h>

#include <charconv>
#include <optional>

namespace Typeset {

namespace {

// The number must fill the whole text: "14" passes, while "14pt", " 14" and an empty text fail the
// assertion.
template<class Number, class... Base>
Number ParseNumber(std::string_view text, Base... base)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    TSL_ASSERT(error == std::errc() && end == text.data() + text.size());
    return number;
}

Image::CColor ParseColor(std::string_view text)
{
    // The parts are not masked here: FF8000 gives 0xFF, 0xFF80 and 0xFF8000, whose low bytes are
    // 255, 128 and 0.
    const auto rgb = ParseNumber<int>(text, 16);
    return {rgb >> 16, rgb >> 8, rgb};
}

std::string_view ParseFamily(std::string_view text)
{
    const Host::CFontFamily* family = Host::FindFontFamily(text);
    TSL_ASSERT(family != nullptr);
    return family->name;
}

class CMarkupParser {
public:
    CMarkupParser(const CTextStyle& style, const CTextStyle& programStyle)
        : scopes{{"", style}}, programStyle(programStyle)
    {
        // The caller's copy of the name need not last as long as the text does.
        scopes.front().style.family = ParseFamily(style.family);
    }

    CStyledText Parse(std::string_view markup);

private:
    struct CScope {
        std::string_view tagName;
        CTextStyle style;
    };

    // The bottom scope is the base style and is never popped, so back() is always valid. Tag names
    // are views into the markup.
    std::vector<CScope> scopes;
    const CTextStyle& programStyle;

    bool ApplyTag(std::string_view tag);
    std::optional<CTextStyle> StyleWithin(std::string_view name, std::string_view value) const;
};

CStyledText CMarkupParser::Parse(std::string_view markup)
{
    CStyledText text;
    text.reserve(markup.size());
    for (size_t position = 0; position < markup.size();) {
        // A '<' that opens no known tag is a character itself, and reading goes on right after it,
        // so that a real tag before the next '>' is still found.
        const size_t tagEnd = markup[position] == '<' ? markup.find('>', position) : std::string_view::npos;
        if (tagEnd != std::string_view::npos && ApplyTag(markup.substr(position + 1, tagEnd - position - 1))) {
            position = tagEnd + 1;
            continue;
        }
        UChar32 code = 0;
        U8_NEXT_OR_FFFD(markup.data(), position, markup.size(), code);
        text.push_back({static_cast<char32_t>(code), scopes.back().style});
    }
    return text;
}

bool CMarkupParser::ApplyTag(std::string_view tag)
{
    // Only the innermost tag can be closed: with b opened before i, "/b" prints as text and the
    // italics go on. The size check keeps a bare "/" from matching the empty name of the base
    // scope.
    if (tag.starts_with('/') && scopes.size() > 1 && tag.substr(1) == scopes.back().tagName) {
        scopes.pop_back();
        return true;
    }
    const std::string_view name = tag.substr(0, tag.find('='));
    const auto style = StyleWithin(name, tag.substr(std::min(name.size() + 1, tag.size())));
    if (style) {
        scopes.push_back({name, *style});
    }
    return style.has_value();
}

std::optional<CTextStyle> CMarkupParser::StyleWithin(std::string_view name, std::string_view value) const
{
    CTextStyle style = scopes.back().style;
    if (name == "b") {
        style.isBold = true;
    } else if (name == "i") {
        style.isItalic = true;
    } else if (name == "u") {
        style.isUnderlined = true;
    } else if (name == "s") {
        style.isStruckOut = true;
    } else if (name == "sup") {
        style.shift = ScriptShift::Superscript;
    } else if (name == "sub") {
        style.shift = ScriptShift::Subscript;
    } else if (name == "sc") {
        style.isSmallCapitals = true;
    } else if (name == "tt") {
        style.family = programStyle.family;
        // Keeps the ratio of program text to base text at other sizes: with a base of 12 and
        // program text of 10, a size of 24 becomes 24 * 10 / 12 = 20.
        style.size *= programStyle.size / scopes.front().style.size;
    } else if (name == "font" && !value.empty()) {
        style.family = ParseFamily(value);
    } else if (name == "size" && !value.empty()) {
        style.size = ParseNumber<double>(value);
    } else if (name == "spacing" && !value.empty()) {
        style.letterSpacing = ParseNumber<double>(value);
    } else if (name == "color" && !value.empty()) {
        style.color = ParseColor(value);
    } else {
        // Parse() then prints the tag as text. A tag that needs a value, such as font, ends here
        // without one.
        return std::nullopt;
    }
    return style;
}

} // namespace

CStyledText ParseMarkup(std::string_view markup, const CTextStyle& style, const CTextStyle& programStyle)
{
    return CMarkupParser(style, programStyle).Parse(markup);
}

CStyledText ParseMarkup(std::string_view markup, const CTextStyle& style)
{
    return ParseMarkup(markup, style, {.family = "Courier New", .size = style.size});
}

} // namespace Typeset
