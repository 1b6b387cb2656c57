/*
 * Measures the page operation over a whole set of pages, with full and with fast font detection.
 * The recognised pages come from hOCR files if some are given, and otherwise from the typesetting
 * generator. They stay unchanged as sources, from which each round builds new host pages outside
 * the timed part; the timed part runs the operation on one page after another, with shared
 * parameters and one shared context.
 */
#include "bench/PageOperationBench.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "host/objects/Page.h"
#include "host/objects/services/PageContext.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <benchmark/benchmark.h>

namespace Lumora {
namespace {

std::vector<Host::COcrPage> GeneratePages()
{
    constexpr int DocumentCount = 10;
    std::vector<Host::COcrPage> pages;
    // The seeds are fixed at 1 to 10, so that different runs measure the same documents.
    for (int seed = 1; seed <= DocumentCount; ++seed) {
        const Typeset::CDocument document = Typeset::GenerateDocument(seed);
        for (const auto& page : document.pages) {
            pages.push_back(Typeset::Recognize(page.print));
        }
    }
    return pages;
}

std::vector<Host::COcrPage> ReadPages(const std::vector<std::string>& hocrFiles)
{
    std::vector<Host::COcrPage> pages;
    for (const std::string& path : hocrFiles) {
        const Host::CHocrFile file(path);
        for (int index = 0; index < file.PageCount(); ++index) {
            pages.push_back(file.ReadPage(index));
        }
    }
    return pages;
}

// One round takes every page, and keeps the results to its end as the host of a document does.
void ProcessPages(benchmark::State& state, const std::vector<std::string>& hocrFiles, FontDetectionMode fontMode)
{
    // Reading or generating happens before the loop and is not timed.
    const std::vector<Host::COcrPage> sources = hocrFiles.empty() ? GeneratePages() : ReadPages(hocrFiles);
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFontDetectionMode(fontMode);
    const auto context = Tsl::MakeObject<Host::CPageContext>();

    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // The results of the round before are released here, while the clock stands still. Pages
        // that were already processed must not go in again, because the operation works on the
        // page objects themselves.
        pages.clear();
        for (int index = 0; index < std::ssize(sources); ++index) {
            pages.push_back(Host::BuildHostPage(sources[index], index));
        }
        state.ResumeTiming();
        for (const Tsl::CPtr<Host::CPage>& page : pages) {
            CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), params.Get(), context.Get(), nullptr);
        }
    }
    // The two flags turn the page count into seconds per page: 4 rounds of 20 pages in 8 seconds
    // give 8 / (4 * 20) = 0.1. The vector still holds the pages of the last round.
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(pages.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

void RegisterPageOperationBench(const std::vector<std::string>& hocrFiles)
{
    for (const auto& [name, fontMode] : {std::pair("ProcessPages/FullFonts", FontDetectionMode::Full),
                                         std::pair("ProcessPages/FastFonts", FontDetectionMode::Fast)}) {
        // The registered benchmark keeps its own copy of the file list, so the caller's list may
        // be gone by the time it runs.
        benchmark::RegisterBenchmark(name, ProcessPages, hocrFiles, fontMode)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace Lumora
