/*
 * Measures the heap that an analysed page holds and checks it against a limit for a fixed number
 * of letters. Pages are filled block by block until they have enough letters, then analysed and
 * dropped, and the bytes given back are scaled to the exact letter count. This is done for plain
 * prose and for a page of many fonts and small blocks, in both font detection modes.
 */
#include "tests/support/HeapBytes.h"
#include "tests/system/LibraryTest.h"

namespace Lumora {
namespace {

using TestSupport::BytesOnHeap;
using Typeset::CPageBuilder;

// The least number of letters on a filled page, and the number to which the measured bytes are
// scaled.
constexpr int LetterCount = 3000;
constexpr std::size_t MaxPageBytes = 1'500'000;

// Counts the letters inside words, so the gaps between words add nothing.
int CountLetters(const Host::COcrPage& page)
{
    std::size_t count = 0;
    for (const auto& block : page.blocks) {
        for (const auto& line : block.text.lines) {
            for (const auto& word : line.words) {
                count += word.letters.size();
            }
        }
    }
    return static_cast<int>(count);
}

// Blocks of one paragraph each, in two columns, until the page has enough letters.
CPageBuilder FillPage(const std::string& paragraph, int blockHeight)
{
    CPageBuilder page;
    // The description is recognised anew on every pass, as the count is taken from the recognised
    // page and not from the paragraph's markup.
    for (int i = 0; CountLetters(page.Recognize()) < LetterCount; ++i) {
        // Even blocks go left and odd ones right, two to a row: with a height of 400, block 3
        // lands at x = 1300, y = 600.
        page.Paragraphs({200 + 1100 * (i % 2), 200 + blockHeight * (i / 2)}, {paragraph},
                        {.family = "Times New Roman", .size = 10, .width = 950});
    }
    return page;
}

class PageMemory : public CLibraryTest {
protected:
    // What dropping the analysed page gives back, so the models and tables that stay loaded do not count.
    // The last block overshoots the number of letters, which is made up for.
    std::size_t MeasureAnalysed(const CPageBuilder& description) const
    {
        auto page = Analyse(description.Build());
        // Read while the page is still alive; the pointer must be its last owner, or the reset
        // below would free nothing.
        const std::size_t withPage = BytesOnHeap();
        page.Reset();
        const std::size_t bytes = withPage - BytesOnHeap();
        // Multiplies before dividing to keep the integer result exact enough: 1,240,000 bytes for
        // 3,100 letters count as 1,200,000.
        return bytes * LetterCount / CountLetters(description.Recognize());
    }
};

TEST_F(PageMemory, ThreeThousandAnalysedLettersFitInAMegabyteAndAHalf)
{
    const CPageBuilder prose = FillPage("The harbour was quiet that morning, and the boats lay still along the quay. "
                                        "A few men were mending nets in the shade of the old warehouse, while others "
                                        "carried crates of fish up to the market. Nobody spoke of the storm, which "
                                        "had torn the roof off the chapel and left the road under a foot of sand.",
                                        400);
    const CPageBuilder motley = FillPage("It <b>is</b> as <i>if</i> we <size=12>had</size> to <u>go</u> on and "
                                         "<font=Arial>on</font> in <b>the</b> dark, <i>one</i> by <size=8>one</size>, "
                                         "up <b>to</b> the <i>top</i>.",
                                         130);
    for (const auto& [name, mode] : {std::pair("Full", FontDetectionMode::Full), {"Fast", FontDetectionMode::Fast}}) {
        SCOPED_TRACE(name);
        // The mode is set before the pages are analysed, and both descriptions are reused, so the
        // two modes are measured on the same pages.
        params->SetFontDetectionMode(mode);
        const std::size_t proseBytes = MeasureAnalysed(prose);
        const std::size_t motleyBytes = MeasureAnalysed(motley);
        EXPECT_LE(proseBytes, MaxPageBytes);
        EXPECT_LE(motleyBytes, MaxPageBytes) << "short words in many fonts and many small blocks";
        // Puts both figures, prose first, into the test report, so growth can be seen before the
        // limit is reached.
        RecordProperty(name, std::to_string(proseBytes) + " " + std::to_string(motleyBytes));
    }
}

} // namespace
} // namespace Lumora
