#include "tools/lumora/DocumentAnalysis.h"

#include "host/json/PageJson.h"
#include "host/loader/Library.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "tools/lumora/DocumentPages.h"
#include "tools/lumora/PageFile.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/lumora/ProgressLine.h"
#include "tools/lumora/Warnings.h"

#include <memory>

namespace Runner {

namespace {

// A page on its way through the runner. Each stage lets go of what the next one does not need.
struct CDocumentPage {
    // What an error message calls it.
    std::string name;
    std::shared_ptr<const Host::CHocrFile> file;
    int indexInFile = 0;
    std::string json;
};

// The error that comes out is the runner's own, so it can outlive the library.
void BlameErrorsOn(const std::string& name, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

std::vector<CDocumentPage> ParseFiles(const COptions& options)
{
    const std::vector<std::string>& paths = options.pageFiles;
    std::vector<std::shared_ptr<const Host::CHocrFile>> files(paths.size());
    ParallelFor(static_cast<int>(paths.size()), options.jobCount,
                [&](int i) { BlameErrorsOn(paths[i], [&] { files[i] = OpenPageFile(paths[i]); }); });

    std::vector<CDocumentPage> pages;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int count = files[i]->PageCount();
        for (int index = 0; index < count; ++index) {
            pages.push_back({count > 1 ? paths[i] + ": page " + std::to_string(index + 1) : paths[i], files[i], index});
        }
    }
    return pages;
}

void ForEachPage(std::vector<CDocumentPage>& pages, int jobCount, const std::function<void(CDocumentPage&, int)>& work)
{
    ParallelFor(static_cast<int>(pages.size()), jobCount,
                [&](int index) { BlameErrorsOn(pages[index].name, [&] { work(pages[index], index); }); });
}

constexpr int PageIndent = 2;

// One page loaded at a time.
void WritePages(Host::CDocument& document, std::vector<CDocumentPage>& pages)
{
    Host::CDocumentStructure& structure = document.GetStructure();
    for (int index = 0; index < document.GetPageCount(); ++index) {
        Host::CDocumentPage& page = document.GetPage(index);
        structure.LoadPage(page);
        BlameErrorsOn(pages[index].name, [&] {
            pages[index].json = Host::FormatJson(Host::PageToJson(page.GetContent(), index), PageIndent);
        });
        structure.UnloadPage(page);
    }
}

std::string JoinPages(const std::vector<CDocumentPage>& pages)
{
    std::string json = "{\"pages\": [";
    for (const CDocumentPage& page : pages) {
        json.append(&page == &pages.front() ? "\n" : ",\n").append(PageIndent, ' ').append(page.json);
    }
    json += "\n]}\n";
    return json;
}

} // namespace

std::string AnalyseDocument(const COptions& options, const CConsole& console)
{
    // The pages come to hold objects of the library, so it must be the last to go.
    const Host::CLibrary library;
    const Tsl::CPtr<Lumora::ILumoraParams> params = library.CreateParams();
    // The document gets the trivial structure of one frame a page, unless a settings file asks for the logical one.
    params->SetFlag(Lumora::QF_NeedDetectLogicalStructure, false);
    const CWarnings warnings(console, options.isStrict);
    ReportUnusableSettings(warnings);
    std::vector<CDocumentPage> pages = ParseFiles(options);
    for (const CDocumentPage& page : pages) {
        for (const std::string& reason : FindPageShortcomings(*page.file, page.indexInFile)) {
            warnings.Report(page.name, reason);
        }
    }

    // Unloaded pages go to archives on disk, so that memory is bounded by the pages loaded at a time.
    const auto document = Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder());
    {
        CProgressLine progress(console, static_cast<int>(pages.size()));
        CDocumentPages documentPages(*document, static_cast<int>(pages.size()));
        ForEachPage(pages, options.jobCount, [&](CDocumentPage& page, int index) {
            Tsl::CPtr<Host::CPage> hostPage = Host::BuildHostPage(page.file->ReadPage(page.indexInFile), index);
            page.file = nullptr;
            library.ProcessPage(*hostPage, *params);
            documentPages.Add(index, std::move(hostPage));
            progress.OnPageDone();
        });
    }
    {
        CDocumentProgressLine progress(console);
        library.ProcessDocument(*document, *params, &progress, library.CreateFontFactories().Get());
    }
    WritePages(*document, pages);
    return JoinPages(pages);
}

} // namespace Runner
