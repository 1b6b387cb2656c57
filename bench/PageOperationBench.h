#pragma once

#include <string>
#include <vector>

namespace Lumora {

/// Adds the benchmark of the whole page operation, on the pages of the given hOCR files or else on generated ones.
void RegisterPageOperationBench(const std::vector<std::string>& hocrFiles);

} // namespace Lumora
