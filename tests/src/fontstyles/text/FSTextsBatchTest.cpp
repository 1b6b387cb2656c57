#include "fontstyles/text/FSTextsBatch.h"

#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "hostapi/recognition/PdfTextRun.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/CharacterRuns.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace Lumora {
namespace {

using namespace testing;

// A page of one line whose recognised letters come from PDF text runs, in order one font for each letter of `fonts`
// ('.' for a letter without PDF data). The line's spaces and its end have none.
Tsl::CPtr<Host::CPage> PdfPage(const std::string& text, const std::string& fonts)
{
    std::map<char, Tsl::CPtr<DocumentProcessing::CPdfTextRun>> runs;
    for (const char font : fonts) {
        if (font != '.' && !runs.contains(font)) {
            auto run = Tsl::MakeObject<DocumentProcessing::CPdfTextRun>();
            run->fontName = std::string("ABCDEF+Serifa-") + font;
            run->size = 50;
            run->glyphRects = {Tsl::CRect()};
            runs[font] = run;
        }
    }
    const auto page = Typeset::PageFromText({text});
    std::size_t next = 0;
    EditRecognizedChars(*page, [&](DocumentProcessing::CRecognizedChar& read) {
        const char font = fonts.at(next++);
        if (font != '.') {
            read.pdfRun = runs.at(font);
            read.glyphIndex = 0;
        }
    });
    return Analysed(page);
}

// The batch's style of every symbol of the page's first line, as the last letter of its font name.
std::string StylesOfFirstLine(const CFSTextsBatch& batch, int pageIndex)
{
    std::string styles;
    for (const CFSPdfStyleRun& run : batch.GetEntry(pageIndex).lines[0]->pdfStyleRuns) {
        const char style =
            run.value == CFSPdfStyleRun::NoStyle
                ? '.'
                : static_cast<char>(batch.PdfFontStyles()[static_cast<int>(run.value)]->baseFontName.Last());
        styles.append(run.count, style);
    }
    return styles;
}

TEST(FSTextsBatch, RefersEveryPageToOneListOfPdfStylesThatStartsFromTheStoredOnes)
{
    const CBriefDocumentOfPages document({PdfPage("ab cd", "aabb"), PdfPage("ef", "cb")});
    // An earlier batch stored the style that the second page uses for its second letter.
    auto stored = Tsl::MakeObject<CFSSerializedPdfFontStylesStorage>();
    const auto secondPage = LoadPagePdfFontStylesStorage(*document.HostPage(1).GetPage());
    stored->Add(secondPage->Styles()[1]);

    CFSTextsBatch batch(document.Batch().GetDocumentStructure(), *stored, CFSTextsBatch::PdfStyleMatch::Basic);
    batch.AddPage(document.Page(0));
    batch.AddPage(document.Page(1));
    ASSERT_EQ(batch.PdfFontStyles().Size(), 3);
    EXPECT_EQ(batch.PdfFontStyles()[0]->baseFontName, u"Serifa-b");
    EXPECT_EQ(batch.PdfFontStyles()[0]->size, 1200);
    // The subset tag is no part of the name, and the family is the name without its style.
    EXPECT_EQ(batch.PdfFontStyles()[1]->baseFontName, u"Serifa-a");
    EXPECT_EQ(batch.PdfFontStyles()[1]->familyName, u"Serifa");
    EXPECT_EQ(StylesOfFirstLine(batch, 0), "aa.bb.");
    EXPECT_EQ(StylesOfFirstLine(batch, 1), "cb.");

    const auto saved = batch.SavePdfFontStyles();
    ASSERT_EQ(saved->Styles().Size(), 3);
    EXPECT_EQ(saved->Styles()[2].fontName, "ABCDEF+Serifa-c");
}

} // namespace
} // namespace Lumora
