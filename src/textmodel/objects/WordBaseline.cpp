/*
 * Estimates the baseline of a word from two sources: the figure the recogniser reports and the
 * measured bottoms of CJK letters. One pass over the letters sums both, and the heavier side then
 * decides alone; the two are not blended.
 */
#include "textmodel/objects/WordBaseline.h"

#include "textmodel/letters/CjkUnicodeSets.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

constexpr double FullCjkWeight = 2.0;
constexpr double OffBaselineWeightFactor = 0.01;

bool StandsOnBaseline(const IPreOutLetter& letter)
{
    return letter.GetBinding().Bottom() == BottomClass::OnBaseline;
}

// How far the bottom of a CJK letter can be trusted: a flat one floats in its cell.
double CjkBottomWeight(const IPreOutLetter& letter)
{
    const Tsl::CRect& rect = letter.TextRect();
    TSL_ASSERT(!rect.IsEmpty());
    const int core = 3 * std::min(rect.Height(), rect.Width()) / 4;
    const double weight = std::min(FullCjkWeight, FullCjkWeight * (rect.Height() - core) / (rect.Width() - core));
    return StandsOnBaseline(letter) ? weight : weight * OffBaselineWeightFactor;
}

} // namespace

int EstimateWordBaseline(CElementRange<const IPreOutLetter> letters)
{
    std::int64_t reportedSum = 0;
    int reportedCount = 0;
    int nonCjkCount = 0;
    double measuredSum = 0;
    double measuredWeight = 0;

    for (const IPreOutLetter& letter : letters) {
        const DocumentProcessing::CRecognizedWord* hostWord = letter.GetHostWord();
        if (hostWord == nullptr) {
            continue;
        }
        const CCjkUnicodeSets& cjk = CCjkUnicodeSets::GetInstance();
        const bool isCjk = cjk.characters.Has(letter.GetChar());
        // CJK characters outside the letter set that stand on the baseline use the recogniser's
        // figure, yet do not count as non-CJK below.
        if (isCjk && (cjk.letters.Has(letter.GetChar()) || !StandsOnBaseline(letter))) {
            const double weight = CjkBottomWeight(letter);
            measuredSum += weight * letter.TextRect().bottom;
            measuredWeight += weight;
        } else {
            reportedSum += hostWord->FirstVariant().baseline;
            ++reportedCount;
            nonCjkCount += isCjk ? 0 : 1;
        }
    }

    // One full CJK letter outweighs one Latin letter, but two draw level and the reported mean
    // wins. Past this test the measured weight is above zero, so the division holds.
    if (nonCjkCount >= measuredWeight) {
        return reportedCount > 0 ? RoundDiv(reportedSum, reportedCount) : NoBaseline;
    }
    return static_cast<int>(std::lround(measuredSum / measuredWeight));
}

} // namespace Lumora
