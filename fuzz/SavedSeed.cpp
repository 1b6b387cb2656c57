// Makes an input of fuzz_saved from an hOCR document:
//
//     make_saved_seed OUTPUT VARIANT SWITCHES ADDED PAGES.hocr
//
// Every page goes through the page operation. All but the last ADDED pages go through the document operation with the
// parameters of VARIANT and SWITCHES, in batches of two; the others are added after it, so that they are the changed
// pages of the saved document.

#include "entry/params/LumoraParams.h"
#include "fuzz/DocumentOperation.h"
#include "fuzz/ParamsComment.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "tessil/MemoryFile.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int count, char** arguments)
{
    constexpr int ArgumentCount = 6;
    if (count != ArgumentCount) {
        std::fprintf(stderr, "usage: make_saved_seed OUTPUT VARIANT SWITCHES ADDED PAGES.hocr\n");
        return 2;
    }
    const auto variant = static_cast<std::uint16_t>(std::stoul(arguments[2]));
    const auto switches = static_cast<std::uint32_t>(std::stoul(arguments[3]));
    const int added = std::stoi(arguments[4]);
    const Tsl::CMemoryFile hocr = Tsl::ReadFile(Tsl::FromUtf8(arguments[5]));
    const std::vector<Host::COcrPage> pages =
        Host::ReadHocr({reinterpret_cast<const char*>(hocr.bytes.data()), static_cast<std::size_t>(hocr.bytes.Size())});

    const int pageCount = static_cast<int>(pages.size());
    if (added < 0 || added > pageCount) {
        std::fprintf(stderr, "make_saved_seed: ADDED must be 0 to the %d pages of the document\n", pageCount);
        return 2;
    }

    Fuzz::UseBatchesOfTwoPages();
    auto params = Tsl::MakeObject<Lumora::CLumoraParams>();
    Fuzz::SetParams(*params, variant, switches);
    const auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
    const auto addPage = [&](int index) {
        Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(pages[index], index);
        Fuzz::ProcessPage(*page, *params);
        document->GetStructure().UnloadPage(document->AddPage(std::move(page)));
    };
    // Even with no page added, the document operation runs once, so that the seed holds its records.
    const int analysed = pageCount - added;
    for (int index = 0; index < analysed; ++index) {
        addPage(index);
    }
    Fuzz::ProcessDocument(*document, *params);
    for (int index = analysed; index < pageCount; ++index) {
        addPage(index);
    }

    // The variant in two bytes and the switches in four, lowest first.
    std::vector<std::uint8_t> seed(2 + 4);
    for (std::size_t i = 0; i < seed.size(); ++i) {
        seed[i] = static_cast<std::uint8_t>(i < 2 ? variant >> (8 * i) : switches >> (8 * (i - 2)));
    }
    const Tsl::CMemoryFile saved = Host::StoreDocument(*document);
    seed.insert(seed.end(), saved.bytes.begin(), saved.bytes.end());
    Tsl::WriteFile(Tsl::FromUtf8(arguments[1]), seed);
    return 0;
}
