#pragma once

#include "tools/typeset/generator/compose/Composer.h"

namespace Typeset {

/// A table, often with a caption: a block of cells, or rows of text lined up by tabs.
void AddTable(CComposer& composer);

/// A picture with its caption, or with a paragraph that flows round it.
void AddFigure(CComposer& composer);

} // namespace Typeset
