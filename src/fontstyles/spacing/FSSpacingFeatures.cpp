/*
 * Turns one group of words with a common extra spacing into the numbers a model judges it by.
 * Calculate resets the object, gathers the group's runs into a shared context and passes it
 * through the Calc steps, which fill the members; WriteFeatures later hands those members out
 * under their names. The order of the steps matters: the font height comes before them all, the
 * group's spacing before its comparison with the neighbours, and the combinations last, since they
 * multiply finished averages. Several steps recognise a line or page only by comparing it with the
 * previous one, so runs of one line must stand next to each other.
 */
#include "fontstyles/spacing/FSSpacingFeatures.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/spacing/FSSpacingDetector.h"
#include "fontstyles/spacing/FSSpacingGroup.h"
#include "fontstyles/text/FSCharWriting.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"
#include "util/RectOverlap.h"
#include "util/RectScaling.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// Gives the standard deviation as a whole number, or 0 when PairCount is below 2, because so few
// values show no spread to measure.
int RoundedDeviation(const CValueDistribution& values)
{
    return values.PairCount() >= 2 ? static_cast<int>(std::round(std::sqrt(values.VarianceAboutMean()))) : 0;
}

// Doubles as the position of a letter for measuring steps. The halving is in whole numbers, so
// edges at 101 and 104 give 102.
int CenterOf(const CFSSymbol& symbol)
{
    return (symbol.rect.left + symbol.rect.right) / 2;
}

// The steps between the centres of neighbouring measured letters of a stretch of a line.
void AddSteps(const CFSLine& line, int begin, int end, CValueDistribution& steps)
{
    // Starting one past `begin` keeps both letters of a pair inside the stretch, so a stretch of
    // one letter adds nothing and the letter before it is never read.
    for (int index = begin + 1; index < end; ++index) {
        const CFSSymbol& previous = line.symbols[index - 1];
        const CFSSymbol& symbol = line.symbols[index];
        // Both letters must be measurable, so one unmeasured letter drops the step before it and
        // the step after it; nothing is bridged across it. This also keeps the gaps between words
        // out when a whole line is passed. The test of the left edges drops pairs that do not
        // advance to the right.
        if (CFSSpacingDetector::IsMeasurableSymbol(previous) && CFSSpacingDetector::IsMeasurableSymbol(symbol) &&
            previous.rect.left < symbol.rect.left) {
            // Letters at 100 to 200 and 220 to 300 have centres 150 and 260, a step of 110. Such a
            // step holds letter widths as well as the gap, so it also grows with wider letters.
            steps.Add(CenterOf(symbol) - CenterOf(previous));
        }
    }
}

} // namespace

// Carries the inputs of one Calculate call through its steps. It holds references, spans and
// pointers to the caller's data and owns only the list of pointers, so it must not outlive the
// call. It is filled as an aggregate, so the order of its fields has to match the initializer in
// Calculate.
struct CFSSpacingFeatures::CContext {
    const CFSClustersStorage& storage;
    const CFSCluster& cluster;
    std::span<const CFSSpacingRun> runs;
    std::span<CFSSpacingGroup* const> groups;
    int groupIndex;
    const CFSSpacingGroup& group;
    /// The runs of the group, in the order of their indexes.
    Tsl::CArray<const CFSSpacingRun*> groupRuns;
};

void CFSSpacingFeatures::Calculate(const CFSClustersStorage& storage, const CFSCluster& cluster, int height,
                                   std::span<const CFSSpacingRun> runs, std::span<CFSSpacingGroup* const> groups,
                                   int groupIndex)
{
    *this = CFSSpacingFeatures();
    // Set after the reset, which would clear it, and before the steps, which divide by it. The
    // reset itself is needed because many steps add to their members with `+=` and would otherwise
    // build on the previous group's values.
    fontHeight = height;
    // `groupIndex` must be a valid index into `groups`, as the group is dereferenced here without
    // a check.
    CContext context{storage, cluster, runs, groups, groupIndex, *groups[groupIndex], {}};
    for (const int index : context.group.runs) {
        // The group stores indexes into `runs`, and the pointers taken here lead into that same
        // span, so the span must stay in place until the last step is done.
        context.groupRuns.Add(&runs[index]);
    }
    CalcSpacings(context);
    CalcLetterClasses(context);
    CalcSteps(context);
    CalcWidthDeviation(context);
    CalcPages(context);
    CalcParagraphPositions(context);
    CalcLines(context);
    CalcNeighbours(context);
    CalcBriefLines(context);
    CalcCombinations();
}

// Makes lengths comparable between font sizes: a spacing of 120 at a font height of 1000 becomes
// 0.12. Negative differences keep their sign.
float CFSSpacingFeatures::ToHeight(int value) const
{
    return QuotientOrDividend(static_cast<float>(value), static_cast<float>(fontHeight));
}

void CFSSpacingFeatures::CalcSpacings(const CContext& context)
{
    const CFSSpacingGroup& group = context.group;
    // Relies on the groups being sorted by letters, most first. For the longest group itself, the
    // difference of spacings is therefore 0 and its length ratio is 1.
    const CFSSpacingGroup& longest = *context.groups.front();
    spacing = group.MeanSpacing();
    spacingDeviation = group.MeanDeviation();
    // A cautious lower estimate of the spacing: 150 with a deviation of 20 gives 130. It may fall
    // below zero when the deviation is larger than the spacing.
    spacingMinusDeviation = spacing - spacingDeviation;
    spacingOfLongest = longest.MeanSpacing();
    spacingDeltaFromLongest = spacing - spacingOfLongest;
    toHeightSpacing = ToHeight(spacing);
    toHeightSpacingDeviation = ToHeight(spacingDeviation);
    toHeightSpacingMinusDeviation = ToHeight(spacingMinusDeviation);
    toHeightSpacingOfLongest = ToHeight(spacingOfLongest);
    toHeightSpacingDeltaFromLongest = ToHeight(spacingDeltaFromLongest);
    // The cluster must already have its formatting, which is dereferenced here.
    const FSFormattingFlags flags = context.cluster.formatting->formatting.formatFlags;
    isSmallCaps = flags.Has(FSFormattingFlag::SmallCapitals);
    isBold = flags.Has(FSFormattingFlag::Bold);
    isItalic = flags.Has(FSFormattingFlag::Italic);
    length = group.letterCount;
    lengthToLongest = QuotientOrDividend(static_cast<float>(length), static_cast<float>(longest.letterCount));
    lengthToClusterTotal =
        QuotientOrDividend(static_cast<float>(length), static_cast<float>(context.cluster.rangeLength));
    indexByLength = context.groupIndex;
    spacingClusterCount = static_cast<int>(context.groups.size());
    wordCount = context.groupRuns.Size();
    // Each run counts as one word, so 12 letters in 3 runs give a mean length of 4.
    meanWordLength = QuotientOrDividend(static_cast<float>(length), static_cast<float>(wordCount));
}

void CFSSpacingFeatures::CalcLetterClasses(const CContext& context)
{
    int total = 0;
    int lower = 0;
    int upper = 0;
    int digits = 0;
    int suspicious = 0;
    // The case classes and digits exclude one another, while the uncertain mark is counted beside
    // them, so an uncertain capital enters two ratios. Letters without case count only in the
    // total, so the three class ratios need not add up to 1: of 10 symbols with 6 small letters, 1
    // capital and 2 digits, they are 0.6, 0.1 and 0.2.
    for (const CFSSpacingRun* run : context.groupRuns) {
        total += run->Length();
        for (int index = run->begin; index < run->end; ++index) {
            const CFSSymbol& symbol = run->line->symbols[index];
            suspicious += symbol.Has(FSSymbolFlag::Uncertain) ? 1 : 0;
            if (IsLowercase(symbol.code)) {
                ++lower;
            } else if (IsUppercaseOrTitlecase(symbol.code)) {
                ++upper;
            } else if (IsDecimalDigit(symbol.code)) {
                ++digits;
            }
        }
    }
    // Without symbols the ratios keep the 0 from the reset; dividing would give a NaN as a
    // feature.
    if (total == 0) {
        return;
    }
    const auto share = [total](int count) { return static_cast<float>(count) / static_cast<float>(total); };
    capitalLettersRatio = share(upper);
    smallLettersRatio = share(lower);
    digitsRatio = share(digits);
    suspiciousRatio = share(suspicious);
}

// Steps within the words, and along the whole lines that hold them, each line once for a series of its runs.
void CFSSpacingFeatures::CalcSteps(const CContext& context)
{
    CValueDistribution inWord;
    CValueDistribution inLine;
    const CFSLine* previousLine = nullptr;
    for (const CFSSpacingRun* run : context.groupRuns) {
        AddSteps(*run->line, run->begin, run->end, inWord);
        // The whole line is taken, including the group's own words, so the mean of the line is
        // drawn towards that of the group. Comparing with the previous line alone is enough while
        // the runs of a line are adjacent; a second pass over a line would weigh its steps twice.
        if (run->line != previousLine) {
            AddSteps(*run->line, 0, run->line->symbols.Size(), inLine);
            previousLine = run->line;
        }
    }
    // An empty distribution has no mean, so 0 stands for "nothing measured".
    stepInWordMean = inWord.IsEmpty() ? 0 : inWord.RoundedMean();
    stepInWordDeviation = inWord.IsEmpty() ? 0 : RoundedDeviation(inWord);
    stepInLineMean = inLine.IsEmpty() ? 0 : inLine.RoundedMean();
    stepInLineDeviation = inLine.IsEmpty() ? 0 : RoundedDeviation(inLine);
    // Positive when letters stand further apart in the group's words than along their lines: means
    // of 620 and 540 give 80. When one of the two distributions is empty, its 0 enters the
    // difference as if it were a mean.
    stepInWordVsLine = stepInWordMean - stepInLineMean;
    toHeightStepInWordMean = ToHeight(stepInWordMean);
    toHeightStepInWordDeviation = ToHeight(stepInWordDeviation);
    toHeightStepInLineMean = ToHeight(stepInLineMean);
    toHeightStepInLineDeviation = ToHeight(stepInLineDeviation);
    toHeightStepInWordVsLine = ToHeight(stepInWordVsLine);
}

// Shows how much the letters of the group differ in width. Unlike in the steps, each measurable
// letter counts by itself, even when its neighbours are not measurable.
void CFSSpacingFeatures::CalcWidthDeviation(const CContext& context)
{
    CValueDistribution widths;
    for (const CFSSpacingRun* run : context.groupRuns) {
        for (int index = run->begin; index < run->end; ++index) {
            const CFSSymbol& symbol = run->line->symbols[index];
            if (CFSSpacingDetector::IsMeasurableSymbol(symbol)) {
                widths.Add(symbol.rect.Width());
            }
        }
    }
    widthDeviation = widths.IsEmpty() ? 0 : RoundedDeviation(widths);
    toHeightWidthDeviation = ToHeight(widthDeviation);
}

// The font height of the text around the group, over the clusters of its pages.
void CFSSpacingFeatures::CalcPages(const CContext& context)
{
    std::int64_t total = 0;
    std::int64_t exotic = 0;
    std::int64_t weighted = 0;
    const CFSText* previousPage = nullptr;
    for (const CFSSpacingRun* run : context.groupRuns) {
        const CFSText* page = run->line->text;
        // Adding the same page again for its next run would give it extra weight, so successive
        // runs of one page count it once.
        if (page == previousPage) {
            continue;
        }
        previousPage = page;
        for (const CFSCluster* cluster : context.storage.Placement().GetPageClusters(*page)) {
            TSL_ASSERT(cluster->formatting != nullptr);
            const int count = cluster->GetSymbolCountOnPage(page->pageIndex);
            total += count;
            exotic += cluster->writing != static_cast<int>(FSWriting::European) ? count : 0;
            // Weighs each cluster's size by its symbols on the page, so long body text outweighs a
            // short heading: 900 symbols at 1000 and 100 at 2000 give a mean of 1100. The product
            // is formed in 64 bits because a size times a count can exceed an int. Symbols of
            // several pages are pooled, so a fuller page weighs more.
            weighted += std::int64_t{cluster->formatting->formatting.formattingSize} * count;
        }
    }
    // With no symbols counted, the mean height and the ratio of writings stay 0 from the reset.
    if (total != 0) {
        pageMeanFontHeight = static_cast<int>(std::round(static_cast<double>(weighted) / static_cast<double>(total)));
        pageExoticWritingRatio = static_cast<float>(static_cast<double>(exotic) / static_cast<double>(total));
    }
    fontHeightToPageMeanFontHeight =
        QuotientOrDividend(static_cast<float>(fontHeight), static_cast<float>(pageMeanFontHeight));
}

// Averages, over the runs, where they start and end as shares of their paragraphs. A paragraph
// with three runs of the group is counted three times in these means and in the mean paragraph
// length; the maximum is not affected by that.
void CFSSpacingFeatures::CalcParagraphPositions(const CContext& context)
{
    for (const CFSSpacingRun* run : context.groupRuns) {
        const CBriefLine& line = *run->line->briefLine;
        // Run bounds count from the start of the line, so the line's distance from the paragraph's
        // first line is added. With the paragraph starting at letter 200 and the line at 260, a
        // run from 5 to 12 covers 65 to 72; in a paragraph of 130 letters it begins at 0.5.
        const int offset = line.GetFirstLetter() - line.GetParagraph()->GetLine(0).GetFirstLetter();
        const auto paragraphLength = static_cast<float>(run->line->paragraph->length);
        positionInParagraphBegin += QuotientOrDividend(static_cast<float>(run->begin + offset), paragraphLength);
        positionInParagraphEnd += QuotientOrDividend(static_cast<float>(run->end + offset), paragraphLength);
        paragraphLengthMean += paragraphLength;
        paragraphLengthMax = std::max(paragraphLengthMax, run->line->paragraph->length);
    }
    // The floor of 1 keeps a group without runs from dividing 0 by 0.
    const auto count = static_cast<float>(std::max(context.groupRuns.Size(), 1));
    positionInParagraphBegin /= count;
    positionInParagraphEnd /= count;
    paragraphLengthMean /= count;
}

// How much of the lines of the group its uniform runs fill, beside the uniform runs of other spacings.
void CFSSpacingFeatures::CalcLines(const CContext& context)
{
    const std::span<const CFSSpacingRun> runs = context.runs;
    // Walks all runs of the cluster, not just the group's, one line at a time. The inner loop
    // takes at least the run at `start`, so the outer loop moves forward on each pass.
    for (std::size_t start = 0; start < runs.size();) {
        std::size_t end = start;
        float own = 0;
        float other = 0;
        for (; end < runs.size() && runs[end].line == runs[start].line; ++end) {
            if (runs[end].isUniform) {
                (context.group.runs.Has(static_cast<int>(end)) ? own : other) += static_cast<float>(runs[end].Length());
            }
        }
        const CFSLine& line = *runs[start].line;
        start = end;
        // Lines without a uniform run of the group are left out of the averages. Past this point
        // `own + other` is above zero.
        if (own <= 0) {
            continue;
        }
        const auto symbols = static_cast<float>(line.symbols.Size());
        ++lineCount;
        lineLength += symbols;
        lineSureLength += own + other;
        lineThisClusterLength += own;
        // The ratios are formed per line and averaged later, so a short line counts as much as a
        // long one. For a line of 50 symbols with 10 own and 30 other, this group has 0.2 of the
        // line and 0.25 of its uniform letters, and the others have 0.6 and 0.75.
        lineThisClusterLengthToLineLength += QuotientOrDividend(own, symbols);
        lineThisClusterLengthToLineSureLength += QuotientOrDividend(own, own + other);
        lineOtherClusterLength += other;
        lineOtherClusterLengthToLineLength += QuotientOrDividend(other, symbols);
        lineOtherClusterLengthToLineSureLength += QuotientOrDividend(other, own + other);
        lineHasClustersMix += other > 0 ? 1.0F : 0.0F;
        lineHasOtherFormattingClustersInLine +=
            context.storage.Placement().GetLineClusters(line).size() > 1 ? 1.0F : 0.0F;
    }
    if (lineCount == 0) {
        return;
    }
    // Turns the sums into means per line; the two yes-or-no members become shares of lines.
    // `lineCount` is absent from the list because it is a feature itself.
    for (float* value :
         {&lineLength, &lineSureLength, &lineThisClusterLength, &lineThisClusterLengthToLineLength,
          &lineThisClusterLengthToLineSureLength, &lineOtherClusterLength, &lineOtherClusterLengthToLineLength,
          &lineOtherClusterLengthToLineSureLength, &lineHasClustersMix, &lineHasOtherFormattingClustersInLine}) {
        *value /= static_cast<float>(lineCount);
    }
}

// The neighbours' spacing is weighed by a sum that starts, and so stays, at nothing: the model has always seen 0
// here, and minus the group's spacing beside it.
void CFSSpacingFeatures::CalcNeighbours(const CContext& context)
{
    const std::span<const CFSSpacingRun> runs = context.runs;
    std::int64_t count = 0;
    std::int64_t sum = 0;
    for (std::size_t start = 0; start < runs.size();) {
        std::size_t end = start;
        bool holdsGroup = false;
        // These totals wait until the line is finished, because a run of the group may come after
        // its neighbours and only then shows that the line counts. This local `lineCount` hides
        // the member of that name, which keeps its value from CalcLines.
        std::int64_t lineCount = 0;
        std::int64_t lineSum = 0;
        for (; end < runs.size() && runs[end].line == runs[start].line; ++end) {
            if (!runs[end].isUniform) {
                continue;
            }
            if (context.group.runs.Has(static_cast<int>(end))) {
                holdsGroup = true;
            } else {
                lineCount += runs[end].pairCount;
                lineSum += std::int64_t{runs[end].pairCount} * runs[end].median;
            }
        }
        start = end;
        if (holdsGroup) {
            count += lineCount;
            sum += lineSum;
        }
    }
    // Leaves all neighbour features at 0 when the group's lines hold no other measured pairs or
    // when their weighted medians cancel out; `sum` is the divisor below.
    if (count == 0 || sum == 0) {
        return;
    }
    neighbourSpacing = static_cast<float>(static_cast<double>(count) * neighbourSpacing / static_cast<double>(sum));
    // The floor of 1 keeps the divisor positive for a group whose spacing is zero or negative.
    neighbourSpacingToThis = neighbourSpacing / static_cast<float>(std::max(spacing, 1));
    neighbourSpacingMinusThis = neighbourSpacing - static_cast<float>(spacing);
    neighbourSpacingToHeight = QuotientOrDividend(neighbourSpacing, static_cast<float>(fontHeight));
    neighbourSpacingToThisToHeight = QuotientOrDividend(neighbourSpacingToThis, static_cast<float>(fontHeight));
    neighbourSpacingMinusThisToHeight = QuotientOrDividend(neighbourSpacingMinusThis, static_cast<float>(fontHeight));
}

void CFSSpacingFeatures::CalcCombinations()
{
    // Each factor lies between 0 and 1, so any one at 0 cancels the whole product. With a longest
    // paragraph of 240 letters, an exotic share of 0.1 and a mix on half the lines, the value is
    // 0.45; obstacles on a fifth of the lines bring it to 0.36. A longest paragraph of 99 letters
    // gives 0.
    const float value =
        (paragraphLengthMax >= LongParagraph ? 1.0F : 0.0F) * (1 - pageExoticWritingRatio) * lineHasClustersMix;
    isLikeSpacingHighlightV1 = (1 - isLineObstacledV1) * value;
    isLikeSpacingHighlightV2 = (1 - isLineObstacledV2) * value;
}

namespace {

// Another element beside the line that reaches into its paragraph's height, where the line's own element lies.
bool IsBesideOtherElement(const CBriefLine& line)
{
    const CBriefPageElement& own = line.GetText().GetElement();
    const Tsl::CRect& paragraph = line.GetParagraph()->GetRect();
    for (const CBriefPageElement* element : line.GetText().GetPage().GetElements()) {
        const Tsl::CRect& rect = element->GetRect();
        // The line's own element is skipped, as it would intersect itself. Height is compared with
        // the whole paragraph, so an element beside one of its lines counts for its other lines
        // too, provided it does not overlap their letters horizontally. Elements of any type count
        // here, not just pictures.
        if (element != &own && !rect.IsEmpty() && rect.Intersects(own.GetRect()) &&
            !OverlapHorizontally(rect, line.GetLetterRect()) && OverlapVertically(rect, paragraph)) {
            return true;
        }
    }
    return false;
}

// A picture near the line, to its side, with some line of the cluster on the page reaching over both.
bool IsBesidePicture(const CBriefLine& line, const CFSCluster& cluster, int reachX, int reachY)
{
    // The tests below compare upright rectangles of text and page directly, so a text with a
    // transform of its own is reported as having no picture beside it.
    if (!line.GetText().GetTextToImage().IsIdentity()) {
        return false;
    }
    const Tsl::CRect& rect = line.GetLetterRect();
    const Tsl::CRect near = rect.Inflated(reachX, reachY);
    const CBriefPage& page = line.GetText().GetPage();
    for (const CBriefPageElement* element : page.GetElements()) {
        const Tsl::CRect& picture = element->GetRect();
        if (element->GetType() != TextLayout::PageElementType::Picture || picture.IsEmpty() ||
            !picture.Intersects(near) || OverlapHorizontally(picture, rect)) {
            continue;
        }
        // A line that spans both shows that the picture cuts into the column of the text instead
        // of standing in a column of its own. With the line at 100 to 400 and the picture at 450
        // to 700, a cluster line from 100 to 700 confirms it, and one from 100 to 400 does not.
        for (const CFSTextRange& range : cluster.ranges) {
            const CBriefLine* other = range.line->briefLine;
            if (other != nullptr && &other->GetText().GetPage() == &page &&
                OverlapHorizontally(other->GetLetterRect(), rect) &&
                OverlapHorizontally(other->GetLetterRect(), picture)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void CFSSpacingFeatures::CalcBriefLines(const CContext& context)
{
    int count = 0;
    const CBriefLine* previousLine = nullptr;
    for (const CFSSpacingRun* run : context.groupRuns) {
        const CBriefLine* line = run->line->briefLine;
        if (line == nullptr || line == previousLine) {
            continue;
        }
        previousLine = line;
        ++count;
        hasDropCap += line->Has(BriefLineFlag::DropCapStart) ? 1.0F : 0.0F;
        const Tsl::CRect& content = line->GetText().GetPage().GetContentRect();
        const Tsl::CRect& rect = line->GetLetterRect();
        const auto height = static_cast<float>(content.bottom - content.top);
        // Shares are measured from the page's content, not from its edges. For content from 0 to
        // 1000 and a line from 100 to 140, the top share is 0.1 and the bottom share 0.86, which
        // add 0.9 for the top and 0.14 for the bottom.
        const float topShare = QuotientOrDividend(static_cast<float>(rect.top - content.top), height);
        const float bottomShare = QuotientOrDividend(static_cast<float>(content.bottom - rect.bottom), height);
        isOnTopOfPage += 1 - topShare;
        isOnBottomOfPage += 1 - bottomShare;
        // The larger value is chosen per line, before averaging. A group with one line at the top
        // and one at the bottom thus scores high here, though its separate top and bottom means
        // are only middling.
        isOnTopOrBottomOfPage += std::max(1 - topShare, 1 - bottomShare);
        isLineObstacledV1 += IsBesideOtherElement(*line) ? 1.0F : 0.0F;
        isLineObstacledV2 +=
            IsBesidePicture(*line, context.cluster, ObstacleReachX * fontHeight, ObstacleReachY * fontHeight) ? 1.0F
                                                                                                              : 0.0F;
        CalcLineSteps(*run);
    }
    if (count == 0) {
        return;
    }
    // The line steps are not listed, since they are kept as extremes and need no division. Without
    // any line they keep their starting values.
    for (float* value : {&hasDropCap, &isOnTopOfPage, &isOnBottomOfPage, &isOnTopOrBottomOfPage, &isLineObstacledV1,
                         &isLineObstacledV2}) {
        *value /= static_cast<float>(count);
    }
}

// The distances to the lines before and after in the same text, in font heights.
void CFSSpacingFeatures::CalcLineSteps(const CFSSpacingRun& run)
{
    const CBriefLine& line = *run.line->briefLine;
    const CBriefText& text = line.GetText();
    const int resolution = std::max(text.GetPage().GetResolution(), 1);
    // The lambda declares no return type, so all its returns must have the same type, float.
    const auto stepTo = [&](int index) {
        // The first line has no line before it and the last none after it, so the index may be -1
        // or one past the end.
        if (index < 0 || index >= static_cast<int>(text.GetLines().size())) {
            return NoNeighbourLineStep;
        }
        const int own = line.GetMeanLetterMeasure();
        const int other = text.GetLine(index).GetMeanLetterMeasure();
        if (own == 0 || other == 0) {
            return UnmeasuredLineStep;
        }
        // Both positions are scaled to 1/7200 inch before they are subtracted, to match the font
        // height. At a resolution of 300, positions 500 and 550 become 12000 and 13200, a distance
        // of 1200, or 1.2 at a font height of 1000.
        const int distance = std::abs(ScaleTo7200(own, resolution) - ScaleTo7200(other, resolution));
        return QuotientOrDividend(static_cast<float>(distance), static_cast<float>(fontHeight));
    };
    const float before = stepTo(line.GetIndex() - 1);
    const float after = stepTo(line.GetIndex() + 1);
    lineStepBeforeMax = std::max(lineStepBeforeMax, before);
    lineStepBeforeMin = std::min(lineStepBeforeMin, before);
    lineStepAfterMax = std::max(lineStepAfterMax, after);
    lineStepAfterMin = std::min(lineStepAfterMin, after);
}

// Only reads what the last Calculate left. Before any call, it writes the initial values: zeros,
// and 100 for the two smallest line steps.
void CFSSpacingFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"Spacing", spacing);
    features.Add(u"SpacingDeviation", spacingDeviation);
    features.Add(u"SpacingMinusDeviation", spacingMinusDeviation);
    features.Add(u"SpacingOfLongest", spacingOfLongest);
    features.Add(u"SpacingDeltaFromLongest", spacingDeltaFromLongest);
    features.Add(u"StepInWordMean", stepInWordMean);
    features.Add(u"StepInWordDeviation", stepInWordDeviation);
    features.Add(u"StepInLineMean", stepInLineMean);
    features.Add(u"StepInLineDeviation", stepInLineDeviation);
    features.Add(u"StepInWordVsLine", stepInWordVsLine);
    features.Add(u"WidthDeviation", widthDeviation);
    features.Add(u"ToHeight_Spacing", toHeightSpacing);
    features.Add(u"ToHeight_SpacingDeviation", toHeightSpacingDeviation);
    features.Add(u"ToHeight_SpacingMinusDeviation", toHeightSpacingMinusDeviation);
    features.Add(u"ToHeight_SpacingOfLongest", toHeightSpacingOfLongest);
    features.Add(u"ToHeight_SpacingDeltaFromLongest", toHeightSpacingDeltaFromLongest);
    features.Add(u"ToHeight_StepInWordMean", toHeightStepInWordMean);
    features.Add(u"ToHeight_StepInWordDeviation", toHeightStepInWordDeviation);
    features.Add(u"ToHeight_StepInLineMean", toHeightStepInLineMean);
    features.Add(u"ToHeight_StepInLineDeviation", toHeightStepInLineDeviation);
    features.Add(u"ToHeight_StepInWordVsLine", toHeightStepInWordVsLine);
    features.Add(u"ToHeight_WidthDeviation", toHeightWidthDeviation);
    features.Add(u"FontHeight", fontHeight);
    features.Add(u"IsSmallCaps", isSmallCaps);
    features.Add(u"IsBold", isBold);
    features.Add(u"IsItalic", isItalic);
    features.Add(u"Length", length);
    features.Add(u"LengthToLongest", lengthToLongest);
    features.Add(u"LengthToClusterTotal", lengthToClusterTotal);
    features.Add(u"IndexByLength", indexByLength);
    // Counts the spacing groups of this one font-style cluster, not the clusters themselves.
    features.Add(u"SpacingClusterCount", spacingClusterCount);
    features.Add(u"WordCount", wordCount);
    features.Add(u"MeanWordLength", meanWordLength);
    features.Add(u"CapitalLettersRatio", capitalLettersRatio);
    features.Add(u"SmallLettersRatio", smallLettersRatio);
    features.Add(u"DigitsRatio", digitsRatio);
    features.Add(u"SuspiciousRatio", suspiciousRatio);
    features.Add(u"Pages_PageMeanFontHeight", pageMeanFontHeight);
    features.Add(u"Pages_FontHeight_ToPageMeanFontHeight", fontHeightToPageMeanFontHeight);
    features.Add(u"Pages_ExoticWritingRatio", pageExoticWritingRatio);
    features.Add(u"PositionInParagraph_Begin", positionInParagraphBegin);
    features.Add(u"PositionInParagraph_End", positionInParagraphEnd);
    features.Add(u"ParagraphLength_Mean", paragraphLengthMean);
    features.Add(u"ParagraphLength_Max", paragraphLengthMax);
    features.Add(u"Line_LineCount", lineCount);
    features.Add(u"Line_LineLength", lineLength);
    features.Add(u"Line_LineSureLength", lineSureLength);
    features.Add(u"Line_ThisClusterLength", lineThisClusterLength);
    features.Add(u"Line_ThisClusterLength_ToLineLength", lineThisClusterLengthToLineLength);
    features.Add(u"Line_ThisClusterLength_ToLineSureLength", lineThisClusterLengthToLineSureLength);
    features.Add(u"Line_OtherClusterLength", lineOtherClusterLength);
    features.Add(u"Line_OtherClusterLength_ToLineLength", lineOtherClusterLengthToLineLength);
    features.Add(u"Line_OtherClusterLength_ToLineSureLength", lineOtherClusterLengthToLineSureLength);
    features.Add(u"Line_HasClustersMix", lineHasClustersMix);
    features.Add(u"Line_HasOtherFormattingClustersInLine", lineHasOtherFormattingClustersInLine);
    features.Add(u"NeighbourSpacing", neighbourSpacing);
    features.Add(u"NeighbourSpacing_ToThis", neighbourSpacingToThis);
    // Of the neighbour features, this one and its ratio to the height carry the information: a
    // group with spacing 120 and measured neighbours writes -120, one without them writes 0.
    features.Add(u"NeighbourSpacing_MinusThis", neighbourSpacingMinusThis);
    features.Add(u"NeighbourSpacing_ToHeight", neighbourSpacingToHeight);
    features.Add(u"NeighbourSpacing_ToThis_ToHeight", neighbourSpacingToThisToHeight);
    features.Add(u"NeighbourSpacing_MinusThis_ToHeight", neighbourSpacingMinusThisToHeight);
    features.Add(u"BriefLine_HasDropCap", hasDropCap);
    features.Add(u"BriefLine_IsOnTopOfPage", isOnTopOfPage);
    features.Add(u"BriefLine_IsOnBottomOfPage", isOnBottomOfPage);
    features.Add(u"BriefLine_IsOnTopOrBottomOfPage", isOnTopOrBottomOfPage);
    features.Add(u"BriefLine_IsLineObstacled_V1", isLineObstacledV1);
    features.Add(u"BriefLine_IsLineObstacled_V2", isLineObstacledV2);
    features.Add(u"BriefLine_LineStepBeforeMax", lineStepBeforeMax);
    features.Add(u"BriefLine_LineStepBeforeMin", lineStepBeforeMin);
    features.Add(u"BriefLine_LineStepAfterMax", lineStepAfterMax);
    features.Add(u"BriefLine_LineStepAfterMin", lineStepAfterMin);
    features.Add(u"Combination_IsLikeSpacingHighlight_V1", isLikeSpacingHighlightV1);
    features.Add(u"Combination_IsLikeSpacingHighlight_V2", isLikeSpacingHighlightV2);
}

} // namespace Lumora
