#include "layout/captions/LegendHypothesis.h"

#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

const CBriefText& CheckedRange(const CLegendHypothesis& hypothesis)
{
    TSL_ASSERT(hypothesis.caption != nullptr && hypothesis.caption->GetText() != nullptr);
    const CBriefText& text = *hypothesis.caption->GetText();
    TSL_ASSERT(0 <= hypothesis.firstParagraph && hypothesis.firstParagraph < hypothesis.endParagraph &&
               hypothesis.endParagraph <= text.GetParagraphCount());
    return text;
}

} // namespace

int CLegendHypothesis::GetLineCount() const
{
    const CBriefText& text = CheckedRange(*this);
    const CBriefParagraph& last = text.GetParagraph(endParagraph - 1);
    return last.GetFirstLine() + last.GetLineCount() - text.GetParagraph(firstParagraph).GetFirstLine();
}

bool CLegendHypothesis::CoversWholeText() const
{
    return GetLineCount() == caption->GetText()->GetLineCount();
}

Tsl::CRect CLegendHypothesis::GetRect() const
{
    if (CoversWholeText()) {
        return caption->GetRect();
    }
    const CBriefText& text = *caption->GetText();
    Tsl::CRect rect;
    for (int paragraph = firstParagraph; paragraph < endParagraph; ++paragraph) {
        rect |= text.GetParagraph(paragraph).GetRect();
    }
    return rect;
}

} // namespace Lumora
