#include "fontstyles/document/FSDocumentLevelClusterizer.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lumora {
namespace {

bool HasEveryFormatting(const CBriefPage& page)
{
    for (const CBriefText* text : page.GetTexts()) {
        for (const auto& run : text->GetFormattingRuns().Runs()) {
            if (run.value == CBriefText::NoFormatting) {
                return false;
            }
        }
    }
    return true;
}

TEST(FSDocumentLevelClusterizer, WritesABatchOnceSixtyFourPagesHaveTextAndTheRestAtTheLastPage)
{
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (int index = 0; index < 66; ++index) {
        pages.push_back(Analysed(Typeset::PageFromText({index == 1 ? "" : "Harbour"})));
    }
    const CBriefDocumentOfPages document(pages);
    ASSERT_FALSE(HasEveryFormatting(document.Page(0)));
    CFSDocumentLevelClusterizer clusterizer(document.Batch(), document.StoredFontStyles());
    // The empty second page does not count.
    for (int index = 0; index < 64; ++index) {
        clusterizer.AddPage(document.Page(index));
    }
    EXPECT_FALSE(HasEveryFormatting(document.Page(0)));
    clusterizer.AddPage(document.Page(64));
    EXPECT_TRUE(HasEveryFormatting(document.Page(0)));
    EXPECT_TRUE(HasEveryFormatting(document.Page(64)));
    EXPECT_FALSE(HasEveryFormatting(document.Page(65)));
    clusterizer.AddPage(document.Page(65));
    EXPECT_TRUE(HasEveryFormatting(document.Page(65)));
}

} // namespace
} // namespace Lumora
