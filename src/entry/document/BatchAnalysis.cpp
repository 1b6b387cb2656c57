#include "entry/document/BatchAnalysis.h"

#include "entry/Progress.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"

namespace Lumora {

CBatchAnalysis::CBatchAnalysis(CBriefLineAllocator& batch, CLumoraProgressRange& range)
    : batch(batch), range(range), params(batch.GetParams())
{
}

void CBatchAnalysis::Run()
{
    if (!range.SetProgress(0) || batch.GetPageCount() == 0) {
        return;
    }
    if (!FindsLogicalStructure()) {
        return;
    }
    if (!range.SetProgress(BodyTextFound)) {
        return;
    }
    if (!range.SetProgress(BlocksClassified)) {
        return;
    }
    if (!range.SetProgress(PageStructuresFound)) {
        return;
    }
    range.SetProgress(CLumoraProgressMonitor::Complete);
}

bool CBatchAnalysis::FindsLogicalStructure() const
{
    return params.HasFlag(QF_NeedDetectLogicalStructure);
}

} // namespace Lumora
