#pragma once

#include "output/corrections/bidi/BidiChar.h"
#include "tessil/Ptr.h"

#include <span>

namespace Lumora {

class IPreOutLine;
class IPreOutParagraph;
struct CTextLanguages;

/// A copy of a paragraph's line with the letters in the order of their records, mirrored where they run from right to
/// left. A word whose letters have come apart makes several words. No text has taken the new line yet.
Tsl::CPtr<IPreOutLine> BuildReorderedLine(const IPreOutParagraph& paragraph, const IPreOutLine& source,
                                          std::span<const CBidiChar> chars, const CTextLanguages& languages);

} // namespace Lumora
