/*
 * Checks that signs missing from the recognised text are found again in the page image. A line is
 * printed to an image, a recognised page is built by hand that knows just some of its words, and
 * RestoreLostBullets gets both. What it adds shows up as an extra word at the front of the first
 * block's line.
 */
#include "host/ocr/fitting/LostBullets.h"

#include "host/ocr/scan/Scan.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/page/PageImage.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace Typeset;

// Whether the recognised page lacks the first printed word altogether or holds it as a block of
// its own.
enum class FirstWord { Lost, InAnotherBlock };

// Prints a line, tells of its last word alone, and returns the sign that is put in front of that word, or 0.
char32_t RestoredSign(const std::string& text, FirstWord firstWord = FirstWord::Lost)
{
    const CPrintedPage print = CPageBuilder().Size({900, 300}).Text({300, 100}, {text}, {.family = "Arial"}).Print();
    const TestSupport::CTemporaryFolder folder;
    WritePageImage(print, folder.PathOf("page.pnm"));

    const CPrintedLine& printed = print.Texts().at(0)->lines.at(0);
    const auto makeBlock = [&](const CPrintedWord& word) {
        const Tsl::CRect box = word.Box();
        // The baseline is given relative to the bottom of the box: a baseline at 100 over a bottom
        // at 104 gives -4. The single letter x stands for any word, so a returned sign cannot have
        // come from the input.
        const CHocrLine line{.box = box,
                             .baseline = CHocrBaseline{.offset = static_cast<double>(word.baseline - box.bottom)},
                             .xHeight = printed.xHeight,
                             .words = {{.box = box, .letters = {{.code = U'x'}}}}};
        return CHocrBlock{.box = box, .lines = {line}};
    };
    CHocrPage page{.size = print.size, .blocks = {makeBlock(printed.words.back())}};
    if (firstWord == FirstWord::InAnotherBlock) {
        // Added after the block of the last word, which must stay at index 0 for the checks below.
        page.blocks.push_back(makeBlock(printed.words.front()));
    }
    RestoreLostBullets(page, CScan::Decode(folder.Read("page.pnm"), 0, page.size));

    const std::vector<CHocrWord>& words = page.blocks[0].lines[0].words;
    // A restored sign lies left of the old block, so the block's box has to grow with it.
    EXPECT_TRUE(page.blocks[0].box.Contains(words.front().box));
    return words.size() > 1 ? words.front().letters.at(0).code : 0;
}

TEST(LostBullets, ComeBackWhenTheyAreSolidSignsThatStandAlone)
{
    // A square comes back as a round bullet and an em dash as an en dash, and even sixteen spaces
    // do not part a sign from its item. Letters, numbers, an underscore, an equals sign and a
    // hyphen that ends a word give 0.
    const std::pair<std::string, char32_t> cases[] = {
        {"• Item", U'•'},  {"■      Item", U'•'}, {"•" + std::string(16, ' ') + "Item", U'•'},
        {"–  Item", U'–'}, {"— Item", U'–'},      {"Item", 0},
        {"1. Item", 0},    {"o Item", 0},         {"_ Item", 0},
        {"l Item", 0},     {"well- Item", 0},     {"= Item", 0},
    };
    for (const auto& [text, sign] : cases) {
        EXPECT_EQ(RestoredSign(text), sign) << text;
    }
}

TEST(LostBullets, AreNotReportedTwice)
{
    EXPECT_EQ(RestoredSign("• Item", FirstWord::InAnotherBlock), 0);
}

} // namespace
} // namespace Host
