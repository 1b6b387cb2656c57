#include "entry/document/PageLumoraSurrogate.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "tests/src/entry/document/CountedPages.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageLumoraSurrogate : public testing::Test {
protected:
    PageLumoraSurrogate()
    {
        page->build = [](Host::CPage& hostPage) {
            hostPage.AddPicture({100, 1000, 900, 1800});
            hostPage.AddBarcode({1000, 1000, 1400, 1100}, u"4006381333931");
        };
        structure->pages.push_back(page);
        structure->LoadPage(*page);
    }

    TextLayout::IPageElement* ElementOf(int blockIndex) const
    {
        const DocumentProcessing::IBlock& block = *Host().GetLayout().GetRoot().GetChildren()[blockIndex];
        return Host().GetElementStore().FindElement(block.GetId());
    }

    Host::CPage& Host() const { return dynamic_cast<Host::CPage&>(*page->GetPage()); }

    const Tsl::CPtr<CPagesOnly> structure = Tsl::MakeObject<CPagesOnly>();
    const Tsl::CPtr<CCountedPage> page = Tsl::MakeObject<CCountedPage>(0, 1, true);
    const Tsl::CPtr<CLumoraParams> params = Tsl::MakeObject<CLumoraParams>();
};

TEST_F(PageLumoraSurrogate, GivesAPageThatThePageOperationNeverSawItsElements)
{
    ASSERT_EQ(ElementOf(1), nullptr);
    CPageLumoraSurrogate(*structure, *page, *params).Run();
    ASSERT_NE(ElementOf(1), nullptr);
    EXPECT_EQ(ElementOf(1)->GetType(), TextLayout::PageElementType::Picture);
    EXPECT_EQ(ElementOf(1)->GetRegion().GetBoundingRect(), Tsl::CRect(100, 1000, 900, 1800));
    ASSERT_NE(ElementOf(2), nullptr);
    EXPECT_EQ(ElementOf(2)->GetType(), TextLayout::PageElementType::Barcode);
    EXPECT_THAT(structure->changedPages, ElementsAre(0));
}

TEST_F(PageLumoraSurrogate, LeavesAnAnalysedPageAlone)
{
    CTextLumorizer().ProcessPage(&Host(), Host().ListBlocks(), params.Get(), nullptr, nullptr);
    CPageLumoraSurrogate(*structure, *page, *params).Run();
    EXPECT_THAT(structure->changedPages, IsEmpty());
}

TEST_F(PageLumoraSurrogate, FitsAPictureElementToItsBlockAgain)
{
    CTextLumorizer().ProcessPage(&Host(), Host().ListBlocks(), params.Get(), nullptr, nullptr);
    DocumentProcessing::IBlock& picture = *Host().GetLayout().GetRoot().GetChildren()[1];
    auto region = picture.GetRegion().Copy();
    region->SetRect({100, 1000, 950, 1800});
    picture.SetRegion(*region);
    CPageLumoraSurrogate(*structure, *page, *params).Run();
    EXPECT_EQ(ElementOf(1)->GetRegion().GetBoundingRect(), Tsl::CRect(100, 1000, 950, 1800));
    EXPECT_THAT(structure->changedPages, ElementsAre(0));
}

TEST_F(PageLumoraSurrogate, DoesNothingToAPageThatIsNotLoaded)
{
    structure->UnloadPage(*page);
    CPageLumoraSurrogate(*structure, *page, *params).Run();
    EXPECT_THAT(structure->changedPages, IsEmpty());
}

} // namespace
} // namespace Lumora
