#include "entry/document/BatchAnalysis.h"

#include "entry/Progress.h"
#include "layout/elements/RtlDetector.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "lumora/LumoraParams.h"
#include "output/document/DocumentSectionsBuilder.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/spacing/DocumentLineSpacing.h"

namespace Lumora {

const CBatchAnalysis::CStep CBatchAnalysis::Steps[] = {
    {DocumentStep::RightToLeft, &CBatchAnalysis::DetectRightToLeft},
    {DocumentStep::LineSpacing, &CBatchAnalysis::CalcLineSpacing},
    {DocumentStep::TrivialStructures, &CBatchAnalysis::BuildTrivialStructures},
    {DocumentStep::DocumentSections, &CBatchAnalysis::BuildDocumentSections},
};

CBatchAnalysis::CBatchAnalysis(CBriefLineAllocator& batch, CLumoraProgressRange& range)
    : batch(batch), range(range), params(batch.GetParams())
{
}

void CBatchAnalysis::Run(std::optional<DocumentStep> last)
{
    if (!range.SetProgress(0) || batch.GetPageCount() == 0) {
        return;
    }
    for (const CStep& step : Steps) {
        if (!(this->*step.run)() || step.name == last) {
            return;
        }
    }
    range.SetProgress(CLumoraProgressMonitor::Complete);
}

bool CBatchAnalysis::DetectRightToLeft()
{
    CRtlDetector::Detect(batch.GetPages());
    return true;
}

bool CBatchAnalysis::CalcLineSpacing()
{
    CalcDocumentLineSpacing(batch);
    return true;
}

// Each analysed page gets one section whose one frame holds its elements, and nothing more is looked for.
bool CBatchAnalysis::BuildTrivialStructures()
{
    if (params.HasFlag(QF_NeedDetectLogicalStructure)) {
        return true;
    }
    ForEachAnalysedPage([](CBriefPage& page) { CFakePageStructureBuilder::Build(page); });
    CDocumentSectionsBuilder::Build(batch);
    return false;
}

bool CBatchAnalysis::BuildDocumentSections()
{
    CDocumentSectionsBuilder::Build(batch);
    return true;
}

template<class Action>
void CBatchAnalysis::ForEachAnalysedPage(Action action) const
{
    for (CBriefPage* page : batch.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            action(*page);
        }
    }
}

} // namespace Lumora
