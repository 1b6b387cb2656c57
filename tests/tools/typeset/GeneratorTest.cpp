/*
 * Checks the documents that the generator makes from seeds, and how the page truth and the
 * recogniser treat them. Most tests run over a range of seeds, walk through the printed lines of
 * each page and count what they find, because a rare habit shows only over many documents. They
 * then ask that the habit occurs and, for some, that it stays rare, so a change to the order of
 * random draws may shift these counts. Lines are passed round as pointers into the document, which
 * must outlive them.
 */
#include "tools/typeset/generator/Generator.h"

#include "host/fonts/FontFamilies.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/LetterMeasures.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/page/Recognition.h"
#include "tools/typeset/text/TypeCase.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>

namespace Typeset {
namespace {

// Keeps the order in which the page lists its texts and, within each text, its lines. The
// addresses stay those of the page's own lines, so a line found by CPageTruth can be compared with
// them by pointer.
std::vector<const CPrintedLine*> LinesOf(const CDocumentPage& page)
{
    std::vector<const CPrintedLine*> lines;
    for (const CPrintedText* text : page.print.Texts()) {
        for (const CPrintedLine& line : text->lines) {
            lines.push_back(&line);
        }
    }
    return lines;
}

// Flattens a document to text, so that two can be compared with one expectation. Hashes of the
// boxes stand beside the words, so a line that only moved still makes a difference, and so does a
// speck that came, went or shifted.
std::string Transcript(const CDocument& document)
{
    std::string text;
    for (const CDocumentPage& page : document.pages) {
        for (const CPrintedLine* line : LinesOf(page)) {
            text += std::to_string(line->Box().HashKey()) + ' ' + line->Text() + '\n';
            if (line->speckBefore) {
                text += std::to_string(line->speckBefore->box.HashKey()) + '\n';
            }
        }
    }
    return text;
}

TEST(Generator, MakesTheSameDocumentOnlyFromTheSameSeed)
{
    // Making seed 7 twice would show any state carried over from one call to the next, and the
    // comparison with seed 8 would show a seed that is ignored.
    EXPECT_EQ(Transcript(GenerateDocument(7)), Transcript(GenerateDocument(7)));
    EXPECT_NE(Transcript(GenerateDocument(7)), Transcript(GenerateDocument(8)));
}

// The models are remade from a seed, so nothing about a compiler or its library may change what a seed gives.
TEST(Generator, DrawsTheSameNumbersEverywhere)
{
    // Each expectation starts a new CRandom(0), so none depends on the draws of another. The
    // ranges matter as much as the raw number: the distributions of the standard library may turn
    // the same bits into different values from one library to another.
    EXPECT_EQ(CRandom(0).Next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(CRandom(0).Between(1, 1000), 536);
    EXPECT_NEAR(CRandom(0).Uniform(0, 1), 0.8833108, 1e-7);
}

TEST(Generator, MisreadsAndLosesSomeBulletsButPrintsThemAll)
{
    // Counts what each printed bullet is read as. Only bullets that open a line count, and they
    // are known by the printed code, which stays a bullet however it is read.
    std::map<char32_t, int> readings;
    for (int seed = 0; seed < 20; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 2, .genre = Genre::Report});
        for (const CPrintedLine* line : LinesOf(document.pages.back())) {
            if (const CPrintedLetter& first = line->words[0].letters[0]; first.code == U'•') {
                readings[first.readAs]++;
            }
        }
    }
    EXPECT_THAT(readings, testing::IsSupersetOf({testing::Key(U'•'), testing::Key(Unread)}));
    // More than four different readings, of which one is the right one and one is Unread, leave at
    // least three wrong signs.
    EXPECT_GT(readings.size(), 4);
}

// Holds a document of three pages for each genre. GoogleTest builds the fixture anew for each test
// and parameter, so no test sees a document that another has used.
class Generated : public testing::TestWithParam<int> {
protected:
    static constexpr int PageCount = 3;
    // The parameter serves as both seed and genre: parameter 2 gives seed 2 and the genre whose
    // value is 2.
    const CDocument document =
        GenerateDocument(GetParam(), {.pageCount = PageCount, .genre = static_cast<Genre>(GetParam())});
};

TEST_P(Generated, LinesStandApartOnThePageAndAreFoundByTheirBoxes)
{
    ASSERT_EQ(document.pages.size(), PageCount);
    for (int i = 0; i < PageCount; i++) {
        const CPrintedPage& page = document.pages[i].print;
        EXPECT_FALSE(Host::BuildHostPage(Recognize(page))->ListBlocks().IsEmpty());
        const CPageTruth truth(document, i);
        for (const CPrintedLine* line : LinesOf(document.pages[i])) {
            SCOPED_TRACE(line->Text());
            EXPECT_TRUE(Tsl::CRect::FromSize(page.size).Contains(line->Box()));
            // Looking a line up by its own box must lead back to that very line, which fails if
            // another line on the page lies where it could be taken for it.
            const auto found = truth.At(line->Box());
            // An assertion rather than an expectation, since the result is dereferenced below.
            ASSERT_TRUE(found);
            EXPECT_EQ(found->line, line);
            EXPECT_EQ(found->StartsParagraph(), line->indexInParagraph == 0);
        }
    }
}

TEST_P(Generated, ParagraphsRunOnLineByLineAndBeginWithTheirLabels)
{
    std::vector<int> linesSeen(document.paragraphs.size());
    for (const CDocumentPage& page : document.pages) {
        for (const CPrintedLine* line : LinesOf(page)) {
            // The checked access comes first, so the index is known to be in range when linesSeen,
            // which has the same size, is used without a check.
            const CParagraphTruth& paragraph = document.paragraphs.at(line->paragraph);
            EXPECT_EQ(line->indexInParagraph, linesSeen[line->paragraph]++) << line->Text();
            EXPECT_LT(line->indexInParagraph, paragraph.lineCount);
            // Labels are looked for on first lines only, and headings are left out of this check.
            if (line->indexInParagraph == 0 && paragraph.role != Role::Heading) {
                EXPECT_THAT(line->Text(), testing::StartsWith(paragraph.label));
            }
        }
    }
}

// Range leaves out its end, so the parameters run from 0 to GenreCount - 1, and the values of
// Genre must run the same way for the cast in the fixture to hold.
INSTANTIATE_TEST_SUITE_P(EachGenre, Generated, testing::Range(0, GenreCount));

// Letter-spaced phrases and words in the program face are rare habits, drawn apart from the rest of a document.
TEST(Generator, SpacesOutTheLettersOfAFewDocumentsAndSetsWordsInTheProgramFaceAtTheSizeOfTheBody)
{
    int spacedDocuments = 0;
    int programWordDocuments = 0;
    constexpr int DocumentCount = 60;
    for (int seed = 0; seed < DocumentCount; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 2});
        bool isSpaced = false;
        bool hasProgramWord = false;
        for (const CDocumentPage& page : document.pages) {
            for (const CPrintedLine* line : LinesOf(page)) {
                // The first letter of the line stands for its ordinary type. A line set wholly in
                // the program face thus doesn't count, as no letter differs from the first.
                const CTextStyle& first = line->words[0].letters[0].style;
                for (const CPrintedWord& word : line->words) {
                    for (const CPrintedLetter& letter : word.letters) {
                        isSpaced |= letter.style.letterSpacing > 0;
                        const Host::CFontFamily* family = Host::FindFontFamily(letter.style.family);
                        hasProgramWord |= letter.style.family != first.family && letter.style.size == first.size &&
                                          family != nullptr && family->fontClass == Host::FontClass::Monospaced;
                    }
                }
            }
        }
        spacedDocuments += isSpaced ? 1 : 0;
        programWordDocuments += hasProgramWord ? 1 : 0;
    }
    EXPECT_GT(spacedDocuments, 0);
    // With 60 documents, at most 14 may have spaced letters.
    EXPECT_LT(spacedDocuments, DocumentCount / 4);
    EXPECT_GT(programWordDocuments, 0);
}

// Paragraphs that begin with bold words at the size of the body, a few of them in bold italic, and a low bold heading
// of the same family set only a fraction of a point larger.
TEST(Generator, SetsRunInHeadsInBoldAndALowHeadingALittleLarger)
{
    int runInDocuments = 0;
    int italicRunInDocuments = 0;
    int closeHeadingDocuments = 0;
    constexpr int DocumentCount = 60;
    for (int seed = 0; seed < DocumentCount; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 2});
        std::optional<CTextStyle> runIn;
        std::vector<CTextStyle> headings;
        for (const CDocumentPage& page : document.pages) {
            for (const CPrintedLine* line : LinesOf(page)) {
                const CParagraphTruth& paragraph = document.paragraphs[line->paragraph];
                const CTextStyle& first = line->words[0].letters[0].style;
                const CTextStyle& last = line->words.back().letters.back().style;
                // A first line that starts bold and ends otherwise shows a run-in head. One whose
                // bold words fill the whole line can't be told apart here and isn't counted.
                if (paragraph.role == Role::Body && line->indexInParagraph == 0 && first.isBold && !last.isBold) {
                    EXPECT_EQ(first.size, last.size) << line->Text();
                    // Later finds replace earlier ones, so the document is judged by its last
                    // run-in head.
                    runIn = first;
                } else if (paragraph.role == Role::Heading && first.isBold) {
                    headings.push_back(first);
                }
            }
        }
        // Documents without a run-in head have nothing to compare their headings with and count
        // nowhere.
        if (!runIn) {
            continue;
        }
        ++runInDocuments;
        italicRunInDocuments += runIn->isItalic ? 1 : 0;
        // Adds at most one for each document. Beside a run-in head of 10 points, a bold heading of
        // the same family at 10.5 counts, while one at 11 doesn't.
        closeHeadingDocuments += std::ranges::any_of(headings, [&](const CTextStyle& heading) {
            return heading.family == runIn->family && heading.size >= runIn->size + 0.3 &&
                   heading.size <= runIn->size + 0.7;
        });
    }
    EXPECT_GT(runInDocuments, 0);
    EXPECT_GT(italicRunInDocuments, 0);
    EXPECT_LT(italicRunInDocuments, runInDocuments);
    EXPECT_GT(closeHeadingDocuments, 0);
}

TEST(Generator, PointsContentsEntriesAtThePagesOfTheirHeadings)
{
    int checked = 0;
    // Runs through as many seeds as it takes to check five entries, since not every document has
    // entries that suit.
    for (int seed = 0; checked < 5; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 4, .genre = Genre::WebManual});
        std::map<int, std::string> pageOfParagraph;
        for (const CDocumentPage& page : document.pages) {
            for (const CPrintedLine* line : LinesOf(page)) {
                // The first emplace for a paragraph wins, so a heading that runs over a page break
                // keeps the page on which it starts.
                pageOfParagraph.emplace(line->paragraph, page.number);
            }
        }
        for (const CPrintedLine* line : LinesOf(document.pages[0])) {
            const CParagraphTruth& entry = document.paragraphs[line->paragraph];
            // In an entry of one line, that line is sure to end with the page number; in a longer
            // one only the last line would.
            if (entry.role == Role::ContentsEntry && entry.target != NoParagraph && entry.lineCount == 1) {
                EXPECT_EQ(document.paragraphs[entry.target].role, Role::Heading);
                // The space before the number keeps page 2 from matching an entry that ends in 12.
                EXPECT_THAT(line->Text(), testing::EndsWith(' ' + pageOfParagraph.at(entry.target)));
                checked++;
            }
        }
    }
}

// Dirt on the glass of a scanner: a dot as thick as the strokes, just before the line, which the recogniser reads as
// the sign it looks like or not at all. It belongs to no printed letter, and the truth of its line stays the same.
TEST(Generator, LeavesSpecksAsThickAsTheStrokesJustBeforeSomeLineStartsOfScannedDocuments)
{
    std::map<char32_t, int> readings;
    int lineCount = 0;
    for (int seed = 0; seed < 30; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 2, .isEnglishOnly = true});
        // The transcript includes the specks, so this also shows that they come out the same from
        // the same seed.
        EXPECT_EQ(Transcript(document), Transcript(GenerateDocument(seed, {.pageCount = 2, .isEnglishOnly = true})));
        for (int i = 0; i < std::ssize(document.pages); i++) {
            const CPageTruth truth(document, i);
            const Host::COcrPage read = Recognize(document.pages[i].print);
            for (const CPrintedLine* line : LinesOf(document.pages[i])) {
                // Counted before lines without a speck are skipped, as the share of specks at the
                // end is taken of all lines.
                lineCount++;
                if (!line->speckBefore) {
                    continue;
                }
                const CSpeck& speck = *line->speckBefore;
                const CPrintedLetter& next = line->words[0].letters[0];
                SCOPED_TRACE(line->Text());
                const int gap = next.Box().left - speck.box.right;
                EXPECT_GE(gap, line->xHeight / 2);
                EXPECT_LE(gap, 2 * line->xHeight);
                const int stem = Host::OwnLevel(next.glyph->measures->strokes).stemThickness;
                const int side = std::max(speck.box.Width(), speck.box.Height());
                // The stem is measured in tenths of a pixel and the speck in whole ones, so the
                // two checks ask for the stem rounded up: a stem of 47 needs a side of 5, and so
                // does one of 50.
                EXPECT_GE(side * 10, stem);
                EXPECT_LT(side * 10, stem + 10);
                // Vertical positions grow downwards. The speck must touch the band from the height
                // of a small letter down to the baseline, or lie at most its own side below it.
                EXPECT_LE(speck.box.top, line->words[0].baseline + side);
                EXPECT_GT(speck.box.bottom, line->words[0].baseline - line->xHeight);
                EXPECT_EQ(truth.LetterAt(speck.box), nullptr);
                // A recogniser may take the speck into the box of the line, and the widened box
                // must still find the same line.
                EXPECT_EQ(truth.At(speck.box | line->Box())->line, line);
                readings[speck.readAs]++;
                if (speck.readAs != Unread) {
                    EXPECT_EQ(speck.readAs, speck.looksLike);
                    // A speck that is read must open some recognised line, with its own box and
                    // sign, rather than be added elsewhere.
                    const bool isReadFirst = std::ranges::any_of(read.blocks, [&](const Host::COcrBlock& block) {
                        return std::ranges::any_of(block.text.lines, [&](const Host::COcrLine& readLine) {
                            const Host::COcrLetter& first = readLine.words.front().letters.front();
                            return first.box == speck.box && first.code == speck.readAs;
                        });
                    });
                    EXPECT_TRUE(isReadFirst);
                }
            }
        }
    }
    EXPECT_THAT(readings, testing::IsSupersetOf(
                              {testing::Key(U'.'), testing::Key(U'-'), testing::Key(U'_'), testing::Key(Unread)}));
    int speckCount = 0;
    for (const auto& [reading, count] : readings) {
        speckCount += count;
    }
    // Fewer than one line in fifty may have a speck.
    EXPECT_LT(speckCount, lineCount / 50);
}

// A recogniser that misses the narrow space after a list marker reads "1.Determine" as one word: only the first line
// of an item, and only where the marker stands a word space from its text. The truth of the line stays the same.
TEST(Generator, RunsSomeListMarkersIntoTheFirstWordOfTheirItem)
{
    int joinedCount = 0;
    int joiningDocumentCount = 0;
    constexpr int DocumentCount = 100;
    for (int seed = 0; seed < DocumentCount; seed++) {
        const CDocument document = GenerateDocument(seed, {.pageCount = 2});
        bool joins = false;
        for (int i = 0; i < std::ssize(document.pages); i++) {
            const CPageTruth truth(document, i);
            for (const CPrintedLine* line : LinesOf(document.pages[i])) {
                SCOPED_TRACE(line->Text());
                // Only the first word may be joined to its follower, so all the others are checked
                // on every line, joined or not.
                for (const CPrintedWord& word : line->words | std::views::drop(1)) {
                    EXPECT_FALSE(word.runsIntoNext);
                }
                const CPrintedWord& marker = line->words.front();
                if (marker.runsIntoNext) {
                    joinedCount++;
                    joins = true;
                    EXPECT_TRUE(truth.At(line->Box())->StartsListItem());
                    // The checked access also demands that a joined marker has a word after it.
                    EXPECT_LE(line->words.at(1).Box().left - marker.Box().right, line->xHeight);
                }
            }
        }
        joiningDocumentCount += joins;
    }
    EXPECT_GT(joinedCount, 5);
    EXPECT_LT(joiningDocumentCount, DocumentCount / 4);
}

// Sets the join by hand on a printed page, so the outcome rests on no random draw.
TEST(Recognition, ReadsAWordThatRunsIntoTheNextAsOneWithIt)
{
    CPrintedPage page = CPageBuilder().Text({300, 300}, {"1. Determine the size"}).Print();
    CPrintedLine& line = std::get<CPrintedText>(page.blocks.front()).lines.front();
    line.words.front().runsIntoNext = true;
    // Spoils the full stop of the marker, to show that a misread letter keeps its wrong reading
    // inside the joined word.
    line.words.front().letters.back().readAs = U',';
    const Host::COcrPage read = Recognize(page);
    const std::vector<Host::COcrWord>& words = read.blocks.front().text.lines.front().words;
    // Four printed words give three, as "1." and "Determine" become one.
    ASSERT_EQ(words.size(), 3);
    std::u32string first;
    for (const Host::COcrLetter& letter : words.front().letters) {
        first += letter.code;
    }
    EXPECT_EQ(first, U"1,Determine");
    // Letters 0 and 1 are the marker, so letter 2 is the D, which must keep the box it was printed
    // with.
    EXPECT_EQ(words.front().letters[2].box, line.words[1].letters.front().Box());
    EXPECT_EQ(words.front().baseline, line.words.front().baseline);
}

TEST(PageTruth, KnowsPiecesOfLinesAndNothingOfMergedOnes)
{
    const CDocument document = GenerateDocument(1, {.pageCount = 2, .genre = Genre::Contract, .isEnglishOnly = true});
    const CPageTruth truth(document, 1);
    const auto lines = LinesOf(document.pages[1]);
    // Looks for a list item of at least four words, so that pieces can be cut from it after the
    // marker and again after the first word.
    const auto item = std::ranges::find_if(lines, [&](const CPrintedLine* line) {
        return truth.At(line->Box())->StartsListItem() && line->words.size() > 3;
    });
    // The merged box below needs a line after the item.
    ASSERT_LT(item + 1, lines.end());
    const auto& words = (*item)->words;

    // A box from the second word on has lost the marker but still begins the item; lacksMarker
    // tells it from the whole line.
    EXPECT_TRUE(truth.At(words[1].Box() | words.back().Box())->StartsListItem()) << "only the marker is lost";
    EXPECT_TRUE(truth.At(words[1].Box() | words.back().Box())->lacksMarker);
    EXPECT_FALSE(truth.At(words[0].Box() | words.back().Box())->lacksMarker);
    // Without the first word of its text, the piece is no longer a beginning.
    EXPECT_FALSE(truth.At(words[2].Box() | words.back().Box())->StartsParagraph());
    // A box round two lines belongs to neither, and one in the empty corner of the page meets no
    // line.
    EXPECT_FALSE(truth.At(item[0]->Box() | item[1]->Box()));
    EXPECT_FALSE(truth.At({0, 0, 10, 10}));
}

} // namespace
} // namespace Typeset
