/*
 * Measures the font analysis of a page that holds one text block. The page is typeset and its text
 * models are built once, outside the timed loop; the analyzers then run over the same models in
 * each iteration, which therefore has to take back the marks that the last one leaves.
 */
#include "fonts/bold/BoldAnalyzer.h"
#include "fonts/monospace/MonospaceAnalyzer.h"
#include "fonts/serif/SerifAnalyzer.h"
#include "fonts/size/FontSizeFinder.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

// Pitch, serifs, size and weight of one block with the given number of letters, spaces not counted.
void FindPageFonts(benchmark::State& state)
{
    constexpr int LettersInLine = 60;
    constexpr int LineHeight = 50;
    // The sample line has 60 characters besides its spaces, so 3000 letters give 50 lines and
    // 30000 give 500. A count that is not a multiple of 60 is rounded down to whole lines.
    const int lineCount = static_cast<int>(state.range(0)) / LettersInLine;
    const Typeset::CTexts lines(lineCount,
                                "In 1984 the <b>lean brown</b> fox jumped over a lazy dog, and then ran home early.");
    const CTextModels models(Typeset::CPageBuilder()
                                 .Size({2480, 2 * Typeset::TextCorner.y + lineCount * LineHeight})
                                 .Text(Typeset::TextCorner, lines, {.family = "Times New Roman", .size = 10})
                                 .Build());
    const int resolution = models.Page().GetResolution();

    for ([[maybe_unused]] const auto iteration : state) {
        CMonospaceAnalyzer::Analyze(models.Texts());
        CSerifAnalyzer::Analyze(models.Texts());
        CFontSizeFinder::FindPageFontSizes(models.Texts(), resolution);
        CBoldAnalyzer::Analyze(models.Texts(), resolution, ImageSource::Scan);

        // Marked words would be passed over the next time.
        for (IPreOutLine& line : models[0].Lines()) {
            // This reset runs inside the timed loop, so its cost is part of the result and grows
            // with the letters too.
            for (IPreOutLetter& letter : line.Letters()) {
                letter.ClearFlags(LetterFlag::Bold | LetterFlag::NotBold);
            }
        }
    }
}

BENCHMARK(FindPageFonts)->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumora
