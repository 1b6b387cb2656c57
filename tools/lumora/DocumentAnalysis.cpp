#include "tools/lumora/DocumentAnalysis.h"

#include "host/json/PageJson.h"
#include "host/loader/Library.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/textlayout/PageInfo.h"
#include "tools/lumora/DocumentPages.h"
#include "tools/lumora/PageFile.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/lumora/ProgressLine.h"
#include "tools/lumora/Warnings.h"

#include <map>
#include <memory>
#include <ostream>

namespace Runner {

namespace {

// A page on its way through the runner.
struct CDocumentPage {
    // What an error message calls it.
    std::string name;
    CPageFile* file = nullptr;
    int indexInFile = 0;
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

    std::vector<CDocumentPage> pages;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i]->Path();
        const int count = surveys[i].pageCount;
        for (int index = 0; index < count; ++index) {
            pages.push_back({count > 1 ? path + ": page " + std::to_string(index + 1) : path, files[i].get(), index});
            for (const std::string& reason : surveys[i].shortcomings[index]) {
                warnings.Report(pages.back().name, reason);
            }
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

// The library names the target of a contents entry by a bookmark with this prefix, and the entry links to it.
constexpr std::string_view ContentsLabelPrefix = "Toc:";

// The members of a key, or nothing; the JSON is changed in place.
template<class Visit>
void ForEachMember(Host::Json& object, const char* key, Visit visit)
{
    if (const auto found = object.find(key); found != object.end()) {
        for (Host::Json& member : *found) {
            visit(member);
        }
    }
}

// Every paragraph of a page's JSON, those of table cells included.
template<class Visit>
void ForEachParagraph(Host::Json& page, Visit visit)
{
    ForEachMember(page, "elements", [&visit](Host::Json& element) {
        ForEachMember(element, "paragraphs", visit);
        ForEachMember(element, "cells", [&visit](Host::Json& cell) { ForEachMember(cell, "paragraphs", visit); });
    });
}

using CContentsTargets = std::map<std::string, std::string>;

// The paragraph that each contents label marks, over the whole document, since an entry may precede its target.
CContentsTargets FindContentsTargets(Host::CDocument& document, const std::vector<CDocumentPage>& pages)
{
    CContentsTargets targets;
    Host::CDocumentStructure& structure = document.GetStructure();
    for (int index = 0; index < document.GetPageCount(); ++index) {
        Host::CDocumentPage& page = document.GetPage(index);
        structure.LoadPage(page);
        BlameErrorsOn(pages[index].name, [&] {
            Host::Json json = Host::PageToJson(page.GetContent(), index, &structure.GetLists());
            ForEachParagraph(json, [&targets](const Host::Json& paragraph) {
                for (const Host::Json& bookmark : paragraph.value("bookmarks", Host::Json::array())) {
                    const std::string name = bookmark.value("name", "");
                    if (name.starts_with(ContentsLabelPrefix)) {
                        targets.emplace(name, paragraph.value("id", ""));
                    }
                }
            });
        });
        structure.UnloadPage(page);
    }
    return targets;
}

// A paragraph that links to a contents label is an entry of the contents, and names its target paragraph.
void AddContentsTargets(Host::Json& page, const CContentsTargets& targets)
{
    ForEachParagraph(page, [&targets](Host::Json& paragraph) {
        for (const Host::Json& link : paragraph.value("links", Host::Json::array())) {
            const auto target = targets.find(link.value("address", ""));
            if (target != targets.end()) {
                paragraph["toc"] = {{"target", target->second}};
                return;
            }
        }
    });
}

// The number printed on the page, as the document operation read it.
void AddPageNumber(Host::Json& json, const Host::CDocumentPage& page)
{
    const int number = page.GetStoredPageInfo().GetPageNumber();
    if (number != TextLayout::IPageInfo::NoPageNumber) {
        json["number"] = number;
    }
}

// One page loaded at a time, and each written out before the next, so that neither the pages nor their text pile up.
void WritePages(Host::CDocument& document, const std::vector<CDocumentPage>& pages, std::ostream& output)
{
    const CContentsTargets targets = FindContentsTargets(document, pages);
    Host::CDocumentStructure& structure = document.GetStructure();
    output << "{\"pages\": [";
    for (int index = 0; index < document.GetPageCount(); ++index) {
        Host::CDocumentPage& page = document.GetPage(index);
        structure.LoadPage(page);
        BlameErrorsOn(pages[index].name, [&] {
            const auto continues = [&structure, index](const TextLayout::IText& text, int paragraphIndex) {
                return structure.ContinuesParagraph(index, text, paragraphIndex);
            };
            Host::Json json = Host::PageToJson(page.GetContent(), index, &structure.GetLists(), continues);
            AddContentsTargets(json, targets);
            AddPageNumber(json, page);
            output << (index == 0 ? "\n" : ",\n") << std::string(PageIndent, ' ') << Host::FormatJson(json, PageIndent);
        });
        structure.UnloadPage(page);
    }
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
            Tsl::CPtr<Host::CPage> hostPage = Host::BuildHostPage(page.file->ReadPage(page.indexInFile), index);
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
