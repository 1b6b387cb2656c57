/*
 * Reports the host line rectangles of one paragraph to a visitor, each with the page value of its
 * item's page.
 */
#include "paragraphs/alignment/StreamParagraphParts.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"

namespace Lumora {

void CStreamParagraphParts::ForEachBox(int part, const CBoxVisitor& visit) const
{
    TSL_ASSERT(0 <= part && part < Count());
    const CTextStreamParagraph& paragraph = *paragraphs[part];
    const std::int32_t pageId = paragraph.GetItem().GetPage().GetPageValue();
    for (const CTextStreamLine& line : paragraph.GetLines()) {
        // Lines without a host line are passed over, so a part may yield no box.
        if (line.hostLine != nullptr) {
            visit(pageId, line.hostLine->rect);
        }
    }
}

} // namespace Lumora
