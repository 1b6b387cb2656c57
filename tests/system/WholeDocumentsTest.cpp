#include "host/json/Json.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/ocr/HostPageBuilder.h"
#include "tests/support/LetterCensus.h"
#include "tests/support/ParamsVariants.h"
#include "tests/system/LibraryTest.h"
#include "tools/lumora/DocumentJson.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace Lumora {
namespace {

constexpr int LogicalStructureModeCount = 2;
constexpr int ModeCount = FontModeCount * ParagraphModeCount * LogicalStructureModeCount;
// A longer run sets LUMORA_WHOLE_DOCUMENTS; by default each mode gets one short document, which takes seconds.
constexpr int DefaultPageLimit = 2;
// The pages of the longer documents of a long run; the write-out of such a document comes in several chunks.
constexpr int LongRunPageLimit = 40;

struct CRunSize {
    int firstDocument = 0;
    int documentCount = ModeCount;
    int pageLimit = DefaultPageLimit;
    // A long run says which document it is at, so that a sanitizer's report that ends the process can be traced to
    // its document.
    bool tellsProgress = false;
};

// LUMORA_WHOLE_FIRST lets a long run go on where an earlier one stopped.
CRunSize RunSize()
{
    const char* count = std::getenv("LUMORA_WHOLE_DOCUMENTS");
    if (count == nullptr) {
        return {};
    }
    const char* first = std::getenv("LUMORA_WHOLE_FIRST");
    return {first != nullptr ? std::atoi(first) : 0, std::atoi(count), LongRunPageLimit, true};
}

// Consecutive numbers go through every font mode, every paragraph mode and both settings of the logical structure.
struct CMode {
    explicit CMode(int number)
        : fonts(static_cast<FontDetectionMode>(number % FontModeCount)),
          paragraphs(static_cast<ParagraphExtractionMode>(number / FontModeCount % ParagraphModeCount)),
          needsLogicalStructure(number / (FontModeCount * ParagraphModeCount) % LogicalStructureModeCount == 0)
    {
    }

    FontDetectionMode fonts;
    ParagraphExtractionMode paragraphs;
    bool needsLogicalStructure;

    void Set(ILumoraParams& params) const
    {
        params.SetFontDetectionMode(fonts);
        params.SetParagraphExtractionMode(paragraphs);
        params.SetFlag(QF_NeedDetectLogicalStructure, needsLogicalStructure);
    }

    std::string Describe() const
    {
        return "font mode " + std::to_string(static_cast<int>(fonts)) + ", paragraph mode " +
               std::to_string(static_cast<int>(paragraphs)) + ", logical structure " +
               (needsLogicalStructure ? "on" : "off");
    }
};

class WholeDocuments : public CLibraryTest {
protected:
    static int PageCountOf(int number, int pageLimit)
    {
        Typeset::CRandom random(number);
        return random.Between(1, pageLimit);
    }

    // The pages of a generated document after the page operation, put away in archives, with what each held before.
    Tsl::CPtr<Host::CDocument> DocumentOf(int number, int pageLimit, std::vector<CLetterCensus>& censuses) const
    {
        const Typeset::CDocument generated =
            Typeset::GenerateDocument(number, {.pageCount = PageCountOf(number, pageLimit)});
        auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
        for (std::size_t index = 0; index < generated.pages.size(); ++index) {
            Tsl::CPtr<Host::CPage> page =
                Host::BuildHostPage(Typeset::Recognize(generated.pages[index].print), static_cast<int>(index));
            censuses.emplace_back(*page);
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        return document;
    }

    // Every page as the runner prints it, its letters counted.
    static std::string JsonOf(Host::CDocument& document, const std::vector<CLetterCensus>& censuses)
    {
        std::string json;
        Runner::ForEachPageJson(document, [&](int index, const Host::Json& page) {
            json += Host::FormatJson(page) + "\n";
            const std::string faults = censuses[index].FindFaults(document.GetPage(index));
            if (!faults.empty()) {
                throw std::runtime_error("page " + std::to_string(index) + ": " + faults);
            }
        });
        return json;
    }

    std::string Process(Host::CDocument& document, const std::vector<CLetterCensus>& censuses) const
    {
        library.ProcessDocument(document, *params, nullptr, fonts.Get());
        return JsonOf(document, censuses);
    }

    // Empty when every letter of the input stands once in the output of every run, and a saved and loaded document
    // gives what the saved one gives when both are analysed again. A loaded document has no sections until it is
    // analysed, and what the first run keeps for the next, such as the paragraph styles, may change the second run's
    // output.
    std::string FindFaults(int number, int pageLimit) const
    {
        std::vector<CLetterCensus> censuses;
        try {
            const auto document = DocumentOf(number, pageLimit, censuses);
            Process(*document, censuses);
            const auto loaded =
                Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CArchivingPageStore>());
            if (Process(*loaded, censuses) != Process(*document, censuses)) {
                return "a saved and loaded document gives other output when analysed again";
            }
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

// Each document is analysed by the page operation and then the document operation, saved, loaded and analysed again.
TEST_F(WholeDocuments, KeepEveryLetterOnceAndGiveTheSameOutputAfterASaveAndLoadInEveryMode)
{
    const CRunSize size = RunSize();
    for (int number = size.firstDocument; number < size.firstDocument + size.documentCount; ++number) {
        const CMode mode(number);
        mode.Set(*params);
        const auto start = std::chrono::steady_clock::now();
        if (size.tellsProgress) {
            std::cerr << "document " << number << ", " << PageCountOf(number, size.pageLimit) << " pages, "
                      << mode.Describe() << std::flush;
        }
        EXPECT_EQ(FindFaults(number, size.pageLimit), "") << "document " << number << ", " << mode.Describe();
        if (size.tellsProgress) {
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            std::cerr << ": " << taken.count() << " s" << std::endl;
        }
    }
}

} // namespace
} // namespace Lumora
