/*
 * Checks where paragraphs are broken into lines, by setting marked-up text in a given format and
 * comparing the text of the resulting lines. Each case is laid out so that one rule or habit of
 * the format decides the break.
 */
#include "tools/typeset/text/ParagraphSetter.h"

#include "tools/typeset/text/Markup.h"
#include "tools/typeset/text/TypeCase.h"

#include <gmock/gmock.h>

namespace Typeset {
namespace {

// A little more than so many characters of the type that is used here, in pixels.
constexpr double Characters(int count)
{
    // Courier New advances about 30 pixels here, so Characters(12), or 361.2, holds twelve
    // characters but not thirteen.
    return count * 30.1;
}

std::vector<std::string> LinesOf(std::string_view text, const CParagraphFormat& format)
{
    CTypeCase typeCase(300);
    std::vector<std::string> lines;
    for (const CSlug& slug : SetParagraph(ParseMarkup(text, {.family = "Courier New", .size = 12}), format, typeCase)) {
        lines.push_back(slug.line.Text());
    }
    return lines;
}

TEST(ParagraphSetter, BreaksLinesByTheHabitsOfItsFormat)
{
    // Some pairs differ in one habit only: "/usr/share" stays whole unless breaks after a slash
    // are allowed. In the case with minSpace, nine characters go into the room of eight: five
    // letters take 150 of 240.8 pixels, leaving each of the four spaces about 22.7, or 0.76 of its
    // width, above the limit of 0.7. In the Chinese case four characters would fit, but the full
    // stop may not begin a line, so the character before it moves down too.
    const struct {
        std::string_view text;
        CParagraphFormat format;
        std::vector<std::string> lines;
    } cases[] = {
        {"\t1.\tone two six",
         {.width = Characters(12), .tabs = {{Characters(4), TabAlignment::End}, {Characters(5)}}},
         {"1. one two", "six"}},
        {"A long title\t12",
         {.width = Characters(13), .endIndent = Characters(3), .tabs = {{Characters(13), TabAlignment::End}}},
         {"A long", "title 12"}},
        {"one two six ten", {.width = Characters(11), .obstacle = {1, Characters(5)}}, {"one", "two six ten"}},
        {"see /usr/share", {.width = Characters(11)}, {"see", "/usr/share"}},
        {"see /usr/share", {.width = Characters(11), .habits = {.breaksAfterSlash = true}}, {"see /usr/", "share"}},
        {"see /usr/share/words now",
         {.width = Characters(18), .alignment = Alignment::Justified, .habits = {.maxOverhang = 2}},
         {"see /usr/share/words", "now"}},
        {"a b c d e",
         {.width = Characters(8), .alignment = Alignment::Justified, .habits = {.minSpace = 0.7}},
         {"a b c d e"}},
        {"<font=Arial>a modulator</font>", {.width = 220, .habits = {.hyphenates = true}}, {"a modu-", "lator"}},
        {"文件方法。结果", {.width = 210}, {"文件方", "法。结果"}},
    };
    for (const auto& [text, format, lines] : cases) {
        EXPECT_EQ(LinesOf(text, format), lines);
    }
}

} // namespace
} // namespace Typeset
