#pragma once

namespace Lumora {

class IPreOutParagraph;

/// Measures the indents of a paragraph outside tables, which must have an alignment.
void SetIndents(IPreOutParagraph& paragraph);

} // namespace Lumora
