/*
 * Typesets short pages, analyses them and reads from the resulting JSON where the paragraphs begin
 * and how likely each is to be a list item. The helpers feed one another: one fetches the
 * paragraphs, and the other two reduce them to line indexes or probabilities. A test changes the
 * shared params before the call that should depend on them, and builds a new page for each
 * analysis because the page is moved in.
 */
#include "tests/system/LibraryTest.h"

#include "host/json/PageJson.h"

namespace Lumora {
namespace {

using namespace Typeset;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

// These ask the committed models.
class TrainedParagraphs : public CLibraryTest {
protected:
    Host::Json Paragraphs(Tsl::CPtr<Host::CPage> page) const
    {
        // Only the first element is read, so the text under test must come first on the page.
        return Host::PageToJson(*Analyse(std::move(page)), 0).at("elements").at(0).at("paragraphs");
    }

    std::vector<int> ParagraphStarts(Tsl::CPtr<Host::CPage> page) const
    {
        // A start is the number of lines before the paragraph: paragraphs of 2, 2 and 3 lines give
        // 0, 2, 4. The length of the last one is not reported.
        std::vector<int> starts;
        int lineCount = 0;
        for (const Host::Json& paragraph : Paragraphs(std::move(page))) {
            starts.push_back(lineCount);
            lineCount += static_cast<int>(paragraph.at("lines").size());
        }
        return starts;
    }

    std::vector<double> ListProbabilities(Tsl::CPtr<Host::CPage> page) const
    {
        std::vector<double> probabilities;
        for (const Host::Json& paragraph : Paragraphs(std::move(page))) {
            // A missing key counts as 0, so a test cannot tell it from a stored zero.
            probabilities.push_back(paragraph.value("list_probability", 0.0));
        }
        return probabilities;
    }
};

TEST_F(TrainedParagraphs, FollowTheExtractionMode)
{
    const auto startsIn = [&](ParagraphExtractionMode mode) {
        params->SetParagraphExtractionMode(mode);
        return ParagraphStarts(
            PageFromText({"   The first paragraph takes", "two lines.", "   So does the second one, at", "this width.",
                          "   The third one is longer", "than the others, and so it", "takes three."}));
    };
    EXPECT_THAT(startsIn(ParagraphExtractionMode::Normal), ElementsAre(0, 2, 4));
    EXPECT_THAT(startsIn(ParagraphExtractionMode::NlpNormal), ElementsAre(0, 2, 4));
    EXPECT_THAT(startsIn(ParagraphExtractionMode::Rough), ElementsAre(0));
    EXPECT_THAT(startsIn(ParagraphExtractionMode::SingleLineWithSpaceFormatting), ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(TrainedParagraphs, AreFoundByGapsAloneAndByHangingIndents)
{
    // The empty string makes a gap but is not counted as a line, so the second paragraph starts at
    // 2, not 3.
    EXPECT_THAT(
        ParagraphStarts(PageFromText({"Nothing but the white space below it", "shows where this one comes to an end.",
                                      "", "A sentence may end with its line, too.",
                                      "That alone starts no new paragraph in", "a text that leaves gaps."})),
        ElementsAre(0, 2));
    EXPECT_THAT(
        ParagraphStarts(PageFromText({"Adams, J. (1990). A long history of", "    short books. London.",
                                      "Baker, T. (2004). Notes on the margins", "    of the same history. Leeds.",
                                      "Clark, M. (2011). Last words. York."})),
        ElementsAre(0, 2, 4));
}

TEST_F(TrainedParagraphs, HaveAListProbabilityOnlyWhenListsAreAskedFor)
{
    // "30 minutes or more." opens with a number but continues the second item, so four paragraphs
    // are expected, not five.
    const CTexts lines = {"Before you begin, do the following:",
                          "",
                          "  1. Read the manual from the first",
                          "     page to the last one.",
                          "  2. Save your work, which may take",
                          "     30 minutes or more.",
                          "",
                          "Then start the program."};
    EXPECT_THAT(ListProbabilities(PageFromText(lines)), ElementsAre(Lt(0.2), Gt(0.5), Gt(0.5), Lt(0.2)));

    params->SetFlag(QF_DetectLists, false);
    EXPECT_THAT(ListProbabilities(PageFromText(lines)), ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace Lumora
