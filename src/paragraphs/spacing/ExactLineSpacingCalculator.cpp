/*
 * Estimates the baseline distance of the paragraphs of a text in passes that share one store,
 * exactLineSpacing in the paragraphs' parameters, where 0 means that nothing was found. Greedy
 * runs give a first value, Refine works outwards from the longest paragraphs and replaces it, and
 * the size groups then fill what is still 0. The order matters: Refine compares neighbours by the
 * values of the greedy pass, and the fill leaves any value other than 0 alone. The calculator
 * itself holds just a reference to the text and its resolution, so its const methods do change the
 * text.
 */
#include "paragraphs/spacing/ExactLineSpacingCalculator.h"

#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/ValueDistribution.h"

#include <cstdint>
#include <cstdlib>

namespace Lumora {

void CExactLineSpacingCalculator::Calculate(CBriefText& text)
{
    if (text.GetParagraphCount() == 0) {
        return;
    }
    const CExactLineSpacingCalculator calculator(text);
    calculator.SetSpacing(0, calculator.ParagraphCount(), 0);
    calculator.BuildGreedyRuns();
    calculator.Refine(0, calculator.ParagraphCount());
    calculator.FillBySizeGroups();
}

CExactLineSpacingCalculator::CExactLineSpacingCalculator(CBriefText& text)
    : text(text), resolution(text.GetPage().GetResolution())
{
}

int CExactLineSpacingCalculator::ParagraphCount() const
{
    return text.GetParagraphCount();
}

CBriefParagraph& CExactLineSpacingCalculator::Paragraph(int index) const
{
    return text.GetParagraph(index);
}

// Returns a reference into the paragraph's own parameters, so an assignment to the result stores
// the spacing there.
int& CExactLineSpacingCalculator::Spacing(int index) const
{
    return Paragraph(index).GetParams().exactLineSpacing;
}

// The paragraph's size is the median size of its letters.
int CExactLineSpacingCalculator::Size(int index) const
{
    return Paragraph(index).GetFontSummary().medianSize;
}

int CExactLineSpacingCalculator::LineStep(int lineIndex) const
{
    if (lineIndex == 0 || !text.GetLine(lineIndex).Has(BriefLineFlag::ContinuesRecognizedLine)) {
        return 0;
    }
    // Both positions are brought to 1/7200 inch before they are subtracted. At 300 dpi, measures
    // of 1000 and 1050 pixels become 24000 and 25200, a step of 1200, or 12 points.
    const int previous =
        Tsl::MulDiv(text.GetLine(lineIndex - 1).GetMeanLetterMeasure(), TextLayout::UnitsPerInch, resolution);
    const int current =
        Tsl::MulDiv(text.GetLine(lineIndex).GetMeanLetterMeasure(), TextLayout::UnitsPerInch, resolution);
    if (previous == 0 || current == 0) {
        return 0;
    }
    // A line that lies level with or above its predecessor gives 0 rather than a negative step, so
    // callers need to test for 0 alone.
    return current > previous ? current - previous : 0;
}

int CExactLineSpacingCalculator::MeanStep(int from, int to) const
{
    std::int64_t sum = 0;
    int count = 0;
    for (int index = from; index < to; ++index) {
        const CBriefParagraph& paragraph = Paragraph(index);
        // Starts at the second line, so the gap between two paragraphs stays out of the mean and a
        // one-line paragraph adds nothing. The mean is taken over steps, not paragraphs, so long
        // paragraphs weigh more.
        for (int line = paragraph.GetFirstLine() + 1; line <= paragraph.GetLastLine(); ++line) {
            const int step = LineStep(line);
            if (step != 0) {
                sum += step;
                ++count;
            }
        }
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

bool CExactLineSpacingCalculator::AreSizesClose(int first, int second)
{
    // Multiplying avoids a division. Sizes 1000 and 1200 are close, as 10 * 200 = 2000 is within
    // 2200; 1000 and 1250 are not, as 2500 exceeds 2250. An unknown size, 0, is close to nothing,
    // not even to another 0.
    return first != 0 && second != 0 && CloseSizeRatio * std::abs(first - second) <= first + second;
}

void CExactLineSpacingCalculator::SetSpacing(int from, int to, int spacing) const
{
    for (int index = from; index < to; ++index) {
        Spacing(index) = spacing;
    }
}

// Each run grows while the next paragraph keeps the size and the mean step of the run.
void CExactLineSpacingCalculator::BuildGreedyRuns() const
{
    int previousEnd = 0;
    for (int start = 0; start < ParagraphCount();) {
        TSL_ASSERT(start == previousEnd);
        int end = start + 1;
        int mean = MeanStep(start, end);
        while (end < ParagraphCount()) {
            const int next = MeanStep(end, end + 1);
            // A run that starts with a paragraph without steps has mean 0 and ends at once. The
            // size is compared with the last paragraph of the run, the step with the mean of the
            // whole run, which moves as the run grows: a run at 1200 accepts 1290, and if both
            // have equally many steps the mean becomes 1245.
            if (mean == 0 || std::abs(next - mean) > StepTolerance || !AreSizesClose(Size(end - 1), Size(end))) {
                break;
            }
            ++end;
            mean = MeanStep(start, end);
        }
        SetSpacing(start, end, mean);
        previousEnd = end;
        start = end;
    }
}

// The longest paragraph of a range is the surest; its neighbours that agree with it share one mean.
void CExactLineSpacingCalculator::Refine(int from, int to) const
{
    if (from >= to) {
        return;
    }
    int longest = -1;
    for (int index = from; index < to; ++index) {
        // The strict comparison keeps the earliest of equally long paragraphs.
        if (longest == -1 || Paragraph(index).GetLineCount() > Paragraph(longest).GetLineCount()) {
            longest = index;
        }
    }
    TSL_ASSERT(longest != -1);
    // If the longest has one line, no paragraph in the range has steps of its own, and they keep
    // the values they have.
    if (Paragraph(longest).GetLineCount() < 2) {
        return;
    }
    // The neighbours are compared with this fixed value, not with a mean that shifts as they join.
    const int spacing = Spacing(longest);
    int low = longest;
    int high = longest + 1;
    while (low > from && CanJoin(low - 1, low, spacing)) {
        --low;
    }
    while (high < to && CanJoin(high - 1, high, spacing)) {
        ++high;
    }
    SetSpacing(low, high, MeanStep(low, high));
    // The joined part holds at least the longest paragraph, so both remaining ranges are shorter
    // than this one and the recursion ends.
    Refine(from, low);
    Refine(high, to);
}

bool CExactLineSpacingCalculator::CanJoin(int first, int second, int spacing) const
{
    TSL_ASSERT(second == first + 1);
    for (const int index : {first, second}) {
        // A one-line paragraph has no spacing to disagree with, so the step between the two
        // paragraphs decides below.
        if (Paragraph(index).GetLineCount() > 1 && std::abs(Spacing(index) - spacing) > StepTolerance) {
            return false;
        }
    }
    if (!AreSizesClose(Size(first), Size(second))) {
        return false;
    }
    // The step across the boundary must match as well. With a spacing of 1200, a step of 1500 into
    // the second paragraph means extra space between them and keeps them apart.
    const int step = LineStep(Paragraph(second).GetFirstLine());
    return step != 0 && std::abs(step - spacing) <= StepTolerance;
}

void CExactLineSpacingCalculator::FillBySizeGroups() const
{
    if (ParagraphCount() < 2) {
        return;
    }
    bool hasUnset = false;
    for (int index = 0; index < ParagraphCount(); ++index) {
        hasUnset = hasUnset || Spacing(index) == 0;
    }
    if (!hasUnset) {
        return;
    }
    for (const CSizeGroup& group : GroupBySize()) {
        if (group.members.Size() >= 2) {
            FillGroup(group);
        }
    }
}

Tsl::CArray<CExactLineSpacingCalculator::CSizeGroup> CExactLineSpacingCalculator::GroupBySize() const
{
    Tsl::CArray<CSizeGroup> groups;
    for (int index = 0; index < ParagraphCount(); ++index) {
        // A paragraph joins the first group near enough to it, and a group's key stays that of its
        // first member. Sizes 1000 and 1100 give keys 10000 and 11000, and 20 * 1000 is within
        // 21000, so they share a group. A paragraph of size 0 gets a group of its own and so is
        // never filled.
        const int key = GroupSizeScale * Size(index);
        CSizeGroup* found = nullptr;
        if (key != 0) {
            for (CSizeGroup& group : groups) {
                if (group.key != 0 && GroupSizeRatio * std::abs(key - group.key) <= key + group.key) {
                    found = &group;
                    break;
                }
            }
        }
        if (found == nullptr) {
            groups.Add(CSizeGroup{key, {}});
            // Taken after the addition, as the array may move its elements when it grows.
            found = &groups.Last();
        }
        found->members.Add(index);
    }
    return groups;
}

void CExactLineSpacingCalculator::FillGroup(const CSizeGroup& group) const
{
    CValueDistribution spacings;
    for (const int index : group.members) {
        if (Spacing(index) != 0) {
            // Each known spacing counts with the lines of its paragraph. The median is taken
            // before any gap is filled, so filled values do not feed back into it.
            spacings.Add(Spacing(index), Paragraph(index).GetLineCount());
        }
    }
    if (spacings.IsEmpty()) {
        return;
    }
    const int typical = spacings.Median();
    for (const int index : group.members) {
        if (Spacing(index) != 0) {
            continue;
        }
        TSL_ASSERT(Paragraph(index).GetLineCount() > 0);
        const int neighbourStep = FindNeighbourStep(index);
        // The spacing must not exceed what the surrounding lines leave room for. With a typical
        // spacing of 1200 and a nearest step of 1000, the limit is 1000 + 100 = 1100 and the
        // paragraph stays at 0. Without a measured step there is nothing to contradict the typical
        // value.
        if (neighbourStep == -1 || typical <= neighbourStep) {
            Spacing(index) = typical;
        }
    }
}

int CExactLineSpacingCalculator::FindNeighbourStep(int index) const
{
    const CBriefParagraph& paragraph = Paragraph(index);
    int result = -1;
    const auto consider = [&](int line) {
        const int step = LineStep(line);
        if (step != 0 && (result == -1 || step < result)) {
            result = step;
        }
    };
    if (paragraph.GetFirstLine() != 0) {
        consider(paragraph.GetFirstLine());
    }
    if (paragraph.GetLastLine() + 1 < text.GetLineCount()) {
        consider(paragraph.GetLastLine() + 1);
    }
    return result == -1 ? -1 : result + result / NeighbourStepSlack;
}

} // namespace Lumora
