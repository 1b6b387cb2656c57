#pragma once

#include "notes/footnotes/FootNoteAnchorFinder.h"
#include "notes/footnotes/FootNoteAnchorSeries.h"
#include "notes/footnotes/FootNoteAssembly.h"
#include "notes/footnotes/FootNoteContentGroup.h"
#include "pagemodel/results/FootNote.h"

namespace Lumora {

class CBriefLineAllocator;

/// Finds the footnotes of a batch: the anchors of every analysed page and their series, the bodies at the foot of
/// the columns, and the footnotes that join them across pages. It stores them in the page structures, the host
/// document and the batch's document results, and lets go of everything else when it is destroyed.
class CFootNoteFinder {
public:
    explicit CFootNoteFinder(CBriefLineAllocator& batch);
    CFootNoteFinder(const CFootNoteFinder&) = delete;
    CFootNoteFinder& operator=(const CFootNoteFinder&) = delete;

    void Run();

private:
    CBriefLineAllocator& batch;
    CFootNoteParsers parsers;
    Tsl::CPointerArray<CFootNoteAnchorHypothesis> hypotheses;
    Tsl::CPointerArray<CFootNoteAnchorSeries> series;
    Tsl::CPointerArray<CFootNoteContentGroup> groups;
    CFootNoteAssembly assembly;
    Tsl::CPointerArray<CFootNoteGroup> results;

    void FindAnchors();
    void FindBodies();
    void RegisterGroups(Tsl::CPointerArray<CFootNoteContentGroup>& found);
    void AssembleSeries();
    void AssembleBodiesWithoutAnchors();
};

/// The footnote step of the document pass, when the parameters ask for footnotes.
void FindFootnotesInDocument(CBriefLineAllocator& batch);

} // namespace Lumora
