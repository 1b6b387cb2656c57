#pragma once

#include "tabs/alignment/CellGroup.h"

namespace Lumora {

/// Tells the host's cells of one row whether their text stands at the top, in the middle or at the bottom.
/// A row of turned or mirrored text is left alone.
void AlignRowVertically(const CCellGroup& row);

} // namespace Lumora
