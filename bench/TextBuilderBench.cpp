#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

// Builds and drops the model of one block with the given number of letters, spaces not counted.
void BuildTextModel(benchmark::State& state)
{
    constexpr int LettersInLine = 60;
    constexpr int LineHeight = 50;
    const int lineCount = static_cast<int>(state.range(0)) / LettersInLine;
    const Typeset::CTexts lines(lineCount,
                                "In 1984 the lean brown fox jumped over a lazy dog, and then ran home early.");
    const auto page = Typeset::CPageBuilder()
                          .Size({2480, 2 * Typeset::TextCorner.y + lineCount * LineHeight})
                          .Text(Typeset::TextCorner, lines, {.family = "Times New Roman", .size = 10})
                          .Build();

    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(CTextModels(page).Size());
    }
}

BENCHMARK(BuildTextModel)->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumora
