#pragma once

#include "layout/frames/ColumnObstacles.h"

namespace Lumora {

class CFrameMarginsRecord;

/// Looks around one frame for the content that its margins must keep clear of, and for an invisible border: a band
/// of even width between the frame and similar lines of the text beside it, which the frame's margins then take
/// as their width. In 1/7200 inch. It holds the obstacles it collects; the rest is borrowed.
class CFrameMarginsInvisibleBorderFinder {
public:
    CFrameMarginsInvisibleBorderFinder(const CColumnObstacles& columnObstacles, const CFrameMarginsRecord& record);

    /// The content of the columns and the neighbouring sections, grown as far as it can go without meeting the
    /// frame's box. Once.
    void CollectObstacles();
    const Tsl::CArray<Tsl::CRect>& GetObstacles() const { return obstacles; }
    /// 0 when the frame has no invisible border.
    int FindBorderDistance() const;

private:
    enum class NeighbourSide { Previous = 0, Next = 1 };

    /// A line keeps clear of the frame at least this much on either side, or a tenth of its height.
    static constexpr int LineSideGrowth = 200;
    static constexpr int LineSideGrowthDivisor = 10;
    /// A column that does not reach across the frame keeps this much clear on either side.
    static constexpr int OtherColumnGrowth = 500;
    /// The sections above and below keep this much clear on every side.
    static constexpr int NeighbourSectionGrowth = 200;
    /// Content farther away than this leaves no invisible border: about a third of an inch.
    static constexpr int MaxBorderDistance = 2000;
    /// Within this distance of the frame grown by the border, a level item is close to it; up to the farther one,
    /// an item on its left still counts a little.
    static constexpr int CloseItemGap = 500;
    static constexpr int FarLeftItemGap = 2000;
    static constexpr int CloseItemScore = 3;
    static constexpr int LeftItemScore = 1;
    /// Items within this distance above or below the grown frame are compared in height.
    static constexpr int SimilarItemReach = 1000;
    /// Two heights are similar when their difference is at most a tenth of their sum.
    static constexpr int SimilarHeightDivisor = 10;
    /// The score that each number of similar items needs for a border: two or more, one, none.
    static constexpr int ScoreForSimilarItems = 3;
    static constexpr int ScoreForOneSimilarItem = 10;
    static constexpr int ScoreForNoSimilarItem = 20;

    const CColumnObstacles& columnObstacles;
    const CFrameMarginsRecord& record;
    /// The frame's box.
    Tsl::CRect box;
    Tsl::CArray<Tsl::CRect> obstacles;

    void CollectColumnObstacles(const CColumnObstacles::CColumn& column);
    void AddNeighbourSection(NeighbourSide side);
    Tsl::CRect GrowObstacle(const Tsl::CRect& rect, int left, int top, int right, int bottom) const;
    Tsl::CRect GrowSidesApart(const Tsl::CRect& rect, int left, int top, int right, int bottom) const;
    int FindNearestItemDistance() const;
    int ScoreCloseItems(const Tsl::CRect& grown, int& levelCount, int& meanHeight) const;
    int CountSimilarItems(const Tsl::CRect& grown, int meanHeight) const;
    bool ReachesAcrossBox(const CColumnObstacles::CColumn& column) const;
    static int DistanceBetween(const Tsl::CRect& first, const Tsl::CRect& second);
};

} // namespace Lumora
