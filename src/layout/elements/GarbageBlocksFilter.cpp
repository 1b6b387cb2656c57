#include "layout/elements/GarbageBlocksFilter.h"

#include "hostapi/recognition/RecognitionResult.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "tessil/Errors.h"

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

// Above this area-weighted mean score the page as a whole is noise, and no block of it stands out.
constexpr int NoisyPageScore = 30;
// What a garbage element is: unreadable, of a few short lines, and narrow or flat on the page.
constexpr int GarbageScoreLimit = 25;
constexpr int GarbageLineLimit = 3;
constexpr int GarbageLengthLimit = 51;
constexpr int GarbageWidthPercent = 20;
constexpr int GarbageHeightPercent = 1;
constexpr int Percent = 100;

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

// The sums are 64-bit: the areas of a noisy page at 600 dots per inch, weighted by scores, pass 2^31.
bool IsNoisyPage(const CBriefPage& page)
{
    std::int64_t area = 0;
    std::int64_t weightedArea = 0;
    for (const CBriefPageElement* element : page.GetElements()) {
        if (IsTextElement(*element)) {
            area += element->GetRect().Area();
            weightedArea += element->GetRect().Area() * element->GetText()->GetGarbageScore();
        }
    }
    return area > 0 && weightedArea / area > NoisyPageScore;
}

bool IsGarbage(const CBriefPageElement& element, Tsl::CSize pageSize)
{
    const CBriefText& text = *element.GetText();
    const bool isSmall = element.GetRect().Width() < GarbageWidthPercent * pageSize.width / Percent ||
                         element.GetRect().Height() < GarbageHeightPercent * pageSize.height / Percent;
    return text.GetGarbageScore() >= GarbageScoreLimit && text.GetLineCount() <= GarbageLineLimit &&
           text.GetLetterCount() < GarbageLengthLimit && isSmall;
}

} // namespace

void CGarbageBlocksFilter::Filter(CBriefPage& page)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    if (IsNoisyPage(page)) {
        return;
    }
    for (CBriefPageElement* element : page.GetElements()) {
        if (IsTextElement(*element) && element->GetLayout().role == ElementRole::Unassigned &&
            element->GetBlock().GetOrderNumber() == DocumentProcessing::NoOrderNumber &&
            IsGarbage(*element, page.GetImageSize())) {
            ChangeElementRole(element->GetLayout(), ElementRole::Garbage);
        }
    }
}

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
    if (total.letterCount == 0) {
        return MaxGarbageScore;
    }
    const int score = total.Mean();
    TSL_ASSERT(score <= MaxGarbageScore);
    return score;
}

} // namespace Lumora
