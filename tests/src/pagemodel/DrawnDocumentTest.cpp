/*
 * Compares the roles found on analysed brief pages with those written in the drawing that the
 * pages were made from. The pages are analysed first, then the roles are read once undecided and
 * once after the test has set them by hand, so the two results must first differ and then match.
 */
#include "tests/support/DrawnDocument.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(DrawnDocument, FindsTheLinesOfTheDrawingInTheBriefPages)
{
    const auto drawn =
        DocumentFromText({{"B|The harbour master keeps a", "B|record of every vessel.1", "", "N|1 Since 1902."},
                          {"B|Readings are taken twice a day."}});
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (const Tsl::CPtr<Host::CPage>& page : drawn.pages) {
        pages.push_back(Analysed(page));
    }
    const CBriefDocumentOfPages document(pages);
    ASSERT_EQ(document.Page(0).GetTexts().size(), 2U);

    const CMargin undecided = RolesOf(document.Batch());
    ASSERT_EQ(undecided.pages.size(), 2U);
    // The empty entry of the drawing yields no line, which leaves two body lines and the footnote.
    ASSERT_EQ(undecided.pages[0].size(), 3U);
    EXPECT_EQ(undecided.pages[0][1].text, "record of every vessel.1");
    EXPECT_EQ(undecided.pages[0][2].role, '.');
    EXPECT_NE(undecided, MarginOf(drawn));

    for (int page = 0; page < 2; ++page) {
        for (CBriefText* text : document.Page(page).GetTexts()) {
            text->GetElement().GetLayout().role = ElementRole::ColumnText;
        }
    }
    // Has to follow the loop, which gives column text to this text too.
    document.Page(0).GetTexts()[1]->GetElement().GetLayout().role = ElementRole::Footnote;
    EXPECT_EQ(RolesOf(document.Batch()), MarginOf(drawn));
}

} // namespace
} // namespace Lumora
