#include "output/corrections/FullwidthBracketCorrector.h"

#include "tests/support/TextModels.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace Typeset;

// Every text is a block of one line.
CTexts Correct(const CTexts& texts, bool isVerticalWriting = false)
{
    CPageBuilder builder;
    int top = 0;
    for (const std::string& text : texts) {
        builder.Text({300, top += 300}, {text}, {.language = "ja", .isVerticalWriting = isVerticalWriting});
    }
    const CTextModels models(builder.Build());
    CFullwidthBracketCorrector::Correct(models.Texts());

    CTexts corrected;
    for (const IPreOutText* text : models.Texts()) {
        corrected.push_back(LinesOf(*text).at(0));
    }
    return corrected;
}

TEST(FullwidthBracketCorrector, GivesEachKindTheWidthThatMostOfItsBracketsAskFor)
{
    const std::pair<CTexts, CTexts> cases[] = {
        // A round pair goes by its contents, every other bracket by its neighbours.
        {{"a(東京)b"}, {"a（東京）b"}},
        {{"東京（Tokyo）です"}, {"東京(Tokyo)です"}},
        {{"東京[Tokyo]です"}, {"東京［Tokyo］です"}},
        {{"東京 a｛b｝c＜d＞e"}, {"東京 a{b}c<d>e"}},
        {{"1)東京"}, {"1）東京"}},
        {{"an empty（）pair", "東京()です"}, {"an empty（）pair", "東京()です"}},
        // The majority holds across texts, and a tie is for the ordinary width.
        {{"(東京)と(大阪)", "京都市(a)"}, {"（東京）と（大阪）", "京都市（a）"}},
        {{"（東京）と（a）"}, {"(東京)と(a)"}},
        {{"(東京)と(大阪)", "a Latin text（here）"}, {"（東京）と（大阪）", "a Latin text(here)"}},
    };
    for (const auto& [recognized, expected] : cases) {
        EXPECT_EQ(Correct(recognized), expected);
    }
}

TEST(FullwidthBracketCorrector, LeavesVerticalWritingAlone)
{
    EXPECT_EQ(Correct({"(東京)"}, true), CTexts{"(東京)"});
}

} // namespace
} // namespace Lumora
