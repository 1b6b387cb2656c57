/*
 * Builds small pages, has them analysed and checks which stretches of text became links, of what
 * kind and leading where. LinksOf writes a text with its links in braces and, for links of the
 * source file, the bookmark after an arrow, so one string shows both extent and target. Flags in
 * params and the settings must be set before the analysis runs.
 */
#include "tests/system/LibraryTest.h"

#include "host/objects/services/PageContext.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"
#include "tests/support/WrittenLinks.h"

namespace Lumora {
namespace {

using namespace TextLayout;
using namespace Typeset;
using testing::ElementsAre;

class Hyperlinks : public CLibraryTest {
protected:
    // Settings outlive a test, so without this reset one that changes them would alter the tests
    // after it.
    ~Hyperlinks() override { Tsl::ResetSettings(); }

    // In the source file the first word of the page leads to the second block.
    Tsl::CPtr<Host::CPage> AnalyseLinkedPage() const
    {
        auto page = CPageBuilder().Text({300, 300}, {"Details at a.com"}).Text({300, 2000}, {"The details"}).Build();
        const auto context = Tsl::MakeObject<Host::CPageContext>();
        // The address is left empty and the name "t" is what ties this rectangle to the target
        // below, whose point lies 20 pixels above and left of the second block.
        context->AddLinkSource({.rect = {300, 300, 500, 360}, .address = {}, .targetName = u"t"});
        context->AddLinkTarget({.point = {280, 1980}, .name = u"t"});
        Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)
            ->ProcessPage(page.Get(), page->ListBlocks(), params.Get(), context.Get(), nullptr);
        return page;
    }
};

TEST_F(Hyperlinks, AddressesAreLinkedWithoutTheirPunctuation)
{
    const auto page = Analyse(PageFromText({"see www.example.com, or a@example.org"}));

    ASSERT_THAT(LinksOf(TextOf(*page)), ElementsAre("see {www.example.com}, or {a@example.org}"));
    // Offsets count characters: "see " puts the first address at 4, and its 15 characters and ",
    // or " put the second at 24.
    EXPECT_EQ(TextOf(*page).GetParagraph(0).GetHyperlink(4)->GetKind(), HyperlinkKind::Web);
    EXPECT_EQ(TextOf(*page).GetParagraph(0).GetHyperlink(24)->GetKind(), HyperlinkKind::Email);
}

TEST_F(Hyperlinks, ALinkOfTheSourceFileLeadsToTheBookmarkOfItsTarget)
{
    const auto page = AnalyseLinkedPage();

    ASSERT_THAT(LinksOf(TextOf(*page, 0)), ElementsAre("{Details -> AuxDocumentBookmark:t} at {a.com}"));
    EXPECT_EQ(TextOf(*page, 0).GetParagraph(0).GetHyperlink(0)->GetKind(), HyperlinkKind::Document);
    EXPECT_EQ(TextOf(*page, 1).FindBookmark(u"AuxDocumentBookmark:t"), 0);
}

TEST_F(Hyperlinks, TheLinksOfTheSourceFileCanBeTurnedOff)
{
    params->SetFlag(QF_DetectDocumentLinks, false);

    const auto page = AnalyseLinkedPage();

    EXPECT_THAT(LinksOf(TextOf(*page, 0)), ElementsAre("Details at {a.com}"));
    EXPECT_EQ(TextOf(*page, 1).FindBookmark(u"AuxDocumentBookmark:t"), Tsl::NotFound);
}

TEST_F(Hyperlinks, TheSettingsTurnAddressesOffWithoutChangingTheHostsParameters)
{
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\LumoraParams_Final", u"ReplaceLumoraParams", u"True");
    Tsl::SetSettingText(u"Lumora\\LumoraParams_Final", u"QF_DetectHyperlinks", u"False");

    // Only the address loses its link, as the link of the source file hangs on another flag.
    EXPECT_THAT(LinksOf(TextOf(*AnalyseLinkedPage())), ElementsAre("{Details -> AuxDocumentBookmark:t} at a.com"));
    EXPECT_TRUE(params->HasFlag(QF_DetectHyperlinks));
}

} // namespace
} // namespace Lumora
