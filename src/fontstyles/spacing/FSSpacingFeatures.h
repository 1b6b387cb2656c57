#pragma once

#include "entry/patterns/FeaturesVector.h"

#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
struct CFSSpacingGroup;
struct CFSSpacingRun;

/// What the model of letter spacing sees of one group of runs of a font-style cluster: its spacing against the
/// font height and the other groups, the steps and widths of its letters, its letters, its pages, paragraphs and
/// lines, and where its lines stand on their pages. Lengths are in 1/7200 inch unless named as pixels.
class CFSSpacingFeatures final : public CFeaturesVector {
public:
    /// The runs and groups are the detector's, the groups sorted by their letters, most first.
    void Calculate(const CFSClustersStorage& storage, const CFSCluster& cluster, int fontHeight,
                   std::span<const CFSSpacingRun> runs, std::span<CFSSpacingGroup* const> groups, int groupIndex);

    void WriteFeatures(const CFeatureWriter& features) const override;

private:
    /// A line without a neighbour in its text stands this far from one, and one whose neighbour has no baseline
    /// this far, in font heights.
    static constexpr float NoNeighbourLineStep = 10.0F;
    static constexpr float UnmeasuredLineStep = 2.0F;
    /// Where the smallest line steps start.
    static constexpr float InitialMinLineStep = 100.0F;
    /// Room around a line, in font heights, in which a picture beside it counts as an obstacle.
    static constexpr int ObstacleReachX = 5;
    static constexpr int ObstacleReachY = 3;
    /// A paragraph of this many letters is long enough for a spaced phrase to be emphasis within it.
    static constexpr int LongParagraph = 100;

    struct CContext;

    int spacing = 0;
    int spacingDeviation = 0;
    int spacingMinusDeviation = 0;
    int spacingOfLongest = 0;
    int spacingDeltaFromLongest = 0;
    int stepInWordMean = 0;
    int stepInWordDeviation = 0;
    int stepInLineMean = 0;
    int stepInLineDeviation = 0;
    int stepInWordVsLine = 0;
    int widthDeviation = 0;
    float toHeightSpacing = 0;
    float toHeightSpacingDeviation = 0;
    float toHeightSpacingMinusDeviation = 0;
    float toHeightSpacingOfLongest = 0;
    float toHeightSpacingDeltaFromLongest = 0;
    float toHeightStepInWordMean = 0;
    float toHeightStepInWordDeviation = 0;
    float toHeightStepInLineMean = 0;
    float toHeightStepInLineDeviation = 0;
    float toHeightStepInWordVsLine = 0;
    float toHeightWidthDeviation = 0;
    int fontHeight = 0;
    bool isSmallCaps = false;
    bool isBold = false;
    bool isItalic = false;
    int length = 0;
    float lengthToLongest = 0;
    float lengthToClusterTotal = 0;
    int indexByLength = 0;
    int spacingClusterCount = 0;
    int wordCount = 0;
    float meanWordLength = 0;
    float capitalLettersRatio = 0;
    float smallLettersRatio = 0;
    float digitsRatio = 0;
    float suspiciousRatio = 0;
    int pageMeanFontHeight = 0;
    float fontHeightToPageMeanFontHeight = 0;
    float pageExoticWritingRatio = 0;
    float positionInParagraphBegin = 0;
    float positionInParagraphEnd = 0;
    float paragraphLengthMean = 0;
    int paragraphLengthMax = 0;
    int lineCount = 0;
    float lineLength = 0;
    float lineSureLength = 0;
    float lineThisClusterLength = 0;
    float lineThisClusterLengthToLineLength = 0;
    float lineThisClusterLengthToLineSureLength = 0;
    float lineOtherClusterLength = 0;
    float lineOtherClusterLengthToLineLength = 0;
    float lineOtherClusterLengthToLineSureLength = 0;
    float lineHasClustersMix = 0;
    float lineHasOtherFormattingClustersInLine = 0;
    float neighbourSpacing = 0;
    float neighbourSpacingToThis = 0;
    float neighbourSpacingMinusThis = 0;
    float neighbourSpacingToHeight = 0;
    float neighbourSpacingToThisToHeight = 0;
    float neighbourSpacingMinusThisToHeight = 0;
    float hasDropCap = 0;
    float isOnTopOfPage = 0;
    float isOnBottomOfPage = 0;
    float isOnTopOrBottomOfPage = 0;
    float isLineObstacledV1 = 0;
    float isLineObstacledV2 = 0;
    float lineStepBeforeMax = 0;
    float lineStepBeforeMin = InitialMinLineStep;
    float lineStepAfterMax = 0;
    float lineStepAfterMin = InitialMinLineStep;
    float isLikeSpacingHighlightV1 = 0;
    float isLikeSpacingHighlightV2 = 0;

    float ToHeight(int value) const;
    void CalcSpacings(const CContext& context);
    void CalcLetterClasses(const CContext& context);
    void CalcSteps(const CContext& context);
    void CalcWidthDeviation(const CContext& context);
    void CalcPages(const CContext& context);
    void CalcParagraphPositions(const CContext& context);
    void CalcLines(const CContext& context);
    void CalcNeighbours(const CContext& context);
    void CalcBriefLines(const CContext& context);
    void CalcLineSteps(const CFSSpacingRun& run);
    void CalcCombinations();
};

} // namespace Lumora
