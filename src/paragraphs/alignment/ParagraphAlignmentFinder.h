#pragma once

#include "hostapi/textlayout/ParagraphParams.h"

namespace Lumora {

struct CParagraphAlignmentItemStatistics;
class CTextStreamParagraph;

/// Decides with trained models whether a paragraph of a stream item is aligned left, centred or right, and whether
/// it is justified. The models are read from "Lumora.ParagraphAlignment.pat" once for the process, on the first
/// question, and shared by every thread.
class CParagraphAlignmentFinder {
public:
    /// A paragraph without lines leaves both values as they are. The statistics are those of its item.
    static void Find(const CParagraphAlignmentItemStatistics& statistics, const CTextStreamParagraph& paragraph,
                     TextLayout::ParagraphAlignment& alignment, TextLayout::Justification& justification);
};

} // namespace Lumora
