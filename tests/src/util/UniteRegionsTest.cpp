/*
 * Unites pairs of regions and checks the rectangle that is added to connect them. Each case is run
 * in both orders, since the result must not depend on which region comes first.
 */
#include "util/UniteRegions.h"

#include "host/objects/image/Region.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Tsl::CRect;

Tsl::CPtr<Image::IRegion> RegionOf(const std::vector<CRect>& rects)
{
    const auto region = Tsl::MakeObject<Host::CRegion>();
    region->SetRects(rects);
    return region;
}

TEST(UniteHostRegions, BridgesOnlyRegionsThatLieApart)
{
    const struct {
        const char* name;
        std::vector<CRect> first;
        std::vector<CRect> second;
        // The gap between the regions, grown by one on each side so that it overlaps both: side by
        // side, columns 20 to 50 and the shared rows 10 to 40 become 19, 9, 51, 41. An empty
        // rectangle stands for no bridge.
        CRect bridge;
    } cases[] = {
        {"overlapping", {{0, 0, 20, 20}}, {{10, 10, 30, 30}}, {}},
        {"one empty", {}, {{10, 10, 30, 30}}, {}},
        {"side by side", {{0, 0, 20, 40}}, {{50, 10, 70, 50}}, {19, 9, 51, 41}},
        {"one above the other", {{0, 0, 40, 10}}, {{10, 30, 60, 40}}, {9, 9, 41, 31}},
        {"corner to corner", {{0, 0, 10, 10}}, {{20, 30, 30, 40}}, {9, 9, 21, 31}},
        {"facing a short edge", {{0, 0, 10, 10}, {10, 0, 20, 5}}, {{30, 20, 40, 30}}, {9, 4, 31, 21}},
    };
    for (const auto& [name, first, second, bridge] : cases) {
        const auto expected = RegionOf(first);
        expected->Add(*RegionOf(second));
        expected->Add(bridge);
        EXPECT_EQ(UniteHostRegions(*RegionOf(first), *RegionOf(second))->GetRects(), expected->GetRects()) << name;
        EXPECT_EQ(UniteHostRegions(*RegionOf(second), *RegionOf(first))->GetRects(), expected->GetRects()) << name;
    }
}

} // namespace
} // namespace Lumora
