#include "bench/DocumentPassBench.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "host/fonts/FontClasses.h"
#include "host/loader/HostFontFactories.h"
#include "host/objects/Page.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HostPageBuilder.h"
#include "tessil/SettingsStore.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <string>

namespace Lumora {
namespace {

// So many different pages are typeset; a longer document repeats them.
constexpr int SourceDocumentCount = 4;
constexpr int BatchPageLimit = 100;

std::vector<Host::COcrPage> GeneratePages()
{
    std::vector<Host::COcrPage> pages;
    for (int seed = 1; seed <= SourceDocumentCount; ++seed) {
        for (const auto& page : Typeset::GenerateDocument(seed).pages) {
            pages.push_back(Typeset::Recognize(page.print));
        }
    }
    return pages;
}

// A value of /proc/self/status, in kilobytes.
long ReadStatus(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return 0;
}

// Starts the count of the peak resident size again from the present size.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The pages after the page operation, put away as a host does before the document operation: in memory, or in a
// temporary folder as the runner keeps them.
Tsl::CPtr<Host::CDocument> AnalysedDocument(const std::vector<Host::COcrPage>& sources, int pageCount,
                                            const ILumoraParams& params, bool inFolder)
{
    auto document = inFolder ? Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder())
                             : Tsl::MakeObject<Host::CDocument>();
    for (int index = 0; index < pageCount; ++index) {
        Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(sources[index % sources.size()], index);
        CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), &params, nullptr, nullptr);
        document->GetStructure().UnloadPage(document->AddPage(std::move(page)));
    }
    return document;
}

// The time of the document operation, the memory that it takes beyond what the document held before it, and the
// process's peak while it runs. Without a batch limit of its own the operation keeps its default limits. Pages held
// in memory stay whole objects, which grow by what the operation writes into them; in a folder they wait as archives.
void ProcessDocument(benchmark::State& state, int pageCount, std::optional<int> batchPageLimit, bool inFolder)
{
    Tsl::ResetSettings();
    if (batchPageLimit) {
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit",
                            Tsl::FromUtf8(std::to_string(*batchPageLimit)));
    }
    const std::vector<Host::COcrPage> sources = GeneratePages();
    const auto params = Tsl::MakeObject<CLumoraParams>();
    // The fonts that the runner hands the document operation; the host registers its font classes first.
    Host::RegisterFontClasses();
    const Tsl::CPtr<const ILumoraFontFactories> fonts = Host::CreateHostFontFactories();
    long extraKilobytes = 0;
    long peakKilobytes = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        Tsl::CPtr<Host::CDocument> document = AnalysedDocument(sources, pageCount, *params, inFolder);
        const long before = ReadStatus("VmRSS");
        ResetPeakMemory();
        state.ResumeTiming();
        CTextLumorizer().ProcessDocument(document.Get(), params.Get(), fonts.Get(), nullptr);
        state.PauseTiming();
        peakKilobytes = std::max(peakKilobytes, ReadStatus("VmHWM"));
        extraKilobytes = std::max(extraKilobytes, ReadStatus("VmHWM") - before);
        document = nullptr;
        state.ResumeTiming();
    }
    state.counters["extra_kB"] = static_cast<double>(extraKilobytes);
    state.counters["peak_kB"] = static_cast<double>(peakKilobytes);
    state.counters["per_page"] =
        benchmark::Counter(pageCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

void RegisterDocumentPassBench()
{
    for (const int pageCount : {200, 2000}) {
        for (const bool inFolder : {false, true}) {
            const std::string name =
                "ProcessDocument/" + std::to_string(pageCount) + (inFolder ? "/pages-in-folder" : "");
            benchmark::RegisterBenchmark(name.c_str(), ProcessDocument, pageCount, BatchPageLimit, inFolder)
                ->UseRealTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const int pageCount : {1000, 10000}) {
        benchmark::RegisterBenchmark(("ProcessLongDocument/" + std::to_string(pageCount)).c_str(), ProcessDocument,
                                     pageCount, std::nullopt, true)
            ->UseRealTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace Lumora
