#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"
#include "tools/lumora/DocumentJson.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

using testing::Each;
using testing::ElementsAre;

namespace Lumora {
namespace {

class DocumentParagraphs : public CLibraryTest {
protected:
    // The pages after the page operation, as one document written by the document operation. Without the logical
    // structure each page is one frame, whatever its layout.
    Tsl::CPtr<Host::CDocument> Process(const std::vector<Tsl::CPtr<Host::CPage>>& pages,
                                       bool findsStructure = false) const
    {
        auto document = Tsl::MakeObject<Host::CDocument>();
        for (const auto& page : pages) {
            document->AddPage(page);
        }
        params->SetFlag(QF_NeedDetectLogicalStructure, findsStructure);
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    // The first text of the page, loaded again.
    static std::vector<TextLayout::CParagraphParams> ParamsOf(Host::CDocument& document, int pageIndex)
    {
        std::vector<TextLayout::CParagraphParams> result;
        Host::CDocumentPage& page = document.GetPage(pageIndex);
        document.GetStructure().LoadPage(page);
        const TextLayout::IText& text = TextOf(page.GetContent());
        result.reserve(text.GetParagraphCount());
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            result.push_back(text.GetParagraph(index).GetParams());
        }
        return result;
    }

    // The page operation's decision is forgotten, so that only the document operation decides.
    static void ForgetAlignment(TextLayout::IParagraph& paragraph)
    {
        TextLayout::CParagraphParams& params = paragraph.GetParams();
        params.alignment = TextLayout::ParagraphAlignment::Left;
        params.justification = TextLayout::Justification::None;
    }

    static std::vector<std::pair<TextLayout::ParagraphAlignment, TextLayout::Justification>>
    AlignmentsOf(const std::vector<TextLayout::CParagraphParams>& paragraphs)
    {
        std::vector<std::pair<TextLayout::ParagraphAlignment, TextLayout::Justification>> alignments;
        for (const TextLayout::CParagraphParams& params : paragraphs) {
            alignments.emplace_back(params.alignment, params.justification);
        }
        return alignments;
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
        // The frame bounds its text, and the font found for the letters reaches its top.
        EXPECT_EQ(params[0].spaceBefore, 0);
    }
    // The letters of the lines measure the gaps, so their sizes add to them; the difference is the gap's own.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(spaces[1][index] - spaces[0][index], 600) << index;
    }
}

// Two pages of three paragraphs of three lines: the first set single with gaps of 6 points, the second at one and a
// half lines with gaps of 12 points. A line of Times New Roman is 1.15 sizes high, so these are leadings of 1.15 and
// 1.725; at 300 dpi the gaps are 25 and 50 pixels.
TEST_F(DocumentParagraphs, GiveSingleAndOneAndAHalfSpacingWithTheirGaps)
{
    const Typeset::CTexts prose = {Harbour[0] + " " + Harbour[1] + " " + Harbour[2],
                                   Harbour[1] + " " + Harbour[2] + " " + Harbour[0],
                                   Harbour[2] + " " + Harbour[0] + " " + Harbour[1]};
    const auto pageOf = [&](double leading, int gap) {
        return Analyse(Typeset::CPageBuilder()
                           .Paragraphs({300, 300}, prose,
                                       {.family = "Times New Roman",
                                        .leading = leading,
                                        .width = 1500,
                                        .firstLineIndent = 90,
                                        .paragraphGap = gap})
                           .Build());
    };
    const auto document = Process({pageOf(1.15, 25), pageOf(1.725, 50)}, true);
    // Gaps are measured to the pixel and rounded down to whole points.
    constexpr int Rounding = 100;
    const struct {
        int percent;
        int spaceAfter;
    } expected[] = {{100, 600}, {150, 1200}};
    for (int pageIndex = 0; pageIndex < 2; ++pageIndex) {
        const auto params = ParamsOf(*document, pageIndex);
        ASSERT_EQ(params.size(), 3U) << pageIndex;
        for (const TextLayout::CParagraphParams& paragraph : params) {
            EXPECT_EQ(paragraph.lineSpacing.ratio, Tsl::rational(expected[pageIndex].percent, 100)) << pageIndex;
            EXPECT_FALSE(paragraph.lineSpacing.isExact) << pageIndex;
            EXPECT_EQ(paragraph.spaceBefore, 0) << pageIndex;
        }
        EXPECT_NEAR(params[0].spaceAfter, expected[pageIndex].spaceAfter, Rounding) << pageIndex;
        EXPECT_NEAR(params[1].spaceAfter, expected[pageIndex].spaceAfter, Rounding) << pageIndex;
        // The column of the page's section ends with its text.
        EXPECT_EQ(params[2].spaceAfter, 0) << pageIndex;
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

// Stops that the page operation measured a few pixels apart, in three paragraphs of one column.
TEST_F(DocumentParagraphs, MeetTabStopsAFewPixelsApartAtOnePosition)
{
    Typeset::CPageBuilder builder;
    const Typeset::CTexts rows[] = {{"Ada Lovelace\tLondon"}, {"Kurt Goedel\tBrno"}, {"Emmy Noether\tErlangen"}};
    for (int row = 0; row < 3; ++row) {
        builder.Text({300, 300 + 200 * row}, rows[row], {.family = "Times New Roman", .tabs = {{900.0 + 4 * row}}});
    }
    const auto document = Process({Analyse(builder.Build())}, true);
    Host::CDocumentPage& page = document->GetPage(0);
    document->GetStructure().LoadPage(page);
    std::set<int> positions;
    for (int block = 0; block < static_cast<int>(page.GetContent().ListBlocks().size()); ++block) {
        const TextLayout::IText& text = TextOf(page.GetContent(), block);
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            for (const TextLayout::CTabStop& stop : text.GetParagraph(index).GetTabStops()) {
                positions.insert(stop.position);
            }
        }
    }
    EXPECT_EQ(positions.size(), 1U);
}

// Gives every character of the block the font, as the font analysis of the document does.
void SetFont(Host::CPage& page, int block, std::u16string_view family, int size)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    TextLayout::IFontFormatting& font = params->EditFontFormatting();
    font.SetFamily(family, TextLayout::FontClass::Unknown, 0, TextLayout::FontSlot::All);
    font.SetSize(size, TextLayout::FontSlot::All);
    const TextLayout::IText& text = TextOf(page, block);
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        paragraph.ApplyCharParams(
            {0, paragraph.GetLength()}, *params,
            {.fields = TextLayout::CharField::FontFormatting, .fontFields = TextLayout::AllFontFields});
    }
}

// A page of a heading in large type over body text.
Tsl::CPtr<Host::CPage> PageOfHeadingAndBody(const std::string& heading)
{
    return Typeset::CPageBuilder()
        .Text({300, 300}, {heading}, {.family = "Arial", .size = 20})
        .Paragraphs({300, 500}, Harbour, {.width = 1500, .firstLineIndent = 90})
        .Build();
}

// The fonts of the heading and the body, in twentieths of a point, on a page after the page operation.
Tsl::CPtr<Host::CPage> WithFonts(Tsl::CPtr<Host::CPage> page)
{
    SetFont(*page, 0, u"Arial", 400);
    SetFont(*page, 1, u"Times New Roman", 240);
    return page;
}

// The identifier of the style of each paragraph of the page, from the heading down.
std::vector<Tsl::CGuid> StylesOf(Host::CDocument& document, int pageIndex)
{
    Host::CDocumentPage& page = document.GetPage(pageIndex);
    document.GetStructure().LoadPage(page);
    std::vector<Tsl::CGuid> styles;
    for (const int block : {0, 1}) {
        const TextLayout::IText& text = TextOf(page.GetContent(), block);
        for (int index = 0; index < text.GetParagraphCount(); ++index) {
            const TextLayout::IParagraphStyle* style = text.GetParagraph(index).GetStyle();
            styles.push_back(style != nullptr ? style->GetId() : Tsl::CGuid{});
        }
    }
    document.GetStructure().UnloadPage(page);
    return styles;
}

// Each page is written on its own, so the second finds the styles of the first again.
TEST_F(DocumentParagraphs, GiveBodyTextOneStyleOverBatchesAndCalls)
{
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    auto document = Tsl::MakeObject<Host::CDocument>(Tsl::MakeObject<Host::CArchivingPageStore>());
    for (const std::string heading : {"Harbour", "Gates"}) {
        document->GetStructure().UnloadPage(document->AddPage(WithFonts(Analyse(PageOfHeadingAndBody(heading)))));
    }
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const std::vector<Tsl::CGuid> first = StylesOf(*document, 0);
    const std::vector<Tsl::CGuid> second = StylesOf(*document, 1);
    ASSERT_GE(first.size(), 2U);
    EXPECT_FALSE(first[1].IsNull());
    EXPECT_NE(first[0], first[1]);
    EXPECT_THAT(std::vector(first.begin() + 1, first.end()), Each(first[1]));
    EXPECT_EQ(first, second);

    const auto loaded =
        Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CArchivingPageStore>());
    loaded->GetStructure().UnloadPage(loaded->AddPage(WithFonts(Analyse(PageOfHeadingAndBody("Ships")))));
    library.ProcessDocument(*loaded, *params, nullptr, fonts.Get());
    EXPECT_EQ(StylesOf(*loaded, 2), first);
    Tsl::ResetSettings();
}

// The output numbers the styles in the order in which they first appear, the same on every page that has them.
TEST_F(DocumentParagraphs, NumberTheStylesOfTheOutputByTheirFirstParagraphs)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    for (const std::string heading : {"Harbour", "Gates"}) {
        document->AddPage(WithFonts(Analyse(PageOfHeadingAndBody(heading))));
    }
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    std::vector<std::vector<int>> styles;
    Runner::ForEachPageJson(*document, [&styles](int, const Host::Json& page) {
        std::vector<int>& numbers = styles.emplace_back();
        for (const Host::Json& element : page.at("elements")) {
            for (const Host::Json& paragraph : element.at("paragraphs")) {
                numbers.push_back(paragraph.value("style", 0));
            }
        }
    });
    EXPECT_THAT(styles, ElementsAre(ElementsAre(1, 2, 2, 2), ElementsAre(1, 2, 2, 2)));
}

// Body text of 10 points and of 10.4 points is one style; of 12 points, another.
TEST_F(DocumentParagraphs, GiveBodyTextOfNearSizesOneStyle)
{
    const double sizes[] = {10, 10.4, 12};
    auto page = Analyse(
        Typeset::CPageBuilder()
            .Text({300, 300}, {"   The harbour master keeps a record."},
                  {.family = "Times New Roman", .size = sizes[0]})
            .Text({300, 700}, {"   Readings are taken twice a day."}, {.family = "Times New Roman", .size = sizes[1]})
            .Text({300, 1100}, {"   The book is kept by the gate."}, {.family = "Times New Roman", .size = sizes[2]})
            .Build());
    auto document = Tsl::MakeObject<Host::CDocument>();
    document->AddPage(page);
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    document->GetStructure().LoadPage(document->GetPage(0));
    std::vector<const TextLayout::IParagraphStyle*> styles;
    styles.reserve(3);
    for (int block = 0; block < 3; ++block) {
        styles.push_back(TextOf(document->GetPage(0).GetContent(), block).GetParagraph(0).GetStyle());
    }
    EXPECT_EQ(styles[0], styles[1]);
    EXPECT_NE(styles[1], styles[2]);
}

// Seven blocks of body text, each in a font of its own: the three large ones keep their styles, and the four
// small ones below the drop from four lines to one become one style of other text.
TEST_F(DocumentParagraphs, FoldManySmallBodyStylesIntoOne)
{
    const std::string line = "The harbour master keeps a record.";
    const int lineCounts[] = {6, 5, 4, 1, 1, 1, 1};
    Typeset::CPageBuilder builder;
    int top = 200;
    // Body styles of one family merge when their sizes are within a tenth of each other, so each font differs from
    // the others in family or by more than that in size.
    const char* const families[] = {"Arial", "Times New Roman", "Arial", "Times New Roman",
                                    "Arial", "Times New Roman", "Arial"};
    const double sizes[] = {10, 10, 13, 7, 7, 13, 16};
    for (int block = 0; block < static_cast<int>(std::size(lineCounts)); ++block) {
        builder.Text({300, top}, Typeset::CTexts(lineCounts[block], line),
                     {.family = families[block], .size = sizes[block]});
        top += 80 * lineCounts[block] + 100;
    }
    const auto document = Process({Analyse(builder.Build())});
    document->GetStructure().LoadPage(document->GetPage(0));
    std::vector<const TextLayout::IParagraphStyle*> styles(std::size(lineCounts));
    for (int block = 0; block < static_cast<int>(styles.size()); ++block) {
        styles[block] = TextOf(document->GetPage(0).GetContent(), block).GetParagraph(0).GetStyle();
    }
    ASSERT_THAT(styles, Each(testing::NotNull()));
    EXPECT_NE(styles[0], styles[1]);
    EXPECT_NE(styles[1], styles[2]);
    EXPECT_NE(styles[2], styles[3]);
    EXPECT_THAT(std::vector(styles.begin() + 3, styles.end()), Each(styles[3]));
    EXPECT_EQ(styles[0]->GetKind(), TextLayout::ParagraphStyleKind::Body);
    EXPECT_EQ(styles[3]->GetKind(), TextLayout::ParagraphStyleKind::OtherText);
}

// Four blocks of one width, one under the other: left, centred, right and justified.
TEST_F(DocumentParagraphs, AlignParagraphsByTheRulesOfTheOldPath)
{
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldParagraphAlignmentFinder", u"true");
    const std::string prose = "The harbour master keeps a record of every vessel that enters the port, and the "
                              "readings are taken twice a day and written down in the same book by the gate.";
    using Typeset::Alignment;
    Typeset::CPageBuilder builder;
    int top = 300;
    for (const Alignment alignment : {Alignment::Start, Alignment::Center, Alignment::End, Alignment::Justified}) {
        builder.Paragraphs({300, top}, {prose}, {.width = 1500, .alignment = alignment});
        top += 400;
    }
    auto analysed = Analyse(builder.Build());
    for (int block = 0; block < 4; ++block) {
        ForgetAlignment(TextOf(*analysed, block).GetParagraph(0));
    }
    const auto document = Process({analysed});
    Host::CDocumentPage& page = document->GetPage(0);
    document->GetStructure().LoadPage(page);
    std::vector<TextLayout::CParagraphParams> found;
    for (int block = 0; block < 4; ++block) {
        found.push_back(TextOf(page.GetContent(), block).GetParagraph(0).GetParams());
    }
    using TextLayout::Justification;
    using TextLayout::ParagraphAlignment;
    EXPECT_THAT(AlignmentsOf(found), ElementsAre(std::pair(ParagraphAlignment::Left, Justification::None),
                                                 std::pair(ParagraphAlignment::Center, Justification::None),
                                                 std::pair(ParagraphAlignment::Right, Justification::None),
                                                 std::pair(ParagraphAlignment::Left, Justification::BetweenWords)));
    Tsl::ResetSettings();
}

// Lines alone in their paragraphs are placed by their gaps to the block's edges, and two lines by the edges they share.
TEST_F(DocumentParagraphs, AlignShortParagraphsByTheRulesOfTheOldPath)
{
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldParagraphAlignmentFinder", u"true");
    const Typeset::CTexts lines = {
        "            Harbour Notes",
        "",
        "The harbour master keeps a log of",
        "every vessel.",
        "",
        "Readings are taken twice a day and are",
        "written in the same book by the gates.",
        "",
        "                    The harbour master",
    };
    const auto page = Typeset::CPageBuilder().Text({300, 300}, lines).Build();
    auto analysed = Analyse(page);
    TextLayout::IText& text = TextOf(*analysed);
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        ForgetAlignment(text.GetParagraph(index));
    }
    const auto document = Process({analysed});
    using TextLayout::Justification;
    using TextLayout::ParagraphAlignment;
    EXPECT_THAT(AlignmentsOf(ParamsOf(*document, 0)),
                ElementsAre(std::pair(ParagraphAlignment::Center, Justification::None),
                            std::pair(ParagraphAlignment::Left, Justification::None),
                            std::pair(ParagraphAlignment::Left, Justification::BetweenWords),
                            std::pair(ParagraphAlignment::Right, Justification::None)));
    Tsl::ResetSettings();
}

} // namespace
} // namespace Lumora
