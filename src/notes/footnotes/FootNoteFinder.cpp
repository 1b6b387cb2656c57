/*
 * Runs the footnote pass over a batch in a fixed order: anchors are collected page by page and
 * joined into series, bodies are sought with those series at hand, and the two are matched into
 * result groups. When no series exists at all, explicitly marked bodies are taken without anchors.
 * Storing empties the results into the batch and takes the bodies out of their columns, which the
 * section merge at the end relies on.
 */
#include "notes/footnotes/FootNoteFinder.h"

#include "lumora/LumoraParams.h"
#include "notes/footnotes/FootNoteBodyChooser.h"
#include "notes/footnotes/FootNoteStorage.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Lumora {

namespace {

// The kind of a group of bodies that no anchor numbers.
constexpr int UnnumberedKind = 6;

bool IsExplicitGroup(const CFootNoteContentGroup& group)
{
    return std::any_of(group.parts.begin(), group.parts.end(),
                       [](const CFootNoteContentPart* part) { return part->isExplicit; });
}

} // namespace

CFootNoteFinder::CFootNoteFinder(CBriefLineAllocator& batch) : batch(batch), assembly(batch)
{
    BuildFootNoteParsers(parsers);
}

void CFootNoteFinder::Run()
{
    FindAnchors();
    FindBodies();
    AssembleSeries();
    // Tests for series, not for results: a series that matched no body does not bring in the
    // fallback.
    if (series.IsEmpty()) {
        AssembleBodiesWithoutAnchors();
    }
    StoreFootNotes(batch, results);
    for (CBriefPage* page : batch.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            MergeFootnoteSections(*page);
        }
    }
}

void CFootNoteFinder::FindAnchors()
{
    std::vector<Tsl::CArray<CFootNoteAnchorHypothesis*>> byPage;
    for (const CBriefPage* page : batch.GetPages()) {
        // The finder owns the hypotheses in one flat list; the index from here on marks off those
        // of this page.
        const int first = hypotheses.Size();
        CollectAnchorHypotheses(*page, parsers, hypotheses);
        Tsl::CArray<CFootNoteAnchorHypothesis*>& pageHypotheses = byPage.emplace_back();
        for (int index = first; index < hypotheses.Size(); ++index) {
            pageHypotheses.Add(hypotheses[index]);
        }
        RepairAnchorValues(pageHypotheses.Span(), parsers);
    }
    series = BuildAnchorSeries(byPage);
}

void CFootNoteFinder::FindBodies()
{
    Tsl::CPointerArray<CFootNoteContentGroup> found;
    for (const CBriefPage* page : batch.GetPages()) {
        CFootNoteBodyChooser(*page, parsers, series.Span()).FindBodiesOnPage(found);
    }
    RegisterGroups(found);
}

// The first group of the batch, when it is a lone body found at a line gap alone, is too weak to number anything.
void CFootNoteFinder::RegisterGroups(Tsl::CPointerArray<CFootNoteContentGroup>& found)
{
    while (!found.IsEmpty()) {
        CFootNoteContentGroup& group = *groups.Add(found.DetachAt(0));
        TSL_ASSERT(!group.parts.IsEmpty());
        const CFootNoteContentPart& part = *group.parts[0];
        // The weak group stays in the owned list, so the size test can hold for the first group
        // alone; it is just never registered for matching.
        if (groups.Size() == 1 && group.parts.Size() == 1 && !part.hasSeparator && !part.isExplicit) {
            continue;
        }
        assembly.Register(group);
    }
}

void CFootNoteFinder::AssembleSeries()
{
    for (CFootNoteAnchorSeries* anchors : series) {
        const std::vector<CFootNoteCandidate> candidates = assembly.MatchSeries(*anchors);
        if (!candidates.empty()) {
            // The parser index is passed as the numbering kind, in the place where UnnumberedKind
            // goes below.
            results.AddNew(anchors->GetParserIndex(), anchors->IsContinuous(), candidates);
        }
    }
}

void CFootNoteFinder::AssembleBodiesWithoutAnchors()
{
    std::vector<const CFootNoteContentGroup*> taken;
    for (const CFootNoteContentGroup* group : groups) {
        // The first group without an explicit part ends the search. A group that passes has a
        // part, which GetPage needs.
        if (!IsExplicitGroup(*group)) {
            break;
        }
        const auto key = [](const CFootNoteContentGroup* g) {
            return std::pair{g->GetPage().GetPageIndex(), g->lastValue};
        };
        // Orders by page, then last value, with equals in the order found: keys (2,5), (1,3),
        // (2,4) become (1,3), (2,4), (2,5).
        taken.insert(std::upper_bound(taken.begin(), taken.end(), group,
                                      [&](const auto* a, const auto* b) { return key(a) < key(b); }),
                     group);
    }
    std::vector<CFootNoteCandidate> candidates;
    for (const CFootNoteContentGroup* group : taken) {
        CFootNoteCandidate& candidate = candidates.emplace_back();
        for (const CFootNoteContentPart* part : group->parts) {
            candidate.parts.Add(part);
        }
    }
    if (!candidates.empty()) {
        results.AddNew(UnnumberedKind, false, candidates);
    }
}

void FindFootnotesInDocument(CBriefLineAllocator& batch)
{
    if (!batch.GetParams().HasFlag(QF_DetectFootnotes)) {
        return;
    }
    CFootNoteFinder(batch).Run();
}

} // namespace Lumora
