#include "entry/params/LumoraParams.h"
#include "hostapi/services/ProgressCallback.h"
#include "tests/support/AnalyseThrough.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

// Asks the work to stop once it has come this far.
class CStopAt final : public DocumentProcessing::IProgressCallback {
public:
    explicit CStopAt(int limit) : limit(limit) {}
    bool OnProgress(int position) override { return position < limit; }

private:
    int limit;
};

// The roles of a page's lines when the host stops the work at the given position. The brief pages take the first
// half of the progress, and the analysis the second.
CMargin MarginAfterStopAt(int limit)
{
    const auto drawn = DocumentFromText({{".|The harbour master keeps a record", ".|of every vessel in the port."}});
    CStopAt callback(limit);
    CAnalysedDocument document(DocumentStep::SectionSpaces, drawn, *Tsl::MakeObject<CLumoraParams>(), &callback);
    EXPECT_NO_THROW(document.Batch().GetDocumentResults().GetPreBodyText());
    return RolesOf(document.Batch());
}

// The analysis reports 20, 30 and 60 per cent of its half: after the body text, before the structure and after it.
TEST(BatchAnalysisProgress, AStopLeavesTheStructureUnfoundUntilItsReportIsPassed)
{
    const struct {
        int limit;
        char role;
    } cases[] = {{60, '.'}, {63, '.'}, {66, 'B'}, {101, 'B'}};
    for (const auto& [limit, role] : cases) {
        EXPECT_EQ(MarginAfterStopAt(limit).pages[0][0].role, role) << "stopped at " << limit;
    }
}

} // namespace
} // namespace Lumora
