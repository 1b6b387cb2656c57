// An input is an hOCR document and, after a form feed, perhaps its image. A comment at its very start, such as
// "<!-- 7 4711 -->", chooses the parameters: see SetParamsVariant.

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "fuzz/Fuzzer.h"
#include "host/json/PageJson.h"
#include "host/objects/services/PageContext.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/InputError.h"
#include "tests/support/LetterCensus.h"
#include "tests/support/ParamsVariants.h"

#include <algorithm>
#include <sstream>

namespace {

using namespace Lumora;

void ReadParams(std::string_view hocr, ILumoraParams& params)
{
    std::istringstream comment(std::string(hocr.substr(0, hocr.find('>'))));
    std::string opening;
    std::uint16_t variant = 0;
    std::uint32_t switches = 0;
    if (comment >> opening >> variant >> switches) {
        SetParamsVariant(params, variant, switches);
    }
}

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
    ReadParams(input, *params);
    for (const Host::COcrPage& page : ReadPages(input)) {
        Analyse(*Host::BuildHostPage(page), *params);
    }
    return 0;
}
