/*
 * Checks where the extractor starts paragraphs, which models it asks and with what features. A spy
 * answers in place of the models and records each question, so the tests can set the outcome by
 * capital letters and then read the vectors. The normal extraction goes over the lines twice,
 * first with the idle models and then with the full ones, whose vectors also describe paragraphs
 * found by the first pass. The single-line modes ask nothing.
 */
#include "paragraphs/extraction/ParagraphExtractor.h"

#include "lumora/LumoraParams.h"
#include "paragraphs/extraction/FirstParagraphLineClassifier.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

namespace Lumora {
namespace {

using namespace Typeset;
using testing::ElementsAre;

std::vector<int> ParagraphStarts(const IPreOutText& text)
{
    std::vector<int> starts;
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        starts.push_back(paragraph.GetFirstLineIndex());
    }
    return starts;
}

// The models are replaced by the rule that a capital starts a paragraph.
class ParagraphExtractor : public testing::Test {
protected:
    ParagraphExtractor()
    {
        // The answer is read from the question itself, so each vector must contain this feature.
        spy.answer = [](const auto& question) { return question.features.at("RPF_IsFirstLetterCapital_Line"); };
    }

    // The names of the models that were asked, with the lengths of their vectors.
    std::vector<std::string> Questions() const
    {
        // The size of the vector is part of the text, so a feature added or lost shows up as a
        // changed question.
        std::vector<std::string> questions;
        for (const auto& question : spy.questions) {
            questions.push_back(question.model + ' ' + std::to_string(question.features.size()));
        }
        return questions;
    }

    CClassifierSpy spy;
};

TEST_F(ParagraphExtractor, AsksTwiceAboutEachLineButKeepsTheStartsThatATextHas)
{
    const CTextModels models(PageFromText({"One", "two", "three", "four", "Five"}));
    models[0].SplitParagraph(0, 2, ParagraphFlag::DirectionChange);
    // A null text in the list is passed over.
    IPreOutText* const texts[] = {nullptr, &models[0]};
    CParagraphExtractor(static_cast<ParagraphExtractionMode>(77)).Extract(texts);

    EXPECT_THAT(ParagraphStarts(models[0]), ElementsAre(0, 2, 4));
    EXPECT_EQ(models[0].GetParagraph(2).GetFlags(), ParagraphFlags(ParagraphFlag::Classified));
    EXPECT_THAT(Questions(), ElementsAre("OneLineIdle 295", "RawIdle 177", "RawIdle 177", "RawIdle 177", //
                                         "OneLine 413", "OneLine 413", "Raw 354"));
    EXPECT_THAT(spy.questions.back().features, HasFeatures({{"RPF_LineCount_Paragraph", 2},
                                                            {"RPF_LineCount_LargeParagraph", 4},
                                                            {"RPF_LineCount_TwoParagraphsDiff", 2},
                                                            {"RPF_LineCount_LargeParagraphDiff", -3}}));
}

TEST_F(ParagraphExtractor, TakesTheFirstOfTheLongestParagraphsAsTheLargeOne)
{
    const CTextModels models(PageFromText({"A", "Bb", "b", "Ccc", "c"}));
    CParagraphExtractor(ParagraphExtractionMode::Normal).Extract(models.Texts());
    // "Bb b" and "Ccc c" both have two lines. The length 2 comes from "Bb"; taking the later
    // paragraph would give 3.
    EXPECT_THAT(spy.questions.back().features, HasFeatures({{"RPF_FirstWordLength_LargeParagraph", 2}}));
}

TEST_F(ParagraphExtractor, ScalesLengthsByTheJudgedLineButNotTheMarksOfAbsentNeighbours)
{
    const CTextModels models(PageFromText({"HH HH", "   HH"}));
    CParagraphExtractor(ParagraphExtractionMode::Normal).Extract(models.Texts());
    const double height = models[0].GetLine(1).ImageRect().Height();
    EXPECT_THAT(spy.questions.front().features, HasFeatures({{"RPF_LineHeight_Line", 1},
                                                             {"RPF_FirstLineIndent_PrevLineDiff", 90 / height},
                                                             {"RPF_TextWordCount_PrevLineDiff", -1},
                                                             {"RPF_FirstWordLength_Line", 2},
                                                             {"RPF_FirstLineIndent_Prev2LineDiff", -1},
                                                             {"RPF_FirstLineIndent_NextLineDiff", -1}}));
}

TEST_F(ParagraphExtractor, FeedsFiniteValuesForALineOfNoHeight)
{
    // The judged line has height 0, by which the indent of 7 cannot be divided; it has to reach
    // the model unscaled, not as infinity.
    const CRawParagraphFeatures lines[] = {{.lineCount = 1}, {.firstLineIndent = 7, .lineCount = 1}};
    CFirstParagraphLineClassifier(u"Lumora.Paragraphs.pat").StartsParagraph({lines, 1, {}, lines[0]});
    EXPECT_THAT(spy.questions.at(0).features,
                HasFeatures({{"RPF_FirstLineIndent_Line", 7}, {"RPF_LineHeight_Line", 0}}));
}

TEST_F(ParagraphExtractor, MakesEveryLineALeftAlignedParagraphInTheSingleLineModes)
{
    for (const auto mode : {ParagraphExtractionMode::SingleLineWithSpaceFormatting,
                            ParagraphExtractionMode::SingleLineWithWordSeparationOnly}) {
        // Built anew for each mode, because the extraction changes the text.
        const CTextModels models(PageFromText({"one", "two", "three", "four", "five"}));
        models[0].SplitParagraph(0, 3, ParagraphFlag::DirectionChange);
        CParagraphExtractor(mode).Extract(models.Texts());

        EXPECT_THAT(ParagraphStarts(models[0]), ElementsAre(0, 1, 2, 3, 4));
        // No flag is set, not even Classified, because no model decided about these lines.
        EXPECT_EQ(models[0].GetParagraph(4).GetFlags(), ParagraphFlags());
        EXPECT_EQ(models[0].GetParagraph(0).GetAlignment(), PreOutAlignment::Left);
        EXPECT_THAT(Questions(), ElementsAre());
    }
}

} // namespace
} // namespace Lumora
