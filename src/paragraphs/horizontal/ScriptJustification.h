#pragma once

#include "hostapi/textlayout/ParagraphParams.h"

namespace Lumora {

class CTextStreamParagraph;

/// A justified paragraph of Chinese, Japanese or Korean text, or of Thai, is justified in the way of its script.
/// The justification must be BetweenWords.
void CheckCjkAndThaiJustification(const CTextStreamParagraph& paragraph, TextLayout::Justification& justification);

/// A justified right-to-left paragraph of Arabic whose letters stand apart by more than half their width is
/// stretched as Arabic is, by lengthening the joins. The justification must be BetweenWords.
void CheckArabicJustification(const CTextStreamParagraph& paragraph, TextLayout::Justification& justification);

} // namespace Lumora
