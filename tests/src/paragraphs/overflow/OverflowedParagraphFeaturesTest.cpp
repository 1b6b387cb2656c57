/*
 * Checks the numbers by which a paragraph is described to the model that judges overflowed
 * paragraphs. Each test typesets one line, has CTextWriter write it into the page's text, and
 * calculates the features of the resulting paragraph with a null brief paragraph. Single features
 * are read by position from the values array, and those of a pair by name, from two arrays that
 * run in parallel.
 */
#include "paragraphs/overflow/OverflowedParagraphFeatures.h"

#include "entry/params/LumoraParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "output/writer/TextWriter.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// Positions in the values array, just those the tests read. They have to follow the order in which
// the features are stored: a feature inserted before one of them shifts it, and the tests would
// then read a neighbour.
enum Feature {
    WordWrap = 22,
    SentenceEnd = 23,
    FirstCapital = 24,
    FirstAlphanumeric = 25,
    FirstDigit = 27,
    TransparentBackground = 18,
    BlackBackground = 19,
    WhiteBackground = 20,
    GrayBackground = 21,
    LastLineRoom = 40,
    PageIndex = 41,
    StyleId = 42
};

// The features of the first paragraph of a written text of one line, without a brief paragraph.
class OverflowedParagraphFeatures : public testing::Test {
protected:
    // The paragraph belongs to the page held by the fixture, which the next call replaces, so a
    // returned reference must not be used after another Write.
    TextLayout::IParagraph& Write(const char* line)
    {
        page = Typeset::CPageBuilder().Text({300, 300}, {line}).Build();
        const CLumoraParams params;
        // The text has to be written before paragraph 0 is fetched from it below.
        CTextWriter(*page, Tsl::CheckCast<const DocumentProcessing::ITextBlock>(*page->ListBlocks()[0]), nullptr,
                    params)
            .WriteParagraphs();
        return TextOf(*page).GetParagraph(0);
    }

    Tsl::CPtr<Host::CPage> page;
};

TEST_F(OverflowedParagraphFeatures, TellHowTheTextBeginsAndEnds)
{
    const struct {
        const char* line;
        float wordWrap, sentenceEnd, capital, alphanumeric, digit;
    } cases[] = {
        {"the harbour mas-", 1, 0, 0, 1, 0},
        {"The harbour master.", 0, 1, 1, 1, 0},
        {"1902 was the year", 0, 0, 0, 1, 1},
        {"(the harbour master;", 0, 1, 0, 0, 0},
    };
    // A closing hyphen counts as a word wrap, and a semicolon ends a sentence just as a full stop
    // does. The beginning is judged by the very first character: the bracket in the last case
    // makes it neither alphanumeric nor capital, although a letter follows. A digit is
    // alphanumeric too.
    for (const auto& test : cases) {
        const COverflowedParagraphFeatures features =
            COverflowedParagraphFeatures::Calculate(Write(test.line), nullptr);
        EXPECT_THAT(
            (std::vector<float>{features.values[WordWrap], features.values[SentenceEnd], features.values[FirstCapital],
                                features.values[FirstAlphanumeric], features.values[FirstDigit]}),
            testing::ElementsAre(test.wordWrap, test.sentenceEnd, test.capital, test.alphanumeric, test.digit))
            << test.line;
    }
}

TEST_F(OverflowedParagraphFeatures, TellTheKindOfBackground)
{
    TextLayout::IParagraph& paragraph = Write("the harbour master");
    const struct {
        Image::CColor color;
        std::vector<float> kinds;
    } cases[] = {
        {Image::UndefinedColor, {0, 0, 0, 0}},
        {Image::NoColor, {1, 0, 0, 1}},
        {Image::WhiteColor, {0, 0, 1, 1}},
        {Image::BlackColor, {0, 1, 0, 1}},
        {Image::CColor(120, 124, 118), {0, 0, 0, 1}},
        {Image::CColor(200, 30, 30), {0, 0, 0, 0}},
    };
    // The kinds are transparent, black, white and gray, and they overlap: black, white and even no
    // colour also count as gray. Gray needs no equal channels, as 120, 124, 118 passes with a
    // spread of 6, while 200, 30, 30 is of no kind. An undefined colour differs from no colour and
    // sets nothing.
    for (const auto& test : cases) {
        paragraph.GetParams().backgroundColor = test.color;
        const COverflowedParagraphFeatures features = COverflowedParagraphFeatures::Calculate(paragraph, nullptr);
        EXPECT_THAT((std::vector<float>{features.values[TransparentBackground], features.values[BlackBackground],
                                        features.values[WhiteBackground], features.values[GrayBackground]}),
                    testing::ElementsAreArray(test.kinds))
            << test.color.Value();
    }
}

// Without its brief paragraph nothing tells the room of the last line, nor the page; without a style, no identifier.
TEST_F(OverflowedParagraphFeatures, AreMissingWhereNothingTellsThem)
{
    const COverflowedParagraphFeatures features =
        COverflowedParagraphFeatures::Calculate(Write("the harbour master"), nullptr);
    // Missing is -1, because 0 is a valid index of a page.
    EXPECT_EQ(features.values[LastLineRoom], -1);
    EXPECT_EQ(features.values[PageIndex], -1);
    EXPECT_EQ(features.values[StyleId], -1);
}

// The model is asked about both paragraphs and their differences, but for where each stands in the batch and the random
// bits of its style.
TEST_F(OverflowedParagraphFeatures, ArePairedWithTheirDifferences)
{
    COverflowedParagraphPairFeatures pair;
    // The features are taken by value, so they outlive the page that the second Write replaces.
    pair.first = COverflowedParagraphFeatures::Calculate(Write("the harbour mas-"), nullptr);
    pair.second = COverflowedParagraphFeatures::Calculate(Write("The harbour master."), nullptr);
    Tsl::CArray<Tsl::CUnicodeString> names;
    Tsl::CArray<float> values;
    pair.GetFeatureNames(names);
    pair.GetFeatureValues(values);
    // Each feature would appear three times, for the first paragraph, the second and the
    // difference. The page index and the style hash are left out for both paragraphs, 2 * 2 = 4
    // names, but keep their differences. The page difference is 0 here because both indices are
    // missing: -1 - (-1).
    ASSERT_EQ(names.Size(), 3 * COverflowedParagraphFeatures::Count - 4);
    ASSERT_EQ(values.Size(), names.Size());
    const auto find = [&names](std::u16string_view name) {
        return std::ranges::find_if(names, [name](const Tsl::CUnicodeString& other) { return other == name; });
    };
    const auto valueOf = [&](std::u16string_view name) {
        // A name that is not found fails the test and yields 0, so the end position is not used as
        // an index.
        const auto found = find(name);
        EXPECT_NE(found, names.end()) << Tsl::ToUtf8(name);
        return found != names.end() ? values[static_cast<int>(found - names.begin())] : 0.0F;
    };
    EXPECT_EQ(valueOf(u"OPF_IsLastCharWordWrap_FirstParagraph"), 1);
    EXPECT_EQ(valueOf(u"OPF_IsLastCharWordWrap_SecondParagraph"), 0);
    EXPECT_EQ(valueOf(u"OPF_IsLastCharWordWrap_DifferenceParagraph"), 1);
    EXPECT_EQ(valueOf(u"OPF_PageIndex_DifferenceParagraph"), 0);
    EXPECT_EQ(find(u"OPF_PageIndex_FirstParagraph"), names.end());
    EXPECT_EQ(find(u"OPF_ParagraphStyleIdHash_SecondParagraph"), names.end());
}

} // namespace
} // namespace Lumora
