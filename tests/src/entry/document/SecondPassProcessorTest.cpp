#include "entry/document/SecondPassProcessor.h"

#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/PageStructure.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/RuleBasedRunningTitles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

std::vector<int> GroupSizes(const CBriefLineAllocator& batch)
{
    std::vector<int> sizes;
    for (const CRunningTitleGroup* group : batch.GetDocumentResults().GetRunningTitleGroups()) {
        sizes.push_back(group->GetMembers().Size());
    }
    return sizes;
}

class RunningTitleGroupSplit : public CRuleBasedRunningTitlesTest {
protected:
    // Loads the pages, as the output does, and makes their sheets this much taller than their content.
    static void Lengthen(CAnalysedDocument& analysed, const std::vector<int>& extras)
    {
        for (int index = 0; index < static_cast<int>(extras.size()); ++index) {
            CBriefPage& page = analysed.Batch().GetPage(index);
            if (!page.IsLoaded()) {
                analysed.Document().GetStructure().LoadPage(analysed.Document().GetPage(index));
                page.Load();
            }
            Tsl::CRect sheet = page.GetPrimaryStructure()->GetContentRect();
            sheet.bottom += extras[index];
            page.GetHostPageInfo().SetPageRect(sheet, {});
        }
    }
};

// A group is split before the first page whose height differs from the one before it by more than a twentieth of
// that one's height, and the part split off is split again in its turn.
TEST_F(RunningTitleGroupSplit, SplitsWherePagesDifferClearlyInHeight)
{
    // In steps of a twentieth of the content's height: twenty steps are at most that height, and twenty steps and
    // twenty units exceed it.
    const struct {
        std::vector<int> steps;
        std::vector<int> extraUnits;
        std::vector<int> groups;
    } cases[] = {
        {{0, 1, 1, 1}, {0, 0, 0, 0}, {4}},
        {{0, 1, 1, 1}, {0, 1, 1, 1}, {1, 3}},
        // Measured against the first page of the pair, which is the taller one here.
        {{1, 0, 0, 0}, {1, 0, 0, 0}, {4}},
        {{0, 1, 1, 3}, {0, 1, 1, 3}, {1, 2, 1}},
    };
    for (const auto& [steps, extraUnits, groups] : cases) {
        CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, FourReportPages());
        const int step = analysed.Batch().GetPage(0).GetPrimaryStructure()->GetContentRect().Height() / 20;
        std::vector<int> extras;
        for (int index = 0; index < 4; ++index) {
            extras.push_back(steps[index] * step + extraUnits[index]);
        }
        Lengthen(analysed, extras);
        ASSERT_EQ(GroupSizes(analysed.Batch()), std::vector<int>{4});
        CSecondPassProcessor::SplitRunningTitleGroups(analysed.Batch());
        EXPECT_EQ(GroupSizes(analysed.Batch()), groups) << extras[1];
        // Every group, the split ones too, gets its template and its pages.
        for (const CRunningTitleGroup* group : analysed.Batch().GetDocumentResults().GetRunningTitleGroups()) {
            ASSERT_NE(group->GetHostObject(), nullptr);
            EXPECT_EQ(std::ssize(group->GetHostObject()->GetPages()), group->GetMembers().Size());
        }
    }
}

TEST_F(RunningTitleGroupSplit, LeavesAGroupThatHasItsHostObject)
{
    CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, FourReportPages());
    Lengthen(analysed, {0, 10000, 0, 0});
    CSecondPassProcessor::UpdateRunningTitles(analysed.Batch());
    CSecondPassProcessor::SplitRunningTitleGroups(analysed.Batch());
    EXPECT_EQ(GroupSizes(analysed.Batch()), std::vector<int>{4});
}

} // namespace
} // namespace Lumora
