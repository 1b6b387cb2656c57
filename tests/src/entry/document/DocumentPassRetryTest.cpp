#include "entry/document/DocumentPassRetry.h"

#include "entry/Progress.h"
#include "entry/params/LumoraParams.h"
#include "hostapi/services/ProgressCallback.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

constexpr ProcessingFlags RetryFlags = QF_AllowRetryWithoutLogicalStructure | QF_NeedDetectLogicalStructure;

class CStoppingCallback final : public DocumentProcessing::IProgressCallback {
public:
    bool OnProgress(int /*position*/) override { return false; }
};

// A pass that fails in its first `failures` runs, and notes whether each run looked for the logical structure.
struct CFailingPass {
    int failures = 0;
    std::vector<bool> structureOfEachRun;

    void operator()(const ILumoraParams& params)
    {
        structureOfEachRun.push_back(params.HasFlag(QF_NeedDetectLogicalStructure));
        if (static_cast<int>(structureOfEachRun.size()) <= failures) {
            throw std::runtime_error("the host failed");
        }
    }
};

Tsl::CPtr<const ILumoraParams> ParamsWith(ProcessingFlags flags)
{
    const auto params = Tsl::MakeObject<CLumoraParams>();
    params->SetFlags(params->GetFlags(), flags);
    return params;
}

TEST(DocumentPassRetry, RunsOnceMoreWithoutTheStructureAfterAFailure)
{
    const Tsl::CPtr<const ILumoraParams> hostParams = ParamsWith(RetryFlags | QF_DetectLists);
    Tsl::CPtr<const ILumoraParams> params = hostParams;
    CLumoraProgressMonitor monitor(nullptr);
    CFailingPass pass{.failures = 1};
    RunWithRetry(params, monitor, [&] { pass(*params); });

    EXPECT_THAT(pass.structureOfEachRun, ElementsAre(true, false));
    EXPECT_EQ(params->GetFlags(), QF_AllowRetryWithoutLogicalStructure | QF_DetectLists);
    EXPECT_EQ(hostParams->GetFlags(), RetryFlags | QF_DetectLists);
}

TEST(DocumentPassRetry, LetsTheFailureThroughWhenItMayNotRetry)
{
    struct CCase {
        ProcessingFlags flags;
        bool isStopped;
        int failures;
        std::vector<bool> runs;
    };
    const std::vector<CCase> cases{
        {QF_NeedDetectLogicalStructure, false, 1, {true}},
        {QF_AllowRetryWithoutLogicalStructure, false, 1, {false}},
        {RetryFlags, true, 1, {true}},
        {RetryFlags, false, 2, {true, false}},
    };
    for (const CCase& testCase : cases) {
        Tsl::CPtr<const ILumoraParams> params = ParamsWith(testCase.flags);
        CStoppingCallback stopping;
        CLumoraProgressMonitor monitor(testCase.isStopped ? &stopping : nullptr);
        monitor.WholeRange().SetProgress(0);
        CFailingPass pass{.failures = testCase.failures};
        EXPECT_THROW(RunWithRetry(params, monitor, [&] { pass(*params); }), std::runtime_error);
        EXPECT_EQ(pass.structureOfEachRun, testCase.runs);
    }
}

TEST(DocumentPassRetry, RunsOnceWhenThePassSucceeds)
{
    Tsl::CPtr<const ILumoraParams> params = ParamsWith(RetryFlags);
    CLumoraProgressMonitor monitor(nullptr);
    CFailingPass pass;
    RunWithRetry(params, monitor, [&] { pass(*params); });
    EXPECT_THAT(pass.structureOfEachRun, ElementsAre(true));
}

} // namespace
} // namespace Lumora
