#include "entry/document/BatchAnalysis.h"

#include "entry/Progress.h"
#include "layout/captions/LegendFinder.h"
#include "layout/elements/GarbageBlocksFilter.h"
#include "layout/elements/RtlDetector.h"
#include "layout/flows/FlowedPageElementsSplitter.h"
#include "layout/flows/PageBreakFinder.h"
#include "layout/flows/PageElementInflator.h"
#include "layout/frames/FloatedFramesFinder.h"
#include "layout/frames/FrameMarginsInfo.h"
#include "layout/frames/FramesAgainstColumns.h"
#include "layout/frames/FramesBackgroundFinder.h"
#include "layout/sections/ColumnBaseModifiersFinder.h"
#include "layout/sections/PageStructureFinder.h"
#include "layout/separators/SeparatorClassifier.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "lists/document/SimpleListFinder.h"
#include "lumora/LumoraParams.h"
#include "notes/footnotes/FootNoteFinder.h"
#include "notes/headings/HeadingFinder.h"
#include "notes/headings/TocFinder.h"
#include "output/document/DocumentSectionsBuilder.h"
#include "output/outline/OutlineBuilder.h"
#include "output/outline/PdfOutlineExtractor.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "paragraphs/spacing/DocumentLineSpacing.h"
#include "runningtitles/bodytext/PreBodyClusterizer.h"
#include "runningtitles/bodytext/PreBodyFinder.h"
#include "runningtitles/finder/RunningTitlesFinder.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// The shares of the batch's analysis that are done once its running titles and body text are known, once captions and
// garbage are out of the way, and once every analysed page has its structure.
constexpr int AfterBodyText = 20;
constexpr int BeforeStructure = 30;
constexpr int AfterStructure = 60;

} // namespace

const CBatchAnalysis::CStep CBatchAnalysis::Steps[] = {
    {DocumentStep::RightToLeft, &CBatchAnalysis::DetectRightToLeft},
    {DocumentStep::SeparatorClasses, &CBatchAnalysis::ClassifySeparators},
    {DocumentStep::LineSpacing, &CBatchAnalysis::CalcLineSpacing},
    {DocumentStep::FlowedElements, &CBatchAnalysis::SplitFlowedElements},
    {DocumentStep::ElementInflation, &CBatchAnalysis::InflateElements},
    {DocumentStep::TrivialStructures, &CBatchAnalysis::BuildTrivialStructures},
    {DocumentStep::RunningTitles, &CBatchAnalysis::FindRunningTitles},
    {DocumentStep::BodyText, &CBatchAnalysis::FindBodyText},
    {DocumentStep::Captions, &CBatchAnalysis::FindCaptions},
    {DocumentStep::GarbageBlocks, &CBatchAnalysis::FilterGarbageBlocks},
    {DocumentStep::ColumnBaseModifiers, &CBatchAnalysis::FindColumnBaseModifiers},
    {DocumentStep::PageStructures, &CBatchAnalysis::FindPageStructures},
    {DocumentStep::FrameBackgrounds, &CBatchAnalysis::FindFrameBackgrounds},
    {DocumentStep::Footnotes, &CBatchAnalysis::FindFootnotes},
    {DocumentStep::Headings, &CBatchAnalysis::FindHeadings},
    {DocumentStep::Contents, &CBatchAnalysis::FindContents},
    {DocumentStep::SeparatorStructure, &CBatchAnalysis::ClassifySeparatorsInStructure},
    {DocumentStep::DocumentSections, &CBatchAnalysis::BuildDocumentSections},
    {DocumentStep::FloatedFrames, &CBatchAnalysis::FindFloatedFrames},
    {DocumentStep::FramePlacements, &CBatchAnalysis::PlaceFrames},
    {DocumentStep::FrameMargins, &CBatchAnalysis::CalcFrameMargins},
    {DocumentStep::PageBreaks, &CBatchAnalysis::FindPageBreaks},
    {DocumentStep::UniformColumns, &CBatchAnalysis::FindUniformColumns},
    {DocumentStep::SectionSpaces, &CBatchAnalysis::CalcSectionSpaces},
    {DocumentStep::Lists, &CBatchAnalysis::FindLists},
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

// The rules inside tables and pictures and the underlines are known before any structure is looked for.
bool CBatchAnalysis::ClassifySeparators()
{
    CSeparatorClassifier::ClassifyBatch(batch);
    return true;
}

bool CBatchAnalysis::CalcLineSpacing()
{
    CalcDocumentLineSpacing(batch);
    return true;
}

// Text blocks that flow round a picture or a table are cut, so that the parts can take different places.
bool CBatchAnalysis::SplitFlowedElements()
{
    CFlowedPageElementsSplitter::Split(batch);
    return true;
}

bool CBatchAnalysis::InflateElements()
{
    CPageElementInflator::Inflate(batch);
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

bool CBatchAnalysis::FindRunningTitles()
{
    CRunningTitlesFinder::FindRunningTitlesInDocument(batch);
    return true;
}

bool CBatchAnalysis::FindBodyText()
{
    CPreBodyClusterArray clusters;
    CPreBodyClusterizer(batch).Clusterize(clusters);
    CPreBodyFinder(batch, clusters).Find();
    return range.SetProgress(AfterBodyText);
}

bool CBatchAnalysis::FindCaptions()
{
    if (params.HasFlag(QF_DetectCaptions)) {
        DocumentProcessing::IProgressCallback* callback = range.Monitor().GetCallback();
        ForEachAnalysedPage([callback](CBriefPage& page) { CLegendFinder(page, callback).FindAll(); });
    }
    return true;
}

bool CBatchAnalysis::FilterGarbageBlocks()
{
    if (params.HasFlag(QF_DetectGarbageBlocks)) {
        ForEachAnalysedPage([](CBriefPage& page) { CGarbageBlocksFilter::Filter(page); });
    }
    return range.SetProgress(BeforeStructure);
}

bool CBatchAnalysis::FindColumnBaseModifiers()
{
    CColumnBaseModifiersFinder(batch).Find();
    return true;
}

// From here on every analysed page has its sections, columns and frames.
bool CBatchAnalysis::FindPageStructures()
{
    const Tsl::CPointerArray<CColumnBaseModifier>& modifiers = batch.GetDocumentResults().GetColumnBaseModifiers();
    CPageStructureFinder(batch.GetPages(), modifiers.Span()).Find();
    return true;
}

bool CBatchAnalysis::FindFrameBackgrounds()
{
    ForEachAnalysedPage([](CBriefPage& page) { CFramesBackgroundFinder::ProcessPage(page); });
    return range.SetProgress(AfterStructure);
}

bool CBatchAnalysis::FindFootnotes()
{
    FindFootnotesInDocument(batch);
    return true;
}

// The outline of the source file guides the headings, and the page outlines are made of both.
bool CBatchAnalysis::FindHeadings()
{
    if (!params.HasFlag(QF_DetectHeadlines)) {
        return true;
    }
    CPdfOutlineItemLists outlineLists =
        CPdfOutlineExtractor(batch, params.GetPdfOutlineProcessingMode()).ExtractHeadingHypotheses();
    CHeadingFinder finder(batch, outlineLists);
    finder.Find();
    const Tsl::CArray<CHeadingKind> kinds = finder.GetKinds();
    for (const CPdfOutlineItemList* list : outlineLists) {
        BuildOutlineResults(list->GetPage(), *list, kinds);
    }
    return true;
}

bool CBatchAnalysis::FindContents()
{
    if (params.HasFlag(QF_DetectToc)) {
        CTocFinder(batch).Find();
    }
    return true;
}

// With the structure decided, the rules get the classes that it implies, and footnote groups learn of their rules.
bool CBatchAnalysis::ClassifySeparatorsInStructure()
{
    if (!params.HasFlag(QF_ClassifySeparators)) {
        return true;
    }
    CSeparatorClassifier::CContext context{batch.GetDocumentResults(), {}};
    ForEachAnalysedPage([&context](CBriefPage& page) { CSeparatorClassifier::ClassifyPageStructure(context, page); });
    // The footnote step gave every group its host group when it stored the groups.
    for (const CFootNoteGroup* group : batch.GetDocumentResults().GetFootNoteGroups()) {
        if (group != nullptr && CSeparatorClassifier::ClassifyAfterStructure(*group)) {
            TSL_ASSERT(group->GetHostGroup() != nullptr);
            group->GetHostGroup()->SetSeparator(true);
        }
    }
    return true;
}

bool CBatchAnalysis::BuildDocumentSections()
{
    CDocumentSectionsBuilder::Build(batch);
    return true;
}

bool CBatchAnalysis::FindFloatedFrames()
{
    CFloatedFramesFinder::Find(batch);
    return true;
}

bool CBatchAnalysis::PlaceFrames()
{
    ForEachAnalysedPage([](const CBriefPage& page) { CFramesAgainstColumns::PlaceFrames(page); });
    return true;
}

bool CBatchAnalysis::CalcFrameMargins()
{
    ForEachAnalysedPage([](const CBriefPage& page) { CFrameMarginsInfo::CalculatePage(page); });
    return true;
}

// The column breaks of a page depend on the page break of the page after it, so they follow all page breaks.
bool CBatchAnalysis::FindPageBreaks()
{
    ForEachAnalysedPage(
        [](CBriefPage& page) { page.GetPrimaryStructure()->SetPageBreak(CPageBreakFinder::Find(page)); });
    CPageBreakFinder::FindColumnBreaks(batch);
    return true;
}

bool CBatchAnalysis::FindUniformColumns()
{
    CDocumentSectionsBuilder::SetUniformColumns(batch);
    return true;
}

bool CBatchAnalysis::CalcSectionSpaces()
{
    CDocumentSectionsBuilder::SetSpacesAbove(batch);
    return true;
}

// Last, so that a list may run over every column, frame and page break that the structure decided.
bool CBatchAnalysis::FindLists()
{
    FindListsInDocument(batch);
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
