#pragma once

#include "tools/typeset/generator/compose/Outline.h"

namespace Typeset {

/// Writes and sets the main text of a document, at least as many pages of it as are asked for.
void AddMainText(CComposer& composer, COutline& outline, int pageCount);

} // namespace Typeset
