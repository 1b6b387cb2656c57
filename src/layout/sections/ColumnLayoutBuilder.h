#pragma once

#include "pagemodel/results/PageStructureHypotheses.h"
#include "util/PiecewiseFunction.h"

namespace Lumora {

/// Divides a section into columns around a seed element, or without one: the elements that may form columns are
/// laid over the x axis, weighted by their heights, and every stretch that enough of them cover becomes a column.
/// The other elements then go into the first column that they fit, or into frames of their own. The same profile
/// of covered x serves wherever a page's texts are to be told apart by the columns that they stand in.
class CColumnLayoutBuilder {
public:
    /// `seed` may be null.
    CColumnLayoutBuilder(const CSectionHypothesis& section, CBriefPageElement* seed, CColumnLayoutHypothesis& layout);

    void AddElement(CBriefPageElement& element);
    void CreateColumns();
    void PlaceElements();

    /// The coverage that a stretch needs to become a column.
    int GetColumnThreshold() const;

private:
    const CSectionHypothesis& section;
    CBriefPageElement* seed;
    CColumnLayoutHypothesis& layout;
    int seedWidth = -1;
    Tsl::CArray<CBriefPageElement*> elementsToPlace;
    /// The texts among the elements that form the columns.
    Tsl::CArray<CBriefPageElement*> columnTexts;
    CPiecewiseFunction coverage;

    void AddCoverage(const CBriefPageElement& element, int sign);
    void Take(CBriefPageElement& element);
    bool IsCoverageConsistent() const;
    void PlaceElement(CBriefPageElement& element);
};

/// Whether the two elements, one above the other, overlap vertically so much that they cannot follow one another in
/// a column.
bool AreElementsInConflict(const CBriefPageElement& first, const CBriefPageElement& second);

} // namespace Lumora
