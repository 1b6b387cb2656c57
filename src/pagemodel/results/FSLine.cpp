/*
 * Packs successive PDF style values into runs: 7, 7, 3 become {2, 7} and {1, 3}, total 3.
 */
#include "pagemodel/results/FSLine.h"

namespace Lumora {

void CFSLine::AddPdfStyle(std::uint32_t value)
{
    if (!pdfStyleRuns.IsEmpty() && pdfStyleRuns.Last().value == value) {
        ++pdfStyleRuns.Last().count;
    } else {
        pdfStyleRuns.Add({1, value});
    }
    ++pdfStyleRunTotal;
}

} // namespace Lumora
