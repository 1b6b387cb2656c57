/*
 * Checks two steps of text correction on pages typeset from short strings: choosing between a
 * period and a comma at a line end, and marking a paragraph as dense script. The tests first
 * overwrite what the recogniser would say, as word variants or letter languages, then call one
 * static method of CTextCorrector on the text in place and read the outcome from the same text.
 */
#include "output/corrections/TextCorrector.h"

#include "glotta/Languages.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace Typeset;
using enum WordVariantFlag;

// What the recogniser says about a word.
struct CReading {
    WordVariantFlags flags{};
    WordModel model = WordModel::DictionaryWord;
    // Forty is just enough for a sure capital to turn the comma before it into a period: the case
    // with 39 keeps its comma.
    std::int16_t quality = 40;
};

// Gives the word a new host word whose one variant starts from the word's present first variant,
// then points the letters to it at the character index they had. The quality goes to the first
// character alone, the one on which the cases with a capital depend.
void SetReading(IPreOutWord& word, const CReading& reading)
{
    const auto hostWord = Tsl::MakeObject<CRecognizedWord>();
    CWordVariant& variant = hostWord->variants.AddNew(word.GetFirstLetter().GetHostWord()->FirstVariant());
    variant.flags = reading.flags;
    variant.model = reading.model;
    variant.chars.First().quality = reading.quality;
    for (IPreOutLetter& letter : word.Letters()) {
        Tsl::CheckCast<CPreOutLetter>(letter).SetHostWord(hostWord.Get(), letter.GetCharacterIndex());
    }
}

TEST(TextCorrector, SettlesADoubtfulSignByTheNextWord)
{
    const struct {
        CTexts lines;
        WordVariantFlags doubt;
        CReading next;
        char16_t sign;
        bool areTwoParagraphs = false;
    } cases[] = {
        {{"one.", "two"}, PeriodMayBeComma, {}, u','},
        {{"one.", "two"}, CommaMayBePeriod, {}, u'.'},
        {{"one.", "two"}, PeriodMayBeComma, {}, u'.', true},
        {{"one.", "two"}, PeriodMayBeComma, {.model = WordModel::Other}, u'.'},
        {{"one.", "<i>two</i>"}, PeriodMayBeComma, {}, u'.'},
        {{"one.", "iPod"}, PeriodMayBeComma, {}, u'.'},
        {{"one.", "2nd"}, PeriodMayBeComma, {}, u'.'},
        {{"one.", "..two"}, PeriodMayBeComma, {}, u'.'},

        {{"one,", "Two"}, CommaMayBePeriod, {SureCapital}, u'.'},
        {{"one,", "Two"}, CommaMayBePeriod, {SureCapital}, u'.', true},
        {{"one,", "Two"}, CommaMayBePeriod, {}, u','},
        {{"one,", "Two"}, CommaMayBePeriod, {.flags = SureCapital, .quality = 39}, u','},
        {{"one,", "Tom"}, CommaMayBePeriod, {SureCapital | ProperName}, u','},
        {{"one,", "TWo"}, CommaMayBePeriod, {SureCapital}, u','},
        {{"one,", "I"}, CommaMayBePeriod, {SureCapital}, u','},
        {{"one,"}, CommaMayBePeriod, {}, u'.'},
        {{"one,"}, {}, {}, u','},
    };
    for (const auto& [lines, doubt, next, sign, areTwoParagraphs] : cases) {
        SCOPED_TRACE(testing::PrintToString(lines));
        const CTextModels models(PageFromText(lines));
        IPreOutText& text = models[0];
        SetReading(text.GetLine(text.GetLineCount() - 1).GetFirstWord(), next);
        // Must follow the call above: in a text of one line, such as "one,", both calls reach the
        // same word, and the doubt set here has to replace the reading set before.
        SetReading(text.GetLine(0).GetLastWord(), {doubt});
        if (areTwoParagraphs) {
            text.SplitParagraph(0, 1, {});
        }

        CTextCorrector::Correct(text);

        const IPreOutLetter& letter = text.GetLine(0).GetLastWord().GetLastLetter();
        EXPECT_EQ(letter.GetChar(), sign);
        EXPECT_EQ(letter.IsCorrected(), sign != lines[0].back());
    }
}

TEST(TextCorrector, MarksParagraphsInScriptsWithoutSpaces)
{
    // Each j is a Japanese letter.
    const std::pair<CTexts, bool> cases[] = {
        {{"jjjjj jj", "jj a"}, true},
        {{"jjjjjjjjjjjj", "some more words", "in three lines"}, false},
        {{"jjjjjjjjjjjj", "somemorewords", "in three lines"}, true},
        {{"nospacesatallinthisline"}, false},
    };
    // The second and third cases hold the same letters, 12 Japanese and 25 English, and differ in
    // the two spaces of their middle line, so counts of letters alone cannot decide.
    for (const auto& [lines, isDense] : cases) {
        const CTextModels models(PageFromText(lines));
        for (IPreOutLine& line : models[0].Lines()) {
            for (IPreOutLetter& letter : line.Letters()) {
                letter.SetLanguage(letter.GetChar() == u'j' ? Glotta::Languages::Japanese : Glotta::Languages::English);
            }
        }
        CTextCorrector::MarkLineLanguages(models[0]);
        EXPECT_EQ(models[0].GetParagraph(0).IsDenseScript(), isDense) << testing::PrintToString(lines);
    }
}

} // namespace
} // namespace Lumora
