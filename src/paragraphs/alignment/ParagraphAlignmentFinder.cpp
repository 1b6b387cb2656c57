/*
 * Settles a paragraph's alignment and justification together: it computes the features once from
 * the paragraph and its item's statistics, then puts them to the shared models. The results go out
 * through the reference parameters, which are both written or, for a paragraph without lines, both
 * left alone.
 */
#include "paragraphs/alignment/ParagraphAlignmentFinder.h"

#include "hostapi/textlayout/Paragraph.h"
#include "paragraphs/alignment/ParagraphAlignmentFeatures.h"
#include "paragraphs/alignment/ParagraphAlignmentModels.h"
#include "paragraphs/stream/TextStreamItem.h"

namespace Lumora {

void CParagraphAlignmentFinder::Find(const CParagraphAlignmentItemStatistics& statistics,
                                     const CTextStreamParagraph& paragraph, TextLayout::ParagraphAlignment& alignment,
                                     TextLayout::Justification& justification)
{
    if (paragraph.GetLineCount() == 0) {
        return;
    }
    const CParagraphAlignmentModels& models = CParagraphAlignmentModels::Get();
    const CParagraphAlignmentFeatures features = CParagraphAlignmentFeatures::Calculate(statistics, paragraph);
    const bool isRightToLeft = paragraph.GetHostParagraph()->GetParams().isRightToLeft;
    alignment = models.ClassifyAlignment(features, paragraph, isRightToLeft);
    // This must follow the alignment, since its value chooses which justification model is asked.
    justification = models.IsJustified(features, paragraph, alignment) ? TextLayout::Justification::BetweenWords
                                                                       : TextLayout::Justification::None;
}

} // namespace Lumora
