// An input is an hOCR document of a few pages, without images. A comment at its very start chooses the parameters:
// see ReadParamsComment. The pages go through the page operation and the document operation, and then the document is
// saved, loaded and analysed again beside the one that stayed in memory.

#include "entry/params/LumoraParams.h"
#include "fuzz/DocumentOperation.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/ParamsComment.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/InputError.h"
#include "tests/support/LetterCensus.h"
#include "tools/lumora/DocumentJson.h"

#include <stdexcept>
#include <vector>

namespace {

using namespace Lumora;

// A short document: more pages than a batch reads by default would make each input slow without reaching more code.
constexpr std::size_t MaxPageCount = 6;

std::vector<Host::COcrPage> ReadPages(std::string_view hocr)
{
    try {
        return Host::ReadHocr(hocr, {});
    } catch (const Host::CInputError&) {
        return {};
    }
}

class CDocumentRun {
public:
    CDocumentRun(const std::vector<Host::COcrPage>& pages, const ILumoraParams& params) : params(params)
    {
        for (std::size_t index = 0; index < pages.size(); ++index) {
            Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(pages[index], static_cast<int>(index));
            censuses.emplace_back(*page);
            Fuzz::ProcessPage(*page, params);
            document->GetStructure().UnloadPage(document->AddPage(std::move(page)));
        }
    }

    // Whatever the reader lets through is a valid document, on which nothing may fail and no letter may go astray.
    void Check() const
    {
        Process(*document);
        const auto loaded =
            Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CArchivingPageStore>());
        if (Process(*loaded) != Process(*document)) {
            throw std::runtime_error("a saved and loaded document gives other output");
        }
    }

private:
    const ILumoraParams& params;
    Tsl::CPtr<Host::CDocument> document =
        Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
    std::vector<CLetterCensus> censuses;

    std::string Process(Host::CDocument& target) const
    {
        Fuzz::ProcessDocument(target, params);
        std::string json;
        Runner::ForEachPageJson(target, [&](int index, const Host::Json& page) {
            json += Host::FormatJson(page);
            if (const std::string faults = censuses[index].FindFaults(target.GetPage(index)); !faults.empty()) {
                throw std::runtime_error("page " + std::to_string(index) + ": " + faults);
            }
        });
        return json;
    }
};

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<Host::COcrPage> pages = ReadPages(input);
    if (pages.empty() || pages.size() > MaxPageCount) {
        Fuzz::OnRefused();
        return 0;
    }
    const auto params = Tsl::MakeObject<CLumoraParams>();
    Fuzz::ReadParamsComment(input, *params);
    CDocumentRun(pages, *params).Check();
    return 0;
}
