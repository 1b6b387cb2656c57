#include "fonts/colors/ColorClusters.h"

#include "fonts/colors/ColorComparison.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

using Image::CColor;

namespace {

struct CSimilarityLimits {
    int channelTolerance;
    int distanceSquared;
};

CSimilarityLimits GetSimilarityLimits(PageColorKind kind, ColorLevel level, ColorTolerance tolerance)
{
    // A row for each level, with the limits for a photograph, a scan and a synthetic image.
    static constexpr CSimilarityLimits Narrow[][3] = {
        {{30, 3000}, {30, 3000}, {30, 3000}}, // word
        {{30, 3000}, {30, 3000}, {30, 3000}}, // text block
        {{50, 2000}, {30, 2000}, {18, 2000}}, // page
        {{50, 3000}, {30, 3000}, {18, 3000}}, // document
    };
    static constexpr CSimilarityLimits Wide[][3] = {
        {{40, 9000}, {40, 9000}, {40, 9000}}, // word
        {{40, 3000}, {40, 2000}, {40, 2000}}, // text block
        {{50, 2000}, {40, 2000}, {18, 2000}}, // page
        {{50, 3000}, {40, 3000}, {18, 3000}}, // document
    };
    return (tolerance == ColorTolerance::Wide ? Wide : Narrow)[static_cast<int>(level)][static_cast<int>(kind)];
}

std::array<std::int64_t, 3> WeighChannels(CColor color, std::int64_t weight)
{
    return {color.Red() * weight, color.Green() * weight, color.Blue() * weight};
}

} // namespace

bool AreColorsSimilar(CColor first, CColor second, PageColorKind kind, ColorLevel level, ColorTolerance tolerance)
{
    if (first == Image::UndefinedColor || second == Image::UndefinedColor) {
        return false;
    }
    const CSimilarityLimits limits = GetSimilarityLimits(kind, level, tolerance);
    return AreColorsClose(first, second, limits.channelTolerance) &&
           ColorDistanceSquared(first, second) < limits.distanceSquared;
}

CColorCluster::CColorCluster(CColor color, int weight, ColorFixity fixity)
    : color(color), weight(weight), fixity(fixity), sums(WeighChannels(color, weight))
{
    TSL_ASSERT(color != Image::UndefinedColor && weight >= 1);
}

void CColorCluster::Absorb(const CColorCluster& other)
{
    weight += other.weight;
    if (IsFixed()) {
        TSL_ASSERT(!other.IsFixed() || other.color == color);
        sums = WeighChannels(color, weight);
        return;
    }
    std::ranges::transform(sums, other.sums, sums.begin(), std::plus());
    const auto [red, green, blue] = sums;
    color = {RoundDiv(red, weight), RoundDiv(green, weight), RoundDiv(blue, weight)};
}

CColorClusters::CColorClusters(PageColorKind kind, ColorLevel level, ColorTolerance tolerance)
    : kind(kind), level(level), tolerance(tolerance)
{
}

void CColorClusters::Seed()
{
    AddColor(Image::WhiteColor, 1, ColorFixity::Fixed);
    AddColor(Image::BlackColor, 1, ColorFixity::Fixed);
}

int CColorClusters::AddColor(CColor color, int weight, ColorFixity fixity)
{
    return MergeCluster({color, weight, fixity});
}

int CColorClusters::MergeCluster(const CColorCluster& cluster)
{
    if (cluster.IsFixed()) {
        return MergeFixedCluster(cluster);
    }
    const int nearest = FindNearest(cluster.Color());
    if (nearest != Tsl::NotFound && MayAbsorb(clusters[nearest], cluster)) {
        clusters[nearest].Absorb(cluster);
        return nearest;
    }
    clusters.Add(cluster);
    return clusters.Size() - 1;
}

// A fixed colour may join only a fixed cluster of exactly its colour. Where such a cluster is not the first of the
// nearest ones, because an earlier cluster has the same channels under another value, a new cluster would stand behind
// the one of its colour for good: never the nearest, never taking anything in. So the colour joins the first fixed
// cluster of its colour wherever there is one, and the weight of a fixed cluster moves no colour. Each batch brings
// in the colours that every earlier page wrote, and "no colour" shares its channels with white.
int CColorClusters::MergeFixedCluster(const CColorCluster& cluster)
{
    const int same = FindFixed(cluster.Color());
    if (same != Tsl::NotFound) {
        clusters[same].Absorb(cluster);
        return same;
    }
    clusters.Add(cluster);
    const int added = clusters.Size() - 1;
    if (firstFixed) {
        firstFixed->emplace(cluster.Color().Value(), added);
    } else if (clusters.Size() > IndexedClusterCount) {
        firstFixed.emplace();
        for (int index = 0; index < clusters.Size(); ++index) {
            if (clusters[index].IsFixed()) {
                firstFixed->emplace(clusters[index].Color().Value(), index);
            }
        }
    }
    return added;
}

int CColorClusters::FindFixed(CColor color) const
{
    if (firstFixed) {
        const auto found = firstFixed->find(color.Value());
        return found != firstFixed->end() ? found->second : Tsl::NotFound;
    }
    for (int index = 0; index < clusters.Size(); ++index) {
        if (clusters[index].IsFixed() && clusters[index].Color() == color) {
            return index;
        }
    }
    return Tsl::NotFound;
}

bool CColorClusters::MayAbsorb(const CColorCluster& target, const CColorCluster& cluster) const
{
    return AreColorsSimilar(target.Color(), cluster.Color(), kind, level, tolerance);
}

void CColorClusters::AddColorOrDefer(CColor color, int weight, ColorFixity fixity)
{
    if (fixity == ColorFixity::Fixed) {
        AddColor(color, weight, fixity);
    } else {
        deferred.Add(CColorCluster(color, weight, fixity));
    }
}

void CColorClusters::TakeClusters(const CColorClusters& other)
{
    for (const CColorCluster& cluster : other.clusters) {
        if (cluster.IsFixed()) {
            MergeCluster(cluster);
        } else {
            deferred.Add(cluster);
        }
    }
}

void CColorClusters::MergeDeferred()
{
    for (const CColorCluster& cluster : deferred) {
        MergeCluster(cluster);
    }
    deferred.DeleteAll();
}

int CColorClusters::FindNearest(CColor color) const
{
    const auto nearest = std::ranges::min_element(
        clusters, {}, [color](const CColorCluster& cluster) { return ColorDistanceSquared(cluster.Color(), color); });
    return nearest != clusters.end() ? static_cast<int>(nearest - clusters.begin()) : Tsl::NotFound;
}

CColor CColorClusters::Map(CColor color) const
{
    if (!color.IsRgb()) {
        return color;
    }
    const int nearest = FindNearest(color);
    return nearest != Tsl::NotFound ? clusters[nearest].Color() : Image::UndefinedColor;
}

bool CColorClusters::HasFixedColor(CColor color) const
{
    return FindFixed(color) != Tsl::NotFound;
}

} // namespace Lumora
