/*
 * Checks a run of paragraphs when it is made and turns positions within the run into positions in
 * the element's text.
 */
#include "runningtitles/hypotheses/RtTextUnit.h"

#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

namespace Lumora {

CRtTextUnit::CRtTextUnit(CBriefPageElement* element, int first, int end) : element(element), first(first), end(end)
{
    TSL_ASSERT(element != nullptr);
    TSL_ASSERT(element->GetType() == TextLayout::PageElementType::Text && element->GetText() != nullptr);
    TSL_ASSERT(first >= 0 && end > first);
    TSL_ASSERT(end <= element->GetText()->GetParagraphCount());
}

CBriefParagraph& CRtTextUnit::GetLine(int index) const
{
    TSL_ASSERT(element != nullptr && element->GetType() == TextLayout::PageElementType::Text);
    TSL_ASSERT(index >= 0 && index < end - first);
    return element->GetText()->GetParagraph(first + index);
}

int CRtTextUnit::GetFirstLineIndex() const
{
    return GetLine(0).GetFirstLine();
}

int CRtTextUnit::GetEndLineIndex() const
{
    const CBriefParagraph& last = GetLine(GetParagraphCount() - 1);
    return last.GetFirstLine() + last.GetLineCount();
}

} // namespace Lumora
