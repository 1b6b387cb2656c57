/*
 * Checks how a word broken by a hyphen is recognized and its hyphen turned into a hyphenation
 * mark, both between lines of one text and between the paragraphs of two blocks. The decision
 * rests on the morphology engine, which is obtained through a registry shared by the whole
 * process. The last test therefore swaps a failing engine into that registry, and has to put the
 * host's engine back before other tests run.
 */
#include "output/corrections/HyphenationCorrector.h"

#include "entry/params/LumoraParams.h"
#include "glotta/Languages.h"
#include "host/objects/morphology/MorphologyEngine.h"
#include "output/writer/TextWriter.h"
#include "tessil/Registry.h"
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
    // The halves are joined without the brackets and quotes around them: "(“Inter-" and
    // "national”)," make "international". "well-" and "known" make no word when joined, so that
    // hyphen belongs to the text and stays.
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
    // Only the last letter of "national" gets the wrong language, so the correction has to reach
    // the far end of the second half.
    IPreOutLetter& tail = models[0].GetLine(1).GetFirstWord().GetLastLetter();
    tail.SetLanguage(Glotta::Languages::Turkish);
    tail.SetLanguageName(u"Turkish");

    CHyphenationCorrector().Correct(models[0]);

    EXPECT_EQ(tail.GetLanguage(), Glotta::Languages::English);
    EXPECT_EQ(tail.GetLanguageName(), u"English");
}

TEST(HyphenationCorrector, MarksAWordThatIsBrokenBetweenParagraphs)
{
    // The "de" row breaks the same word as the first one, yet keeps its hyphen because the second
    // text is in another language. In "word-" the next paragraph opens with a bracket, and in "a
    // -" no half stands before the hyphen.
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
        // Both blocks need their paragraphs written first, as joining works on the written
        // paragraphs and not on the recognized lines.
        for (const DocumentProcessing::IBlock* block : page->ListBlocks()) {
            CTextWriter(*page, Tsl::CheckCast<const DocumentProcessing::ITextBlock>(*block), nullptr, params)
                .WriteParagraphs();
        }

        CHyphenationCorrector().JoinParagraphs(TextOf(*page, 0).GetParagraph(0), TextOf(*page, 1).GetParagraph(0));

        EXPECT_THAT(ParagraphsOf(TextOf(*page, 0)), ElementsAre(expected));
    }
}

// Stands in for the host's morphology while it lives, and fails when asked for a language.
class CFailingMorphology : public Morphology::IEngine {
public:
    // Used by Create when the registry asks for an engine; it leaves the registration alone.
    CFailingMorphology() = default;
    explicit CFailingMorphology(bool isFault)
    {
        // Both engines are registered under the same class name, so the host's is taken out before
        // this one goes in.
        isFaultOfLibrary = isFault;
        Tsl::UnregisterCreateObjectFunction(typeid(Host::CMorphologyEngine));
        Tsl::RegisterCreateObjectFunction(Create<CFailingMorphology>, typeid(CFailingMorphology), ClassName);
    }
    // A copy would restore the host's engine on its own destruction, while the original is still
    // meant to stand in.
    CFailingMorphology(const CFailingMorphology&) = delete;
    CFailingMorphology& operator=(const CFailingMorphology&) = delete;
    ~CFailingMorphology() override
    {
        // The first instance to be destroyed restores the host's engine, and the reset below keeps
        // any other from registering it a second time.
        if (isFaultOfLibrary.has_value()) {
            Tsl::UnregisterCreateObjectFunction(typeid(CFailingMorphology));
            Tsl::RegisterCreateObjectFunction(Create<Host::CMorphologyEngine>, typeid(Host::CMorphologyEngine),
                                              ClassName);
            isFaultOfLibrary.reset();
        }
    }

    Tsl::CPtr<Morphology::ILanguageModel> FindModel(Glotta::LanguageId /*language*/) const override
    {
        // The two failures differ in kind: an internal error stands for a fault in the program, a
        // file exception for a dictionary that cannot be read.
        if (*isFaultOfLibrary) {
            TSL_FAIL();
        }
        throw Tsl::CFileException(u"en_GB.dic", "unreadable");
    }

private:
    inline static std::optional<bool> isFaultOfLibrary;

    template<class Engine>
    static Tsl::CPtr<Tsl::IObject> Create()
    {
        return Tsl::MakeObject<Engine>();
    }
};

TEST(HyphenationCorrector, SurvivesAFailingMorphologyButNotAFaultOfItsOwn)
{
    const CTextModels models(PageFromText({"an inter-", "national treaty"}));
    {
        const CFailingMorphology unreadable(false);
        CHyphenationCorrector().Correct(models[0]);
        // The file error is swallowed and the hyphen stays as it was, although these same halves
        // are marked when the engine works.
        EXPECT_FALSE(models[0].GetLine(0).EndsWithHyphenMark());
    }
    const CFailingMorphology faulty(true);
    // An internal error must pass through the corrector to the caller, so a handler there may not
    // catch every exception.
    EXPECT_THROW(CHyphenationCorrector().Correct(models[0]), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
