#pragma once

#include "tools/typeset/generator/compose/Outline.h"

#include <map>

namespace Typeset {

/// Sets a table of contents that fills most of the given number of pages. The map gives the page number of each
/// paragraph that is on a page; further headings are invented for the rest of the work, and have no target.
void AddContents(CComposer& composer, COutline& outline, const std::map<int, int>& pageNumbers, int pageCount);

} // namespace Typeset
