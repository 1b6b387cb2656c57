/*
 * Fills half-open ranges of a run-length array and checks that equal neighbours end up in one run.
 */
#include "util/RleArrayUtils.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using CRun = Tsl::CRleArray<int>::CRun;

TEST(FillRleArrayRange, CutsAndJoinsRunsButNeverChangesTheLength)
{
    Tsl::CRleArray<int> array(8, 7);
    FillRleArrayRange(array, 9, 2, 4);
    FillRleArrayRange(array, 9, 6, 8);
    EXPECT_THAT(array.Runs(), ElementsAre(CRun{2, 7}, CRun{2, 9}, CRun{2, 7}, CRun{2, 9}));

    FillRleArrayRange(array, 9, 3, 6);
    // An empty range is accepted even beyond the length of 8, while 3 to 9 is one element too
    // long.
    FillRleArrayRange(array, 1, 20, 20);
    EXPECT_THROW(FillRleArrayRange(array, 1, 3, 9), Tsl::CInternalError);
    EXPECT_THAT(array.Runs(), ElementsAre(CRun{2, 7}, CRun{6, 9}));
}

} // namespace
} // namespace Lumora
