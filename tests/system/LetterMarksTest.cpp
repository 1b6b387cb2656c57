/*
 * Tests which letters come out underlined or as small capitals after the page operation has run on
 * a synthetic page. Text is laid out and separators are put at chosen places under it, either
 * through the page builder or by adding blocks to the recognized page. The page is then analysed,
 * and its text is written out with the marked runs in braces, so that one string comparison checks
 * both the text and the extent of the marks. Several tests overwrite the recognized flags between
 * building and analysing, to set what the recognizer saw apart from where the rule lies.
 */
#include "tests/system/LibraryTest.h"

#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/StrokesBelow.h"
#include "tests/support/CharacterRuns.h"

namespace Lumora {
namespace {

using namespace TextLayout;
using namespace Typeset;

// An empty label leaves a character outside the braces, so "one {u:two} three" means that only
// "two" carries the flag.
std::string Marked(const IText& text, RecognizedCharFlag flag, const std::string& label)
{
    return LabelRuns(text, [&](const CRecognizedCharParams& params) { return params.flags.Has(flag) ? label : ""; });
}

// A rule under the characters [from, to) of a line. Its depth is that of its top below the baseline, in pixels.
struct CRule {
    // Counted in characters from the left edge of the text; fractions end a rule inside a letter,
    // and values below 0 or past the last character reach beyond the line.
    double from = 0;
    double to = 0;
    int line = 0;
    int depth = 5;
    int thickness = 3;
};

Host::COcrPage RuledPage(const CTexts& lines, const std::vector<CRule>& rules, const CBlockFormat& format = {})
{
    // Thirty pixels to a character: the range [4, 7) spans x from 300 + 4 * 30 = 420 to 300 + 7 *
    // 30 = 510.
    constexpr int Left = 300;
    constexpr int Pitch = 30;
    Host::COcrPage page = CPageBuilder().Text({Left, 300}, lines, format).Recognize();
    for (const CRule& rule : rules) {
        // Separators are appended behind the text, so blocks[0] stays the text block for each
        // further rule.
        const int top = page.blocks[0].text.lines[rule.line].words[0].baseline + rule.depth;
        page.blocks.push_back({.kind = Host::OcrBlockKind::Separator,
                               .box = {Left + static_cast<int>(rule.from * Pitch), top,
                                       Left + static_cast<int>(rule.to * Pitch), top + rule.thickness}});
    }
    // Has to come after the rules are added, since it works from the blocks that the page holds by
    // then.
    Host::MarkStrokesBelow(page);
    return page;
}

class Underlines : public CLibraryTest {
protected:
    std::string Underlined(Tsl::CPtr<Host::CPage> page) const
    {
        return Marked(TextOf(*Analyse(page)), RecognizedCharFlag::Underline, "u");
    }
    std::string Underlined(const Host::COcrPage& page) const { return Underlined(Host::BuildHostPage(page)); }
};

TEST_F(Underlines, AThinRuleUnderOneWordUnderlinesOnlyItsLetters)
{
    // Changes the parameters that Underlined() hands to the analysis below, so it must come first.
    params->SetFontDetectionMode(FontDetectionMode::Fast);
    const auto page = CPageBuilder().Text({300, 300}, {"one two three"}).Rule({420, 349}, {510, 349}).Build();
    EXPECT_EQ(Underlined(page), "one {u:two} three");

    // The analysis worked on this same page object, so its result can be read here; the first run,
    // "one ", ends at 4, where "two" begins.
    const IParagraph& paragraph = TextOf(*page).GetParagraph(0);
    EXPECT_EQ(paragraph.FindRunEnd(0, {.fontFields = FontField::Underline}), 4);
}

TEST_F(Underlines, FollowThePlaceAndShapeOfTheRule)
{
    // The thickness limit goes by length: three characters are 90 pixels, so a thickness of 9
    // still underlines and 10 does not.
    const std::tuple<const char*, CRule, const char*> cases[] = {
        {"bridges a space", {0, 7}, "{u:one two} three|and more text"},
        {"begins in a space", {2.9, 7}, "one {u:two} three|and more text"},
        {"under a fifth of a letter", {4, 6.25}, "one {u:tw}o three|and more text"},
        {"as long as its line", {0, 13, 1}, "one two three|{u:and more text}"},
        {"longer than its line", {-1, 14, 1}, "one two three|and more text"},
        {"a tenth as thick as long", {.from = 4, .to = 7, .thickness = 9}, "one {u:two} three|and more text"},
        {"thicker", {.from = 4, .to = 7, .thickness = 10}, "one two three|and more text"}};
    for (const auto& [name, rule, expected] : cases) {
        EXPECT_EQ(Underlined(RuledPage({"one two three", "and more text"}, {rule})), expected) << name;
    }
}

TEST_F(Underlines, NeedTheRecognizerToHaveSeenAStrokeBelowTheBaselineAndAboveTheNextLine)
{
    const auto withStrokes = [&](const CRule& rule, bool areSeen, double leading = 1.2) {
        const auto page = Host::BuildHostPage(RuledPage({"one two", "Hold it"}, {rule}, {.leading = leading}));
        // Overwrites the flag on every character, so that the outcome depends on this value and on
        // the place of the rule alone.
        EditRecognizedChars(*page, [&](auto& read) { read.flags.Set(RecognizedCharFlag::StrokeBelow, areSeen); });
        return Underlined(page);
    };
    EXPECT_EQ(withStrokes({4, 7}, true), "one {u:two}|Hold it");
    EXPECT_EQ(withStrokes({4, 7}, false), "one two|Hold it");
    EXPECT_EQ(withStrokes({.from = 4, .to = 7, .depth = -8}, true), "one two|Hold it");
    // The tight leading brings the next line up, so a rule 10 pixels below the baseline no longer
    // lies clear above it.
    EXPECT_EQ(withStrokes({.from = 4, .to = 7, .depth = 10}, true, 0.7), "one two|Hold it");
}

TEST_F(Underlines, LieBelowALineAsItIsRead)
{
    const auto turned = [&](TextTop top) {
        CPageBuilder builder;
        builder.Text({300, 300}, {"one two three", "and more text"}).Rule({420, 349}, {510, 349}).Turn(top);
        const auto page = builder.Build();
        // With the flag set on all characters, only the direction of the text and the place of the
        // rule can decide.
        EditRecognizedChars(*page, [](auto& read) { read.flags.Set(RecognizedCharFlag::StrokeBelow, true); });
        return Underlined(page);
    };
    EXPECT_EQ(turned(TextTop::Down), "one {u:two} three|and more text");
    // Only separators that are horizontal on the image count.
    EXPECT_EQ(turned(TextTop::Left), "one two three|and more text");
}

TEST_F(Underlines, ABorderTakesAwayTheUnderliningThatWasReadFromIt)
{
    const CTexts lines = {"<u>one</u> two", "and more text here"};
    // Twelve characters, or 360 pixels, under a line of seven: too long to be an underline of "one
    // two".
    const CRule border{.from = 0, .to = 12, .depth = 8};
    EXPECT_EQ(Underlined(RuledPage(lines, {border}, {.leading = 2})), "one two|and more text here");
    // It may as well be the top of the next line.
    EXPECT_EQ(Underlined(RuledPage(lines, {border}, {.leading = 1})), "{u:one} two|and more text here");
    // The letters have an underline of their own.
    EXPECT_EQ(Underlined(RuledPage(lines, {{.from = 0, .to = 3, .depth = 2}, border}, {.leading = 2})),
              "{u:one} two|and more text here");
}

TEST_F(Underlines, ComeFromBoxesTooButNotFromBlankStripsOrTheRulesOfPictures)
{
    const auto ruled = [] { return Host::BuildHostPage(RuledPage({"one two three"}, {{4, 7}})); };
    // The text is block 0 and the only rule is block 1; the cast throws if that order ever
    // changes.
    const auto ruleOf = [](const Host::CPage& page) -> Host::CSeparatorBlock& {
        return dynamic_cast<Host::CSeparatorBlock&>(*page.ListBlocks()[1]);
    };

    const auto boxed = ruled();
    Host::CSeparatorBlock& rule = ruleOf(*boxed);
    // The page's own rule is made blank, so that only the side of the box added below can
    // underline.
    rule.SetWhite(true);
    const auto side = Tsl::MakeObject<Host::CSeparatorBlock>(rule.GetStart(), rule.GetEnd(), rule.GetThickness());
    boxed->Add(Tsl::MakeObject<Host::CSeparatorsBoxBlock>(Tsl::CObjectArray<Host::CSeparatorBlock>{side}));
    EXPECT_EQ(Underlined(boxed), "one {u:two} three");

    const auto blank = ruled();
    ruleOf(*blank).SetWhite(true);
    EXPECT_EQ(Underlined(blank), "one two three");

    const auto framed = ruled();
    // The picture starts at the bottom of the rule and spans its whole width, which makes the rule
    // its upper edge.
    framed->AddPicture({400, ruleOf(*framed).GetRegion().GetBoundingRect().bottom, 900, 900});
    EXPECT_EQ(Underlined(framed), "one two three");
}

TEST_F(Underlines, UnderscoresThatWereReadFromTheRuleLeaveTheText)
{
    // An underscore over the rule becomes a space between letters and vanishes at the edge of a
    // word, while the one after "two", beyond the rule's end at 6, stays. In the last two cases
    // the rule is longer than its line, so nothing is underlined, yet the underscores still go,
    // except that a line of nothing else keeps one.
    const auto withRuleOnUnderscores = [&](const std::string& line, double to) {
        return Underlined(
            RuledPage({line, "and some more text"}, {{.to = to, .depth = 2, .thickness = 8}}, {.leading = 2}));
    };
    EXPECT_EQ(withRuleOnUnderscores("one_two three", 7), "{u:one} {u:two} three|and some more text");
    EXPECT_EQ(withRuleOnUnderscores("_one__ two_", 6), "{u:one} two_|and some more text");
    EXPECT_EQ(withRuleOnUnderscores("a_b", 5), "a b|and some more text");
    EXPECT_EQ(withRuleOnUnderscores("___", 5), "_|and some more text");
}

using SmallCapitals = CLibraryTest;

TEST_F(SmallCapitals, AreBelievedOnlyOnLinesWhereALowercaseLetterIsOne)
{
    const auto page = PageFromText({"see AB1 here", "see Ab here"});
    EditRecognizedChars(*page, [](auto& read) {
        // Flags A, B, 1 and b and clears the flag elsewhere. The first line then has only capitals
        // and a digit flagged and loses the marks; the "b" of the second line lets "Ab" keep them.
        read.flags.Set(RecognizedCharFlag::SmallCapital, std::u16string(u"AB1b").find(read.code) != std::string::npos);
    });
    EXPECT_EQ(Marked(TextOf(*Analyse(page)), RecognizedCharFlag::SmallCapital, "sc"), "see AB1 here|see {sc:Ab} here");
}

} // namespace
} // namespace Lumora
