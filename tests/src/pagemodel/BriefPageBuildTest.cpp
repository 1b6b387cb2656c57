/*
 * Lays out small pages, runs them through Analysed and checks what CBriefDocumentOfPages builds
 * from them: blocks, texts, separators, background blocks and order numbers. A case that needs
 * special input changes the host page before the document is made, because the brief page takes
 * its records at that moment. Later cases split blocks, either while they are attached to the host
 * or between Unload and Load, and then compare the brief blocks with their host blocks. The
 * document holds the batch, and two batches cannot exist together, so the loops make and drop one
 * document per turn.
 */
#include "glotta/Languages.h"
#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/blocks/TextBlock.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/TextPicture.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/PageFromText.h"
#include "util/ImageRegions.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using DocumentProcessing::BlockType;

TEST(BriefPageBuild, TablesPicturesAndRulesGetTheirRecords)
{
    const auto page = Analysed(Typeset::CPageBuilder()
                                   .Text({300, 300}, {"Readings of the harbour"})
                                   .Table({300, 500}, {600, 600}, {{"Tide", "High"}, {"Wind", ""}})
                                   .Rule({300, 1000}, {1500, 1000})
                                   .Picture({300, 1200, 1200, 1800})
                                   .Build());
    const CBriefDocumentOfPages document({page});
    const CBriefPage& brief = document.Page(0);
    // The text, the table and the picture become blocks. The rule does not, as it is found among
    // the separators below.
    ASSERT_EQ(brief.GetBlocks().size(), 3U);
    const CBriefDaBlock& table = *brief.GetBlocks()[1];
    EXPECT_EQ(table.GetElementType(), TextLayout::PageElementType::Table);
    // Every cell holds a text block, the empty one too.
    ASSERT_EQ(table.GetChildren().size(), 4U);
    // The position of a child in the table must agree with the index that its cell stores, so that
    // one can be found from the other.
    for (int child = 0; child < 4; ++child) {
        EXPECT_EQ(table.GetChildren()[child]->GetCell()->childIndex, child);
        EXPECT_NE(table.GetChildren()[child]->GetElement(0).GetHostTableCell(), nullptr);
    }
    EXPECT_EQ(brief.GetBlocks()[2]->GetElementType(), TextLayout::PageElementType::Picture);
    EXPECT_FALSE(brief.GetBlocks()[2]->GetElement(0).HasTextLines());
    // One text comes from the text block and one from each of the four cells, 1 + 4 = 5. The
    // picture adds none.
    EXPECT_EQ(brief.GetTexts().size(), 5U);
    ASSERT_EQ(brief.GetSeparators().Size(), 1);
    EXPECT_EQ(brief.GetSeparators()[0]->orientation, SeparatorOrientation::Horizontal);
    // Elements inside the table cells are not counted here: the three blocks of the page give one
    // element each.
    EXPECT_EQ(brief.GetElements().size(), 3U);
    // The document was made without QF_KeepBlocksOrder, so a block that had no order number stays
    // without one.
    EXPECT_EQ(brief.GetBlocks()[0]->GetOrderNumber(), DocumentProcessing::NoOrderNumber);

    CBriefPage& attached = document.Page(0);
    // A round trip through Unload and Load must find the cell texts again as well, not just the
    // text of the top block.
    attached.Unload(true);
    attached.Load();
    EXPECT_EQ(attached.GetTexts().size(), 5U);
    EXPECT_NO_THROW(document.Batch().CheckTexts());
}

TEST(BriefPageBuild, ATintedBlockThatAPictureCoversGoes)
{
    // The tint is 100 rows high, from 2000 to 2100, and the picture has its full width. A bottom
    // of 2094 covers 94 rows of 100 and the tint goes; 2093 covers 93 and it remains.
    for (const auto& [pictureBottom, remains] : {std::pair{2094, false}, std::pair{2093, true}}) {
        auto page = Analysed(Typeset::CPageBuilder().Text({300, 300}, {"Readings"}).Build());
        const auto tint = Tsl::MakeObject<Host::CFilledPictureBlock>(Tsl::CRect(1000, 2000, 1100, 2100));
        tint->SetBackgroundColor(Image::CColor(200, 200, 255));
        page->Add(tint);
        auto& picture = page->AddPicture({1000, 2000, 1100, pictureBottom});
        // The count below leaves room for the tint alone, so the picture must not become a
        // background block itself.
        picture.SetMayBeBackground(false);
        // The picture joins the page after Analysed has run, so its record in the element store is
        // made here by hand, under the same id and with the same region.
        page->GetElementStore().CreatePicture(picture.GetId()).SetRegion(picture.GetRegion());
        const CBriefDocumentOfPages document({page});
        EXPECT_EQ(document.Page(0).GetBackgroundBlocks().Size(), remains ? 1 : 0) << pictureBottom;
    }
}

// The shadows that a scanner leaves along the edges of an A4 image (2480 x 3508) must not stretch the content of the
// page to the whole image.
TEST(BriefPageBuild, AStripAlongAnEdgeOfTheImageLiesBehindThePage)
{
    const Tsl::CRect text{300, 300, 1200, 400};
    // The narrow side decides, measured against the image. The third strip is 2480 - 2232 = 248
    // wide, a tenth of the image width, and still counts as background; the one that is 249 wide
    // does not. That third strip is also just 100 high, so a strip need not run along the whole
    // edge. The last two pictures fail for other reasons: one touches the edge but is 1200 wide,
    // the other is small but touches no edge.
    for (const auto& [picture, isBackground] :
         {std::pair{Tsl::CRect(0, 0, 150, 3508), true}, std::pair{Tsl::CRect(2400, 0, 2480, 3508), true},
          std::pair{Tsl::CRect(2232, 2000, 2480, 2100), true}, std::pair{Tsl::CRect(0, 3420, 2480, 3508), true},
          std::pair{Tsl::CRect(0, 0, 249, 3508), false}, std::pair{Tsl::CRect(0, 1200, 1200, 1800), false},
          std::pair{Tsl::CRect(300, 3300, 400, 3400), false}}) {
        const auto page = Analysed(
            Typeset::CPageBuilder().Text(text.TopLeft(), {"Readings of the harbour"}).Picture(picture).Build());
        const CBriefDocumentOfPages document({page});
        const CBriefPage& brief = document.Page(0);
        SCOPED_TRACE(testing::Message() << picture.left << ", " << picture.top << ", " << picture.right << ", "
                                        << picture.bottom);
        EXPECT_EQ(brief.GetBackgroundBlocks().Size(), isBackground ? 1 : 0);
        // A picture in the background has no page element, which leaves the one of the text.
        EXPECT_EQ(brief.GetElements().size(), isBackground ? 1U : 2U);
        EXPECT_EQ(brief.GetContentRect().Contains(picture), !isBackground);
    }
}

TEST(BriefPageBuild, APageThatIsNotLoadedHasOnlyItsStoredGeometry)
{
    // The second argument lists the indices of the pages that stay unloaded, here the second page.
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::PageFromText({"Readings"})), Analysed(Typeset::PageFromText({"Readings"}))}, {1});
    const CBriefPage& page = document.Page(1);
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_FALSE(page.IsBuiltFromLoadedPage());
    EXPECT_EQ(page.GetResolution(), 300);
    EXPECT_EQ(page.GetImageSize(), document.Page(0).GetImageSize());
    EXPECT_TRUE(page.GetBlocks().empty());
    EXPECT_TRUE(page.GetTexts().empty());
    EXPECT_TRUE(page.GetElements().empty());
    EXPECT_TRUE(page.GetSeparators().IsEmpty());
    EXPECT_TRUE(page.GetBackgroundBlocks().IsEmpty());
    EXPECT_TRUE(page.GetRecognitionLanguages().IsEmpty());
    Tsl::CArray<Glotta::LanguageId> languages;
    // The array starts with a language in it, so the empty result shows that GetTextLanguages
    // drops what the caller passed in, even when the page has no text.
    languages.Add(Glotta::Languages::English);
    page.GetTextLanguages(languages);
    EXPECT_TRUE(languages.IsEmpty());
    EXPECT_FALSE(document.Page(0).GetRecognitionLanguages().IsEmpty());
    // Page numbers start at 1 and indices at 0, so index 1 has number 2.
    EXPECT_EQ(document.HostPage(1).GetStoredPageInfo().GetPageNumber(), 2);
    EXPECT_EQ(document.Batch().FindBriefPage(1), &page);
    // An index outside the batch gives null and does not throw.
    EXPECT_EQ(document.Batch().FindBriefPage(7), nullptr);
}

TEST(BriefPageBuild, AnAttachedSplitLeavesTheOldBlockTheLinesOfAllItsParagraphs)
{
    CBriefDocumentOfPages document(
        {Analysed(Typeset::PageFromText({"   The harbour master keeps a", "record of every vessel.", "",
                                         "   Readings are taken twice", "a day.", "", "   The last one at dusk."}))});
    CBriefPage& page = document.Page(0);
    CBriefText& text = *page.GetTexts()[0];
    ASSERT_EQ(text.GetParagraphCount(), 3);
    // Taken before the split, because paragraph 2 leaves this text afterwards. Two paragraphs of
    // two lines come before it, so its first line is 4: four lines stay and one goes.
    const int keptLines = text.GetParagraph(2).GetFirstLine();
    CBriefDaBlock* added = CBriefDaBlock::BuildSubBlock(*page.GetBlocks()[0], 0, 2);
    ASSERT_NE(added, nullptr);
    const auto& oldLines = page.GetBlocks()[0]->GetHostTextBlock()->GetRecognitionResult().lines;
    const auto& newLines = added->GetHostTextBlock()->GetRecognitionResult().lines;
    EXPECT_EQ(oldLines.Size(), keptLines);
    EXPECT_EQ(newLines.Size(), 1);
    EXPECT_LT(page.GetBlocks()[0]->GetHostBlock()->GetRegion().GetBoundingRect().bottom,
              added->GetHostBlock()->GetRegion().GetBoundingRect().top);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

TEST(BriefDaBlock, BlocksWithoutAnOrderKeepTheirPlacesWhenAsked)
{
    auto page = Analysed(Typeset::CPageBuilder().Text({300, 300}, {"Readings"}).Text({300, 600}, {"Tides"}).Build());
    // Set on the host block before the document is made. The first block is left without a number.
    dynamic_cast<Host::CTextBlock&>(*page->ListBlocks()[1]).SetOrderNumber(5);
    const CBriefDocumentOfPages kept({page}, {}, QF_KeepBlocksOrder);
    // With the flag, a block without a number gets its place in the list, here 0, while a number
    // that was already set, here 5, is kept.
    EXPECT_EQ(kept.Page(0).GetBlocks()[0]->GetOrderNumber(), 0);
    EXPECT_EQ(kept.Page(0).GetBlocks()[1]->GetOrderNumber(), 5);
}

TEST(BriefDaBlock, AttachesOnlyToTheHostBlockOfItsIdentity)
{
    auto page = Analysed(Typeset::CPageBuilder().Text({300, 300}, {"Readings"}).Text({300, 600}, {"Tides"}).Build());
    CBriefDocumentOfPages document({page});
    CBriefPage& brief = document.Page(0);
    // Attach and Detach are called directly below, so the blocks have to be detached first.
    brief.Unload(false);
    CBriefDaBlock& first = *brief.GetBlocks()[0];
    Tsl::CArray<CBriefDaBlock*> created;
    // The host block passed in is the second one, while the brief block was built from the first.
    // Attach must refuse the pair, or the text of one block would be tied to the other.
    EXPECT_THROW(CBriefDaBlock::Attach(first, page->GetElementStore(), *page->ListBlocks()[1], created),
                 Tsl::CInternalError);
    // The block is still detached after the failed Attach, and detaching it twice is an error.
    EXPECT_THROW(CBriefDaBlock::Detach(first, false), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

TEST(BriefDaBlock, InsetsGoWithThePartOfTheBlockThatTheyLieIn)
{
    CBriefDocumentOfPages document({Analysed(Typeset::PageFromText(
        {"   The harbour master keeps a", "record of every vessel.", "", "   Readings are taken twice", "a day."}))});
    CBriefPage& page = document.Page(0);
    DocumentProcessing::ITextBlock& host = *page.GetBlocks()[0]->GetHostTextBlock();
    const CBriefText& text = *page.GetTexts()[0];
    ASSERT_EQ(text.GetParagraphCount(), 2);
    // A copy, not a reference: the split moves paragraph 1 out of this text.
    const Tsl::CRect lower = text.GetParagraph(1).GetRect();
    // The inset of the lower paragraph is added first, so sharing them out by their order in the
    // list would give each block the wrong one.
    for (const int paragraph : {1, 0}) {
        host.GetInsets().Add({CreateImageRegion(text.GetParagraph(paragraph).GetRect()), {}});
    }
    page.Unload(true);
    // With the page unloaded there is no host block to divide yet. Load makes the second one and
    // shares out the insets.
    CBriefDaBlock::BuildSubBlock(*page.GetBlocks()[0], 0, 1);
    page.Load();
    ASSERT_EQ(page.GetBlocks().size(), 2U);
    EXPECT_EQ(page.GetBlocks()[0]->GetHostTextBlock()->GetInsets().Size(), 1);
    EXPECT_EQ(page.GetBlocks()[1]->GetHostTextBlock()->GetInsets().Size(), 1);
    EXPECT_TRUE(page.GetBlocks()[1]->GetHostBlock()->GetRegion().Contains(lower));
}

} // namespace
} // namespace Lumora
