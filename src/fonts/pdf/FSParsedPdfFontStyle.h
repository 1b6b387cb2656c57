#pragma once

#include "pagemodel/results/FSPdfFontStyle.h"

#include <cstdint>

namespace Lumora {

class CFSFontsManager;
struct CFSSerializedPdfFontStyle;

/// The PDF font style that the clustering compares, read from a stored style at `index` of the batch's styles: its
/// measures, and what its name tells of the family and the style (CFSPdfFontNameParser), with the marks that the
/// record itself carries. The fonts manager, which may be null, gives the families of the batch's PDF fonts.
CFSPdfFontStyle ParsePdfFontStyle(const CFSSerializedPdfFontStyle& record, std::uint32_t index = 0,
                                  const CFSFontsManager* fontsManager = nullptr);

} // namespace Lumora
