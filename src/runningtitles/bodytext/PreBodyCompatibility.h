#pragma once

#include "pagemodel/results/PreBodyClusterStatistics.h"

namespace Lumora {

/// The tests by which body-text clusters join, from the strictest, for paragraphs of one column of one page, to the
/// loosest, for clusters of different pages. Each takes the seed of a group first and the candidate second.
struct CPreBodyCompatibility {
    /// The same letter, pitch and width, and the same left edge or first-line edge.
    static bool HaveSameBounds(const CPreBodyClusterStatistics& seed, const CPreBodyClusterStatistics& candidate);
    /// The same letter and pitch, the narrower standing inside the column of the wider, as a quotation does.
    static bool AreInsideColumn(const CPreBodyClusterStatistics& seed, const CPreBodyClusterStatistics& candidate);
    /// Columns of the same letter and pitch.
    static bool AreColumns(const CPreBodyClusterStatistics& seed, const CPreBodyClusterStatistics& candidate);
    /// Of the same letter and pitch on different pages.
    static bool AreInDocument(const CPreBodyClusterStatistics& seed, const CPreBodyClusterStatistics& candidate);
};

} // namespace Lumora
