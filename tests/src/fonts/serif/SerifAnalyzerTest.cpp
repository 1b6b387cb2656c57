/*
 * Checks how paragraphs and tables are marked as serif from the measures of their letters. In most
 * tests the page is recognised, words written as numbers pass their value to their letters, and
 * the text models are built from the result. The analyzer then sets flags in the models, which are
 * read back as a string of the serif words, so a test's text is both its input and its expected
 * output. The threshold between the two designs is also tested alone, on a histogram of means.
 */
#include "fonts/serif/SerifAnalyzer.h"

#include "tests/src/fonts/FontTestTools.h"
#include "util/Histo.h"

namespace Lumora {
namespace {

using namespace Typeset;

// Gives the letters of each word that is a number that number as their serif measure, and the others none.
void TakeMeasuresFromNumbers(Host::COcrText& text)
{
    for (Host::COcrLine& line : text.lines) {
        for (Host::COcrWord& word : line.words) {
            std::string digits;
            for (const Host::COcrLetter& letter : word.letters) {
                digits += static_cast<char>(letter.code);
            }
            // This needs a second pass, since the number is known once the whole word is read. The
            // first character decides, so an empty word counts as no number.
            for (Host::COcrLetter& letter : word.letters) {
                letter.strokes.serifMeasure =
                    std::isdigit(digits[0]) ? std::stoi(digits) : DocumentProcessing::NoSerifMeasure;
            }
        }
    }
}

Tsl::CPtr<Host::CPage> PageOfMeasures(const CPageBuilder& builder)
{
    // The measures must go in before the host page is built from the recognised one.
    Host::COcrPage page = builder.Recognize();
    for (Host::COcrBlock& block : page.blocks) {
        TakeMeasuresFromNumbers(block.text);
        for (Host::COcrCell& cell : block.table.cells) {
            TakeMeasuresFromNumbers(cell.text);
        }
    }
    return Host::BuildHostPage(page);
}

std::string SerifWords(const CTextModels& models)
{
    CSerifAnalyzer::Analyze(models.Texts());
    return WordsWith(models, WordFlag::Serif);
}

std::string SerifWordsOfParagraphs(const CTexts& paragraphs, ParagraphFlags flags = {})
{
    const CTextModels models(PageOfMeasures(CPageBuilder().Text(TextCorner, paragraphs)));
    MakeEachLineAParagraph(models[0], flags);
    return SerifWords(models);
}

TEST(SerifAnalyzer, TellsPrintedFacesApart)
{
    const CTextModels models(CPageBuilder()
                                 .Text({300, 300}, {"Tides and harbours"}, {.family = "Arial", .size = 16})
                                 .Text({300, 400}, {"The harbour master"}, {.family = "Times New Roman"})
                                 .Text({300, 500}, {"keeps their records"}, {.family = "Palatino", .size = 8})
                                 .Build());
    EXPECT_EQ(SerifWords(models), "The harbour master keeps their records");
}

// Words without a measure follow their paragraph. Three words of 39 outweigh the 70, which words
// of 40, 45 and 49 do not.
TEST(SerifAnalyzer, OnlyTellingMeasuresCount)
{
    EXPECT_EQ(SerifWordsOfParagraphs({"no measure"}), "");
    EXPECT_EQ(SerifWordsOfParagraphs({"70 40 45 49 none"}), "70 40 45 49 none");
    EXPECT_EQ(SerifWordsOfParagraphs({"70 39 39 39 none"}), "");
}

TEST(SerifAnalyzer, LikeParagraphsShareTheirMean)
{
    EXPECT_EQ(SerifWordsOfParagraphs({"20", "25", "80", "unmeasured", "15"}), "80 unmeasured");
    // One unit moves the longest empty stretch. From 39 to 55 is further than from 55 to 70, so
    // the threshold falls below 55; from 39 to 54 is nearer than from 54 to 70, so it falls above
    // 54.
    EXPECT_EQ(SerifWordsOfParagraphs({"39", "70 70 70", "55", "25"}), "70 70 70 55");
    EXPECT_EQ(SerifWordsOfParagraphs({"39", "70 70 70", "54", "25"}), "70 70 70");
}

// The unmeasured paragraph can get its verdict from its run alone, so it shows whether the gap has
// cut it off.
TEST(SerifAnalyzer, AWideGapEndsARunExceptAmongTabLines)
{
    const CTexts paragraphs = {"80", "81", "unmeasured"};
    EXPECT_EQ(SerifWordsOfParagraphs(paragraphs, ParagraphFlag::AfterWideGap), "80 81");
    EXPECT_EQ(SerifWordsOfParagraphs(paragraphs, ParagraphFlag::AfterWideGap | ParagraphFlag::AfterTabLine),
              "80 81 unmeasured");
}

TEST(SerifAnalyzer, EachTableIsJudgedAsAWhole)
{
    const CTextModels models(PageOfMeasures(CPageBuilder()
                                                .Table({300, 300}, {300, 300}, {{"20", "82"}, {"one", ""}})
                                                .Table({300, 900}, {300, 300}, {{"21", "80"}, {"two", ""}})));
    // The numbers average 51 in the first table and 50.5 in the second, and the verdict falls
    // between them. Within a table no cell stands apart: 20 is serif here and 80 is not.
    EXPECT_EQ(SerifWords(models), "20 82 one");
}

TEST(SerifAnalyzer, TheThresholdLiesInTheLongestEmptyStretch)
{
    const auto thresholdBeside = [](std::initializer_list<int> occupied) {
        CHisto histogram(0, 100);
        for (const int mean : occupied) {
            histogram.Add(mean, 10);
        }
        return CSerifAnalyzer::FindThreshold(histogram);
    };
    // The result lies four below the mean that ends the stretch, as 50 gives 46 and 52 gives 48,
    // but is 60 where that mean is 70 or there is none above.
    EXPECT_EQ(thresholdBeside({}), 60);
    EXPECT_EQ(thresholdBeside({20, 50, 70}), 46);
    EXPECT_EQ(thresholdBeside({20, 40, 70}), 60);
    // These stretches run to the edges.
    EXPECT_EQ(thresholdBeside({52}), 48);
    EXPECT_EQ(thresholdBeside({48}), 60);
}

} // namespace
} // namespace Lumora
