/*
 * Builds the same page three times with its header, body and footer added in a different order,
 * and checks which of the two running titles CRtWriter::FilterByElementOrder leaves. The blocks
 * stand at the same coordinates in the three cases, so the order of adding alone decides the
 * outcome. The page goes through analysis, CRtPageHypothesesFinder supplies the candidates, and
 * those of the header and the footer are picked out and sorted before the filter runs.
 */
#include "runningtitles/finder/RtWriter.h"

#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"
#include "tests/support/AnalyseThrough.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const Typeset::CTexts Body = {
    "The harbour master keeps a record of every vessel", "that comes into the port or leaves it, with the",
    "name of its master, its cargo and the hour of its", "arrival. The record is kept in a bound book, and",
    "each page is signed at the end of the day by the",  "clerk on duty. Readings of the tide are taken at",
    "six in the morning and six in the evening, and",    "the weather is noted beside them. Once a month",
};

std::vector<std::string> TextsOf(const std::vector<CRtHypothesis*>& candidates)
{
    std::vector<std::string> texts;
    for (const CRtHypothesis* candidate : candidates) {
        texts.push_back(Tsl::ToUtf8(candidate->GetText()));
    }
    return texts;
}

// A header must open the page's reading order and a footer close it: a candidate whose block the order places among
// the body's is no running title of the page.
TEST(RtWriter, KeepsOnlyTheCandidatesThatOpenOrCloseTheReadingOrder)
{
    const std::string header = "Annual report of the harbour";
    const std::string footer = "7";
    const struct {
        std::vector<std::string> blocks;
        std::vector<std::string> kept;
    } cases[] = {
        {{header, "body", footer}, {header + "\n", footer + "\n"}},
        {{"body", header, footer}, {footer + "\n"}},
        {{header, footer, "body"}, {header + "\n"}},
    };
    for (const auto& [blocks, kept] : cases) {
        // The blocks are read in the order in which they are added.
        Typeset::CPageBuilder builder;
        for (const std::string& block : blocks) {
            if (block == header) {
                builder.Text({300, 150}, {header});
            } else if (block == footer) {
                builder.Text({1200, 3300}, {footer});
            } else {
                builder.Text({300, 500}, Body);
            }
        }
        const auto params = Tsl::MakeObject<CLumoraParams>();
        // The cases differ in nothing but the order of adding, so they rest on that order lasting
        // through the analysis.
        params->SetFlag(QF_KeepBlocksOrder, true);
        CAnalysedDocument analysed =
            AnalyseThrough(DocumentStep::TrivialStructures, CDrawnDocument{{builder.Build()}, {}}, *params);
        CRtPageHypothesesFinder finder(analysed.Batch().GetPage(0), false);
        finder.Find();
        std::vector<CRtHypothesis*> candidates;
        for (CRtHypothesis* candidate : finder.GetHypotheses().Span()) {
            const std::string text = Tsl::ToUtf8(candidate->GetText());
            // A candidate's text ends in a line feed. Whatever else the finder offers is left out,
            // so the expectations name just these two.
            if (text == header + "\n" || text == footer + "\n") {
                candidates.push_back(candidate);
            }
        }
        // The list is checked by position below, so it is put in the finishing step's own order
        // first, header before footer.
        std::sort(candidates.begin(), candidates.end(), [](const CRtHypothesis* first, const CRtHypothesis* second) {
            return CRtPageHypothesesFinishing::IsBefore(*first, *second);
        });
        // With both candidates present here, one that is gone after the next call was dropped by
        // the filter and not missed by the finder.
        ASSERT_THAT(TextsOf(candidates), ElementsAre(header + "\n", footer + "\n")) << blocks[0] << blocks[1];
        // The list is changed in place. For body, header, footer the header comes after the body,
        // so "7\n" alone stays.
        CRtWriter::FilterByElementOrder(candidates);
        EXPECT_THAT(TextsOf(candidates), ElementsAreArray(kept)) << blocks[0] << blocks[1];
    }
}

} // namespace
} // namespace Lumora
