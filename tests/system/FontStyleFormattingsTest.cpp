#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using TextLayout::ICharParams;

class FontStyleFormattings : public CLibraryTest {
protected:
    // Two pages after the page operation, written by the document operation in the given mode.
    Tsl::CPtr<Host::CDocument> Process(FontDetectionMode mode) const
    {
        params->SetFontDetectionMode(mode);
        auto document = Tsl::MakeObject<Host::CDocument>();
        document->AddPage(Analyse(Typeset::PageFromText(
            {"The harbour master keeps a record", "of every vessel.", "", "Readings are taken twice a day."})));
        document->AddPage(Analyse(Typeset::PageFromText({"The book is kept in the office."})));
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    struct CCensus {
        int paragraphs = 0;
        int unstyled = 0;
        int characters = 0;
        int withoutFont = 0;
    };

    static CCensus Count(Host::CDocument& document)
    {
        CCensus census;
        const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
        for (int pageIndex = 0; pageIndex < document.GetPageCount(); ++pageIndex) {
            Host::CDocumentPage& page = document.GetPage(pageIndex);
            document.GetStructure().LoadPage(page);
            const TextLayout::IText& text = TextOf(page.GetContent());
            for (int index = 0; index < text.GetParagraphCount(); ++index) {
                const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
                ++census.paragraphs;
                census.unstyled += paragraph.GetStyle() == nullptr ? 1 : 0;
                for (int position = 0; position < paragraph.GetLength(); ++position) {
                    paragraph.GetCharParams(position, *charParams);
                    const TextLayout::IFontFormatting* font = charParams->GetFontFormatting();
                    ++census.characters;
                    census.withoutFont += font == nullptr ? 1 : 0;
                }
            }
        }
        return census;
    }
};

TEST_F(FontStyleFormattings, GiveEveryParagraphAStyleAndEveryCharacterAFontInEveryMode)
{
    for (const FontDetectionMode mode :
         {FontDetectionMode::None, FontDetectionMode::Fast, FontDetectionMode::Full, FontDetectionMode::ExactPdf}) {
        const auto document = Process(mode);
        const CCensus census = Count(*document);
        EXPECT_GE(census.paragraphs, 3) << static_cast<int>(mode);
        EXPECT_GT(census.characters, 60) << static_cast<int>(mode);
        EXPECT_EQ(census.unstyled, 0) << static_cast<int>(mode);
        EXPECT_EQ(census.withoutFont, 0) << static_cast<int>(mode);
    }
}

} // namespace
} // namespace Lumora
