#pragma once

#include "pagemodel/results/FSPdfFontStyle.h"

namespace Lumora {

struct CFSSerializedPdfFontStyle;

/// The PDF font style that the clustering compares, read from a stored style: its size and horizontal scale, its
/// bold and serif marks, and its name without the subset tag, with the family that the name tells.
CFSPdfFontStyle ParsePdfFontStyle(const CFSSerializedPdfFontStyle& record);

} // namespace Lumora
