#pragma once

#include "hostapi/image/Color.h"
#include "lumora/LumoraParams.h"
#include "tessil/Array.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Lumora {

/// The piece of text whose colours are being grouped.
enum class ColorLevel { Word, TextBlock, Page, Document };
/// Wide is for thin strokes, whose colour is measured less well than that of an area.
enum class ColorTolerance { Narrow, Wide };
/// A fixed colour is known exactly. It may take in measured colours, but they never shift it.
enum class ColorFixity { Measured, Fixed };

/// False when either colour is undefined.
bool AreColorsSimilar(Image::CColor first, Image::CColor second, PageColorKind kind, ColorLevel level,
                      ColorTolerance tolerance);

/// Colours that pass for one: a fixed colour, or else their weighted mean.
class CColorCluster {
public:
    /// The colour must be defined and the weight at least 1.
    CColorCluster(Image::CColor color, int weight, ColorFixity fixity);

    Image::CColor Color() const { return color; }
    bool IsFixed() const { return fixity == ColorFixity::Fixed; }

    void Absorb(const CColorCluster& other);

private:
    Image::CColor color;
    int weight;
    ColorFixity fixity;
    /// Of red, green and blue, weighted.
    std::array<std::int64_t, 3> sums;
};

/// Reduces the colours of a piece of text to a few representative ones. The result depends on the order of adding.
class CColorClusters {
public:
    CColorClusters(PageColorKind kind, ColorLevel level, ColorTolerance tolerance);

    /// Adds white and black as fixed colours, so that what is nearly one of them becomes exactly that.
    void Seed();

    /// Both return the index of the cluster that took the colour in, or that was started for it.
    int AddColor(Image::CColor color, int weight, ColorFixity fixity);
    int MergeCluster(const CColorCluster& cluster);
    /// A fixed colour is added at once; a measured one waits for MergeDeferred, so that it finds every fixed colour.
    void AddColorOrDefer(Image::CColor color, int weight, ColorFixity fixity);

    /// Merges the other's fixed clusters at once and defers the rest, so that these find every fixed colour in place.
    void TakeClusters(const CColorClusters& other);
    void MergeDeferred();

    /// The index of the cluster with the nearest colour, the first of equals; Tsl::NotFound when there is none.
    int FindNearest(Image::CColor color) const;
    /// The colour of the nearest cluster; undefined when there is none. Both special values stay as they are.
    Image::CColor Map(Image::CColor color) const;
    bool HasFixedColor(Image::CColor color) const;

private:
    /// Every word has an object of its own, and hardly any has more colours than this.
    static constexpr int UsualClusterCount = 4;

    /// Past so many clusters, the first fixed cluster of each colour is found through an index.
    static constexpr int IndexedClusterCount = 16;

    PageColorKind kind;
    ColorLevel level;
    ColorTolerance tolerance;
    Tsl::CFastArray<CColorCluster, UsualClusterCount> clusters;
    Tsl::CArray<CColorCluster> deferred;
    /// The first fixed cluster of each colour value, once there are many clusters. Fixed clusters keep their colour
    /// and no cluster is ever taken out, so the index only grows.
    std::optional<std::unordered_map<std::uint32_t, int>> firstFixed;

    /// Whether a measured colour may join the cluster.
    bool MayAbsorb(const CColorCluster& target, const CColorCluster& cluster) const;
    int MergeFixedCluster(const CColorCluster& cluster);
    int FindFixed(Image::CColor color) const;
};

} // namespace Lumora
