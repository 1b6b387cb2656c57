/*
 * Typesets small pages, runs the weight analysis on their text models and compares the words that
 * come out bold with an expected string. A page comes from marked-up lines, from recognised data
 * whose stroke measures are edited before the host page is built, or from a given print type.
 * BoldWords then runs the serif, size and weight passes in that order on the same texts and lists
 * the words whose first letter has the Bold flag. The passes leave their flags on the letters, so
 * a second run over the same models starts from the marks of the first.
 */
#include "fonts/bold/BoldAnalyzer.h"

#include "fonts/serif/SerifAnalyzer.h"
#include "fonts/size/FontSizeFinder.h"
#include "tests/src/fonts/FontTestTools.h"
#include "textmodel/Traversal.h"

namespace Lumora {
namespace {

using namespace Typeset;

const CBlockFormat Times{.family = "Times New Roman", .size = 10};

// Enough regular words to learn the letters from, and then the lines.
CTexts AfterProse(const CTexts& lines)
{
    CTexts text = {"The harbour master keeps a record of every vessel that passes the outer light.",
                   "Readings are taken twice a day, at high and at low water, by the same observer.",
                   "Nobody knows why the older charts show an island where the channel now runs."};
    text.insert(text.end(), lines.begin(), lines.end());
    return text;
}

// Looks at the first letter only, so a word whose later letters alone are bold is not listed. The
// models are const, yet the flags of their letters change.
std::string BoldWords(const CTextModels& models, ImageSource source = ImageSource::Scan)
{
    const int resolution = models.Page().GetResolution();
    // The weights come last, so that they are judged on texts that already have their serifs and
    // font sizes.
    CSerifAnalyzer::Analyze(models.Texts());
    CFontSizeFinder::FindPageFontSizes(models.Texts(), resolution);
    CBoldAnalyzer::Analyze(models.Texts(), resolution, source);
    return WordsWhere(models, [](const IPreOutWord& word) { return word.GetFirstLetter().Has(LetterFlag::Bold); });
}

std::string BoldWords(const CTexts& lines, const CBlockFormat& format = Times)
{
    return BoldWords(CTextModels(PageFromText(lines, format)));
}

// One line with an x-height of 19 pixels. Its stems are all of one thickness, in tenths of a pixel, and its letters
// are wider than printed by some pixels.
Tsl::CPtr<Host::CPage> LineWithStems(const std::string& line, int thickness, int extraWidth)
{
    // The measures are edited on the recognised page, before the host page is built from it, so
    // the models see only the changed values.
    Host::COcrPage page = CPageBuilder().Text(TextCorner, {line}, Times).Recognize();
    for (Host::COcrWord& word : page.blocks[0].text.lines[0].words) {
        for (Host::COcrLetter& letter : word.letters) {
            // Only the right edge moves: a positive value widens the letter and a negative one
            // makes it condensed.
            letter.box.right += extraWidth;
            for (DocumentProcessing::CLevelMeasures& level : letter.strokes.levels) {
                level.stemThickness = static_cast<std::int16_t>(thickness);
            }
        }
    }
    return Host::BuildHostPage(page);
}

TEST(BoldAnalyzer, FindsBoldPhrasesInRegularText)
{
    for (const char* family : {"Times New Roman", "Arial", "Century Schoolbook"}) {
        const CBlockFormat format{.family = family, .size = 10};
        // Prose without bold words must give an empty list, which guards against false finds in
        // each face.
        EXPECT_EQ(BoldWords(AfterProse({}), format), "") << family;
        EXPECT_EQ(
            BoldWords(AfterProse({"Pilots must <b>report each change</b> before they <b>leave</b> port."}), format),
            "report each change leave")
            << family;
    }
}

TEST(BoldAnalyzer, AGapInTheStemsCountsOnlyWhenTheInkConfirmsIt)
{
    // Doubles the stems of the whole fourth line and adds the given ink to each level. The two
    // calls differ in the ink alone.
    const auto withThickStems = [](int extraInk) {
        Host::COcrPage page =
            CPageBuilder().Text(TextCorner, AfterProse({"sailors report their readings"}), Times).Recognize();
        for (Host::COcrWord& word : page.blocks[0].text.lines[3].words) {
            for (Host::COcrLetter& letter : word.letters) {
                for (DocumentProcessing::CLevelMeasures& level : letter.strokes.levels) {
                    level.stemThickness *= 2;
                    level.inkArea += extraInk;
                }
            }
        }
        return BoldWords(CTextModels(Host::BuildHostPage(page)));
    };
    EXPECT_EQ(withThickStems(50), "sailors report their readings");
    // The stems are as thick as in the call before, but ink that has not grown with them vetoes
    // the bold.
    EXPECT_EQ(withThickStems(0), "");
}

TEST(BoldAnalyzer, AShortWordOnTheRegularSideOfTheGapStaysRegularAmongRegularWords)
{
    // Capitals have heavier stems than small letters, and too few letters to decide by themselves.
    for (const int percent : {120, 130}) {
        Host::COcrPage page = CPageBuilder()
                                  .Text(TextCorner,
                                        AfterProse({"Pilots must <b>report each change</b> at once.",
                                                    "Their office keeps every URL record safe."}),
                                        Times)
                                  .Recognize();
        for (Host::COcrLetter& letter : page.blocks[0].text.lines[4].words[4].letters) {
            for (DocumentProcessing::CLevelMeasures& level : letter.strokes.levels) {
                level.stemThickness = static_cast<std::int16_t>(level.stemThickness * percent / 100);
            }
        }
        EXPECT_EQ(BoldWords(CTextModels(Host::BuildHostPage(page))), "report each change") << percent;
    }
}

TEST(BoldAnalyzer, ShortWordsAreDecidedByTheirInk)
{
    // The word "as" is set once bold and once regular in the same line and must be listed once, so
    // the letters of a short word cannot decide its weight by themselves.
    EXPECT_EQ(BoldWords(AfterProse(
                  {"<b>These shores</b> are <b>rather shallow</b> and lie <b>as</b> level as <b>a</b> floor."})),
              "These shores rather shallow as a");
}

TEST(BoldAnalyzer, SignsAndLoneDigitsFollowTheirNeighbours)
{
    // The first "&" is set regular between bold words and comes out bold, while the second is set
    // bold between regular words and comes out regular. The digit in "2 pilots" stays regular in
    // the same way.
    EXPECT_EQ(BoldWords(AfterProse({"<b>Northern</b> & <b>southern 2 harbours</b> have <b>&</b> need 2 pilots."})),
              "Northern & southern 2 harbours");
}

TEST(BoldAnalyzer, EachSizeIsJudgedOnItsOwn)
{
    // The heading is almost three times the size of the note, so a single limit on stroke
    // thickness for both sizes could take the regular heading for the bolder text.
    EXPECT_EQ(BoldWords(AfterProse({"<size=20>Large regular heading</size>", "<size=7><b>Small bold note</b></size>"})),
              "Small bold note");
}

TEST(BoldAnalyzer, TextOfOneWeightIsJudgedAgainstAThreshold)
{
    // Raises the thickness by a tenth of a pixel at a time until at least one word turns bold, and
    // gives 100 if none does. A new page is built for each step, so no marks carry over from the
    // thinner one.
    const auto thinnestBoldStem = [](const std::string& line, ImageSource source, int extraWidth = 2) {
        int thickness = 1;
        while (thickness < 100 && BoldWords(CTextModels(LineWithStems(line, thickness, extraWidth)), source).empty()) {
            thickness++;
        }
        return thickness;
    };
    // With an x-height of 19 pixels, 48 stands for stems of 4.8 pixels, about a quarter of that
    // height. A photo needs thicker stems and italics thinner ones.
    EXPECT_EQ(thinnestBoldStem("harbour master", ImageSource::Scan), 48);
    EXPECT_EQ(thinnestBoldStem("harbour master", ImageSource::Photo), 54);
    EXPECT_EQ(thinnestBoldStem("<i>harbour master</i>", ImageSource::Scan), 45);
    // Narrowing each letter by 4 pixels lowers the limit, because the same stem fills more of a
    // condensed letter.
    EXPECT_LT(thinnestBoldStem("harbour master", ImageSource::Scan, -4), 40) << "condensed";
}

TEST(BoldAnalyzer, WordsWithoutEvidenceAreRegularAndMarkedSo)
{
    const struct {
        const char* line;
        int thickness;
        const char* what;
    } cases[] = {
        {"12", 60, "a lone page number"},
        {"an ox", 60, "no word of three letters"},
        {"harbour master", 0, "no stroke data"},
    };
    for (const auto& [line, thickness, what] : cases) {
        const CTextModels models(LineWithStems(line, thickness, 2));
        EXPECT_EQ(BoldWords(models), "") << what;
        ForEachWord(models[0].Lines(), [&](const IPreOutWord& word) {
            for (const IPreOutLetter& letter : word.Letters()) {
                // Words that are not ordinary are exempt. In the others the letters must carry
                // NotBold, since a missing Bold flag alone would not show that they were judged.
                EXPECT_TRUE(!word.IsOrdinary() || letter.Has(LetterFlag::NotBold)) << what;
            }
        });
    }
}

TEST(BoldAnalyzer, AHyphenatedWordHasOneWeight)
{
    const CTextModels models(
        PageFromText(AfterProse({"Pilots <b>report their measure-</b>", "s to the harbour."}), Times));
    MarkAsHyphenated(models[0].GetLine(3));
    EXPECT_EQ(BoldWords(models), "report their measure- s");
}

TEST(BoldAnalyzer, MarksOnMostOfAWordHold)
{
    const CTextModels models(PageFromText(AfterProse({"background", "foreground", "<b>playground</b>"}), Times));
    // Marks the first letters of a line before the analysis runs. The three words have ten letters
    // each, so 6 marks are a majority and 5 are not.
    const auto markLetters = [&](int line, int count, LetterFlag flag) {
        for (IPreOutLetter& letter : models[0].GetLine(line).Letters().Slice(0, count)) {
            letter.SetFlags(flag);
        }
    };
    markLetters(3, 6, LetterFlag::Bold);
    markLetters(4, 5, LetterFlag::Bold);
    markLetters(5, 6, LetterFlag::NotBold);

    // Six Bold marks hold against regular strokes, and six NotBold marks hold against bold ones.
    // Five of ten decide nothing, so "foreground" is judged regular by its strokes.
    EXPECT_EQ(BoldWords(models), "background");
    // The last letter had no mark before the run, so the weight was given to the whole word.
    EXPECT_TRUE(models[0].GetLine(3).GetLastWord().GetLastLetter().Has(LetterFlag::Bold));
}

TEST(BoldAnalyzer, ASecondRunKeepsTheRegularWordsOfADarkFace)
{
    const CTextModels models(CPageBuilder(600)
                                 .Text(TextCorner, AfterProse({"Pilots must <b>report each change</b> today."}),
                                       {.family = "Bookman", .size = 10})
                                 .Build());
    // The two calls share the models, so the second meets the flags that the first left and must
    // come to the same words.
    EXPECT_EQ(BoldWords(models), "report each change");
    EXPECT_EQ(BoldWords(models), "report each change");
}

TEST(BoldAnalyzer, TypewrittenTextIsNeverBold)
{
    const CTextModels models(
        PageOfPrintType({"<b>harbour master</b>"}, Times, DocumentProcessing::PrintType::Typewriter));
    // The word is bold both in print and by its marks, and the analysis must still clear it.
    models[0].GetLine(0).SetLettersBold(true);
    EXPECT_EQ(BoldWords(models), "");

    const CTextModels unmarked(
        PageOfPrintType({"harbour master", "keeps a record"}, Times, DocumentProcessing::PrintType::Typewriter));
    // The result is dropped, because an empty list would not show whether the letters were marked
    // NotBold. The loop below checks that.
    BoldWords(unmarked);
    for (const IPreOutLine& line : unmarked[0].Lines()) {
        for (const IPreOutLetter& letter : line.Letters().Slice(0, line.GetLetterCount() - 1)) {
            EXPECT_TRUE(letter.Has(LetterFlag::NotBold)) << "every letter but the line break is judged";
        }
    }
}

} // namespace
} // namespace Lumora
