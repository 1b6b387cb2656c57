/*
 * Runs right-to-left detection on an analysed one-page document, and directly on empty lists,
 * which count as left-to-right.
 */
#include "layout/elements/RtlDetector.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// The verdict is read back from the page's primary structure after Detect has run. The vector
// holds a pointer into the document, so the document has to outlive the call.
bool IsRightToLeftPage(const Typeset::CTexts& lines)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder().Text({300, 300}, lines).Build())});
    std::vector<CBriefPage*> pages{&document.Page(0)};
    CRtlDetector::Detect(pages);
    return document.Page(0).GetPrimaryStructure()->IsRightToLeft();
}

TEST(RtlDetectorOfPages, PagesOfRightToLeftParagraphsAreReadFromTheRight)
{
    EXPECT_TRUE(IsRightToLeftPage({"שלום עולם וכל יושביו"}));
    EXPECT_FALSE(IsRightToLeftPage({"The harbour master keeps a log"}));
}

TEST(RtlDetectorOfPages, EmptyListIsLeftToRight)
{
    EXPECT_FALSE(CRtlDetector::IsRtlElements({}));
    EXPECT_FALSE(CRtlDetector::IsRtlBriefTexts({}));
}

} // namespace
} // namespace Lumora
