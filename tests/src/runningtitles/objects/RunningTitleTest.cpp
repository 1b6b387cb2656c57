#include "pagemodel/results/RunningTitle.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/RuleBasedRunningTitles.h"
#include "util/RectScaling.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

class RunningTitleGroups : public CRuleBasedRunningTitlesTest {};

// The template of a side stands as near the edge as the side comes on any page that has it; a page of the group
// without the side has no say, and without any there is no template of the side.
TEST_F(RunningTitleGroups, OnlyMembersWithTheSideTellItsDistanceFromTheEdge)
{
    CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, FourReportPages());
    const auto& groups = analysed.Batch().GetDocumentResults().GetRunningTitleGroups();
    ASSERT_EQ(groups.Size(), 1);
    CRunningTitleGroup& group = *groups[0];
    ASSERT_EQ(group.GetMembers().Size(), 4);
    const CRunningTitle& first = *group.GetMembers()[0];
    const Tsl::CRect header =
        ScaleRectTo7200(first.GetSide(RunningTitleSide::Header).rect, first.GetPage().GetResolution());
    const int expected = header.top - first.GetPage().GetPrimaryStructure()->GetContentRect().top;
    EXPECT_GT(expected, 0);
    EXPECT_EQ(group.FindSideDistance(RunningTitleSide::Header), expected);

    group.GetMembers()[2]->sides[0] = {};
    EXPECT_EQ(group.FindSideDistance(RunningTitleSide::Header), expected);
    for (CRunningTitle* member : group.GetMembers()) {
        member->sides[0] = {};
    }
    EXPECT_EQ(group.FindSideDistance(RunningTitleSide::Header), std::nullopt);
    EXPECT_TRUE(group.FindSideDistance(RunningTitleSide::Footer).has_value());
}

// Only the first numbering that the group meets is kept with its pages; a page keeps its first number.
TEST_F(RunningTitleGroups, KeepOneNumberingAndMoveTheirNumbersWhenSplit)
{
    CAnalysedDocument analysed = AnalyseThrough(DocumentStep::Lists, FourReportPages());
    CRunningTitleGroup& group = *analysed.Batch().GetDocumentResults().GetRunningTitleGroups()[0];
    EXPECT_EQ(group.GetPageNumbers().size(), 4U);
    const CBriefPage& page = analysed.Batch().GetPage(1);
    group.SetPageNumber(page, 2, 0);
    EXPECT_THROW(group.SetPageNumber(page, 3, 0), Tsl::CInternalError);
    EXPECT_THROW(group.SetPageNumber(page, 2, 1), Tsl::CInternalError);

    Tsl::CPtrOwner<CRunningTitleGroup> split;
    group.SplitFrom(0, split);
    EXPECT_TRUE(group.GetMembers().IsEmpty() && group.GetPageNumbers().empty());
    ASSERT_EQ(split->GetMembers().Size(), 4);
    EXPECT_EQ(&split->GetMembers()[0]->GetGroup(), split.Get());
    EXPECT_EQ(split->GetPageNumbers().at(&page), 2);
}

} // namespace
} // namespace Lumora
