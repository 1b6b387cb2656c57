#include "fonts/bold/BoldWordDecision.h"

#include "glotta/Unicode.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using Tsl::rational;

namespace {

constexpr rational MinVotingShare(2, 3);

// How far a group's stroke value must lie from those of two like neighbours for it to differ from them.
constexpr rational ContrastPerGapWidth(3, 2);
constexpr int MinContrast = 8;
constexpr int MaxContrast = 15;
constexpr rational SpecialLettersContrastFactor(10, 9);
constexpr rational MinSpecialLetterShare(1, 2);

// Capitals, rules and digits are drawn heavier than small letters: 2 for much, 1 for a little, 0 for not at all.
int SpecialLetterWeight(const IPreOutLetter& letter)
{
    static const Tsl::CUnicodeSet rules = Glotta::Unicode::CreateSetFromNames("blt blt1 _ - -- = CARRY");
    const char16_t shaped = letter.GetShapedChar();
    return (IsUppercaseOrTitlecase(letter.GetChar()) ? 2 : 0) + (rules.Has(shaped) ? 2 : 0) +
           (IsAsciiDigit(shaped) ? 1 : 0);
}

rational GetSpecialLetterShare(const CBoldWordGroup& group)
{
    int weight = 0;
    group.ForEachLetter([&](const IPreOutLetter& letter) { weight += SpecialLetterWeight(letter); });
    return {weight, group.LetterCount()};
}

// Nothing unless most of the letters vote, and all for one weight.
std::optional<FontWeight> DecideByCharModels(const CBoldWordGroup& group, const CEvaluatedSplit& evaluated)
{
    if (group.LetterCount() == 1 && SpecialLetterWeight(group.FirstWord().GetFirstLetter()) > 0) {
        return std::nullopt;
    }
    std::optional<FontWeight> weight;
    int voteCount = 0;
    for (const CInkSample sample : group.InkSamples()) {
        const CBoldCharModel* model = evaluated.FindModel(sample.character);
        const std::optional<FontWeight> vote = model != nullptr ? model->Vote(sample.area) : std::nullopt;
        if (!vote) {
            continue;
        }
        if (weight && weight != vote) {
            return std::nullopt;
        }
        weight = vote;
        ++voteCount;
    }
    return voteCount >= MinVotingShare * group.LetterCount() ? weight : std::nullopt;
}

bool StandsOut(const CBoldWordGroup& group, int distance, const CBoldSplit& split)
{
    const int contrast = std::clamp((ContrastPerGapWidth * split.Width()).Truncate(), MinContrast, MaxContrast);
    const bool isSpecial = GetSpecialLetterShare(group) >= MinSpecialLetterShare;
    return group.IsReliable() && distance > (isSpecial ? SpecialLettersContrastFactor * contrast : contrast);
}

FontWeight DecideByNeighbours(const CBoldWordGroup& group, const CBoldWordGroup& previous, const CBoldWordGroup& next,
                              const CBoldSplit& split)
{
    const FontWeight previousWeight = previous.DecisiveSideOf(split).value();
    const FontWeight nextWeight = next.DecisiveSideOf(split).value();
    const int previousDistance = std::abs(previous.StrokeValue() - group.StrokeValue());
    const int nextDistance = std::abs(next.StrokeValue() - group.StrokeValue());

    if (previousWeight != nextWeight) {
        return previousDistance < nextDistance ? previousWeight : nextWeight;
    }
    // A group that lies on its neighbours' side of the gap is of their weight however far it lies from them: only its
    // few letters kept it from deciding itself.
    if (StandsOut(group, std::min(previousDistance, nextDistance), split) && group.SideOf(split) != nextWeight) {
        return nextWeight == FontWeight::Bold ? FontWeight::Regular : FontWeight::Bold;
    }
    return nextWeight;
}

} // namespace

const CBoldWordGroup* FindFirstGroupOutsideSplit(std::span<const CBoldWordGroup> groups, const CBoldSplit& split)
{
    const auto found = std::ranges::find_if(
        groups, [&](const CBoldWordGroup& group) { return group.DecisiveSideOf(split).has_value(); });
    return found != groups.end() ? &*found : nullptr;
}

// No decision depends on another undecided group, so one pass settles them all.
void DecideWordGroups(std::span<const CBoldWordGroup> groups, const CEvaluatedSplit& evaluated)
{
    const CBoldSplit& split = evaluated.split;
    // Before the first decisive group and after the last, that one stands for both neighbours.
    const CBoldWordGroup* next = FindFirstGroupOutsideSplit(groups, split);
    TSL_ASSERT(next != nullptr);
    const CBoldWordGroup* previous = next;
    for (int i = 0; i < std::ssize(groups); ++i) {
        const CBoldWordGroup& group = groups[i];
        if (const std::optional<FontWeight> side = group.DecisiveSideOf(split)) {
            group.SetWeight(*side);
            previous = &group;
            next = FindFirstGroupOutsideSplit(groups.subspan(i + 1), split);
        } else if (const std::optional<FontWeight> vote = DecideByCharModels(group, evaluated)) {
            group.SetWeight(*vote);
        } else {
            group.SetWeight(DecideByNeighbours(group, *previous, next != nullptr ? *next : *previous, split));
        }
    }
}

} // namespace Lumora
