// The least that a host does: load the library, hand it a recognised page, and read the paragraphs back.
//
//     minimal-host lib/liblumora.so page.hocr

#include "host/objects/HostClasses.h"
#include "host/objects/Page.h"
#include "host/ocr/HocrReader.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "lumora/LumoraParams.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Registry.h"

#include <dlfcn.h>

#include <iostream>

namespace {

void Analyse(Host::CPage& page)
{
    using Lumora::ILumoraParams;
    using Lumora::ITextLumorizer;

    const auto params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    params->SetFontDetectionMode(Lumora::FontDetectionMode::Fast);
    const auto lumorizer = Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName);
    lumorizer->ProcessPage(&page, page.ListBlocks(), params.Get(), /*context=*/nullptr, /*progress=*/nullptr);
}

void PrintParagraphs(const Host::CPage& page)
{
    for (const DocumentProcessing::IBlock* block : page.ListBlocks()) {
        const TextLayout::IText* text = page.GetElementStore().FindText(block->GetId());
        for (int i = 0; text != nullptr && i < text->GetParagraphCount(); ++i) {
            std::cout << Tsl::ToUtf8(text->GetParagraph(i).GetChars());
        }
    }
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "usage: minimal-host LIBRARY PAGE.hocr\n";
        return 2;
    }
    Host::RegisterHostClasses();
    if (dlopen(argv[1], RTLD_NOW) == nullptr) {
        std::cerr << dlerror() << '\n';
        return 1;
    }
    // An engine has pages of its own. This one borrows the reference host's.
    const Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(Host::CHocrFile(argv[2]).ReadPage(0));
    Analyse(*page);
    PrintParagraphs(*page);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
