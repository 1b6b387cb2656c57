#pragma once

#include <string_view>

namespace Lumora {

class CDocumentResults;

/// Writes what the document-level analyses of a batch found into the host texts of its loaded pages, before the
/// document's structure is written: the line spacing of every paragraph, and the marks of the results.
void WriteDocumentResults(const CDocumentResults& results);

} // namespace Lumora
