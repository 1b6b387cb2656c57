#include "tabs/stops/TabLeaderCounter.h"

#include "textmodel/IPreOutText.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

namespace {

// 0 when the line has nothing to measure.
int CalcMeanLetterWidth(const IPreOutLine& line)
{
    int width = 0;
    int letterCount = 0;
    for (const IPreOutWord& word : line.Words()) {
        if (word.IsOrdinary() && word.TextRect().Width() != 0) {
            width += word.TextRect().Width();
            letterCount += word.GetLetterCount();
        }
    }
    return letterCount > 0 ? RoundDiv(width, letterCount) : 0;
}

void CountInLine(IPreOutLine& line)
{
    for (IPreOutWord& word : line.Words()) {
        if (word.IsTab() && word.GetLeaderCount() <= 1) {
            const int letterWidth = CalcMeanLetterWidth(line);
            word.SetLeaderCount(letterWidth > 0 ? std::max(word.TextRect().Width() / letterWidth, 1) : 1);
        }
    }
}

} // namespace

void CTabLeaderCounter::Count(std::span<IPreOutText* const> texts)
{
    for (IPreOutText* text : texts) {
        for (IPreOutLine& line : text->Lines()) {
            CountInLine(line);
        }
    }
}

} // namespace Lumora
