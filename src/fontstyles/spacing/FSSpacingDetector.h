#pragma once

#include "fontstyles/spacing/FSSpacingGroup.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"

#include <cstdint>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSFontsManager;
class IFSSpacingJudge;
class CFSSymbolMetricsCache;
struct CFSSymbol;
struct CFSTextRange;

/// Finds the spaced-out stretches of one font-style cluster, whose letters stand further apart than their face
/// sets them: it measures the extra gaps of the cluster's words against the glyphs of its chosen face, groups the
/// words of one extra spacing, lets a trained model judge each group, and gives the stretches of a spaced group a
/// formatting variant with that spacing. Lengths are in 1/7200 inch. Lives for one cluster; borrows the cluster,
/// the storage and the fonts.
class CFSSpacingDetector {
public:
    /// `fontHeight` is the formatting size of the cluster's formatting, which must be set. The judge is asked about
    /// the groups that are spaced widely enough.
    CFSSpacingDetector(const CFSFontsManager& fontsManager, const CFSClustersStorage& storage, CFSCluster& cluster,
                       int fontHeight, const IFSSpacingJudge& judge);

    void Detect();

    std::span<const CFSSpacingRun> Runs() const { return runs.Span(); }
    std::span<CFSSpacingGroup* const> Groups() const { return groups.Span(); }

    /// A letter or digit that is no drop capital, raised or lowered letter, and not turned.
    static bool IsWordSymbol(const CFSSymbol& symbol);
    /// A word symbol that the page operation measured on its own.
    static bool IsMeasurableSymbol(const CFSSymbol& symbol);

private:
    /// Marks of a symbol that keep it out of words, and those that keep a word symbol from being measured.
    static constexpr std::uint32_t NonWordMask = 0x1848;
    static constexpr std::uint32_t NonMeasurableMask = 0x184A;
    static constexpr int PerMille = 1000;
    static constexpr int Percent = 100;
    /// The least spacing that counts as spaced out: a tenth of the font height, and never below half a point.
    static constexpr int SpacingThresholdDivisor = 10;
    static constexpr int MinSpacingThreshold = 50;
    /// Groups closer than a quarter of the font height, or than a point, are one spacing.
    static constexpr int GroupDistinctionDivisor = 4;
    static constexpr int MinGroupDistinction = 100;
    static constexpr int MinDistinctSpacing = 50;
    /// The gap that letters always leave: a twentieth of the height, a tenth for small capitals.
    static constexpr int GapCutDivisor = 20;
    static constexpr int SmallCapsGapCutDivisor = 10;
    /// A pair weighs 100 less the per cent of its extra gap in the height, and at least 50.
    static constexpr int MaxWeightLoss = 50;
    /// An extra gap beyond 10,000 points either way, and a weight beyond that of glyphs that overlap by a hundred
    /// font heights, come only from sizes that no page is set in; they are held there.
    static constexpr int MaxExtraGap = 1'000'000;
    static constexpr int MaxPairWeight = 10'000;
    /// A run is uniform when its spread is below a fifth of its median, beside the threshold.
    static constexpr int MedianSpreadDivisor = 5;
    /// Spacings are written in steps of a tenth of a point.
    static constexpr int SpacingStep = 10;
    static constexpr int SpacingRoundingOffset = 2;
    /// Too few letters in all groups, against the cluster's length, to judge its spacing.
    static constexpr int MinGroupedShareDivisor = 10;

    const CFSFontsManager& fontsManager;
    const CFSClustersStorage& storage;
    CFSCluster& cluster;
    int fontHeight;
    const IFSSpacingJudge& judge;
    Tsl::CArray<CFSSpacingRun> runs;
    Tsl::CPointerArray<CFSSpacingGroup> groups;
    /// Of the chosen face, and the size and scale that bring its metrics to the page.
    CFSSymbolMetricsCache* metrics = nullptr;
    int fontSize = 0;
    int fontScaling = 0;

    bool CanHaveSpacing() const;
    int SpacingThreshold() const;
    void SplitRuns();
    void SplitRange(const CFSTextRange& range);
    bool FindGlyphMetrics();
    std::int64_t ToPage(int metric) const;
    void MeasureRun(CFSSpacingRun& run) const;
    void GroupRuns();
    void SortGroups();
    void MergeCloseGroups();
    bool AreDistinct(const CFSSpacingGroup& first, const CFSSpacingGroup& second) const;
    void ClassifyGroups();
    bool IsLetterSpaced(int groupIndex) const;
    void UniteByAnswer();
    bool HasEnoughLetters() const;
    int FindGroupOfRun(int runIndex) const;
    void AttachMeasuredRuns();
    bool HasNeighbourInParagraph(const CFSSpacingGroup& group, int runIndex) const;
    void AttachStretches(bool isLimitedToParagraphs);
    int ChooseNeighbourGroup(int start, int end, bool isLimitedToParagraphs) const;
    void RemoveUnspacedGroups();
    void WriteSpacing() const;
};

} // namespace Lumora
