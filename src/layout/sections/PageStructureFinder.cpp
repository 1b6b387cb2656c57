/*
 * Runs the choice of sections and columns for a batch of pages as a fixed series of passes over
 * one shared array of page hypotheses. Analysed pages start with competing layouts and the others
 * with their stored form, so that corrections can look across neighbouring pages. The passes
 * change the hypotheses in place, and only at the end are structures built and the result stored,
 * both for analysed pages alone.
 */
#include "layout/sections/PageStructureFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "layout/sections/FrameGroupsFinder.h"
#include "layout/sections/LogicalGroupsFinder.h"
#include "layout/sections/MainColumnLayoutHypothesisFinder.h"
#include "layout/sections/MultipleColumnsHypothesesCorrector.h"
#include "layout/sections/PageSectionHypothesesFinder.h"
#include "layout/sections/SingleColumnHypothesesCorrector.h"
#include "layout/sections/StructureHypotheses.h"
#include "layout/sections/SuspiciousSectionsProcessor.h"
#include "layout/structure/LumoraStructureBuilder.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

namespace Lumora {

CPageStructureFinder::CPageStructureFinder(std::span<CBriefPage* const> pages,
                                           std::span<const CColumnBaseModifier* const> modifiers)
    : pages(pages), modifiers(modifiers)
{
}

// The order matters: the small-section pass reads the run widths set by CorrectPageRuns, the merge
// reads its run flags, and the frame groups expect a single layout in each section. Once the array
// is filled, a second call fails the assertion.
void CPageStructureFinder::Find()
{
    TSL_ASSERT(hypotheses.IsEmpty());
    Generate();
    CMultipleColumnsHypothesesCorrector::Correct(hypotheses);
    FindMainHypotheses();
    FindLogicalGroups();
    ProcessSuspiciousSections();
    CSingleColumnHypothesesCorrector::CorrectPageRuns(hypotheses);
    ResolveSmallSectionsToIncuts();
    ProcessSuspiciousTextNearFrames();
    MergeSections();
    CSingleColumnHypothesesCorrector::CorrectBetweenPages(modifiers, hypotheses);
    ResolveColumnPicturesToIncuts();
    ResolveBadUserNumeration();
    // Once more, after the corrections in between.
    ProcessSuspiciousSections();
    MergeSections();
    FindFrameGroups();
    Build();
    StoreHypotheses();
}

// A page that is not analysed takes part with what it stored, which has no elements: a page never analysed has no
// sections.
void CPageStructureFinder::Generate()
{
    // Every page gets an entry, analysed or not, so that an index here is the page's index in the
    // batch; the entries of the modifiers look pages up in this array by that index.
    for (CBriefPage* page : pages) {
        CPageStructureHypotheses& pageHypotheses = hypotheses.AddNew();
        if (page->IsBuiltFromLoadedPage()) {
            pageHypotheses.page = page;
            CPageSectionHypothesesFinder::Find(pageHypotheses);
        } else {
            CStructureHypotheses::CopyStoredForm(page->GetHostPageEntry().structureHypotheses, pageHypotheses);
            // Set after the copy, so that the pointer names this page whatever the copy does to
            // the field; later passes dereference it without a test.
            pageHypotheses.page = page;
        }
    }
}

void CPageStructureFinder::FindMainHypotheses()
{
    for (CPageStructureHypotheses* pageHypotheses : hypotheses) {
        // Stored pages are included here, unlike in the passes below, which skip them.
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
            // Merging works on the first layout alone, so the choice must have left exactly one by
            // now.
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

// The stored copy keeps the first division of each section, with its text height measured while the columns still
// hold their elements.
void CPageStructureFinder::StoreHypotheses()
{
    for (CPageStructureHypotheses* pageHypotheses : hypotheses) {
        TSL_ASSERT(pageHypotheses->page != nullptr);
        if (!pageHypotheses->page->IsBuiltFromLoadedPage()) {
            continue;
        }
        for (CSectionHypothesis* section : pageHypotheses->sections) {
            TSL_ASSERT(!section->layouts.IsEmpty());
            while (section->layouts.Size() > 1) {
                section->layouts.DeleteAt(section->layouts.Size() - 1);
            }
            CColumnLayoutHypothesis& layout = *section->layouts.First();
            layout.textHeight = CStructureHypotheses::GetTextHeight(layout);
        }
        // The same call loads a stored page in Generate; here it runs the other way, into the
        // page's entry, where a batch that does not analyse the page finds it.
        CStructureHypotheses::CopyStoredForm(*pageHypotheses,
                                             pageHypotheses->page->GetHostPageEntry().structureHypotheses);
    }
}

} // namespace Lumora
