/*
 * Measures the tab search and the table alignment that follows it, on a block of tabbed lines and
 * on a block of prose. The page is typeset once, while the text models are built anew for each
 * iteration, so that both steps always start from models without earlier results.
 */
#include "tabs/alignment/TableAlignmentExpert.h"
#include "tabs/stops/TabFinder.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

// Finds the tabs and the alignment of one block of the given number of lines, which repeat the samples.
void FindTabsAndAlignment(benchmark::State& state, const Typeset::CTexts& samples)
{
    constexpr int LineHeight = 50;
    const int lineCount = static_cast<int>(state.range(0));
    Typeset::CTexts lines;
    for (int index = 0; index < lineCount; ++index) {
        lines.push_back(samples[index % samples.size()]);
    }
    const auto page =
        Typeset::CPageBuilder()
            .Size({2480, 2 * Typeset::TextCorner.y + lineCount * LineHeight})
            .Text(Typeset::TextCorner, lines,
                  {.family = "Times New Roman", .size = 10, .tabs = {{800, Typeset::TabAlignment::End}, {1100}}})
            .Build();

    std::optional<CTextModels> models;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // Replacing the value also destroys the models of the last iteration, so neither their
        // release nor the new build is timed.
        models.emplace(page);
        state.ResumeTiming();
        CTabFinder::Find(models->Texts());
        CTableAlignmentExpert::Process(models->Texts());
    }
}

// Two tabs in each line lead to the two stops of the block format, the first of which aligns the
// end of its text.
const Typeset::CTexts TabbedLines = {"Ada Lovelace\t1815\tLondon", "Kurt Goedel\t78\tBrno",
                                     "Sofya Kovalevskaya\t9\tSt Petersburg"};
// No line here has a tab, so the stops of the format stay unused and the search meets ordinary
// text.
const Typeset::CTexts RaggedProse = {"In 1984 the lean brown fox jumped over a lazy dog, and then ran home early.",
                                     "Nobody in the village saw it go, although many of them were awake",
                                     "at that hour and looking out of their windows at the falling snow outside."};

BENCHMARK_CAPTURE(FindTabsAndAlignment, Tabbed, TabbedLines)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindTabsAndAlignment, Prose, RaggedProse)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Lumora
