/*
 * Checks the features that CListItemsClassifier computes for the lines of a page and the
 * probability it leaves on each line. The tests build small pages as CTextModels and pass them to
 * the fixture's Classify, which runs the classifier while a CClassifierSpy supplies the answers
 * and keeps the questions. The questions follow the order of the lines, so a test picks the
 * features of a line by its index. Several features use -1, not 0, where there is nothing to
 * measure.
 */
#include "lists/items/ListItemsClassifier.h"

#include "hostapi/blocks/BlockLayout.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

namespace Lumora {
namespace {

using namespace Typeset;

class ListItemsClassifier : public testing::Test {
protected:
    // Returns the features of each line of the page.
    std::vector<CNamedFeatures> Classify(const CTextModels& models)
    {
        // The spy is not passed to ClassifyPage, so it must exist, with its answer set, before the
        // call and stay alive until its questions have been copied out.
        CClassifierSpy spy;
        spy.answer = [](const auto&) { return 0.8; };
        CListItemsClassifier::ClassifyPage(models.Texts(), models.Page().GetLayout().GetRoot().GetChildren());
        std::vector<CNamedFeatures> features;
        for (const auto& question : spy.questions) {
            features.push_back(question.features);
        }
        return features;
    }
};

TEST_F(ListItemsClassifier, LowersTheProbabilityOfALineWithoutAMarker)
{
    // Both lines get the same answer of 0.8, so the 0.6 of "Text" comes from the classifier
    // itself, which keeps the answer unchanged for the line with a marker.
    const CTextModels models(PageFromText({"1. Item", "Text"}));
    // The exact size makes this test fail whenever a feature is added or dropped, even if the
    // probabilities stay the same.
    EXPECT_THAT(Classify(models), testing::Each(testing::SizeIs(205)));
    EXPECT_FLOAT_EQ(models[0].GetLine(0).GetListItemProbability(), 0.8F);
    EXPECT_FLOAT_EQ(models[0].GetLine(1).GetListItemProbability(), 0.6F);
}

TEST_F(ListItemsClassifier, DescribesWhatALineSays)
{
    // The expected maps name only the features of interest. In the first line the marker "1.l2."
    // has five characters, and its "l" is read as 1, which gives the value 12. Three of the five
    // are letters or digits, hence 0.6, and one is a letter, hence 0.2. "Chapter" has one capital
    // to six small letters, while "IBM" has no small letter to divide by and gives -1.
    const std::vector<std::pair<std::string, std::map<std::string, double>>> cases = {
        {"1.l2. (See “it”), now;",
         {{"LIF_IsParsed", 1},
          {"LIF_IsParsedByChapterParser", 0},
          {"LIPF_Number_Parser_EP_Parser123", 12},
          {"LIPF_Length_Parser_EP_Parser123", 5},
          {"LIPF_IsComposite_Parser_EP_Parser123", 1},
          {"LIPF_HasSuffix_Parser_EP_Parser123", 1},
          {"LIPF_IsParsed_Parser_EP_Bullet", 0},
          {"LIPF_HasSuffix_Parser_EP_Bullet", -1},
          {"LIF_WordCount", 7},
          {"LIF_FirstWordLength", 5},
          {"LIF_FirstWordAplhanumericRatio", 0.6},
          {"LIF_FirstWordLetterRatio", 0.2},
          {"LIF_DigitCount", 2},
          {"LIF_DotCount", 2},
          {"LIF_CommaCount", 1},
          {"LIF_QuoteCount", 2},
          {"LIF_BracketCount", 2},
          {"LIF_ParagraphEndsWithSemicolon", 1}}},
        {"Chapter 7", {{"LIF_IsParsedByChapterParser", 1}, {"LIF_FirstWordCapitalSmallLetterRatio", 1. / 6}}},
        {"IBM - why?!",
         {{"LIF_IsParsed", 0},
          {"LIF_StartsWithI", 1},
          {"LIF_IsSecondWordDash", 1},
          {"LIF_FirstWordCapitalSmallLetterRatio", -1},
          {"LIF_PageMarkCount", 2}}},
        {"-x --y", {{"LIF_IsFirstLetterDash", 1}, {"LIF_IsSecondWordDash", 0}, {"LIF_DashCount", 3}}},
        {"<sup>a</sup> Note", {{"LIF_IsFirstLetterSuperscript", 1}, {"LIF_IsFirstLetterLowercase", 1}}},
    };
    for (const auto& [line, expected] : cases) {
        // Every case gets a page of its own, so counts and paragraph features cannot pick up
        // anything from another case.
        EXPECT_THAT(Classify(CTextModels(PageFromText({line}))).at(0), HasFeatures(expected)) << line;
    }
}

TEST_F(ListItemsClassifier, GivesNoValuesForTheFirstWordOfAnEmptyLine)
{
    const CTextModels models(PageFromText({"Text"}));
    models[0].InsertEmptyLine(1, EmptyLinePlace::AfterPreviousLine, 400);
    EXPECT_THAT(Classify(models).at(1), HasFeatures({{"LIF_IndexInParagraph", 1},
                                                     {"LIF_FirstWordLength", -1},
                                                     {"LIF_FirstCharWidth", -1},
                                                     {"LIF_IsFirstCharAlphanumeric", -1},
                                                     {"LIF_ParagraphEndsWithSemicolon", -1}}));
}

TEST_F(ListItemsClassifier, TakesAnIndentedLongDashBeforeACapitalForDialogue)
{
    // Only the first line meets all the conditions. Each of the others breaks just one: no indent,
    // a small letter after the dash, and a hyphen in place of the long dash.
    const CTextModels models(PageFromText({"   — Hello there", //
                                           "— Hello there",    //
                                           "   — hello there", //
                                           "   - Hello there"}));
    std::vector<float> isDialogue;
    for (const CNamedFeatures& features : Classify(models)) {
        isDialogue.push_back(features.at("LIF_IsDialog"));
    }
    EXPECT_THAT(isDialogue, testing::ElementsAre(1, 0, 0, 0));
}

TEST_F(ListItemsClassifier, MeasuresIndentsAlongTheDirectionOfTheParagraph)
{
    // The numbers fit characters 30 wide: one space leaves 30 on the left, and the second line
    // ends three characters short of the first, which leaves 90 on the right. Indents are divided
    // by the height of the line.
    const CTextModels models(PageFromText({"HHHHHH", " HH"}));
    const double height = models[0].GetLine(1).ImageRect().Height();
    EXPECT_THAT(Classify(models).at(1), HasFeatures({{"LIF_LineLeftIndentInText", 30 / height}}));
    // Only the direction changes, not the geometry, so the indent is now taken from the right
    // edge, and the difference of the indents is 90 - 30 = 60.
    models[0].GetParagraph(0).SetRightToLeft(true);
    EXPECT_THAT(Classify(models).at(1),
                HasFeatures({{"LIF_LineLeftIndentInText", 90 / height}, {"LIF_LineIndentsDiff", 60 / height}}));
}

TEST_F(ListItemsClassifier, FindsPicturesAndTablesBesideALine)
{
    // The picture stands to the right of "Upper" and the table below "Lower". The empty strings
    // add no lines, so the text counts two lines, and the table's cells do not raise the count of
    // texts above 1.
    const CTextModels models(CPageBuilder()
                                 .Text({300, 300}, {"Upper", "", "", "Lower"})
                                 .Picture({480, 280, 900, 380})
                                 .Table({300, 560}, {300, 300}, {{"a", "b"}})
                                 .Build());
    const std::vector<CNamedFeatures> lines = Classify(models);
    EXPECT_THAT(lines.at(0), HasFeatures({{"LIF_HasPictureNearLine", 1},
                                          {"LIF_HasPictureOnRight", 1},
                                          {"LIF_HasPictureOnLeft", -1},
                                          {"LIF_HasTableNearLine", -1},
                                          {"LIF_PictureCount", 1},
                                          {"LIF_TableCount", 1},
                                          {"LIF_TextCount", 1},
                                          {"LIF_LineCountPerText", 2}}));
    EXPECT_THAT(lines.at(1), HasFeatures({{"LIF_HasPictureNearLine", -1}, {"LIF_HasTableOnBottom", 1}}));
}

} // namespace
} // namespace Lumora
