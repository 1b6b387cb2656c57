/*
 * Checks the features measured on a raw text line, their merging into a paragraph, and a line's
 * stroke height. Short strings are typeset and turned into text models, a calculator measures one
 * line by index, and the result is read back by feature name, so a test lists just the features it
 * is about. Merging starts from features filled in by hand, and stroke height from recognised
 * letters whose strokes are overwritten before the host page is built.
 */
#include "paragraphs/extraction/RawParagraphFeaturesCalculator.h"
#include "paragraphs/extraction/StrokeHeight.h"

#include "host/ocr/HostPageBuilder.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

namespace Lumora {
namespace {

using namespace Typeset;

CNamedFeatures Named(const CRawParagraphFeatures& features)
{
    return NameFeatures([&](const CFeatureWriter& writer) { features.Write(writer, 1); });
}

// A new calculator is built on each call, so a change made to the text between two calls, such as
// a turned direction, is measured afresh.
CNamedFeatures FeaturesOfLine(const IPreOutText& text, int index)
{
    return Named(CRawParagraphFeaturesCalculator(text).CalcLineFeatures(index));
}

// RPF_IsDigitListItem holds the value in which the marker ends, not a yes or no: 1 for 2.3.1, 3
// for c), 14 for xiv. and -1 without a marker. Dots count wherever they stand: two in 2.3.1, one
// in Ver. and one in 2.0 make four, three of them inside a word. The bold part is a share of
// letters without punctuation, 4 of 5 + 4.
TEST(RawParagraphFeatures, DescribeWhatALineSays)
{
    // The names of the marker features are out of step with their values.
    const std::vector<std::pair<std::string, std::map<std::string, double>>> cases = {
        {"2.3.1 Ver. 2.0 is out;",
         {{"RPF_CanBeParsedLikeListItem", 1},
          {"RPF_IsDigitListItem", 1},
          {"RPF_IsLetterListItem", 2},
          {"RPF_IsBulletListItem", 1},
          {"RPF_IsFirstLetterDigit", 1},
          {"RPF_FirstWordLength", 5},
          {"RPF_LastWordLetterCount", 4},
          {"RPF_DotCount", 4},
          {"RPF_DotInsideWordCount", 3},
          {"RPF_DigitCount", 5},
          {"RPF_TextWordCount", 5},
          {"_RPF_LetterCount", 5},
          {"RPF_LetterPerWordCount", 1},
          {"RPF_HasCapitalLetters", 1},
          {"RPF_IsTerminatedBySemicolon", 1},
          {"RPF_IsPreviousLineLastLetterEndOfSentencePuntuator", 1}}},
        {"c) third:",
         {{"RPF_IsDigitListItem", 3},
          {"RPF_IsRomanListItem", 1},
          {"RPF_HasCapitalLetters", 0},
          {"RPF_IsTerminatedBySemicolon", 1},
          {"RPF_IsPreviousLineLastLetterEndOfSentencePuntuator", 0}}},
        {"-well well-", {{"RPF_IsAsteriskListItem", 1}, {"RPF_IsFirstLetterDash", 1}, {"RPF_IsLastLetterDash", 1}}},
        {"xiv. then,", {{"RPF_LastNumeratorPartValue", 1}, {"RPF_IsDigitListItem", 14}, {"RPF_IsLastLetterComma", 1}}},
        {"† note", {{"RPF_NumeratorPartCount", 1}, {"RPF_IsFirstLetterAlphaNumeric", 0}}},
        {"Plain <b>bold</b>!",
         {{"RPF_CanBeParsedLikeListItem", 0},
          {"RPF_IsDigitListItem", -1},
          {"RPF_IsLetterListItem", -1},
          {"RPF_IsFirstLetterCapital", 1},
          {"RPF_BoldPart", 4. / 9}}},
        {"<sup>4</sup> 漢字", {{"RPF_IsFirstLetterSuperscript", 1}, {"RPF_HasCJK", 1}}},
        {"The end 123", {{"RPF_CanBeTOC", 1}, {"RPF_HasTab", 0}}},
        {"The end 1234", {{"RPF_CanBeTOC", 0}}},
        {"End 12", {{"RPF_CanBeTOC", 0}}},
        {"The end ........ 12", {{"RPF_CanBeTOC", 1}, {"RPF_HasDotsTab", 1}, {"RPF_DotCount", 8}}},
        {"Name ________ Date ________", {{"RPF_HasUnderlineTab", 1}, {"RPF_TabCountPerLine", 2}}},
    };
    for (const auto& [line, expected] : cases) {
        const CTextModels models(CPageBuilder().Report(ReportedStyles::All).Text(TextCorner, {line}).Build());
        EXPECT_THAT(FeaturesOfLine(models[0], 0), HasFeatures(expected)) << line;
    }
}

TEST(RawParagraphFeatures, MeasureIndentsAlongTheDirectionOfTheParagraph)
{
    const CTextModels models(PageFromText({"HHHH HHHH H", //
                                           "  HH HHH",    //
                                           "  HHHH HHHH"}));
    CPreOutText& text = models[0];
    const auto rectOf = [&](int line) { return text.GetLine(line).ImageRect(); };

    EXPECT_THAT(FeaturesOfLine(text, 0), HasFeatures({{"RPF_IsFirstTextParagraph", 1},
                                                      {"RPF_SpaceBetweenLines", -1},
                                                      {"RPF_PreviousLineRightIndentAndFirstWordLengthRatio", -1},
                                                      {"RPF_EqualLeftIndentCount", 0}}));
    EXPECT_THAT(FeaturesOfLine(text, 1), HasFeatures({{"RPF_FirstLineIndent", 60},
                                                      {"RPF_LastLineIndent", 90},
                                                      {"RPF_IndentDifference", 30},
                                                      {"RPF_SpaceBetweenLines", rectOf(1).top - rectOf(0).bottom},
                                                      {"RPF_EqualLeftIndentCount", 0}}));
    const double roomInWords = 90. / text.GetLine(2).GetFirstWord().TextRect().Width();
    EXPECT_THAT(FeaturesOfLine(text, 2),
                HasFeatures({{"RPF_EqualLeftIndentCount", 1},
                             {"RPF_EqualRightIndentCount", 0},
                             {"RPF_PreviousLineRightIndentAndFirstWordLengthRatio", roomInWords}}));

    // The first indent is measured from the side where reading starts, so the same line now gives
    // 90 and 60. This alters the shared model, so the left-to-right checks must come before it.
    text.GetParagraph(0).SetRightToLeft(true);
    EXPECT_THAT(FeaturesOfLine(text, 1),
                HasFeatures({{"RPF_IsRTL", 1}, {"RPF_FirstLineIndent", 90}, {"RPF_LastLineIndent", 60}}));
    EXPECT_THROW(FeaturesOfLine(text, 3), Tsl::CInternalError);
}

// Without words these measures are 0, not the -1 that marks a missing previous line, and the
// letter count of the last word is 1.
TEST(RawParagraphFeatures, DescribeALineWithoutWords)
{
    const CTextModels models(PageFromText({"Text"}));
    models[0].InsertEmptyLine(1, EmptyLinePlace::AfterPreviousLine, 400);
    EXPECT_THAT(FeaturesOfLine(models[0], 1), HasFeatures({{"RPF_FirstWordWidth", 0},
                                                           {"RPF_FirstWordLength", 0},
                                                           {"RPF_LastWordLetterCount", 1},
                                                           {"RPF_LetterPerWordCount", 0},
                                                           {"RPF_StrokeHeight", 0}}));
}

TEST(RawParagraphFeatures, MergeLinesIntoAParagraph)
{
    // One line as a paragraph of its own: its start is at once the first, smallest and largest
    // start indent. boldPart also fills three flags, which shows how differently each of them
    // merges.
    const auto line = [](float start, float end, float gap, float wordCount, float spaceWidth, float boldPart) {
        CRawParagraphFeatures features{.spaceBetweenLines = gap, .lineHeight = gap * 2, .lineCount = 1};
        features.firstLineIndent = features.minStartIndent = features.maxStartIndent = start;
        features.lastLineEndIndent = features.minEndIndent = features.maxEndIndent = end;
        features.wordCount = wordCount;
        features.averageSpaceWidth = spaceWidth;
        features.boldPart = features.hasTab = features.isArabic = features.startsWithDash = boldPart;
        return features;
    };
    CRawParagraphFeatures paragraph = line(50, 2, 30, 5, 10, 1);
    paragraph.MergeLine(line(4, 0, 10, 3, 40, 0));
    paragraph.MergeLine(line(6, 200, 14, 2, 27, 0));

    // The gap above the first line is left out, (10 + 14) / 2 = 12, but heights average over all
    // lines, (60 + 20 + 28) / 3 = 36. Space widths weigh by words less one, 147 / 7 = 21, and bold
    // by words, 5 of 10. The relative first indent is 50 less the smallest, 4. One line with a tab
    // is enough, one Arabic line of three is not.
    EXPECT_THAT(Named(paragraph), HasFeatures({{"RPF_LineCount", 3},
                                               {"RPF_FirstLineIndent", 50},
                                               {"RPF_RelativeFirstLineIndent", 46},
                                               {"RPF_MinLeftIndent", 4},
                                               {"RPF_MaxRightIndent", 200},
                                               {"RPF_RelativeLastLineIndent", 200},
                                               {"RPF_SpaceBetweenLines", 12},
                                               {"RPF_LineHeight", 36},
                                               {"RPF_AverageSpaceWidth", (4 * 10 + 2 * 40 + 27) / 7},
                                               {"RPF_BoldPart", 0.5},
                                               {"_RPF_LetterCount", 10},
                                               {"RPF_HasTab", 1},
                                               {"RPF_IsArabic", 0},
                                               {"RPF_IsFirstLetterDash", 1}}));
}

TEST(StrokeHeight, ReadsAllLettersAtTheirMeanThresholdAndLeavesOutliersOut)
{
    struct CLetter {
        int threshold;
        int thinnestStem;
    };
    // The mean threshold, 40, is two and a half levels up. The fourth letter has none, and the last is too thick.
    constexpr CLetter Letters[] = {{30, 20}, {50, 22}, {40, 21}, {DocumentProcessing::NoThreshold, 25}, {40, 90}};
    Host::COcrPage page = CPageBuilder().Text(TextCorner, {"nnnnn"}).Recognize();
    const CLetter* source = Letters;
    // The table is read in step with the five typeset letters; a longer word would run past its
    // end.
    for (Host::COcrLetter& letter : page.blocks[0].text.lines[0].words[0].letters) {
        letter.strokes.threshold = static_cast<std::int16_t>(source->threshold);
        for (int level = 0; level < DocumentProcessing::BinarizationLevelCount; ++level) {
            letter.strokes.levels[level] = {static_cast<std::int16_t>(16 * level),
                                            static_cast<std::int16_t>(source->thinnestStem + level)};
        }
        ++source;
    }
    const CTextModels models(Host::BuildHostPage(page));
    // The mean threshold skips the fourth letter: (30 + 50 + 40 + 40) / 4 = 40. At that height the
    // stems 20, 22 and 21 each count 3 more, while the letter without a threshold counts with its
    // 25 of level 0. Multiplying by 1024 before dividing keeps the fraction of 24.25.
    EXPECT_EQ(CalcStrokeHeight(models[0].GetLine(0)), 1024 * (23 + 25 + 24 + 25) / 4);
}

} // namespace
} // namespace Lumora
