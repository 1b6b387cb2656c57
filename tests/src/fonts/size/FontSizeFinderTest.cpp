/*
 * Builds small pages, runs the size finder over the text models made from them and compares the
 * sizes it leaves on the words. FindSizes is the common path: it sizes the models in place, then
 * reads the words back in order as whole points. Several tests change a model between two calls,
 * by marking a hyphenation or another language, and so also show that sizes are found anew on text
 * that already has them.
 */
#include "fonts/size/FontSizeFinder.h"

#include "glotta/Languages.h"
#include "tests/src/fonts/FontTestTools.h"

namespace Lumora {
namespace {

using namespace Typeset;
using testing::Each;
using testing::ElementsAre;

// The glyph table of words without a serif or monospace mark is close to this face.
const CBlockFormat Sans{.family = "Nimbus Sans", .size = 10};

// In points, for each ordinary word.
std::vector<int> FindSizes(const CTextModels& models)
{
    // The results are stored on the words of the models themselves, which is why they are read
    // back below and why models must outlive the call.
    CFontSizeFinder::FindPageFontSizes(models.Texts(), models.Page().GetResolution());
    std::vector<int> sizes;
    // The visitor collects as a side effect; its answer of false selects no word. A word holds
    // tenths of a point and a letter twentieths, so a word of 14 points has 140 and its last
    // letter 280. Sizes must be whole points, or the division would hide the rest.
    WordsWhere(models, [&](const IPreOutWord& word) {
        EXPECT_EQ(word.GetFontSize() % 10, 0);
        EXPECT_EQ(word.GetLastLetter().GetFontSize(), 2 * word.GetFontSize());
        sizes.push_back(word.GetFontSize() / 10);
        return false;
    });
    return sizes;
}

std::vector<int> FindSizes(const CTexts& lines)
{
    return FindSizes(CTextModels(PageFromText(lines, Sans)));
}

TEST(FontSizeFinder, MeasuresEachClassOfFaceAtAnyResolution)
{
    const std::pair<const char*, WordFlags> faces[] = {
        {"Nimbus Roman", WordFlag::Serif}, {"Nimbus Mono", WordFlag::Monospace | WordFlag::Serif}, {"Nimbus Sans", {}}};
    for (const auto& [family, flags] : faces) {
        for (const int resolution : {300, 600}) {
            const CTextModels models(CPageBuilder(resolution)
                                         .Text(TextCorner, {"<size=14>Soundings</size>", "measurements", "HARBOURS"},
                                               {.family = family, .size = 11})
                                         .Build());
            // Each line here is one word, so marking the first word marks all the text. The flags
            // have to be set before FindSizes, since they tell which class of face the letters are
            // measured against.
            for (IPreOutLine& line : models[0].Lines()) {
                line.GetFirstWord().SetFlags(flags);
            }
            EXPECT_THAT(FindSizes(models), ElementsAre(14, 11, 11)) << family << " at " << resolution;
        }
    }
}

TEST(FontSizeFinder, LinesThatMeasureAlikeShareASizeButTableCellsKeepTheirOwn)
{
    // The same word at 21.5 points is used twice. In running text it is drawn to the 20 of the
    // three lines at the top, while in the table cell it stays at 21 or more.
    const CBlockFormat larger{.family = Sans.family, .size = 21.5};
    const CTextModels models(
        CPageBuilder()
            .Text({300, 300}, {"measurements", "across", "seasons"}, {.family = Sans.family, .size = 20})
            .Text({300, 700}, {"notes"}, Sans)
            .Text({300, 900}, {"ocean"}, larger)
            .Table({300, 1200}, {600}, {{"ocean"}}, {.text = larger})
            .Build());
    EXPECT_THAT(FindSizes(models), ElementsAre(20, 20, 20, 10, 20, testing::Ge(21)));
}

TEST(FontSizeFinder, SignsAndRaisedLettersAreNotMeasured)
{
    // Only the plain letters tell the size, and the signs and the raised word beside them take it
    // over.
    EXPECT_THAT(FindSizes({"<size=16>(a.) -- ,c, n<sup>success</sup></size>"}), Each(16));
    // With nothing to measure, as with asterisks or Thai letters alone, the size is 10 points,
    // however large the text was set.
    EXPECT_THAT(FindSizes({"<size=30>* * *</size>"}), Each(10));
    EXPECT_THAT(FindSizes({"<size=30>สวน</size>"}), Each(10));
}

TEST(FontSizeFinder, AHyphenatedWordHasOneSize)
{
    const CTextModels models(PageFromText({"some measure-", "<size=14>ments across</size>"}, Sans));
    EXPECT_THAT(FindSizes(models), ElementsAre(10, 10, 14, 14));

    // The two halves, at 10 and 14 points, now settle on 12, and the other word of each line
    // follows.
    MarkAsHyphenated(models[0].GetLine(0));
    EXPECT_THAT(FindSizes(models), Each(12));
}

TEST(FontSizeFinder, TheFragmentsOfAJoinedLineAreMeasuredApart)
{
    const auto page = PageFromText({"measures", "<size=24>across</size>", "<size=18>oceans</size>", "successes"}, Sans);
    auto& lines = dynamic_cast<Host::CTextBlock&>(*page->ListBlocks().First()).GetRecognitionResult().lines;
    // The marks go on the recognised lines before the models are built from them, so that the
    // first three become one line of three fragments. Both sides of each joint are marked.
    lines[0].isContinued = lines[1].continuesPrevious = lines[1].isContinued = lines[2].continuesPrevious = true;
    const CTextModels models(page);
    ASSERT_EQ(models[0].GetLine(0).GetFragmentCount(), 3);
    EXPECT_THAT(FindSizes(models), ElementsAre(10, 24, 18, 10));

    // Hyphenation ties the last fragment to the line below. The result is 13, not the 14 midway
    // between 18 and 10; weighed by letters, (6 x 18 + 9 x 10) / 15 = 13.2. The first two
    // fragments keep their sizes.
    MarkAsHyphenated(models[0].GetLine(0));
    EXPECT_THAT(FindSizes(models), ElementsAre(10, 24, 13, 13));
}

TEST(FontSizeFinder, SmallCapitalsCountOnceHoweverOftenTheirLanguageChanges)
{
    // Small capitals are taken to be four fifths as tall as capitals.
    const CTextModels models(PageFromText({"<size=16>HARBOUR MASTER PILOT</size>"}, Sans));
    for (IPreOutLetter& letter : models[0].GetLine(0).Letters()) {
        const char16_t small = Tsl::ToLower(letter.GetChar());
        letter.SetChar(small, small);
        letter.SetFlags(LetterFlag::SmallCapital);
    }
    // Capitals drawn at 16 points but marked as small ones belong to text of 16 / 0.8 = 20 points.
    EXPECT_THAT(FindSizes(models), Each(20));

    // Another language in the last word must not make the correction apply twice, which would give
    // 20 / 0.8 = 25.
    for (IPreOutLetter& letter : models[0].GetLine(0).GetWord(2).Letters()) {
        letter.SetLanguage(Glotta::Languages::Turkish);
    }
    EXPECT_THAT(FindSizes(models), Each(20));
}

} // namespace
} // namespace Lumora
