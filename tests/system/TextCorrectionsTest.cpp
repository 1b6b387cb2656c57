/*
 * Checks how the analysis corrects recognised characters: reading order, split vowels, bracket
 * widths, doubtful signs at line ends and hyphens. Most tests typeset a few lines in a given
 * language, analyse them and compare the paragraphs with the expected strings, where "|" stands
 * between the lines of one paragraph. The Hyphenation tests share one page and differ in what the
 * analysis has to work with: everything, no context, or no morphology engine.
 */
#include "tests/system/LibraryTest.h"

#include "host/objects/morphology/MorphologyEngine.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/TextTable.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Registry.h"
#include "tests/support/CharacterRuns.h"

namespace Lumora {
namespace {

using namespace TextLayout;
using namespace Typeset;
using testing::ElementsAre;

using TextCorrections = CLibraryTest;

TEST_F(TextCorrections, AHebrewLineBecomesAParagraphInReadingOrder)
{
    const auto page = Analyse(PageFromText({"A Latin line", "שנת 1948 (תשח) היא"}, {.language = "he"}));

    const IText& text = TextOf(*page);
    ASSERT_THAT(ParagraphsOf(text), ElementsAre("A Latin line", "שנת 1948 (תשח) היא"));
    EXPECT_FALSE(text.GetParagraph(0).GetParams().isRightToLeft);
    const IParagraph& hebrew = text.GetParagraph(1);
    EXPECT_TRUE(hebrew.GetParams().isRightToLeft);
    // The recognised text stays as it looks, with the opening bracket facing left.
    EXPECT_GT(hebrew.GetRecognizedIndex(0), hebrew.GetRecognizedIndex(1));
    // Position 9 is the opening bracket in reading order, after three letters, a space, four
    // digits and a space. It was recognised as ")", the shape it has on a right-to-left line.
    EXPECT_EQ(hebrew.GetRecognizedText().GetChar(hebrew.GetRecognizedIndex(9)), u')');
}

TEST_F(TextCorrections, AHebrewTableRunsFromRightToLeft)
{
    const auto page =
        Analyse(CPageBuilder()
                    .Table({300, 300}, {500, 500}, {{"עיר", "שם"}, {"חיפה", "12"}}, {.text = {.language = "he"}})
                    .Build());

    EXPECT_TRUE(ElementOf<ITextTable>(*page, 0).IsRightToLeft());
}

TEST_F(TextCorrections, SplitThaiVowelsMerge)
{
    // Two U+0E40 become one U+0E41; of three, the last two merge and the first stays. U+0E4D and
    // U+0E32 become U+0E33. The last case has the first one's text in another language and must
    // stay as it is.
    const struct {
        const char* recognized;
        const char* language;
        const char* expected;
    } cases[] = {
        {"\u0E40\u0E40มว", "th", "\u0E41มว"},
        {"\u0E40\u0E40\u0E40ม", "th", "\u0E40\u0E41ม"},
        {"ท\u0E4D\u0E32", "th", "ท\u0E33"},
        {"\u0E40\u0E40มว", "en", "\u0E40\u0E40มว"},
    };
    for (const auto& [recognized, language, expected] : cases) {
        const auto page = Analyse(PageFromText({recognized}, {.language = language}));
        EXPECT_THAT(ParagraphsOf(TextOf(*page)), ElementsAre(expected));
    }
}

TEST_F(TextCorrections, BracketsInJapaneseTextAreFullWidth)
{
    const auto page = Analyse(PageFromText({"東京(とうきょう)は[首都]です"}, {.language = "ja"}));

    EXPECT_THAT(ParagraphsOf(TextOf(*page)), ElementsAre("東京（とうきょう）は［首都］です"));
}

// Before "and" the full stop turns into a comma, before "Then" the comma turns into a full stop,
// and the comma that ends the last line becomes a full stop too. The signs inside the lines stay,
// although "we" and "We" after them would suggest the opposite.
TEST_F(TextCorrections, ADoubtfulSignAtTheEndOfALineFollowsTheNextLine)
{
    using enum DocumentProcessing::WordVariantFlag;
    params->SetParagraphExtractionMode(ParagraphExtractionMode::Rough);
    const auto page = PageFromText({"We came. we saw.", "and then we won,", "Then, We rested,"});
    // Every word gets the flags, those inside the lines too, so that it is the place at the line
    // end that decides.
    EditRecognizedWords(*page, [](auto& word) { word.flags |= PeriodMayBeComma | CommaMayBePeriod | SureCapital; });

    EXPECT_THAT(ParagraphsOf(TextOf(*Analyse(page))),
                ElementsAre("We came. we saw,|and then we won.|Then, We rested."));
}

class Hyphenation : public CLibraryTest {
protected:
    Hyphenation() { params->SetParagraphExtractionMode(ParagraphExtractionMode::Rough); }

    // Googletest makes a new fixture for each test, so each starts from a page not yet analysed.
    const Tsl::CPtr<Host::CPage> page = PageFromText({"   We signed an inter-", "national treaty."});
};

// Makes the host one that has no morphology.
struct CNoMorphology {
    using CEngine = Host::CMorphologyEngine;

    // The registry outlives this object, so the destructor has to put the engine back for the
    // tests that run later.
    CNoMorphology() { Tsl::UnregisterCreateObjectFunction(typeid(CEngine)); }
    ~CNoMorphology()
    {
        // Captures nothing, so it can still be called after this object is gone.
        const auto create = []() -> Tsl::CPtr<Tsl::IObject> { return Tsl::MakeObject<CEngine>(); };
        Tsl::RegisterCreateObjectFunction(create, typeid(CEngine), CEngine::ClassName);
    }
};

TEST_F(Hyphenation, ABrokenWordGetsTheHyphenationMark)
{
    EXPECT_THAT(ParagraphsOf(TextOf(*Analyse(page))), ElementsAre("We signed an inter¬|national treaty."));
}

TEST_F(Hyphenation, TheHyphenStaysWithoutAContext)
{
    // Calls the lumorizer directly instead of through Analyse, to pass null for the last two
    // arguments. The result is written into the page itself.
    Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)
        ->ProcessPage(page.Get(), page->ListBlocks(), params.Get(), nullptr, nullptr);

    EXPECT_THAT(ParagraphsOf(TextOf(*page)), ElementsAre("We signed an inter-|national treaty."));
}

TEST_F(Hyphenation, TheHyphenStaysWithoutMorphology)
{
    // Must be made before the analysis and live until it is over.
    const CNoMorphology noMorphology;

    EXPECT_THAT(ParagraphsOf(TextOf(*Analyse(page))), ElementsAre("We signed an inter-|national treaty."));
}

} // namespace
} // namespace Lumora
