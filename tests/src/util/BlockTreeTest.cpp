/*
 * Searches, removes and intersects blocks in a small page layout that is built anew for each test.
 * The fixture nests a picture in an inner container in a group, and the tests start at the root
 * and name blocks by id.
 */
#include "util/BlockTree.h"

#include "host/objects/Page.h"
#include "util/ImageRegions.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace DocumentProcessing;

// A rule at the top level, and a picture two containers deep.
class BlockTree : public testing::Test {
protected:
    BlockTree()
    {
        page->AddSeparator({0, 500}, {900, 500}, 4);
        const auto inner = Tsl::MakeObject<Host::CContainerBlock>();
        inner->AddChild(picture);
        group->AddChild(inner);
        page->Add(group);
    }

    const Tsl::CPtr<Host::CPage> page = Tsl::MakeObject<Host::CPage>(Tsl::CSize(1000, 1000), 300);
    const Tsl::CPtr<Host::CContainerBlock> group = Tsl::MakeObject<Host::CContainerBlock>();
    const Tsl::CPtr<IBlock> picture = Tsl::MakeObject<Host::CRasterPictureBlock>(Tsl::CRect(100, 100, 200, 200));
    // This refers into page, and members are initialised in the order of declaration, so it has to
    // stay below page.
    IContainerBlock& root = page->GetLayout().GetRoot();
};

TEST_F(BlockTree, ALeafIsFoundAndRemovedAtAnyDepthButAContainerNever)
{
    EXPECT_EQ(FindHostBlockById(root, picture->GetId()), picture.Get());
    EXPECT_EQ(FindHostBlockById(root, group->GetId()), nullptr);
    EXPECT_FALSE(RemoveBlockFromTree(root, group->GetId()));

    EXPECT_TRUE(RemoveBlockFromTree(root, picture->GetId()));

    EXPECT_EQ(FindHostBlockById(root, picture->GetId()), nullptr);
    // The rule and the group remain: the group stays even though its one leaf is gone.
    EXPECT_EQ(root.GetChildren().size(), 2);
}

TEST_F(BlockTree, RulesAndWhatIsExcludedDoNotIntersectARegion)
{
    const auto wholePage = CreateImageRegion({0, 0, 1000, 1000});
    CBlockIdSet excluded;
    EXPECT_TRUE(AnyBlockIntersectsRegion(root, excluded, *wholePage));
    excluded.Add(group->GetId());
    // Excluding the group also excludes the picture two levels below it. The rule still lies
    // within the region but does not count.
    EXPECT_FALSE(AnyBlockIntersectsRegion(root, excluded, *wholePage));
}

} // namespace
} // namespace Lumora
