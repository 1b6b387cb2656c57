/*
 * Keeps fixed keyword lists in lower case and finds the earliest place where a keyword of one list
 * occurs in a text.
 */
#include "runningtitles/hypotheses/RtKeywords.h"

#include "tessil/Array.h"

namespace Lumora {

namespace {

constexpr std::u16string_view PageWords[] = {u"page", u"страница"};
constexpr std::u16string_view OfWords[] = {u"of", u"из"};
constexpr std::u16string_view CaptionWords[] = {u"table ",   u"tableau ",  u"fig.",       u"figure ",
                                                u"source:",  u"рис.",      u"рисунок ",   u"таблица ",
                                                u"таблиця ", u"источник:", u"источники:", u"примечание:"};
constexpr std::u16string_view ChapterWords[] = {u"article", u"chapter", u"appendix", u"глава", u"приложение"};
constexpr std::u16string_view CopyrightWords[] = {u"copyright", u"©"};

// The order must follow RtKeywordList, whose values index this array; at() throws for a value
// outside it.
constexpr std::array<std::span<const std::u16string_view>, 5> Lists = {PageWords, OfWords, CaptionWords, ChapterWords,
                                                                       CopyrightWords};

} // namespace

std::span<const std::u16string_view> CRtKeywords::Get(RtKeywordList list)
{
    return Lists.at(static_cast<std::size_t>(list));
}

int CRtKeywords::FindFirst(RtKeywordList list, std::u16string_view lowerCaseText)
{
    // npos is the largest value, so a missing keyword never wins the minimum. In "see table 3,
    // fig. 2" the caption words occur at 4 and 13, which gives 4.
    std::size_t first = std::u16string_view::npos;
    for (const std::u16string_view keyword : Get(list)) {
        first = std::min(first, lowerCaseText.find(keyword));
    }
    return first == std::u16string_view::npos ? Tsl::NotFound : static_cast<int>(first);
}

} // namespace Lumora
