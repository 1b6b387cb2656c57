/*
 * Checks how characters broken into lines are joined into plain running text, and how a range of
 * them maps onto the joined text.
 */
#include "host/json/FlowingText.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(FlowingText, JoinsLinesAsAReaderWould)
{
    // A ¬ right before a line separator vanishes, at the end of the text it becomes a hyphen, and
    // elsewhere it stays.
    const std::pair<std::u16string_view, std::string_view> cases[] = {{u"two\u2028lines\n", "two lines"},
                                                                      {u"hy¬\u2028phen\n", "hyphen"},
                                                                      {u"well-\u2028known\n", "well-known"},
                                                                      {u"a dash -\u2028then\n", "a dash - then"},
                                                                      {u"goes o¬\n", "goes o-"},
                                                                      {u"¬p or q\n", "¬p or q"},
                                                                      {u"日本\u2028語\n", "日本語"},
                                                                      {u"\n", ""}};
    for (const auto& [chars, text] : cases) {
        EXPECT_EQ(CFlowingText(chars).Utf8(), text);
    }
}

TEST(FlowingText, CountsRangesInCodePointsOfTheJoinedText)
{
    const CFlowingText text(u"𝒳 hy¬\u2028phen\n");
    EXPECT_EQ(text.Utf8(), "𝒳 hyphen");
    // The range is a start and a length in UTF-16 units. 𝒳 takes two units, so 3 is the h, and the
    // nine units include ¬, the separator and the newline, which drop out: start 2, length 6.
    EXPECT_EQ(text.Find({3, 9}), (TextLayout::CTextRange{2, 6}));
}

} // namespace
} // namespace Host
