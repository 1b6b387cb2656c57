#pragma once

#include "tools/typeset/generator/compose/Composer.h"

namespace Typeset {

/// A bulleted or numbered list, with inner lists, later paragraphs and listings in some of its items.
void AddList(CComposer& composer);

/// Terms, each with its definition below or beside it.
void AddDefinitions(CComposer& composer);

/// A bibliography, numbered or not.
void AddReferences(CComposer& composer);

/// Sets the draft's label before its text, at the given position, and lines the text up at another.
void HangFromLabel(CDraft& draft, double labelStart, double textStart);

} // namespace Typeset
