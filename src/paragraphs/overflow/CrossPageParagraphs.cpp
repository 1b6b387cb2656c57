#include "paragraphs/overflow/CrossPageParagraphs.h"

#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "paragraphs/overflow/ContinuedParagraphs.h"
#include "paragraphs/overflow/OverflowedParagraphFinder.h"
#include "paragraphs/reextraction/MultypageParagraphsReextractor.h"

namespace Lumora {

bool AreCrossPageParagraphsJoined(const ILumoraParams& params)
{
    return params.HasFlag(QF_NeedDetectLogicalStructure) && params.HasFlag(QF_DetectOverflowingParagraphs);
}

// The lines of whole runs of paragraphs are split anew only where that is asked for; otherwise each pair of
// neighbours at a break is judged on its own.
void ProcessCrossPageParagraphs(const CBriefLineAllocator& batch, const CEarlierPage& earlier)
{
    const ILumoraParams& params = batch.GetParams();
    if (!AreCrossPageParagraphsJoined(params)) {
        return;
    }
    if (!params.HasFlag(QF_ReextractParagraphsOnDocumentLevel)) {
        CDocumentOverflowedParagraphFinder(batch, earlier).Find();
    } else {
        CMultypageParagraphsReextractor(batch, earlier).Reextract();
    }
}

} // namespace Lumora
