#pragma once

#include "layout/pagesizes/PageSizeCluster.h"

namespace Lumora {

/// Places the content of every page of a primary section on a tried paper size: the margins that its pages share, and
/// the sheet of every page around its content. In 1/7200 inch.
class CSectionPageParamsCalculator {
public:
    /// The paper must hold the section's content with its minimal margins. The result goes into `entry`.
    CSectionPageParamsCalculator(const CPageSizeClusterSection& series, Tsl::CSize paper, bool isMirrored,
                                 CSectionPageParams& entry);

    void Calculate();

    /// Grows one side of a page around its content to the target, sharing the growth out in proportion to the free
    /// image space on the two sides. `imageExtent` is the image's height (or width), the rectangle's `first` and
    /// `second` its top and bottom (or left and right).
    static void Expand(int imageExtent, int target, int& first, int& second);

private:
    const CPageSizeClusterSection& series;
    const Tsl::CSize paper;
    const bool isMirrored;
    CSectionPageParams& entry;
    const CSectionMargins minimal;

    void CalcCommonMargins();
    CSectionMargins CalcPageMargins(int pageIndex) const;
    void RaiseToMinimalMargins(CSectionMargins& margins) const;
    void CheckMinimalMargins(const CSectionMargins& margins) const;
    void FitMargins(CSectionMargins& margins) const;
    static void FitPair(int minimumA, int minimumB, int content, int target, int& a, int& b);
    int CalcBalancingOffset(const CSectionMargins& margins) const;
    bool TakesMirroredSides(int pageIndex) const;
};

} // namespace Lumora
