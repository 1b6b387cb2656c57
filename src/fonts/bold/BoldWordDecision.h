#pragma once

#include "fonts/bold/BoldSplitChoice.h"

namespace Lumora {

/// The first group whose stroke value alone settles its weight; null when there is none.
const CBoldWordGroup* FindFirstGroupOutsideSplit(std::span<const CBoldWordGroup> groups, const CBoldSplit& split);

/// Gives each group of a set that has both weights its own: by its stroke value where that is decisive, else by the
/// ink of its letters, else by its nearest decisive neighbours. At least one group must be decisive.
void DecideWordGroups(std::span<const CBoldWordGroup> groups, const CEvaluatedSplit& evaluated);

} // namespace Lumora
