/*
 * Checks that a line stores its PDF styles as runs: equal styles separated by a NoStyle symbol are
 * not merged, so six symbols give runs of 2, 1 and 3, and the total is 2 + 1 + 3 = 6.
 */
#include "pagemodel/results/FSLine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Lumora {
namespace {

TEST(FSLine, EqualPdfStylesOfNeighboursShareARunAndEverySymbolCounts)
{
    CFSLine line;
    for (const std::uint32_t style : {2U, 2U, CFSPdfStyleRun::NoStyle, 2U, 2U, 2U}) {
        line.AddPdfStyle(style);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (const CFSPdfStyleRun& run : line.pdfStyleRuns) {
        runs.emplace_back(run.count, run.value);
    }
    EXPECT_EQ(runs,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 2}, {1, CFSPdfStyleRun::NoStyle}, {3, 2}}));
    EXPECT_EQ(line.pdfStyleRunTotal, 6);
}

} // namespace
} // namespace Lumora
