#pragma once

#include "lists/markers/EnumerationMarker.h"
#include "pagemodel/results/ColumnBaseModifier.h"
#include "tessil/Array.h"

#include <optional>
#include <string_view>

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;

/// Finds the numbered lists of a batch that run on from one page to the next, and records for each the left edge of
/// its items on every page that it touches, so that the single columns of those pages can be aligned to them. The
/// records go to the batch's document results.
class CColumnBaseModifiersFinder {
public:
    /// Paragraphs that are consecutive items of one list, in document order.
    using CRun = Tsl::CArray<const CBriefParagraph*>;

    explicit CColumnBaseModifiersFinder(CBriefLineAllocator& batch);

    /// Only when lists are looked for.
    void Find();

    /// The runs of two or more items, for every kind of marker that is followed.
    Tsl::CArray<CRun> CollectListRuns() const;

private:
    // What has been read of one kind of marker: its last marker and the items of the run that it ends.
    struct CMarkerState {
        std::optional<CEnumerationMarker> lastMarker;
        CRun run;
    };

    CBriefLineAllocator& batch;

    static void AddParagraph(std::u16string_view word, const CBriefParagraph& paragraph,
                             Tsl::CArray<CMarkerState>& states, Tsl::CArray<CRun>& runs);
    /// The record of a run over at least two pages, or nothing.
    static std::optional<CColumnBaseModifier> MakeModifier(const CRun& run);
};

} // namespace Lumora
