/*
 * Judges the gaps of a histogram by the ink of the characters on their two sides, and picks one.
 * EvaluateSplit fills one model per character from the groups of both sides, fits the models and
 * averages the errors of those that saw both weights. ChooseSplit does this for the gaps from the
 * highest stroke values down, weighing error against width. The result keeps its models, through
 * which FindModel serves later decisions on single words.
 */
#include "fonts/bold/BoldSplitChoice.h"

#include <algorithm>
#include <climits>

namespace Lumora {

using Tsl::rational;

namespace {

// The error of a split that may be right but rests on little.
constexpr rational DoubtfulError(1, 10);
constexpr rational HopelessError = 2;
constexpr int MinUncomparedCharsPerSide = 10;
constexpr int GroupsPerStrayBoldWord = 20;
constexpr int MaxStrayBoldWords = 2;

// Lies just above DoubtfulError, so a doubtful split can still be taken if it compares enough
// characters.
constexpr rational MaxAcceptedError(11, 100);
// Between errors this close, the wider gap wins.
constexpr rational ErrorTolerance(1, 100);
constexpr int MinComparedCharCount = 3;

// A narrow gap that is not clean is widened, to leave the words near it to the character models.
constexpr int MinSureGapWidth = 5;
constexpr rational MaxCleanError(1, 50);

// Returns the number of words on that side.
int CollectCharSamples(std::span<const CBoldWordGroup> groups, FontWeight side, CEvaluatedSplit& result)
{
    int wordCount = 0;
    for (const CBoldWordGroup& group : groups) {
        if (group.SideOf(result.split) != side) {
            continue;
        }
        wordCount += static_cast<int>(group.Words().size());
        for (const CInkSample sample : group.InkSamples()) {
            // The calls for the two sides share this list, so a character found on both gets one
            // model with samples of each weight.
            auto* model = std::ranges::find(result.charModels, sample.character, &CBoldCharModel::Character);
            (model != result.charModels.end() ? *model : result.charModels.AddNew(sample.character))
                .AddSample(side, sample.area);
        }
    }
    return wordCount;
}

// The error where no character occurs on both sides.
rational GuessError(const Tsl::CArray<CBoldCharModel>& models)
{
    const auto boldCount =
        std::ranges::count_if(models, [](const CBoldCharModel& model) { return model.HasSamples(FontWeight::Bold); });
    // No model has both weights here, so those without bold samples are the regular ones. Ten
    // characters against twelve give 1/10, nine against twelve give 2.
    const auto regularCount = models.Size() - boldCount;
    return std::min(boldCount, regularCount) >= MinUncomparedCharsPerSide ? DoubtfulError : HopelessError;
}

} // namespace

const CBoldCharModel* CEvaluatedSplit::FindModel(char16_t character) const
{
    const auto* model = std::ranges::find(charModels, character, &CBoldCharModel::Character);
    return model != charModels.end() ? model : nullptr;
}

CEvaluatedSplit EvaluateSplit(const CBoldSplit& split, std::span<const CBoldWordGroup> groups)
{
    CEvaluatedSplit result{.split = split};
    CollectCharSamples(groups, FontWeight::Regular, result);
    const int boldWordCount = CollectCharSamples(groups, FontWeight::Bold, result);

    rational errorSum;
    for (CBoldCharModel& model : result.charModels) {
        model.Fit();
        if (model.HasBothWeights()) {
            errorSum += model.Error();
            ++result.comparedCharCount;
        }
    }
    // Errors of 0, 0 and 1/5 average to 1/15. A guessed error goes with a count of 0, so
    // ChooseSplit never takes such a split, though its error can still lower bestError.
    result.error = result.comparedCharCount > 0 ? errorSum / result.comparedCharCount : GuessError(result.charModels);

    // Among 50 groups, one or two bold words raise the error to at least 1/10. Below 20 groups the
    // limit is 0 words.
    if (boldWordCount <= std::min(static_cast<int>(groups.size()) / GroupsPerStrayBoldWord, MaxStrayBoldWords)) {
        result.error = std::max(result.error, DoubtfulError);
    }
    return result;
}

std::optional<CEvaluatedSplit> ChooseSplit(const CBoldHistogram& histogram, std::span<const CBoldWordGroup> groups)
{
    const Tsl::CArray<CBoldSplit> splits = histogram.FindSplits(static_cast<int>(groups.size()));
    std::optional<CEvaluatedSplit> chosen;
    // Candidates that are not taken lower it too, and so keep worse ones out.
    rational bestError = INT_MAX;
    for (int i = splits.Size() - 1; i >= 0; --i) {
        CEvaluatedSplit candidate = EvaluateSplit(splits[i], groups);
        const rational error = candidate.error;
        const bool isAcceptable = error < MaxAcceptedError && candidate.comparedCharCount >= MinComparedCharCount;
        const bool isClearlyBetter = error + ErrorTolerance < bestError;
        // If the chosen gap has error 0.03 and width 6, one with error 0.035 and width 8 replaces
        // it. At equal width the gap further left wins.
        const bool isAsGoodAndWide =
            chosen && error - ErrorTolerance <= bestError && splits[i].Width() >= chosen->split.Width();
        if (isAcceptable && (isClearlyBetter || isAsGoodAndWide)) {
            chosen = std::move(candidate);
            bestError = error;
        }
        bestError = std::min(bestError, error);
    }
    // This comes after the evaluation, so the models and the error still describe the gap before
    // it was widened. Here bestError may be lower than the chosen split's own error, owing to a
    // candidate that was not taken.
    if (chosen && chosen->split.Width() < MinSureGapWidth && bestError > MaxCleanError) {
        histogram.Widen(chosen->split);
    }
    return chosen;
}

} // namespace Lumora
