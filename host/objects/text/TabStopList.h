#pragma once

#include "hostapi/textlayout/TabStops.h"
#include "tessil/Array.h"

#include <span>

namespace Host {

/// The tab stops of a paragraph. They are added in order, but nothing relies on it: any of them may be moved later.
class CTabStopList {
public:
    std::span<const TextLayout::CTabStop> GetAll() const { return stops.Span(); }

    void Add(TextLayout::CTabStop stop);
    void Set(int index, const TextLayout::CTabStop& stop) { stops[index] = stop; }
    void Delete(int index) { stops.DeleteAt(index); }
    /// The index of the nearest stop beyond the offset, or Tsl::NotFound.
    int Find(int tabOffset) const;

    /// Adds those stops of the other list that stand at new positions.
    void Merge(const CTabStopList& other);
    /// The offset at which a tab that was set among the stops of `original` reaches the same position here: its own,
    /// unless stops have come in between.
    int AdaptOffset(int tabOffset, const CTabStopList& original) const;

private:
    TextLayout::CTabStop* FindAt(int position);

    Tsl::CArray<TextLayout::CTabStop> stops;
};

} // namespace Host
