#pragma once

namespace Lumora {

/// Adds the benchmarks of the document operation on long generated documents, which the page operation has been
/// through: in batches of at most 100 pages, and with the default limits.
void RegisterDocumentPassBench();

} // namespace Lumora
