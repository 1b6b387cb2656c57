#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "tests/system/LibraryTest.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

class DocumentParagraphs : public CLibraryTest {
protected:
    // The pages after the page operation, as one document written by the document operation.
    Tsl::CPtr<Host::CDocument> Process(const std::vector<Tsl::CPtr<Host::CPage>>& pages) const
    {
        auto document = Tsl::MakeObject<Host::CDocument>();
        for (const auto& page : pages) {
            document->AddPage(page);
        }
        // Each page is then one frame, whatever its layout.
        params->SetFlag(QF_NeedDetectLogicalStructure, false);
        library.ProcessDocument(*document, *params, nullptr);
        return document;
    }

    // The first text of the page, loaded again.
    static std::vector<TextLayout::CParagraphParams> ParamsOf(Host::CDocument& document, int pageIndex)
    {
        std::vector<TextLayout::CParagraphParams> result;
        Host::CDocumentPage& page = document.GetPage(pageIndex);
        document.GetStructure().LoadPage(page);
        const TextLayout::IText& text = TextOf(page.GetContent());
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            result.push_back(text.GetParagraph(index).GetParams());
        }
        return result;
    }
};

const Typeset::CTexts Harbour = {"The harbour master keeps a record of every vessel that enters the port.",
                                 "Readings are taken twice a day and written down in the same book.",
                                 "The book is kept in the office by the harbour gate."};

TEST_F(DocumentParagraphs, SpaceParagraphsByTheirGaps)
{
    // At 300 dpi, gaps of 6 and 12 points.
    std::vector<std::vector<int>> spaces;
    for (const int gap : {25, 50}) {
        const auto document = Process(
            {Analyse(Typeset::CPageBuilder()
                         .Paragraphs({300, 300}, Harbour, {.width = 1500, .firstLineIndent = 90, .paragraphGap = gap})
                         .Build())});
        const auto params = ParamsOf(*document, 0);
        ASSERT_EQ(params.size(), 3U);
        std::vector<int>& found = spaces.emplace_back();
        for (const TextLayout::CParagraphParams& paragraph : params) {
            EXPECT_EQ(paragraph.spaceAfter % 100, 0);
            found.push_back(paragraph.spaceAfter);
        }
        // The frame's first paragraph stands a little below its top.
        EXPECT_EQ(params[0].spaceBefore, 400);
    }
    // The letters of the lines measure the gaps, so their sizes add to them; the difference is the gap's own.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(spaces[1][index] - spaces[0][index], 600) << index;
    }
}

TEST_F(DocumentParagraphs, ShadeTheParagraphsOnATintedBand)
{
    const Image::CColor color(200, 220, 255);
    auto page = Analyse(
        Typeset::CPageBuilder().Paragraphs({300, 300}, Harbour, {.width = 1500, .firstLineIndent = 90}).Build());
    const auto tint = Tsl::MakeObject<Host::CFilledPictureBlock>(Tsl::CRect(250, 250, 1900, 900));
    tint->SetBackgroundColor(color);
    page->Add(tint);
    const auto document = Process({page});
    const auto params = ParamsOf(*document, 0);
    for (const TextLayout::CParagraphParams& paragraph : params) {
        EXPECT_EQ(paragraph.backgroundColor, color);
    }
    // The band reaches below the last paragraph; at the sides it ends with the section.
    EXPECT_GT(params.back().shadingMargins.bottom, 0);
    EXPECT_GE(params.front().shadingMargins.top, 0);
    EXPECT_TRUE(document->GetPage(0).GetContent().GetStructure().GetBackgrounds().empty());
}

} // namespace
} // namespace Lumora
