/*
 * Checks how progress within nested ranges reaches the host's callback. A range scales its own 0
 * to 100 into its part of the whole, the monitor keeps reported positions from falling, and a
 * refusal by the callback is remembered.
 */
#include "entry/Progress.h"
#include "hostapi/services/ProgressCallback.h"
#include "tessil/Errors.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The fixture is itself the callback: it records each position and answers with `goesOn`.
class ProgressReport : public testing::Test, DocumentProcessing::IProgressCallback {
protected:
    bool OnProgress(int position) override
    {
        positions.push_back(position);
        return goesOn;
    }

    std::vector<int> positions;
    bool goesOn = true;
    CLumoraProgressMonitor monitor{this};
};

TEST_F(ProgressReport, IsScaledIntoTheRangeAndNeverFalls)
{
    // Halves go up: 10.5 is reported as 11, and 11.5 below as 12. The 5 that follows is then
    // raised to 12.
    CLumoraProgressRange(monitor, 10, 11).SetProgress(50);
    CLumoraProgressRange(monitor, 10, 13).SetProgress(50);
    monitor.WholeRange().SetProgress(5);
    monitor.WholeRange().SetProgress(80);
    EXPECT_THAT(positions, ElementsAre(11, 12, 12, 80));
    EXPECT_THROW(monitor.WholeRange().SetProgress(101), Tsl::CInternalError);
    EXPECT_THROW(monitor.WholeRange().SetProgress(-1), Tsl::CInternalError);
}

TEST_F(ProgressReport, SubRangesTakeTheirShareOfWhatIsLeft)
{
    CLumoraProgressRange rest = monitor.WholeRange();
    const auto take = [&rest](int numerator, int denominator) {
        const CLumoraProgressRange part = rest.TakeSubRange(numerator, denominator);
        return std::pair(part.Start(), part.End());
    };
    EXPECT_EQ(take(9, 10), std::pair(0, 90));
    EXPECT_EQ(take(0, 1), std::pair(90, 90));
    EXPECT_EQ(take(1, 2), std::pair(90, 95));
    // Half of the remaining 95 to 100 ends at 97.5, which becomes 98; the next part starts there,
    // so no gap arises.
    EXPECT_EQ(take(1, 2), std::pair(95, 98));
    EXPECT_EQ(take(1, 1), std::pair(98, 100));
    EXPECT_THROW(take(3, 2), Tsl::CInternalError);
}

TEST_F(ProgressReport, ARequestToStopIsRememberedWhileReportsGoOn)
{
    EXPECT_TRUE(monitor.WholeRange().SetProgress(10));
    goesOn = false;
    EXPECT_FALSE(monitor.WholeRange().SetProgress(20));
    goesOn = true;
    // The callback agrees again, but the earlier refusal still holds.
    EXPECT_FALSE(monitor.WholeRange().SetProgress(30));
    EXPECT_THAT(positions, ElementsAre(10, 20, 30));
}

} // namespace
} // namespace Lumora
