#include "layout/elements/GarbageBlocksFilter.h"

#include "host/objects/recognition/RecognizerOutput.h"
#include "hostapi/recognition/RecognitionResult.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentProcessing;
using enum WordStatus;

namespace {

struct CWord {
    WordStatus status;
    int letterCount;
};
using CLines = std::vector<std::vector<CWord>>;

int Score(const CLines& lines)
{
    CRecognitionResult text;
    for (const auto& words : lines) {
        CRecognizedLine& line = text.lines.AddNew();
        for (const CWord& word : words) {
            CWordVariant variant;
            variant.status = word.status;
            variant.chars.SetSize(word.letterCount);
            line.words.Add(Host::MakeWord(variant));
        }
    }
    return Lumora::CGarbageBlocksFilter::GetGarbageScore(text);
}

} // namespace

TEST(GarbageScore, IsTheMeanOverTheLetters)
{
    EXPECT_EQ(Score({{{Good, 1}}}), 25);
    EXPECT_EQ(Score({{{Doubtful, 1}, {Poor, 1}}}), 87);
    EXPECT_EQ(Score({{{Doubtful, 2}}, {{Poor, 3}}}), 65);
    EXPECT_EQ(Score({{{Garbage, 2}, {Good, 2}, {Unknown, 4}}}), 25);
    EXPECT_EQ(Score({{{Good, 0}, {Good, 3}}}), 25) << "a word without letters is one letter of noise";
}

TEST(GarbageScore, IsZeroWhenMoreThanAFifthOfTheLinesAreClean)
{
    const std::vector<CWord> noise{{Garbage, 5}};
    const std::vector<CWord> clean{{Good, 5}, {Garbage, 1}};
    const std::vector<CWord> almostClean{{Good, 4}, {Garbage, 1}};

    EXPECT_EQ(Score({clean, noise, noise, noise}), 0);
    EXPECT_EQ(Score({clean, noise, noise, noise, noise}), 80);
    EXPECT_EQ(Score({almostClean, noise}), 60);
}

TEST(GarbageScore, IsTheHighestWithoutWords)
{
    EXPECT_EQ(Score({}), 100);
    EXPECT_EQ(Score(CLines(2)), 100);
}
