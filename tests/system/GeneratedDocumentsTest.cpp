#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/Captions.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextPicture.h"
#include "tests/support/PageStreams.h"
#include "tests/system/LibraryTest.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <gmock/gmock.h>

#include <cwctype>
#include <map>
#include <vector>

namespace Lumora {
namespace {

constexpr int DocumentCount = 200;

// How often each host element stands in a stream, among the running titles or behind the text of the written page.
std::map<const TextLayout::IPageElement*, int> CountPlaces(const Host::CPage& page)
{
    const TextLayout::IPageStructure& host = page.GetStructure();
    std::map<const TextLayout::IPageElement*, int> places;
    // A caption stands with the picture or the table that it belongs to.
    const auto count = [&](const TextLayout::IElementStream& stream) {
        for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
            ++places[element.Get()];
            if (const auto* captions = dynamic_cast<const TextLayout::ICaptionContainer*>(element.Get())) {
                for (const TextLayout::CCaption& caption : captions->GetCaptions()) {
                    ++places[caption.text.Get()];
                }
            }
        }
    };
    ForEachPageStream(host, count);
    for (const auto side : {TextLayout::RunningTitleSide::Header, TextLayout::RunningTitleSide::Footer}) {
        if (const TextLayout::IRunningTitleContainer* titles = host.GetRunningTitle(side)) {
            for (const Tsl::CPtr<TextLayout::IPageElement>& element : titles->GetElements()) {
                ++places[element.Get()];
            }
        }
    }
    for (const TextLayout::CPageBackground& background : host.GetBackgrounds()) {
        ++places[page.GetElementStore().FindElement(background.blockId)];
    }
    return places;
}

// How often each letter and digit stands in a text's paragraphs: spaces, tabs and hyphens may come and go as lines
// join.
void CountLetters(const TextLayout::IText& text, std::map<char16_t, int>& letters)
{
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        for (const char16_t code : text.GetParagraph(index).GetChars()) {
            if (std::iswalnum(static_cast<wint_t>(code)) != 0) {
                ++letters[code];
            }
        }
    }
}

// The elements of a page, by block; a picture set into a line stands in that line's text. Counts their letters.
std::vector<const TextLayout::IPageElement*> ElementsOf(const Host::CPage& page, std::map<char16_t, int>& letters)
{
    std::vector<const TextLayout::IPageElement*> elements;
    for (const DocumentProcessing::IBlock* block : page.ListBlocks()) {
        const TextLayout::IPageElement* element = page.GetElementStore().FindElement(block->GetId());
        const auto* picture = dynamic_cast<const TextLayout::ITextPicture*>(element);
        if (element == nullptr || (picture != nullptr && picture->IsInline())) {
            continue;
        }
        elements.push_back(element);
        if (const auto* text = dynamic_cast<const TextLayout::IText*>(element)) {
            CountLetters(*text, letters);
        }
    }
    return elements;
}

// The letters that the first count has more often than the second.
std::map<char16_t, int> LostLetters(const std::map<char16_t, int>& before, const std::map<char16_t, int>& after)
{
    std::map<char16_t, int> lost;
    for (const auto& [code, count] : before) {
        const auto found = after.find(code);
        const int left = found != after.end() ? found->second : 0;
        if (left < count) {
            lost[code] = count - left;
        }
    }
    return lost;
}

class GeneratedDocuments : public CLibraryTest {};

// Every element of every page of generated documents stands in exactly one place of the page's output, and the
// elements that stand there hold every letter that the page operation left, with the default parameters and
// without the logical structure.
TEST_F(GeneratedDocuments, PlaceEveryElementAndLetterOnce)
{
    for (const bool needsLogicalStructure : {true, false}) {
        params->SetFlag(QF_NeedDetectLogicalStructure, needsLogicalStructure);
        for (int seed = 0; seed < DocumentCount; ++seed) {
            const Typeset::CDocument generated = Typeset::GenerateDocument(seed, {.pageCount = 2});
            const auto document = Tsl::MakeObject<Host::CDocument>();
            std::map<char16_t, int> lettersBefore;
            for (std::size_t i = 0; i < generated.pages.size(); ++i) {
                Tsl::CPtr<Host::CPage> page =
                    Analyse(Host::BuildHostPage(Typeset::Recognize(generated.pages[i].print), static_cast<int>(i)));
                ElementsOf(*page, lettersBefore);
                document->GetStructure().UnloadPage(document->AddPage(std::move(page)));
            }
            library.ProcessDocument(*document, *params, nullptr, fonts.Get());

            // A footnote anchor that the recogniser lost is put back, so letters may come but none may go.
            std::map<char16_t, int> lettersAfter;
            for (int index = 0; index < document->GetPageCount(); ++index) {
                document->GetStructure().LoadPage(document->GetPage(index));
                const Host::CPage& page = document->GetPage(index).GetContent();
                const std::map<const TextLayout::IPageElement*, int> places = CountPlaces(page);
                const std::vector<const TextLayout::IPageElement*> elements = ElementsOf(page, lettersAfter);
                for (const TextLayout::IPageElement* element : elements) {
                    const auto found = places.find(element);
                    EXPECT_EQ(found != places.end() ? found->second : 0, 1)
                        << "seed " << seed << ", page " << index << ", logical structure " << needsLogicalStructure;
                }
                EXPECT_EQ(places.size(), elements.size()) << "seed " << seed;
                document->GetStructure().UnloadPage(document->GetPage(index));
            }
            EXPECT_THAT(LostLetters(lettersBefore, lettersAfter), testing::IsEmpty())
                << "seed " << seed << ", logical structure " << needsLogicalStructure;
        }
    }
}

} // namespace
} // namespace Lumora
