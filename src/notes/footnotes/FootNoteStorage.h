#pragma once

#include "pagemodel/results/FootNote.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;

/// Gives every body record a page element of its own in the footnote role, taken out of its column's text and
/// listed among the column's footnotes; then gives the host document a footnote group for each group, clearing
/// those of the batch before, and moves the groups into the document results.
void StoreFootNotes(CBriefLineAllocator& batch, Tsl::CPointerArray<CFootNoteGroup>& groups);

/// Moves the footnotes of a section that holds nothing else into the section above it, and removes the section.
void MergeFootnoteSections(CBriefPage& page);

} // namespace Lumora
