#include "layout/elements/NonTextualPageElementsBuilder.h"

#include "host/objects/Page.h"
#include "host/objects/blocks/ContainerBlock.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "lumora/LumoraParams.h"
#include "tessil/Registry.h"
#include "textmodel/objects/PreOutText.h"

#include <gmock/gmock.h>

using namespace DocumentProcessing;
using namespace Lumora;
using namespace TextLayout;
using testing::ElementsAre;

namespace {

constexpr Tsl::CRect Box{10, 20, 110, 70};
constexpr Image::CColor Red(255, 0, 0);
constexpr Image::CColor Blue(0, 0, 255);

class NonTextualPageElements : public testing::Test {
protected:
    CNonTextualPageElementsBuilder Builder() const { return {*page, *params}; }
    void Build() const { Builder().BuildFromContainer(page->GetLayout().GetRoot().GetChildren()); }

    template<class Element>
    Element& ElementOf(const IBlock& block) const
    {
        return *Tsl::CPtr<Element>(dynamic_cast<Element*>(store.FindElement(block.GetId())));
    }

    std::vector<std::u16string_view> ParagraphsOf(const IBlock& barcode) const
    {
        const IText& text = ElementOf<ITextBarcode>(barcode).GetText();
        std::vector<std::u16string_view> paragraphs;
        for (int i = 0; i < text.GetParagraphCount(); ++i) {
            paragraphs.push_back(text.GetParagraph(i).GetChars());
        }
        return paragraphs;
    }

    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize{1000, 1000}, 300);
    const Tsl::CPtr<ILumoraParams> params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
    IElementStore& store = page->GetElementStore();
};

} // namespace

TEST_F(NonTextualPageElements, TableGetsItsGridAndTheElementsOfItsCells)
{
    const auto picture = Tsl::MakeObject<Host::CRasterPictureBlock>();
    const IBlock& block = page->AddTable({100, 200, 500}, {0, 50, 150}, {{{0, 0, 2, 1}, picture}, {{0, 1, 1, 2}, {}}});

    Build();

    const auto& table = ElementOf<ITextTable>(block);
    EXPECT_EQ(table.GetShape().GetBoundingRect(), (Tsl::CRect{100, 0, 500, 150}));
    EXPECT_THAT(table.GetColumnWidths(), ElementsAre(2400, 7200));
    EXPECT_THAT(table.GetRowHeights(), ElementsAre(1200, 2400));
    EXPECT_EQ(table.GetCells().size(), 3U);
    EXPECT_EQ(table.FindCell(0, 1)->GetElement(), &ElementOf<ITextPicture>(*picture));
    EXPECT_EQ(table.FindCell(1, 0)->GetElement(), nullptr);
    EXPECT_EQ(table.FindCell(1, 1)->GetElement()->GetType(), PageElementType::Text);
    EXPECT_EQ(table.GetVerticalBorder(0, 1).kind, TableBorderKind::Absent);
}

TEST_F(NonTextualPageElements, BordersLookLikeTheCellBehindThemAndTheLastLikeTheCellBefore)
{
    Host::CTableBlock& block = page->AddTable({0, 100, 200}, {0, 50}, {}, TableBorderType::Unknown);
    block.CellAt(0, 0).rightBorder = {Blue, SeparatorStyle::Solid};
    block.CellAt(0, 1).leftBorder = {Red, SeparatorStyle::Dotted};
    block.CellAt(0, 1).rightBorder = {Blue, SeparatorStyle::Solid};
    block.CellAt(0, 1).bottomBorder = {Red, SeparatorStyle::Solid};
    const IBlock& unruled = page->AddTable({0, 100}, {100, 150}, {}, TableBorderType::Invisible);

    Build();

    using enum TableBorderPattern;
    const auto visible = [](Image::CColor color, TableBorderPattern pattern) {
        return CTableBorder{TableBorderKind::Visible, 50, color, pattern};
    };
    const auto& table = ElementOf<ITextTable>(block);
    EXPECT_EQ(table.GetVerticalBorder(0, 1), visible(Red, Dotted));
    EXPECT_EQ(table.GetVerticalBorder(0, 2), visible(Blue, Solid));
    EXPECT_EQ(table.GetHorizontalBorder(0, 1), visible(Image::UndefinedColor, Unknown));
    EXPECT_EQ(table.GetHorizontalBorder(1, 1), visible(Red, Solid));
    EXPECT_EQ(ElementOf<ITextTable>(unruled).GetHorizontalBorder(0, 0).kind, TableBorderKind::Invisible);
}

TEST_F(NonTextualPageElements, StaleElementsAreResetReplacedOrRemovedAndTextsLeftAlone)
{
    const auto nested = Tsl::MakeObject<Host::CRasterPictureBlock>(Box);
    nested->SetBackgroundColor(Red);
    const auto container = Tsl::MakeObject<Host::CContainerBlock>();
    container->AddChild(nested);
    page->Add(container);
    const IBlock& barcode = page->AddBarcode(Box, u"1");
    const IBlock& separator = page->AddSeparator({0, 500}, {900, 500}, 2);
    const IBlock& text = page->AddText(Box);
    for (const IBlock* block : std::initializer_list<const IBlock*>{container.Get(), &barcode, &separator}) {
        store.CreatePicture(block->GetId());
    }
    const Tsl::CPtr<ITextPicture> picture = &store.CreatePicture(nested->GetId());
    picture->SetInline(true);

    Build();

    EXPECT_EQ(store.FindElement(nested->GetId()), picture.Get());
    EXPECT_FALSE(picture->IsInline());
    EXPECT_EQ(picture->GetBackgroundColor(), Red);
    EXPECT_EQ(picture->GetRegion().GetBoundingRect(), Box);
    EXPECT_THAT(ParagraphsOf(barcode), ElementsAre(u"1\n"));
    EXPECT_EQ(store.FindElement(container->GetId()), nullptr);
    EXPECT_EQ(store.FindElement(separator.GetId()), nullptr);
    EXPECT_NE(store.FindText(text.GetId()), nullptr);
}

TEST_F(NonTextualPageElements, BarcodeHasAParagraphForEachLineHoweverOftenItIsBuilt)
{
    using namespace std::literals;
    const IBlock& twoLines = page->AddBarcode(Box, u"a\tb\n\0c"sv);
    const IBlock& endsWithLineFeed = page->AddBarcode(Box, u"a\n");
    const IBlock& unread = page->AddBarcode(Box, u"");

    Build();
    Build();

    EXPECT_THAT(ParagraphsOf(twoLines), ElementsAre(u"a\tb\n", u"^c\n"));
    EXPECT_THAT(ParagraphsOf(endsWithLineFeed), ElementsAre(u"a\n", u"\n"));
    EXPECT_THAT(ParagraphsOf(unread), ElementsAre(u"\n"));
}

TEST_F(NonTextualPageElements, BarcodeCharactersAreFlaggedAndStyledOnlyInTheFastModes)
{
    const IBlock& block =
        page->Add(Tsl::MakeObject<Host::CBarcodeBlock>(Box, std::vector<CBarcodeChar>{{u'a', 49}, {u'b', 50, true}}));
    const CharFlags flags[] = {CharFlag::Uncertain, CharFlag::Binary, {}};

    for (const FontDetectionMode mode : {FontDetectionMode::Fast, FontDetectionMode::Full}) {
        params->SetFontDetectionMode(mode);
        Build();

        const IParagraphStyle* style =
            mode == FontDetectionMode::Fast ? &store.GetStyles()->GetDefaultStyle() : nullptr;
        const IParagraph& paragraph = ElementOf<ITextBarcode>(block).GetText().GetParagraph(0);
        EXPECT_EQ(paragraph.GetStyle(), style);
        for (int i = 0; i < std::ssize(flags); ++i) {
            Host::CCharParams charParams;
            paragraph.GetCharParams(i, charParams);
            EXPECT_EQ(charParams.GetFlags(), flags[i]);
            EXPECT_EQ(charParams.GetStyle(), style);
        }
    }
}

TEST_F(NonTextualPageElements, WrittenCellsGetTheirTextsAndBackgroundColors)
{
    const Host::CTableBlock& block = page->AddTable({0, 100, 200}, {0, 50});
    Build();
    const CTableCell& blockCell = block.GetCellAt(0, 1);
    ITextTableCell& cell = *ElementOf<ITextTable>(block).FindCell(0, 1);
    cell.SetElement(nullptr);
    IText& hostText = ElementOf<IText>(*blockCell.block);
    const auto text =
        Tsl::MakeObject<CPreOutText>(hostText.GetRecognizedText(), *page,
                                     CPreOutTextOrigin{.region = &block.GetRegion(),
                                                       .recognitionParams = Host::MakeRecognitionParams({}),
                                                       .backgroundColor = Blue,
                                                       .hostCell = &blockCell,
                                                       .hostTableCell = &cell});
    IPreOutText* const texts[] = {text.Get()};

    Builder().AddBlockElements(texts);
    EXPECT_EQ(cell.GetElement(), &hostText);
    EXPECT_EQ(cell.GetBackgroundColor(), Blue);

    store.RemoveElement(block.GetId());
    EXPECT_THROW(Builder().AddBlockElements(texts), Tsl::CInternalError);
}
