#include "hostapi/blocks/BlockLayout.h"
#include "lists/items/ListItemsClassifier.h"
#include "lumora/LumoraParams.h"
#include "paragraphs/extraction/ParagraphExtractor.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

// Fifty lines of sixty letters. They all go on with one paragraph, so that every run has the same work to do.
Tsl::CPtr<Host::CPage> MakeFullPage()
{
    const Typeset::CTexts lines(50, "in 1984 the lean brown fox jumped over a lazy dog, and then ran home early");
    return Typeset::PageFromText(lines, {.family = "Times New Roman", .size = 10});
}

void ExtractParagraphs(benchmark::State& state)
{
    const CTextModels models(MakeFullPage());
    const CParagraphExtractor extractor(ParagraphExtractionMode::Normal);
    for ([[maybe_unused]] const auto iteration : state) {
        extractor.Extract(models.Texts());
    }
}

void ClassifyListItems(benchmark::State& state)
{
    const CTextModels models(MakeFullPage());
    for ([[maybe_unused]] const auto iteration : state) {
        CListItemsClassifier::ClassifyPage(models.Texts(), models.Page().GetLayout().GetRoot().GetChildren());
    }
}

BENCHMARK(ExtractParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassifyListItems)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumora
