/*
 * Checks the position that CRtKeywords::FindFirst reports for several keyword lists, with
 * Tsl::NotFound for a text without a keyword and for an empty one.
 */
#include "runningtitles/hypotheses/RtKeywords.h"

#include "tessil/Array.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(RtKeywords, TheEarliestKeywordOfAListIsFoundAndATrailingBlankBelongsToIt)
{
    const struct {
        RtKeywordList list;
        std::u16string_view text;
        int found;
    } cases[] = {
        {RtKeywordList::Page, u"page 3 of 9", 0},
        {RtKeywordList::Of, u"page 3 of 9", 7},
        {RtKeywordList::Caption, u"see figure 2 and table 1", 4},
        {RtKeywordList::Caption, u"tablet", Tsl::NotFound},
        {RtKeywordList::Caption, u"рис. 4", 0},
        {RtKeywordList::Chapter, u"2 appendix", 2},
        {RtKeywordList::Copyright, u"© 2001", 0},
        {RtKeywordList::Copyright, u"", Tsl::NotFound},
    };
    // In "see figure 2 and table 1" the answer is 4, for "figure", not 17, for "table"; "tablet"
    // lacks the blank after "table".
    for (const auto& [list, text, found] : cases) {
        EXPECT_EQ(CRtKeywords::FindFirst(list, text), found) << static_cast<int>(list);
    }
    EXPECT_EQ(CRtKeywords::Get(RtKeywordList::Caption).size(), 12U);
}

} // namespace
} // namespace Lumora
