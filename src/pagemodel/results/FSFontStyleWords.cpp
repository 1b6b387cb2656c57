#include "pagemodel/results/FSFontStyleWords.h"

#include <array>
#include <initializer_list>

namespace Lumora {

namespace {

struct CKeywordGroup {
    std::uint32_t flag = 0;
    std::initializer_list<std::u16string_view> words;
};

// Searched group by group, each word in turn; a word found is taken out once.
const std::array<CKeywordGroup, 6> KeywordGroups{{
    {CFSFontStyleWords::LightOrRegular,
     {u"hairline", u"thin", u"ultralight", u"extralight", u"light", u"book", u"regular", u"normal", u"plain"}},
    {CFSFontStyleWords::Medium, {u"medium"}},
    {CFSFontStyleWords::Bold,
     {u"demibold", u"semibold", u"extrabold", u"bold", u"extra", u"heavy", u"extrablack", u"ultrablack", u"black",
      u"broad", u"super", u"grotesque", u"demi"}},
    {CFSFontStyleWords::Italic, {u"italic", u"oblique"}},
    // Roman says only that the face is upright.
    {0, {u"roman"}},
    {CFSFontStyleWords::Width, {u"extended", u"condensed", u"condtwenty", u"condeighteen", u"cond"}},
}};

} // namespace

void CFSFontStyleWords::Parse()
{
    if (working.IsEmpty()) {
        return;
    }
    working.MakeLower();
    working.ReplaceAll(u"_", u"");
    working.ReplaceAll(u"-", u"");
    for (const CKeywordGroup& group : KeywordGroups) {
        for (const std::u16string_view word : group.words) {
            TakeOut(word, group.flag);
        }
    }
    TakeOutAbbreviations();
}

bool CFSFontStyleWords::TakeOut(std::u16string_view word, std::uint32_t flag)
{
    const int position = working.Find(word);
    if (position == Tsl::NotFound) {
        return false;
    }
    flags |= flag;
    working.DeleteAt(position, static_cast<int>(word.size()));
    return true;
}

// A short part such as "bd" or "It" is read only when nothing of it was taken out and it came in lower case.
void CFSFontStyleWords::TakeOutAbbreviations()
{
    if (!working.IsEmpty() && working == whole && working.Length() <= MaxAbbreviatedLength) {
        TakeOut(u"bd", Bold);
        TakeOut(u"it", Italic);
        TakeOut(u"rm", 0);
    }
    if (!working.IsEmpty() && working == whole && working.Length() <= MaxLetterLength) {
        TakeOut(u"b", Bold);
        TakeOut(u"i", Italic);
    }
}

} // namespace Lumora
