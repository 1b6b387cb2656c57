#include "host/objects/blocks/PictureBlocks.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TextLayout::CFrameGroupProperties;

// The frames that the document operation, with the logical structure, writes into a page.
class Frames : public CLibraryTest {
protected:
    // Analyses the page and then the document; the frame groups of every section of the page, each of which has
    // the given number of columns.
    std::vector<const TextLayout::IPageFrameGroup*> FrameGroupsOf(Tsl::CPtr<Host::CPage> page,
                                                                  std::size_t columnCount = 1)
    {
        document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        std::vector<const TextLayout::IPageFrameGroup*> groups;
        for (const Tsl::CPtr<TextLayout::IPageSection>& section : document->GetPage(0).GetStructure().GetSections()) {
            EXPECT_EQ(section->GetColumns().size(), columnCount);
            for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section->GetFrameGroups()) {
                groups.push_back(group.Get());
            }
        }
        return groups;
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
};

const Typeset::CTexts Long = {"The harbour master keeps a log of the", "vessels that come into the harbour and",
                              "of those that leave it again at dusk."};

std::vector<int> MarginsOf(const CFrameGroupProperties& properties)
{
    const TextLayout::CPageMargins& margins = properties.margins;
    return {margins.left, margins.top, margins.right, margins.bottom};
}

TEST_F(Frames, WrapTheColumnTextAroundAPictureAtItsRightAndAnchorIt)
{
    const auto groups = FrameGroupsOf(
        Typeset::CPageBuilder()
            .Text({300, 300}, Long)
            .Text({300, 520}, {"Readings are taken twice", "a day, at dawn and at", "noon, and written down."})
            .Picture({1100, 530, 1350, 690})
            .Text({300, 740}, Long)
            .Build());
    ASSERT_EQ(groups.size(), 1U);
    const CFrameGroupProperties& properties = groups[0]->GetProperties();
    EXPECT_EQ(properties.placement, TextLayout::FramePlacement::TextOnLeft);
    EXPECT_FALSE(properties.isBetweenTexts);
    // Anchored to the paragraph beside it, one step below its top.
    EXPECT_FALSE(properties.referenceName.IsEmpty());
    EXPECT_EQ(properties.anchorOffset, 100);
    // No text on its right and no border that the lines keep: the most that is given to a free side.
    EXPECT_THAT(MarginsOf(properties), ElementsAre(900, 0, 900, 0));
}

// A picture between two paragraphs of the left column of two, the right column running on beside it.
Tsl::CPtr<Host::CPage> PictureBetweenParagraphs(const Tsl::CRect& picture)
{
    const Typeset::CTexts left = {"The harbour master", "keeps a log of the", "vessels that come."};
    const Typeset::CTexts right = {
        "Readings are taken",  "twice a day, and",   "are written down.",  "At dusk the lamps",    "are lit along the",
        "whole of the quay.",  "The log is kept in", "the office by the",  "gate of the harbour.", "It is read out at",
        "the end of the year", "to the pilots, who", "sign it one by one", "and take it home.",    "Then it is shut."};
    return Typeset::CPageBuilder()
        .Text({300, 300}, left)
        .Text({300, 520}, left)
        .Picture(picture)
        .Text({300, 1000}, left)
        .Text({1300, 300}, right)
        .Build();
}

TEST_F(Frames, KeepAPictureBetweenTwoParagraphsInItsColumnWhenItFitsTheColumn)
{
    EXPECT_THAT(FrameGroupsOf(PictureBetweenParagraphs({330, 720, 800, 960}), 2), testing::IsEmpty());
}

// Standing out of the column's side by more than a tenth of its width, the picture leaves the column's flow; with
// text only above and below it, the column text runs over and under it.
TEST_F(Frames, SetAPictureThatStandsOutOfItsColumnBetweenTwoParagraphsWithTextAboveAndBelow)
{
    const auto groups = FrameGroupsOf(PictureBetweenParagraphs({120, 720, 800, 960}), 2);
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0]->GetProperties().placement, TextLayout::FramePlacement::TopAndBottom);
    EXPECT_FALSE(groups[0]->GetProperties().isBetweenTexts);
}

TEST_F(Frames, GiveASideTextTheColourOfThePanelItStandsOn)
{
    Tsl::CPtr<Host::CPage> page = Typeset::CPageBuilder()
                                      .Text({300, 300}, Long)
                                      .Text({300, 520}, Long)
                                      .Text({300, 740}, Long)
                                      .Text({1600, 400}, {"A tide", "table", "is kept."})
                                      .Build();
    const Image::CColor tint(200, 220, 255);
    const auto panel = Tsl::MakeObject<Host::CFilledPictureBlock>(Tsl::CRect(1560, 360, 1900, 640));
    panel->SetBackgroundColor(tint);
    page->Add(panel);
    const auto groups = FrameGroupsOf(page);
    ASSERT_EQ(groups.size(), 1U);
    ASSERT_EQ(groups[0]->GetFrames().size(), 1U);
    EXPECT_EQ(groups[0]->GetFrames()[0]->GetLook().backgroundColor, tint);
}

} // namespace
} // namespace Lumora
