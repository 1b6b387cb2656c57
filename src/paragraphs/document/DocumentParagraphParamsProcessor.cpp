#include "paragraphs/document/DocumentParagraphParamsProcessor.h"

#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/document/ParagraphColorParamsProcessor.h"
#include "paragraphs/document/ParagraphSpaceAfterBeforeProcessor.h"
#include "paragraphs/stream/TextStreamItemsCollector.h"
#include "tabs/positions/TabPosClusters.h"

namespace Lumora {

CDocumentParagraphParamsProcessor::CDocumentParagraphParamsProcessor(const CBriefLineAllocator& batch) : batch(batch) {}

void CDocumentParagraphParamsProcessor::Process()
{
    CollectItems();
    SetSpaces();
    CTabPosClusters::Process(items.Span());
    SetColors();
}

void CDocumentParagraphParamsProcessor::CollectItems()
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            CTextStreamItemsCollector(*page, items).Collect();
        }
    }
}

void CDocumentParagraphParamsProcessor::SetSpaces() const
{
    const bool isExactMode = batch.GetParams().HasFlag(QF_PdfEditMode);
    for (const CTextStreamItem* item : items) {
        CParagraphSpaceAfterBeforeProcessor(*item, isExactMode).Process();
    }
}

void CDocumentParagraphParamsProcessor::SetColors() const
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            CParagraphColorParamsProcessor(*page, items.Span()).Process();
        }
    }
}

} // namespace Lumora
