#include "host/json/Json.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "tests/system/LibraryTest.h"
#include "tools/lumora/DocumentJson.h"
#include "tools/lumora/DocumentPages.h"
#include "tools/lumora/PageFile.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Lumora {
namespace {

constexpr int GeneratedDocumentNumber = 7;
// Enough pages for every thread to take several.
constexpr int GeneratedPageCount = 16;
constexpr int ManyThreads = 8;

// The recognised pages of a generated document, or those of the hOCR files in LUMORA_SAME_BYTES_FOLDER in the order
// of their names, as the runner reads them.
std::vector<Host::COcrPage> RecognizedPages()
{
    std::vector<Host::COcrPage> pages;
    const char* folder = std::getenv("LUMORA_SAME_BYTES_FOLDER");
    if (folder == nullptr) {
        const Typeset::CDocument generated =
            Typeset::GenerateDocument(GeneratedDocumentNumber, {.pageCount = GeneratedPageCount});
        for (const auto& page : generated.pages) {
            pages.push_back(Typeset::Recognize(page.print));
        }
        return pages;
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".hocr") {
            paths.push_back(entry.path().string());
        }
    }
    std::ranges::sort(paths);
    for (const std::string& path : paths) {
        Runner::CPageFile file(path);
        int count = 0;
        file.Survey([&count](const Host::CHocrFile& parsed) { count = parsed.PageCount(); });
        for (int index = 0; index < count; ++index) {
            pages.push_back(file.ReadPage(index));
        }
    }
    return pages;
}

class SameBytes : public CLibraryTest {
protected:
    const std::vector<Host::COcrPage> pages = RecognizedPages();

    // What the runner does: the page operation on the threads, each page put away in its place as soon as it is
    // done, and then the document operation.
    Tsl::CPtr<Host::CDocument> AnalyseOn(int threadCount) const
    {
        auto document = Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder());
        {
            Runner::CDocumentPages gathered(*document, static_cast<int>(pages.size()));
            Runner::ParallelFor(static_cast<int>(pages.size()), threadCount, [&](int index) {
                gathered.Add(index, Analyse(Host::BuildHostPage(pages[index], index)));
            });
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    // As the runner prints it.
    static std::string JsonOf(Host::CDocument& document)
    {
        std::string json;
        Runner::ForEachPageJson(document,
                                [&json](int, const Host::Json& page) { json += Host::FormatJson(page) + "\n"; });
        return json;
    }
};

// LUMORA_SAME_BYTES_FOLDER gives the pages of a real document instead.
TEST_F(SameBytes, ComeOutOfTheRunnerOnAnyNumberOfThreadsOnEveryRunAndAfterASaveAndLoad)
{
    ASSERT_FALSE(pages.empty());
    // The many go first, so that they race for all that is loaded or built on first use.
    const auto together = AnalyseOn(ManyThreads);
    const std::string expected = JsonOf(*together);
    EXPECT_EQ(JsonOf(*AnalyseOn(1)), expected);
    EXPECT_EQ(JsonOf(*AnalyseOn(ManyThreads)), expected);

    const auto loaded =
        Host::LoadDocument(Host::StoreDocument(*together), Tsl::MakeObject<Host::CArchivingPageStore>());
    library.ProcessDocument(*loaded, *params, nullptr, fonts.Get());
    library.ProcessDocument(*together, *params, nullptr, fonts.Get());
    EXPECT_EQ(JsonOf(*loaded), JsonOf(*together));
}

} // namespace
} // namespace Lumora
