#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Lumora {
namespace {

// Pages of a heading, a body of a few styles and a note, after the page operation, made once for each count.
const std::vector<Tsl::CPtr<Host::CPage>>& AnalysedPages(int count)
{
    static std::map<int, std::vector<Tsl::CPtr<Host::CPage>>> made;
    std::vector<Tsl::CPtr<Host::CPage>>& pages = made[count];
    if (pages.empty()) {
        for (int page = 0; page < count; ++page) {
            const std::string number = std::to_string(page + 1);
            pages.push_back(
                Analysed(Typeset::CPageBuilder()
                             .Text({300, 300}, {"Harbour report " + number}, {.size = 18})
                             .Text({300, 600},
                                   std::vector<std::string>(
                                       20, "The harbour master keeps a <b>record</b> of every <i>vessel</i>"),
                                   {.size = 11})
                             .Text({300, 3000}, {number + " Since the year 1902, in the same book."}, {.size = 8})
                             .Build()));
        }
    }
    return pages;
}

// The font-style clustering of a whole document, page after page as the document pass hands them over. Its time
// per page must not grow with the length of the document.
void ClusterFontStyles(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto& pages = AnalysedPages(count);
    std::unique_ptr<CBriefDocumentOfPages> document;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        document.reset();
        document = std::make_unique<CBriefDocumentOfPages>(pages);
        state.ResumeTiming();
        CFSDocumentLevelClusterizer clusterizer(document->Batch(), document->StoredFontStyles());
        for (int page = 0; page < count; ++page) {
            clusterizer.AddPage(document->Page(page));
        }
    }
    state.counters["pages"] = count;
}

BENCHMARK(ClusterFontStyles)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Lumora
