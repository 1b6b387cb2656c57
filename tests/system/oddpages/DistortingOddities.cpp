/*
 * Spoils a recognised page in place: it removes, copies, cuts, moves, marks or rescales what is
 * there, or adds small blocks. The distortions share nothing but the page and the random stream
 * they are given. ForEachText and ForEachWord take them to the words of plain text and table cells
 * alike. The list at the end fixes the order in which several of them act on one page.
 */
#include "host/ocr/StrokesBelow.h"
#include "host/ocr/UprightFrame.h"
#include "tests/system/oddpages/OddDocuments.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

using namespace Host;
using Tsl::CRect;
using Typeset::CRandom;

namespace {

// Also hands over texts without lines, so visitors must cope with an empty one. They must not add
// or remove blocks or cells, as that would invalidate the references held here.
template<class Visit>
void ForEachText(COcrPage& page, Visit visit)
{
    for (COcrBlock& block : page.blocks) {
        visit(block.text);
        for (COcrCell& cell : block.table.cells) {
            visit(cell.text);
        }
    }
}

template<class Visit>
void ForEachWord(COcrText& text, Visit visit)
{
    for (COcrLine& line : text.lines) {
        for (COcrWord& word : line.words) {
            visit(word);
        }
    }
}

// The box spans only the first and last letter of a word, so each word must have at least one.
// Strip keeps to that: it drops whole words but leaves none without a letter.
std::vector<CRect> WordBoxes(COcrPage& page)
{
    std::vector<CRect> boxes;
    ForEachText(page, [&](COcrText& text) {
        ForEachWord(text, [&](COcrWord& word) { boxes.push_back(word.letters.front().box | word.letters.back().box); });
    });
    return boxes;
}

// Leaves nothing, one letter, or blocks and lines without a word.
void Strip(COcrPage& page, CRandom& random)
{
    const auto first = std::ranges::find_if(page.blocks, [](const auto& block) { return !block.text.lines.empty(); });
    if (random.Chance(0.3)) {
        ForEachText(page, [&](COcrText& text) {
            for (COcrLine& line : text.lines) {
                line.words.resize(random.Chance(0.3) ? 0 : line.words.size());
            }
            const auto hasWords = [](const COcrLine& line) { return !line.words.empty(); };
            // The emptied lines stay only if some other line of the text still has a word;
            // otherwise all of them go. So no text is left with nothing but empty lines.
            text.lines.resize(random.Chance(0.7) && std::ranges::any_of(text.lines, hasWords) ? text.lines.size() : 0);
        });
    } else if (first != page.blocks.end() && random.Chance(0.7)) {
        // A copy, because first points into page.blocks, which is replaced below.
        COcrBlock block = *first;
        block.text.lines.resize(1);
        block.text.lines[0].words.resize(1);
        block.text.lines[0].words[0].letters.resize(1);
        block.box = block.text.lines[0].words[0].letters[0].box;
        page.blocks = {block};
    } else {
        page.blocks.clear();
    }
}

// Blocks lie on copies of themselves, grow over their neighbours, and come in any order.
void OverlapBlocks(COcrPage& page, CRandom& random)
{
    // Taken before the loop, so that the copies appended below are not visited and copied in turn.
    // Blocks are reached by index since push_back may move them all.
    const int count = static_cast<int>(page.blocks.size());
    for (int index = 0; index < count; ++index) {
        if (random.Chance(0.2)) {
            page.blocks.push_back(page.blocks[index]);
        }
        if (random.Chance(0.2) && page.blocks[index].kind != OcrBlockKind::Separator) {
            page.blocks[index].box |= RandomBox(page.size, random);
        }
        if (random.Chance(0.2)) {
            std::swap(page.blocks[index], page.blocks[random.Between(0, count - 1)]);
        }
    }
}

// Cuts blocks between their lines or, side by side, between their words.
void CutBlocks(COcrPage& page, CRandom& random)
{
    std::vector<COcrBlock> blocks;
    for (const COcrBlock& block : page.blocks) {
        if (block.text.lines.empty() || random.Chance(0.5)) {
            blocks.push_back(block);
            continue;
        }
        const int cutX = random.Between(block.box.left, block.box.right);
        const int cutY = random.Between(block.box.top, block.box.bottom);
        for (int quarter = 0; quarter < 4; ++quarter) {
            COcrBlock part{.text = block.text};
            for (COcrLine& line : part.text.lines) {
                std::erase_if(line.words, [&](const COcrWord& word) {
                    const CRect& box = word.letters.front().box;
                    // Left and right count 0 and 1, above and below 0 and 2. With cutX 500 and
                    // cutY 300, a first letter with left 620 and bottom 280 gives 1 + 0, so
                    // quarter 1 takes the whole word. Each word falls into exactly one quarter;
                    // none is lost or doubled.
                    return (box.left < cutX ? 0 : 1) + (box.bottom < cutY ? 0 : 2) != quarter;
                });
            }
            std::erase_if(part.text.lines, [](const COcrLine& line) { return line.words.empty(); });
            ForEachWord(part.text, [&](COcrWord& word) { part.box |= word.letters[0].box | word.letters.back().box; });
            if (!part.text.lines.empty()) {
                blocks.push_back(std::move(part));
            }
        }
    }
    page.blocks = std::move(blocks);
}

// Some letters, baselines and x-heights have nothing to do with their lines.
void ScatterBoxes(COcrPage& page, CRandom& random)
{
    const double chance = random.OneOf({0.003, 0.03, 0.5});
    ForEachText(page, [&](COcrText& text) {
        const int height = CUprightFrame(text.top, page.size).Bounds().bottom;
        for (COcrLine& line : text.lines) {
            line.xHeight = random.Chance(chance) ? random.MostlyLow(1, height) : line.xHeight;
        }
        ForEachWord(text, [&](COcrWord& word) {
            word.baseline = random.Chance(chance) ? random.Between(0, height) : word.baseline;
            for (COcrLetter& letter : word.letters) {
                if (random.Chance(chance)) {
                    const CRect speck = CRect::FromSize({1, 1}, letter.box.TopLeft());
                    // The first letter is visited first, so the third choice gives the others its
                    // box as it is by now, perhaps already scattered.
                    letter.box = random.OneOf({RandomBox(page.size, random), speck, word.letters[0].box});
                }
            }
        });
    });
}

// A recogniser may mark any letter as anything.
void ScatterMarks(COcrPage& page, CRandom& random)
{
    const double chance = random.OneOf({0.01, 0.1, 0.6});
    ForEachText(page, [&](COcrText& text) {
        ForEachWord(text, [&](COcrWord& word) {
            // Sets the flag outright, whatever it was: at a chance of 0.1 about nine words in ten
            // get a space, even one that was joined to the next.
            word.isFollowedBySpace = !random.Chance(chance);
            word.confidence = random.Chance(chance) ? random.Between(0, FullConfidence) : word.confidence;
            word.language = random.Chance(chance) ? random.OneOf({"ar", "he", "ja", "ko", "th", "ru"}) : word.language;
            for (COcrLetter& letter : word.letters) {
                if (random.Chance(chance)) {
                    letter.marks.*random.OneOf({&COcrMarks::isBold, &COcrMarks::isItalic, &COcrMarks::isUnderlined,
                                                &COcrMarks::isSubscript, &COcrMarks::isSuperscript,
                                                &COcrMarks::isSmallCapital, &COcrMarks::isDropCapital}) = true;
                    letter.code = random.OneOf({letter.code, letter.code, U'_', U'.', U'□', U'(', U'א', U'𝑥', U'¬'});
                    letter.strokes = random.Chance(0.5) ? CStrokeMeasures() : letter.strokes;
                }
            }
        });
    });
}

// Small blocks under, beside and through the words.
void AddNearWords(COcrPage& page, OcrBlockKind kind, CRandom& random)
{
    const std::vector<CRect> words = WordBoxes(page);
    // Without words the count is 0, so Pick is never asked to choose from an empty list; the last
    // block below is added all the same.
    for (int left = words.empty() ? 0 : random.Between(1, 20); left > 0; --left) {
        const CRect word = random.Pick(words);
        const Tsl::CSize size = kind == OcrBlockKind::Separator
                                    ? Tsl::CSize{random.MostlyLow(5, 900), random.Between(1, 5)}
                                    : Tsl::CSize{random.MostlyLow(1, 80), random.Between(1, word.Height() + 10)};
        const int x = random.OneOf({word.left, word.right, word.right + 3, word.left - size.width});
        // Beside a word with bottom 50, a rule 3 high starts at 47, flush with the word's foot, at
        // 53, just beneath it, or at the word's top. Negative results become 0, as for a block
        // left of a word near the margin.
        const int y = random.OneOf({word.bottom - size.height, word.bottom - size.height, word.bottom + 3, word.top});
        page.blocks.push_back({.kind = kind, .box = CRect::FromSize(size, {std::max(x, 0), std::max(y, 0)})});
    }
    page.blocks.push_back({.kind = kind, .box = RandomBox(page.size, random)});
}

void AddRules(COcrPage& page, CRandom& random)
{
    AddNearWords(page, OcrBlockKind::Separator, random);
    MarkStrokesBelow(page);
}

void AddInlinePictures(COcrPage& page, CRandom& random)
{
    AddNearWords(page, OcrBlockKind::Picture, random);
}

void Scale(COcrPage& page, double factor)
{
    const auto scale = [factor](int value) { return static_cast<int>(std::lround(value * factor)); };
    const auto scaleBox = [&](CRect& box) {
        // No box may vanish when shrunk: at a factor of 0.02, edges 100 and 110 both come to 2,
        // and the right one is moved to 3.
        box = {scale(box.left), scale(box.top), std::max(scale(box.right), scale(box.left) + 1),
               std::max(scale(box.bottom), scale(box.top) + 1)};
    };
    const auto scaleEdges = [&](std::vector<int>& edges) {
        for (int previous = -1; int& edge : edges) {
            // Keeps the edges strictly rising from 0 or more, so that no column or row closes up.
            // At 0.02, edges 0, 100, 110 and 300 become 0, 2, 3 and 6: the third would be 2 but
            // must exceed the one before.
            previous = edge = std::max(scale(edge), previous + 1);
        }
    };
    // One more pixel leaves room for a box at the far edge that scaleBox has widened past it.
    page.size = {scale(page.size.width) + 1, scale(page.size.height) + 1};
    for (COcrBlock& block : page.blocks) {
        scaleBox(block.box);
        scaleEdges(block.table.columnEdges);
        scaleEdges(block.table.rowEdges);
    }
    ForEachText(page, [&](COcrText& text) {
        for (COcrLine& line : text.lines) {
            line.xHeight = std::max(scale(line.xHeight), 1);
        }
        ForEachWord(text, [&](COcrWord& word) {
            word.baseline = scale(word.baseline);
            for (COcrLetter& letter : word.letters) {
                scaleBox(letter.box);
            }
        });
    });
}

void Enlarge(COcrPage& page, CRandom& random)
{
    Scale(page, random.Uniform(3, 20));
    // Drawn apart from the factor, so the resolution need not fit the size of the letters.
    page.resolution = random.OneOf({50, page.resolution, 4800});
}

void Shrink(COcrPage& page, CRandom& random)
{
    Scale(page, 1.0 / random.MostlyLow(4, 100));
    page.resolution = random.OneOf({50, page.resolution, 4800});
}

} // namespace

std::vector<COddity> DistortingOddities()
{
    // A page with several of these goes through them in this order. Scaling comes last, so it
    // takes in the rules and pictures added before. A name seeds its documents and names its test,
    // so it must be unique, and renaming brings other pages.
    return {{.name = "BlankOrOneLetter", .distort = Strip},
            {.name = "CutBlocks", .distort = CutBlocks},
            {.name = "OverlappingBlocks", .distort = OverlapBlocks},
            {.name = "ScatteredBoxes", .distort = ScatterBoxes},
            {.name = "ScatteredMarks", .distort = ScatterMarks},
            {.name = "Rules", .distort = AddRules},
            {.name = "InlinePictures", .distort = AddInlinePictures},
            {.name = "Huge", .distort = Enlarge},
            {.name = "Tiny", .distort = Shrink}};
}

} // namespace Lumora
