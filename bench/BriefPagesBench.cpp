#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>
#include <string>
#include <vector>

namespace Lumora {
namespace {

constexpr int PagesOfABatch = 32;
constexpr int LettersOfALine = 60;

// Pages of `lines` lines of text each, after the page operation, made once for each size.
const std::vector<Tsl::CPtr<Host::CPage>>& AnalysedPages(int lines)
{
    static std::map<int, std::vector<Tsl::CPtr<Host::CPage>>> made;
    std::vector<Tsl::CPtr<Host::CPage>>& pages = made[lines];
    if (pages.empty()) {
        const std::string line = "The harbour master keeps a record of every vessel that comes";
        for (int page = 0; page < PagesOfABatch; ++page) {
            pages.push_back(
                Analysed(Typeset::PageFromText(std::vector<std::string>(lines, line.substr(0, LettersOfALine)))));
        }
    }
    return pages;
}

int LetterCount(const CBriefDocumentOfPages& document)
{
    int letters = 0;
    for (int page = 0; page < PagesOfABatch; ++page) {
        for (const CBriefText* text : document.Page(page).GetTexts()) {
            letters += text->GetLetterCount();
        }
    }
    return letters;
}

// The brief pages of a batch, built from the analysed pages. The time must grow no faster than the letters.
void BuildBriefPages(benchmark::State& state)
{
    const auto& pages = AnalysedPages(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    int letters = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = mallinfo2().uordblks;
        const CBriefDocumentOfPages document(pages);
        bytes = mallinfo2().uordblks - before;
        letters = LetterCount(document);
    }
    state.counters["letters"] = letters;
    state.counters["bytes_per_letter"] = static_cast<double>(bytes) / letters;
}

// What the write-out of a batch does to the page model: every page is detached, as for the analysis, and attached
// again to its host page.
void DetachAndAttachBriefPages(benchmark::State& state)
{
    const CBriefDocumentOfPages document(AnalysedPages(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] const auto iteration : state) {
        for (int page = 0; page < PagesOfABatch; ++page) {
            document.Page(page).Unload(true);
            document.Page(page).Load();
        }
    }
    state.counters["letters"] = LetterCount(document);
}

BENCHMARK(BuildBriefPages)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(DetachAndAttachBriefPages)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumora
