/*
 * Makes two passes over the texts of the batch's pages: the first runs CExactLineSpacingCalculator
 * on each text, the second a CLineSpacingCalculator on each paragraph. Results pass between the
 * steps through the page model.
 */
#include "paragraphs/spacing/DocumentLineSpacing.h"

#include "entry/settings/DebugOptions.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/spacing/ExactLineSpacingCalculator.h"
#include "paragraphs/spacing/LineSpacingCalculator.h"

namespace Lumora {

namespace {

// Both passes go through this one filter, so they visit the same texts in the same order.
template<class Action>
void ForEachAnalysedText(const CBriefLineAllocator& batch, Action action)
{
    for (CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CBriefText* text : page->GetTexts()) {
            action(*text);
        }
    }
}

} // namespace

// The exact spacings of all texts come first, as the spacing of a paragraph compares its neighbours' ones.
void CalcDocumentLineSpacing(const CBriefLineAllocator& batch)
{
    const bool isPdfEditMode = batch.GetParams().HasFlag(QF_PdfEditMode);
    const bool isRatioProhibited = DebugOptions::ProhibitLineSpacingRatioNew.GetValue();
    ForEachAnalysedText(batch, [](CBriefText& text) { CExactLineSpacingCalculator::Calculate(text); });
    ForEachAnalysedText(batch, [&](CBriefText& text) {
        for (CBriefParagraph* paragraph : text.GetParagraphs()) {
            CLineSpacingCalculator calculator(*paragraph, isPdfEditMode);
            calculator.CollectLineExtents();
            calculator.CalcPercent();
            CBriefParagraphParams& params = paragraph->GetParams();
            // Set between the percent and the amounts, so that CalcSpacingAmounts runs with the
            // final choice. A paragraph whose exact spacing is 0 has none to use and keeps its
            // flag.
            if (isRatioProhibited && params.exactLineSpacing != 0) {
                params.isExact = true;
            }
            calculator.CalcSpacingAmounts();
        }
    });
}

} // namespace Lumora
