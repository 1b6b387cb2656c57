#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"
#include "tests/support/CharacterRuns.h"
#include "tests/system/LibraryTest.h"

#include <map>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using TextLayout::FontSlot;

// Sizes of a PDF text layer are in pixels; at 300 dpi a point is 25/6 of them.
Tsl::rational PixelsOfPoints(int points)
{
    return {points * 25, 6};
}

// Every letter of a word named in the map is set in a text run of that font at 11 points; the others have none.
void SetFonts(Host::CPage& page, const std::map<char16_t, std::string>& fontNames)
{
    EditRecognizedChars(page, [&](CRecognizedChar& read) {
        if (const auto name = fontNames.find(read.code); name != fontNames.end()) {
            const auto run = Tsl::MakeObject<CPdfTextRun>();
            run->fontName = name->second;
            run->size = PixelsOfPoints(11);
            run->scaling = 100;
            run->glyphRects = {read.rect};
            read.pdfRun = run;
            read.glyphIndex = 0;
        }
    });
}

// Each run of characters of one font as "{family size:characters}", sizes in twentieths of a point.
std::string FontRuns(const Host::CPage& page)
{
    const TextLayout::IText& text = TextOf(page);
    const auto charParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    std::string runs;
    std::string last;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            paragraph.GetCharParams(position, *charParams);
            const TextLayout::IFontFormatting& font = *charParams->GetFontFormatting();
            const std::string label =
                Tsl::ToUtf8(font.GetFamilyName(FontSlot::Pdf)) + " " + std::to_string(font.GetSize(FontSlot::Pdf));
            runs += (label != last ? (last.empty() ? "{" : "}{") + label + ":" : "");
            runs += Tsl::ToUtf8(paragraph.GetChars().substr(position, 1));
            last = label;
        }
    }
    return runs + "}";
}

class ExactPdfFormatting : public CLibraryTest {
protected:
    ExactPdfFormatting() { params->SetFontDetectionMode(FontDetectionMode::ExactPdf); }

    // The page is archived between the page operation and the document operation.
    std::string Process(Tsl::CPtr<Host::CPage> page)
    {
        document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        library.ProcessDocument(*document, *params, nullptr);
        document->GetStructure().LoadPage(document->GetPage(0));
        return FontRuns(document->GetPage(0).GetContent());
    }

    const Tsl::CPtr<Host::CDocument> document =
        Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
};

TEST_F(ExactPdfFormatting, GivesARunTheFontOfItsTextLayerThroughArchivedPages)
{
    const auto page = Typeset::PageFromText({"ab cd", "", "ef"});
    SetFonts(*page, {{u'a', "ABCDEF+Arial-BoldMT"}, {u'b', "ABCDEF+Arial-BoldMT"}, {u'f', "Times-Roman"}});
    // Text without a run goes on in the font before it; a paragraph that starts without one is in none known.
    EXPECT_EQ(Process(page), "{ABCDEF+Arial-BoldMT 220:ab cd\n}{Unknown 200:e}{Times-Roman 220:f\n}");
}

TEST_F(ExactPdfFormatting, WritesTheSizesAndNoBoldWhenBoldIsSwitchedOff)
{
    params->SetFontDetectionAttributes(params->GetFontDetectionAttributes().Without(FDA_DetectBold));
    const auto page = Typeset::PageFromText(
        {"The <b>harbour</b> master keeps", "a record of every vessel.", "", "<b>Readings</b> twice a day."},
        {.family = "Arial", .size = 11});
    std::map<char16_t, std::string> fontNames;
    for (const char16_t letter : std::u16string_view(u"TheharbourmasterkeepsarecordofeveryvesselReadingstwiceaday.")) {
        fontNames[letter] = "Arial-BoldMT";
    }
    SetFonts(*page, fontNames);
    Process(page);
    const TextLayout::IText& text = TextOf(document->GetPage(0).GetContent());
    const auto charParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    std::map<int, int> sizes;
    int bold = 0;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            paragraph.GetCharParams(position, *charParams);
            const TextLayout::IFontFormatting& font = *charParams->GetFontFormatting();
            ++sizes[font.GetSize(FontSlot::Primary)];
            for (const FontSlot slot : {FontSlot::Primary, FontSlot::Secondary, FontSlot::Pdf}) {
                bold += font.IsBold(slot) ? 1 : 0;
            }
        }
    }
    // Sizes are in twentieths of a point.
    EXPECT_THAT(sizes, testing::ElementsAre(testing::Pair(220, testing::Gt(40))));
    EXPECT_EQ(bold, 0);
}

} // namespace
} // namespace Lumora
