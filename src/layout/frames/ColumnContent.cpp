/*
 * Small tests and conversions for the texts in columns, which bring line rectangles from text
 * coordinates to image pixels and on to 1/7200 inch.
 */
#include "layout/frames/ColumnContent.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "util/RectScaling.h"

namespace Lumora {

bool HasParagraphs(const CBriefPageElement& element)
{
    // The type is tested first, since only a text element's text may be dereferenced.
    return IsTextElement(element) && element.GetText()->GetParagraphCount() > 0;
}

bool IsUpright(const CBriefText& text)
{
    return text.GetOrientation().rotation == DocumentProcessing::Rotation::None && !text.GetOrientation().isMirrored;
}

const CBriefText& GetUprightText(const CBriefPageElement& element)
{
    TSL_ASSERT(IsTextElement(element));
    const CBriefText& text = *element.GetText();
    TSL_ASSERT(IsUpright(text));
    return text;
}

Tsl::CRect GetLineImageRect(const CBriefLine& line)
{
    return line.GetText().GetTextToImage().ConvertRect(line.GetLetterRect());
}

Tsl::CRect GetLineRect7200(const CBriefLine& line)
{
    // The page's resolution sets the scale, so lines from pages scanned at different resolutions
    // become comparable.
    return ScaleRectTo7200(GetLineImageRect(line), line.GetText().GetPage().GetResolution());
}

} // namespace Lumora
