#include "fonts/bold/BoldWordSet.h"

#include "fonts/bold/BoldWordDecision.h"
#include "fonts/glyphs/GlyphTable.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Lumora {

using Tsl::rational;

namespace {

// From each of these x-heights on, the words of a run may differ by one more pixel.
constexpr int XHeightToleranceSteps[] = {14, 28, 56};
// Fewer groups have no histogram to speak of, so italic and upright ones are judged together.
constexpr int MinSeparateGroupCount = 10;

// The mean stroke value from which a set of one weight is bold. Stems print relatively thicker in small type.
constexpr int MinMediumXHeight = 11;
constexpr int MinLargeXHeight = 30;
constexpr int SmallTypeThreshold = 60;
constexpr int MediumTypeThreshold = 50;
constexpr int LargeTypeThreshold = 40;
constexpr rational MonospaceThresholdFactor(10, 9);
constexpr rational ItalicThresholdFactor(19, 20);
constexpr rational PhotoThresholdFactor(23, 20);

// The leading groups that are like the first.
std::span<const CBoldWordGroup> LeadingRun(std::span<const CBoldWordGroup> groups)
{
    const CBoldWordGroup& first = groups.front();
    const auto tolerance =
        std::ranges::count_if(XHeightToleranceSteps, [&](int step) { return first.XHeight() >= step; });
    return {groups.begin(), std::ranges::find_if(groups, [&](const CBoldWordGroup& group) {
                return group.IsItalic() != first.IsItalic() || std::abs(group.XHeight() - first.XHeight()) > tolerance;
            })};
}

int MeanXHeight(std::span<const CBoldWordGroup> groups)
{
    std::int64_t sum = 0;
    for (const CBoldWordGroup& group : groups) {
        sum += group.XHeight();
    }
    return static_cast<int>(sum / std::ssize(groups));
}

int BaseThreshold(int xHeight)
{
    if (xHeight < MinMediumXHeight) {
        return SmallTypeThreshold;
    }
    return xHeight < MinLargeXHeight ? MediumTypeThreshold : LargeTypeThreshold;
}

bool HasTrustedShape(const IPreOutLetter& letter)
{
    return IsLetterOrDigit(letter.GetChar()) && letter.HasHostWord() && !letter.IsCorrected() &&
           !letter.TextRect().IsEmpty() && !letter.IsBelowBaseline() && !letter.IsAboveXHeight() &&
           !letter.IsDropCapCandidate() && !letter.IsCheckMarkLike();
}

} // namespace

Tsl::CArray<CBoldWordSet> CBoldWordSet::BuildWordSets(std::span<const CBoldWordGroup> groups)
{
    Tsl::CArray<CBoldWordSet> sets;
    while (!groups.empty()) {
        const std::span<const CBoldWordGroup> run = LeadingRun(groups);
        groups = groups.subspan(run.size());

        CBoldWordSet set = BuildWordSet(run);
        CBoldWordSet* place = std::ranges::lower_bound(sets, set, CompareBoldWordSets);
        if (place == sets.end() || CompareBoldWordSets(set, *place)) {
            sets.InsertAt(std::move(set), static_cast<int>(place - sets.begin()));
        } else {
            place->groups.AddArray(run);
        }
    }
    MergeWordSets(sets);
    return sets;
}

void CBoldWordSet::AnalyzeWordSet(PageFontClass fontClass, ImageSource source) const
{
    CBoldHistogram histogram(source);
    for (const CBoldWordGroup& group : groups) {
        if (group.IsReliable()) {
            histogram.Add(group.StrokeValue(), group.UsableLetterCount());
        }
    }

    const std::optional<CEvaluatedSplit> chosen = ChooseSplit(histogram, groups.Span());
    if (chosen && FindFirstGroupOutsideSplit(groups.Span(), chosen->split) != nullptr) {
        DecideWordGroups(groups.Span(), *chosen);
        return;
    }
    const FontWeight weight = DecideWholeSet(histogram, fontClass, source);
    for (const CBoldWordGroup& group : groups) {
        group.SetWeight(weight);
    }
}

CBoldWordSet CBoldWordSet::BuildWordSet(std::span<const CBoldWordGroup> run)
{
    CBoldWordSet set;
    set.groups.AddArray(run);
    set.meanXHeight = MeanXHeight(run);
    set.isAllItalic = run.front().IsItalic();
    return set;
}

bool CBoldWordSet::CompareBoldWordSets(const CBoldWordSet& first, const CBoldWordSet& second)
{
    return std::pair(first.meanXHeight, !first.isAllItalic) < std::pair(second.meanXHeight, !second.isAllItalic);
}

void CBoldWordSet::MergeWordSets(Tsl::CArray<CBoldWordSet>& sets)
{
    for (int i = sets.Size() - 1; i > 0; --i) {
        CBoldWordSet& italic = sets[i - 1];
        const CBoldWordSet& upright = sets[i];
        if (italic.meanXHeight == upright.meanXHeight &&
            std::min(italic.groups.Size(), upright.groups.Size()) < MinSeparateGroupCount) {
            italic.groups.AddArray(upright.groups.Span());
            italic.isAllItalic = false;
            sets.DeleteAt(i);
        }
    }
}

FontWeight CBoldWordSet::DecideWholeSet(const CBoldHistogram& histogram, PageFontClass fontClass,
                                        ImageSource source) const
{
    int threshold = BaseThreshold(meanXHeight);
    if (fontClass == PageFontClass::Monospace) {
        threshold = (threshold * MonospaceThresholdFactor).Truncate();
    }
    if (isAllItalic) {
        threshold = (threshold * ItalicThresholdFactor).Truncate();
    }
    if (source == ImageSource::Photo) {
        threshold = (threshold * PhotoThresholdFactor).Truncate();
    }
    // A condensed face has thinner stems at every weight.
    threshold = (threshold * std::min<rational>(GetWidthRatio(fontClass), 1)).Round();
    // Without one reliable word there is no evidence of bold: a lone page number, or text without stroke data.
    if (histogram.CountInRange(0, MaxStrokeValue) == 0) {
        return FontWeight::Regular;
    }
    return histogram.MeanInRange(0, MaxStrokeValue) < threshold ? FontWeight::Regular : FontWeight::Bold;
}

// How wide the letters are for their height, against the glyph table. The boxes of italic letters do not tell.
rational CBoldWordSet::GetWidthRatio(PageFontClass fontClass) const
{
    if (isAllItalic) {
        return 1;
    }
    // The exact sum of thousands of fractions would not fit one.
    double sum = 0;
    int count = 0;
    const CGlyphTable table(fontClass);
    for (const CBoldWordGroup& group : groups) {
        group.ForEachLetter([&](const IPreOutLetter& letter) {
            const CGlyphProportions glyph = table.Find(letter.GetChar()).value_or(CGlyphProportions{});
            if (glyph.IsDescribed() && HasTrustedShape(letter)) {
                const Tsl::CRect& rect = letter.TextRect();
                sum += static_cast<double>(rect.Width()) * glyph.height / rect.Height() / glyph.width;
                ++count;
            }
        });
    }
    return count > 0 ? rational::FromDouble(sum / count) : 1;
}

} // namespace Lumora
