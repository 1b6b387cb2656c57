/*
 * Checks how badly a header would clash with what stands on another page if it were laid there.
 * The seed is always the header of page 0; a context ties it to page 1 and to the document info,
 * and each call tries one offset and updates the context's level. The tests vary what lies at that
 * place: nothing, text, a candidate, a tiny paragraph, a picture or a table. Whether text counts
 * as claimed depends on the candidates held by the document info, so the helper can reduce them to
 * the seed.
 */
#include "runningtitles/features/RtPageMatchConflict.h"

#include "tests/src/runningtitles/features/FeatureCandidates.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Conflict = RtPageMatchConflict;

// The header of the first page, laid onto the second page where it stands on the first.
Conflict ConflictOnSecondPage(const CDrawnDocument& drawn, bool othersClaimed, Tsl::CPoint offset = {0, 0})
{
    CFeatureCandidates candidates(drawn);
    const CRtHypothesis& seed = candidates.Find(0, "Annual report");
    // The fixture makes candidates on the second page too. Leaving the seed as the sole candidate
    // turns the second page's header into ordinary text for the check.
    if (!othersClaimed) {
        candidates.Info().SetHypotheses(std::span<const CRtHypothesis* const>(std::array{&seed}));
    }
    CRtPageMatchContext context{&seed, &candidates.Page(1), &candidates.Info()};
    context.CalcPageMatchConflict(offset);
    return context.level;
}

// The first page is drawn from text; the second comes ready built, so that it can hold a picture
// or a table.
CDrawnDocument WithSecondPage(Tsl::CPtr<Host::CPage> page)
{
    CDrawnDocument drawn = DocumentFromText({PageWith("Annual report", "")});
    drawn.pages.push_back(std::move(page));
    return drawn;
}

TEST(RtPageMatchConflict, TextInTheHeadersLettersConflictsLessWhereAnotherCandidateClaimsIt)
{
    // The second page has a header of its own where the first page has its header.
    const CDrawnDocument drawn = DocumentFromText({PageWith("Annual report", ""), PageWith("Port news", "")});
    EXPECT_EQ(ConflictOnSecondPage(drawn, false), Conflict::IntersectsCompatibleText);
    EXPECT_EQ(ConflictOnSecondPage(drawn, true), Conflict::IntersectsOtherCompatibleRt);
    // Moved 2400 pixels down, the header lands below all the text of the second page.
    EXPECT_EQ(ConflictOnSecondPage(drawn, false, {0, 2400}), Conflict::None);
}

TEST(RtPageMatchConflict, AParagraphNarrowerThanATenthOfTheContentIsGarbage)
{
    // The content of the second page is 50 letters wide.
    std::vector<std::string> narrow = {".|port"};
    std::vector<std::string> tenth = {".|harbour port"};
    for (std::vector<std::string>* page : {&narrow, &tenth}) {
        const std::vector<std::string> body = BodyText();
        // The blank line keeps the short paragraph apart from the body; joined to it, the
        // paragraph would no longer be narrow.
        page->push_back("");
        page->insert(page->end(), body.begin(), body.end());
    }
    EXPECT_EQ(ConflictOnSecondPage(DocumentFromText({PageWith("Annual report", ""), narrow}), false),
              Conflict::IntersectsCompatibleGarbage);
    EXPECT_EQ(ConflictOnSecondPage(DocumentFromText({PageWith("Annual report", ""), tenth}), false),
              Conflict::IntersectsCompatibleText);
}

TEST(RtPageMatchConflict, PicturesAndTablesConflictByTheirKind)
{
    // Repeats one line as many times as the usual body has lines. The text starts at 600, well
    // below the picture or table at 290, so the header's place meets the object and not the body.
    const std::vector<std::string> body(BodyText().size(), "The harbour master keeps a record of every vessel");
    EXPECT_EQ(ConflictOnSecondPage(
                  WithSecondPage(Typeset::CPageBuilder().Picture({300, 290, 900, 400}).Text({300, 600}, body).Build()),
                  false),
              Conflict::IntersectsPicture);
    EXPECT_EQ(ConflictOnSecondPage(WithSecondPage(Typeset::CPageBuilder()
                                                      .Table({300, 290}, {600, 600}, {{"Tide", "Hour"}})
                                                      .Text({300, 600}, body)
                                                      .Build()),
                                   false),
              Conflict::IntersectsTable);
}

TEST(RtPageMatchConflict, TheLeastConflictOfSeveralPlacesIsKept)
{
    CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", ""), PageWith("", "")}));
    const CRtHypothesis& seed = candidates.Find(0, "Annual report");
    CRtPageMatchContext context{&seed, &candidates.Page(1), &candidates.Info()};
    // One context serves both calls on purpose: its level carries over, and once a place has
    // brought it to None a later place cannot raise it. A fresh context per offset would lose
    // that.
    context.CalcPageMatchConflict({0, 2400});
    EXPECT_EQ(context.level, Conflict::None);
    context.CalcPageMatchConflict({0, 0});
    EXPECT_EQ(context.level, Conflict::None);
}

} // namespace
} // namespace Lumora
