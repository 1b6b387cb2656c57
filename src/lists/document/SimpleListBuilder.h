#pragma once

#include "pagemodel/results/SimpleList.h"

#include "hostapi/document/Lists.h"

#include <span>

namespace Lumora {

/// Turns the lists of the best reading of a sequence into list records: here, the number of every item at every
/// level, from its own marker where it can be read and from the list's counters where it cannot.
class CSimpleListBuilder {
public:
    /// Whether the two lists are numbered alike and their markers have the same texts around the numbers.
    static bool HaveSameNumberingFormat(const CSimpleList& first, const CSimpleList& second);

    /// Sets the number paths of the items and the list's common prefix, then those of the nested lists; the
    /// numbering style and marker type must be known. A top-level list has an empty parent path.
    static void ComputeNumberPaths(CSimpleList& list, std::span<const int> parentPath);
    /// The number of levels that the markers of the list's type have most often, the fewer on a tie.
    static int VoteLevelCount(const CSimpleList& list);
    /// Null when the item has no line or no marker of the type.
    static const TextLayout::IListMarkerEntry* FindItemMarkerOfType(const CSimpleListItem& item, int type);
    /// The paths of the items of a list of `levelCount` levels under the prefix.
    static void AssignNumberPaths(CSimpleList& list, std::span<const int> prefix, int levelCount);
    /// Appends the numbers that the counters expect for the levels that the path lacks, and counts the last level on.
    static void FillUnmarkedPath(Tsl::CArray<int>& counters, Tsl::CArray<int>& path, int levelCount);
};

} // namespace Lumora
