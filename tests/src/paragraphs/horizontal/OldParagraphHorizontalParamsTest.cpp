#include "paragraphs/horizontal/OldParagraphHorizontalParamsProcessor.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <memory>

namespace Lumora {
namespace {

// The item of a page's first text, as wide as the text's column of 1500 pixels at 300 dpi.
class OldParagraphHorizontalParams : public testing::Test {
protected:
    explicit OldParagraphHorizontalParams(const Typeset::CTexts& lines = {"   A first line that runs on",
                                                                          "into a second one."})
        : document({Analysed(Typeset::CPageBuilder().Text({300, 300}, lines, {.width = 1500}).Build())})
    {
    }

    std::unique_ptr<CTextStreamItem> Item() const
    {
        auto item = std::make_unique<CTextStreamItem>(
            document.Page(0), Tsl::CRect(0, 0, 59520, 84168), Tsl::CRect(7200, 7200, 43200, 40000),
            DocumentProcessing::CTextOrientation{},
            CTextStreamItem::CPlace{nullptr, CTextStreamItem::NoColumn, true, false});
        item->AddElementParagraphs(Text());
        return item;
    }
    TextLayout::IText& Text() const { return TextOf(document.HostPage(0).Content()); }

    const CBriefDocumentOfPages document;
};

// An empty paragraph, as an empty cell has, is decided before any of its lines is looked at.
TEST_F(OldParagraphHorizontalParams, GivesAParagraphWithoutLinesTheStartAlignmentAndNoIndents)
{
    TextLayout::IParagraph& empty = Text().AddParagraph();
    empty.GetParams().leftIndent = 900;
    const auto item = Item();
    ASSERT_EQ(item->GetParagraphs().back()->GetLineCount(), 0);
    EXPECT_NO_THROW(COldParagraphHorizontalParamsProcessor::Process(*item));
    EXPECT_EQ(empty.GetParams().alignment, TextLayout::ParagraphAlignment::Left);
    EXPECT_EQ(empty.GetParams().leftIndent, 0);
}

TEST_F(OldParagraphHorizontalParams, IndentsTheFirstLineOfALeftParagraph)
{
    const auto item = Item();
    COldParagraphHorizontalParamsProcessor::Process(*item);
    const TextLayout::CParagraphParams& params = Text().GetParagraph(0).GetParams();
    EXPECT_EQ(params.alignment, TextLayout::ParagraphAlignment::Left);
    EXPECT_EQ(params.leftIndent, 0);
    // Three characters of 30 pixels at 300 dpi are 2160 units, in whole points.
    EXPECT_EQ(params.firstLineIndent % 100, 0);
    EXPECT_NEAR(params.firstLineIndent, 2160, 200);
}

} // namespace
} // namespace Lumora
