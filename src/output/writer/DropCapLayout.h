#pragma once

#include "hostapi/textlayout/ParagraphParams.h"

namespace Lumora {

class IPreOutText;

/// Measures the drop capital of a paragraph against the lines beside it, which may belong to later paragraphs too.
TextLayout::CDropCapLayout MeasureDropCap(const IPreOutText& text, int paragraphIndex);

} // namespace Lumora
