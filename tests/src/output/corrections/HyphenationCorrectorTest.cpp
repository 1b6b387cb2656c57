#include "output/corrections/HyphenationCorrector.h"

#include "entry/params/LumoraParams.h"
#include "glotta/Languages.h"
#include "output/writer/TextWriter.h"
#include "tests/support/TextModels.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace Typeset;
using testing::ElementsAre;

TEST(HyphenationCorrector, MarksTheHyphenWhenTheHalvesMakeAKnownWord)
{
    const struct {
        const char* line;
        const char* next;
        bool isBroken;
    } cases[] = {
        {"an inter-", "national treaty", true},
        {"(“Inter-", "national”),", true},
        {"the chil-", "dren’s", true},
        {"a well-", "known fact", false},
        {"in 2019-", "2020", false},
        {"a dash -", "here", false},
        {"an inter", "national treaty", false},
        {"(-", ")", false},
    };
    CHyphenationCorrector corrector;
    for (const auto& [line, next, isBroken] : cases) {
        const CTextModels models(PageFromText({line, next}));
        corrector.Correct(models[0]);

        const IPreOutLine& first = models[0].GetLine(0);
        EXPECT_EQ(first.EndsWithHyphenMark(), isBroken) << line;
        EXPECT_EQ(first.GetLastWord().GetLastLetter().GetChar() == HyphenationMarkChar, isBroken) << line;
    }
}

TEST(HyphenationCorrector, GivesBothHalvesTheLanguageThatKnowsTheWord)
{
    const CTextModels models(PageFromText({"an inter-", "national treaty"}));
    IPreOutLetter& tail = models[0].GetLine(1).GetFirstWord().GetLastLetter();
    tail.SetLanguage(Glotta::Languages::Turkish);
    tail.SetLanguageName(u"Turkish");

    CHyphenationCorrector().Correct(models[0]);

    EXPECT_EQ(tail.GetLanguage(), Glotta::Languages::English);
    EXPECT_EQ(tail.GetLanguageName(), u"English");
}

TEST(HyphenationCorrector, MarksAWordThatIsBrokenBetweenParagraphs)
{
    const struct {
        const char* first;
        const char* second;
        const char* secondLanguage;
        const char* expected;
    } cases[] = {
        {"in (co-", "operation) with", "en", "in (co¬"},
        {"in co-", "operation", "de", "in co-"},
        {"a well-", "known", "en", "a well-"},
        {"word-", "(and", "en", "word-"},
        {"a -", "word", "en", "a -"},
    };
    for (const auto& [first, second, secondLanguage, expected] : cases) {
        const auto page =
            CPageBuilder().Text({300, 300}, {first}).Text({300, 900}, {second}, {.language = secondLanguage}).Build();
        const CLumoraParams params;
        for (const DocumentProcessing::IBlock* block : page->ListBlocks()) {
            CTextWriter(*page, Tsl::CheckCast<const DocumentProcessing::ITextBlock>(*block), nullptr, params)
                .WriteParagraphs();
        }

        CHyphenationCorrector().JoinParagraphs(TextOf(*page, 0).GetParagraph(0), TextOf(*page, 1).GetParagraph(0));

        EXPECT_THAT(ParagraphsOf(TextOf(*page, 0)), ElementsAre(expected));
    }
}

} // namespace
} // namespace Lumora
