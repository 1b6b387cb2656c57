#include "layout/elements/GarbageBlocksFilter.h"

#include "hostapi/recognition/RecognitionResult.h"

#include <cstdint>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

// A line is clean when its score is below this.
constexpr int CleanLineScoreLimit = 20;
// A text is clean when more than one line in so many is.
constexpr int LinesPerCleanLine = 5;

constexpr int PoorLetterScore = 75;
constexpr int DoubtfulLetterScore = 50;
constexpr int SingleGoodLetterScore = 25;

// A single letter is more often noise than a longer word of the same status.
int GetLetterScore(WordStatus status, bool isSingleLetter)
{
    switch (status) {
    case WordStatus::Garbage:
        return CGarbageBlocksFilter::MaxGarbageScore;
    case WordStatus::Poor:
        return isSingleLetter ? CGarbageBlocksFilter::MaxGarbageScore : PoorLetterScore;
    case WordStatus::Doubtful:
        return isSingleLetter ? PoorLetterScore : DoubtfulLetterScore;
    case WordStatus::Good:
        return isSingleLetter ? SingleGoodLetterScore : 0;
    default:
        return 0;
    }
}

struct CScoreSum {
    std::int64_t score = 0;
    std::int64_t letterCount = 0;

    void Add(const CScoreSum& other)
    {
        score += other.score;
        letterCount += other.letterCount;
    }
    int Mean() const { return static_cast<int>(score / letterCount); }
};

CScoreSum ScoreWord(const CWordVariant& word)
{
    const std::int64_t letterCount = word.chars.Size();
    if (letterCount == 0) {
        return {CGarbageBlocksFilter::MaxGarbageScore, 1};
    }
    return {GetLetterScore(word.status, letterCount == 1) * letterCount, letterCount};
}

CScoreSum ScoreLine(const CRecognizedLine& line)
{
    CScoreSum sum;
    for (const auto& word : line.words) {
        sum.Add(ScoreWord(word->FirstVariant()));
    }
    return sum;
}

} // namespace

int CGarbageBlocksFilter::GetGarbageScore(const CRecognitionResult& text)
{
    CScoreSum total;
    int cleanLineCount = 0;
    for (const CRecognizedLine& line : text.lines) {
        const CScoreSum sum = ScoreLine(line);
        total.Add(sum);
        if (sum.letterCount > 0 && sum.Mean() < CleanLineScoreLimit) {
            ++cleanLineCount;
        }
    }
    if (cleanLineCount * LinesPerCleanLine > text.lines.Size()) {
        return 0;
    }
    return total.letterCount == 0 ? MaxGarbageScore : total.Mean();
}

} // namespace Lumora
