#pragma once

#include "pagemodel/results/PreBodyClusterStatistics.h"

namespace Lumora {

class CBriefParagraph;

/// The body-text record of one paragraph of a loaded page: its counts and letter from the page model, its bounds,
/// line height and pitches in the upright frame of its text, scaled to 1/7200 inch, and the smallest baseline gap to
/// a neighbouring paragraph of its text with a similar letter.
CPreBodyClusterStatistics CalcParagraphStatistics(const CBriefParagraph& paragraph);

} // namespace Lumora
