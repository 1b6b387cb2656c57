// An input is an hOCR document and, after a form feed, perhaps its image. A comment at its very start chooses the
// parameters: see ReadParamsComment.

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/ParamsComment.h"
#include "host/json/PageJson.h"
#include "host/objects/services/PageContext.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/InputError.h"
#include "tests/support/LetterCensus.h"

#include <algorithm>

namespace {

using namespace Lumora;

std::vector<Host::COcrPage> ReadPages(std::string_view input)
{
    const std::string_view hocr = input.substr(0, input.find('\f'));
    try {
        return Host::ReadHocr(hocr, input.substr(std::min(hocr.size() + 1, input.size())));
    } catch (const Host::CInputError&) {
        return {};
    }
}

// Whatever the reader lets through is a valid page, on which nothing may fail.
void Analyse(Host::CPage& page, const ILumoraParams& params)
{
    const CLetterCensus census(page);
    const auto context = Tsl::MakeObject<Host::CPageContext>();
    CTextLumorizer().ProcessPage(&page, page.ListBlocks(), &params, context.Get(), nullptr);
    Host::FormatJson(Host::PageToJson(page, 0));
    if (const std::string faults = census.FindFaults(page); !faults.empty()) {
        throw std::runtime_error(faults);
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto params = Tsl::MakeObject<CLumoraParams>();
    Fuzz::ReadParamsComment(input, *params);
    const std::vector<Host::COcrPage> pages = ReadPages(input);
    if (pages.empty()) {
        Fuzz::OnRefused();
    }
    for (const Host::COcrPage& page : pages) {
        Analyse(*Host::BuildHostPage(page), *params);
    }
    return 0;
}
