#include "tools/lumora/DocumentAnalysis.h"

#include "host/loader/Library.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "tools/lumora/DocumentJson.h"
#include "tools/lumora/DocumentPages.h"
#include "tools/lumora/PageFile.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/lumora/ProgressLine.h"
#include "tools/lumora/Warnings.h"

#include <memory>
#include <ostream>

namespace Runner {

namespace {

// A page on its way through the runner. A long document has tens of thousands, so what they keep is small.
struct CDocumentPage {
    CPageFile* file = nullptr;
    int indexInFile = 0;
    bool isAloneInFile = true;
    // How the reader levelled the page, so that the boxes of the output are put back where they are on the image.
    Host::CPageTurn turn;

    // What an error message calls it.
    std::string Name() const
    {
        return isAloneInFile ? file->Path() : file->Path() + ": page " + std::to_string(indexInFile + 1);
    }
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

// What a look at each file tells before any page is analysed.
struct CFileSurvey {
    int pageCount = 0;
    std::vector<std::vector<std::string>> shortcomings;
};

std::vector<CDocumentPage> ListPages(std::vector<std::unique_ptr<CPageFile>>& files, int jobCount,
                                     const CWarnings& warnings)
{
    std::vector<CFileSurvey> surveys(files.size());
    ParallelFor(static_cast<int>(files.size()), jobCount, [&](int i) {
        BlameErrorsOn(files[i]->Path(), [&] {
            files[i]->Survey([&](const Host::CHocrFile& file) {
                surveys[i].pageCount = file.PageCount();
                for (int index = 0; index < file.PageCount(); ++index) {
                    surveys[i].shortcomings.push_back(FindPageShortcomings(file, index));
                }
            });
        });
    });

    std::size_t pageCount = 0;
    for (const CFileSurvey& survey : surveys) {
        pageCount += survey.pageCount;
    }
    std::vector<CDocumentPage> pages;
    pages.reserve(pageCount);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int count = surveys[i].pageCount;
        for (int index = 0; index < count; ++index) {
            pages.push_back({files[i].get(), index, count == 1});
            for (const std::string& reason : surveys[i].shortcomings[index]) {
                warnings.Report(pages.back().Name(), reason);
            }
        }
    }
    return pages;
}

void ForEachPage(std::vector<CDocumentPage>& pages, int jobCount, const std::function<void(CDocumentPage&, int)>& work)
{
    ParallelFor(static_cast<int>(pages.size()), jobCount,
                [&](int index) { BlameErrorsOn(pages[index].Name(), [&] { work(pages[index], index); }); });
}

constexpr int PageIndent = 2;

// Each page's JSON is written out as it comes back from the spool, so that neither the pages nor their text pile up.
void WritePages(Host::CDocument& document, const std::vector<CDocumentPage>& pages, std::ostream& output)
{
    output << "{\"pages\": [";
    ForEachPageJson(
        document,
        [&output, &pages](int index, Host::Json& json) {
            Host::MoveBoxes(json, [&turn = pages[index].turn](const Tsl::CRect& box) { return turn.ToImage(box); });
            output << (index == 0 ? "\n" : ",\n") << std::string(PageIndent, ' ') << Host::FormatJson(json, PageIndent);
        },
        [&pages](int index, const std::function<void()>& work) { BlameErrorsOn(pages[index].Name(), work); });
    output << "\n]}\n";
}

} // namespace

void AnalyseDocument(const COptions& options, const CConsole& console, std::ostream& output)
{
    // The pages come to hold objects of the library, so it must be the last to go.
    const Host::CLibrary library;
    const Tsl::CPtr<Lumora::ILumoraParams> params = library.CreateParams();
    const CWarnings warnings(console, options.isStrict);
    ReportUnusableSettings(warnings);
    std::vector<std::unique_ptr<CPageFile>> files;
    files.reserve(options.pageFiles.size());
    for (const std::string& path : options.pageFiles) {
        files.push_back(std::make_unique<CPageFile>(path));
    }
    std::vector<CDocumentPage> pages = ListPages(files, options.jobCount, warnings);

    // Unloaded pages go to archives on disk, so that memory is bounded by the pages loaded at a time.
    const auto document = Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder());
    {
        CProgressLine progress(console, static_cast<int>(pages.size()));
        CDocumentPages documentPages(*document, static_cast<int>(pages.size()));
        ForEachPage(pages, options.jobCount, [&](CDocumentPage& page, int index) {
            const Host::COcrPage read = page.file->ReadPage(page.indexInFile);
            page.turn = read.turn;
            Tsl::CPtr<Host::CPage> hostPage = Host::BuildHostPage(read, index);
            library.ProcessPage(*hostPage, *params);
            documentPages.Add(index, std::move(hostPage));
            progress.OnPageDone();
        });
    }
    {
        CDocumentProgressLine progress(console);
        library.ProcessDocument(*document, *params, &progress, library.CreateFontFactories().Get());
    }
    WritePages(*document, pages, output);
}

} // namespace Runner
