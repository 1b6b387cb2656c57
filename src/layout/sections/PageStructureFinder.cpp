#include "layout/sections/PageStructureFinder.h"

#include "layout/sections/FrameGroupsFinder.h"
#include "layout/sections/LogicalGroupsFinder.h"
#include "layout/sections/MainColumnLayoutHypothesisFinder.h"
#include "layout/sections/MultipleColumnsHypothesesCorrector.h"
#include "layout/sections/PageSectionHypothesesFinder.h"
#include "layout/sections/SuspiciousSectionsProcessor.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

namespace Lumora {

CPageStructureFinder::CPageStructureFinder(std::span<CBriefPage* const> pages) : pages(pages) {}

void CPageStructureFinder::Find()
{
    TSL_ASSERT(hypotheses.IsEmpty());
    Generate();
    CMultipleColumnsHypothesesCorrector::Correct(hypotheses);
    FindMainHypotheses();
    FindLogicalGroups();
    ProcessSuspiciousSections();
    ResolveSmallSectionsToIncuts();
    ProcessSuspiciousTextNearFrames();
    MergeSections();
    ResolveColumnPicturesToIncuts();
    ResolveBadUserNumeration();
    // Once more, after the corrections in between.
    ProcessSuspiciousSections();
    MergeSections();
    FindFrameGroups();
    Build();
}

// A page that is not analysed takes part with no sections.
void CPageStructureFinder::Generate()
{
    for (CBriefPage* page : pages) {
        CPageStructureHypotheses& pageHypotheses = hypotheses.AddNew();
        pageHypotheses.page = page;
        if (page->IsBuiltFromLoadedPage()) {
            CPageSectionHypothesesFinder::Find(pageHypotheses);
        }
    }
}

void CPageStructureFinder::FindMainHypotheses()
{
    for (CPageStructureHypotheses* pageHypotheses : hypotheses) {
        CMainColumnLayoutHypothesisFinder::Find(*pageHypotheses);
    }
}

void CPageStructureFinder::FindLogicalGroups()
{
    for (const CPageStructureHypotheses* pageHypotheses : hypotheses) {
        if (pageHypotheses->page->IsBuiltFromLoadedPage()) {
            for (CSectionHypothesis* section : pageHypotheses->sections) {
                CLogicalGroupsFinder::FindForSection(*pageHypotheses->page, *section);
            }
        }
    }
}

void CPageStructureFinder::ProcessSuspiciousSections()
{
    for (CPageStructureHypotheses* pageHypotheses : hypotheses) {
        if (pageHypotheses->page->IsBuiltFromLoadedPage()) {
            CSuspiciousSectionsProcessor::Process(*pageHypotheses);
        }
    }
}

void CPageStructureFinder::FindFrameGroups()
{
    for (const CPageStructureHypotheses* pageHypotheses : hypotheses) {
        if (!pageHypotheses->page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CSectionHypothesis* section : pageHypotheses->sections) {
            TSL_ASSERT(section->layouts.Size() == 1);
            CFrameGroupsFinder(*section->layouts.First()).MergeGroups();
        }
    }
}

void CPageStructureFinder::Build()
{
    for (const CPageStructureHypotheses* pageHypotheses : hypotheses) {
        if (pageHypotheses->page->IsBuiltFromLoadedPage()) {
            CLumoraStructureBuilder::Build(*pageHypotheses);
        }
    }
}

} // namespace Lumora
