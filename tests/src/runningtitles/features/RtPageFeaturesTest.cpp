/*
 * Checks the features that describe a whole page: how its blocks cover the content, the share of
 * italic letters, and wide rules near its top or bottom. Pages are drawn as lists of lines, and
 * the place in the list fixes the height on the page. Most tests read the features from the
 * document info, while the test of blank strips changes the page first and then runs the
 * calculation itself.
 */
#include "runningtitles/features/RtPageFeatures.h"

#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Lumora {
namespace {

// 70 letters of the drawing make a rule of 1400 pixels, more than half the width of the page.
const std::string WideRule = "-|" + std::string(70, '-');
// At 20 pixels a letter this is 800 pixels, too short to be reported near either edge.
const std::string NarrowRule = "-|" + std::string(40, '-');

// A page whose lines stand at the given places of the drawing, 60 pixels apart from 300 pixels down.
std::vector<std::string> PageOfLines(const std::vector<std::pair<int, std::string>>& lines)
{
    // Starting from 0 means that an empty list still gives a page of one blank line.
    int last = 0;
    for (const auto& line : lines) {
        last = std::max(last, line.first);
    }
    // One more than the highest index, so that the last line fits. Places that are not filled stay
    // empty strings and are drawn as blank lines; of two lines given for one place the later wins.
    std::vector<std::string> page(last + 1);
    for (const auto& [index, line] : lines) {
        page[index] = line;
    }
    return page;
}

// Returns a copy, because the candidates that own the features are gone when the function ends.
CRtPageFeatures FeaturesOf(const std::vector<std::string>& page)
{
    CFeatureCandidates candidates(DocumentFromText({page}));
    return candidates.Info().GetPageFeatures(0);
}

TEST(RtPageFeatures, OneBlockCoversTheContentOnceAndNoTextRunsBackwardsOrInItalics)
{
    CFeatureCandidates candidates(DocumentFromText({BodyText()}));
    const CRtPageFeatures& features = candidates.Info().GetPageFeatures(0);
    const Tsl::CRect& content = candidates.Page(0).GetContentRect();
    const auto scale = static_cast<float>(std::max(content.Width(), content.Height()));
    // The equalities below hold for a single block: nothing can overlap it, so the sum of heights,
    // the projection of the blocks and that of the text are one and the same length.
    ASSERT_EQ(candidates.Page(0).GetElements().size(), 1U);
    const Tsl::CRect& block = candidates.Page(0).GetElements()[0]->GetRect();
    EXPECT_FLOAT_EQ(features.blocksHeightSum, static_cast<float>(block.Height()) / scale);
    EXPECT_FLOAT_EQ(features.blocksProjectionLength, features.blocksHeightSum);
    EXPECT_FLOAT_EQ(features.textProjectionLength, features.blocksProjectionLength);
    EXPECT_EQ(features.blocksOverlapProjectionLength, 0);
    EXPECT_FLOAT_EQ(features.contentRectRatio, static_cast<float>(content.Height()) / content.Width());
    EXPECT_FLOAT_EQ(features.contentRectToImage.left, static_cast<float>(content.left) / scale);
    EXPECT_EQ(features.rtlRatio, 0);
    EXPECT_EQ(features.verticalCjkRatio, 0);
    EXPECT_EQ(features.italicRatio, 0);
    EXPECT_EQ(features.unusualOrientationAreaSum, 0);
}

TEST(RtPageFeatures, ItalicLettersCount)
{
    // The mark that ends the paragraph is a letter of the text too.
    const CRtPageFeatures features = FeaturesOf({".|<i>Harbour</i> port"});
    // "Harbour" gives 7 italic letters; the whole is 7 + 1 for the space + 4 for "port" + 1 for
    // the mark = 13.
    EXPECT_FLOAT_EQ(features.italicRatio, 7.F / 13.F);
}

TEST(RtPageFeatures, AWideRuleNearTheTopOrTheBottomOfThePageIsSeen)
{
    // The page is 3508 pixels high: a tenth is 350, a fifth 701; a rule at line n of the drawing stands at 330 + 60n.
    struct CCase {
        int ruleLine;
        std::string rule;
        bool onTop;
        bool onBottom;
    };
    const CCase cases[] = {{0, WideRule, true, false},   {1, WideRule, false, false},   {42, WideRule, false, true},
                           {41, WideRule, false, false}, {0, NarrowRule, false, false}, {42, NarrowRule, false, false}};
    for (const CCase& one : cases) {
        SCOPED_TRACE(one.ruleLine);
        SCOPED_TRACE(one.rule.size());
        const CRtPageFeatures features =
            FeaturesOf(PageOfLines({{one.ruleLine, one.rule}, {10, ".|The harbour master keeps a record"}}));
        EXPECT_EQ(features.hasHorSeparatorOnTop, one.onTop);
        EXPECT_EQ(features.hasHorSeparatorOnBottom, one.onBottom);
    }
}

TEST(RtPageFeatures, AStripOfBlankPaperIsNoRule)
{
    CFeatureCandidates candidates(
        DocumentFromText({PageOfLines({{0, WideRule}, {10, ".|The harbour master keeps a record"}, {42, WideRule}})}));
    CBriefPage& page = candidates.Page(0);
    // Makes sure that the loop below has both rules to change; with none found the test would pass
    // without testing anything.
    ASSERT_EQ(page.GetSeparators().Size(), 2);
    for (CBriefSeparator* separator : page.GetSeparators().Span()) {
        separator->isWhite = true;
    }
    CRtPageFeatures features;
    const Tsl::CRect& content = page.GetContentRect();
    // The calculation is run again on the changed page, with the content's larger side as the
    // scale.
    CalcPageFeatures(page, content, std::max(content.Width(), content.Height()), features);
    EXPECT_FALSE(features.hasHorSeparatorOnTop);
    EXPECT_FALSE(features.hasHorSeparatorOnBottom);
}

} // namespace
} // namespace Lumora
