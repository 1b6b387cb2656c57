#pragma once

#include "tools/typeset/generator/compose/Composer.h"

// What interrupts the running text.

namespace Typeset {

/// Lines of a program. The margin is where the surrounding text begins, in pixels.
void AddListing(CComposer& composer, double margin = 0);
void AddQuotation(CComposer& composer);
/// A note, a warning or a theorem.
void AddRemark(CComposer& composer);
void AddFormula(CComposer& composer);
void AddVerse(CComposer& composer);
/// Fields to fill in and boxes to tick.
void AddFormLines(CComposer& composer);
/// A few short lines, such as an address, from the given pattern for the first and the usual ones for the rest.
void AddAddress(CComposer& composer, std::string_view firstLine, Alignment alignment, double indent = 0);
void AddIndex(CComposer& composer);

} // namespace Typeset
