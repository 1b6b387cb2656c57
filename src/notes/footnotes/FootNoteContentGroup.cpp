/*
 * Gives the page of a group of footnote bodies through its first part.
 */
#include "notes/footnotes/FootNoteContentGroup.h"

#include "tessil/Errors.h"

namespace Lumora {

const CBriefPage& CFootNoteContentGroup::GetPage() const
{
    TSL_ASSERT(!parts.IsEmpty() && parts[0]->page != nullptr);
    return *parts[0]->page;
}

} // namespace Lumora
