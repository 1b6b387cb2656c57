/*
 * Measures where the lines of a paragraph stand within its item and turns that, with a few facts
 * about the host paragraph and the page, into numbers for the models. CParagraphLineOffsets
 * gathers one entry per line into parallel vectors; the mean and count functions read its middle
 * lines, and FillLineMeasures lays the results out in a fixed order. Where a mean, a count of
 * shifted lines or a host paragraph is lacking, the feature is -1, which keeps absence apart from
 * a measured 0.
 */
#include "paragraphs/alignment/ParagraphLineOffsets.h"

#include "hostapi/textlayout/Paragraph.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "paragraphs/stream/TextStreamItem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

bool Takes(const CParagraphLineOffsets& offsets, int line, MiddleLines which)
{
    switch (which) {
    case MiddleLines::All:
        return true;
    case MiddleLines::LeftUnshifted:
        return !offsets.isLeftShifted[line];
    case MiddleLines::RightUnshifted:
        return !offsets.isRightShifted[line];
    case MiddleLines::Unshifted:
        return offsets.IsPlainMiddle(line);
    }
    return false;
}

// On an axis where the paragraph has no extent, any element holds it.
bool HoldsAlong(int outerStart, int outerEnd, int start, int end)
{
    // Touching bounds count as inside: 100 to 500 holds 100 to 300 but not 99 to 300.
    return start == end || (outerStart <= start && end <= outerEnd);
}

} // namespace

CParagraphLineOffsets::CParagraphLineOffsets(const CTextStreamParagraph& paragraph)
    : itemLeft(paragraph.GetItem().GetRect().left), itemRight(paragraph.GetItem().GetRect().right)
{
    // Every vector gets one entry per pass, so an index means the same line in all of them. In an
    // item from 1000 to 8000, a line from 1500 to 7000 gives left 500, right 1000 and centre |4500
    // - 4250| = 250. A line that sticks out past a side gets a negative offset for it.
    for (const CTextStreamLine& line : paragraph.GetLines()) {
        left.push_back(line.rect.left - itemLeft);
        right.push_back(itemRight - line.rect.right);
        centre.push_back(std::abs(ItemCentre() - (line.rect.left + line.rect.right) / 2));
        isLeftShifted.push_back(line.isLeftEdgeShifted);
        isRightShifted.push_back(line.isRightEdgeShifted);
    }
}

bool MeanOfMiddle(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which, float& mean)
{
    float sum = 0;
    int count = 0;
    for (int line = 1; line < offsets.Count() - 1; ++line) {
        if (Takes(offsets, line, which)) {
            sum += static_cast<float>(values[line]);
            ++count;
        }
    }
    if (count == 0) {
        return false;
    }
    mean = sum / static_cast<float>(count);
    return true;
}

bool IntegerMeanOfMiddle(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which,
                         int& mean)
{
    // The sum is 64 bits wide so that many large offsets do not overflow it. The division drops
    // the fraction toward zero: 10 and 13 give 11, -10 and -13 give -11.
    std::int64_t sum = 0;
    int count = 0;
    for (int line = 1; line < offsets.Count() - 1; ++line) {
        if (Takes(offsets, line, which)) {
            sum += values[line];
            ++count;
        }
    }
    if (count == 0) {
        return false;
    }
    mean = static_cast<int>(sum / count);
    return true;
}

float MiddleFeature(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which,
                    bool isIntegerMean)
{
    if (isIntegerMean) {
        int mean = 0;
        return IntegerMeanOfMiddle(offsets, values, which, mean) ? static_cast<float>(mean) : -1.0F;
    }
    float mean = 0;
    return MeanOfMiddle(offsets, values, which, mean) ? mean : -1.0F;
}

// The paragraph needs at least one line, since entries 0 and last are read directly, and values
// needs room for LineMeasureCount floats. With one line, first and last are the same; with two,
// the middle means and shifted counts are -1 while the body line count is 0.
void FillLineMeasures(const CTextStreamParagraph& paragraph, bool hasIntegerMeans, float* values)
{
    const CParagraphLineOffsets offsets(paragraph);
    const int last = offsets.Count() - 1;
    const auto middle = [&](const std::vector<int>& of, MiddleLines which) {
        return MiddleFeature(offsets, of, which, hasIntegerMeans);
    };
    // The place in this list is the feature's index, so reordering it puts different measures
    // under the same index.
    const float measures[LineMeasureCount] = {
        static_cast<float>(offsets.left[0]),
        static_cast<float>(offsets.left[last]),
        middle(offsets.left, MiddleLines::All),
        middle(offsets.left, MiddleLines::LeftUnshifted),
        static_cast<float>(offsets.right[0]),
        static_cast<float>(offsets.right[last]),
        middle(offsets.right, MiddleLines::All),
        middle(offsets.right, MiddleLines::RightUnshifted),
        static_cast<float>(std::max(offsets.Count() - 2, 0)),
        static_cast<float>(paragraph.GetMeanLineHeight()),
        paragraph.IsCharParamsMode() ? 1.0F : 0.0F,
        static_cast<float>(paragraph.GetItem().GetRect().Width()),
        static_cast<float>(offsets.centre[0]),
        static_cast<float>(offsets.centre[last]),
        middle(offsets.centre, MiddleLines::All),
        middle(offsets.centre, MiddleLines::Unshifted),
        static_cast<float>(CountShiftedMiddle(offsets, true)),
        static_cast<float>(CountShiftedMiddle(offsets, false)),
    };
    std::copy(std::begin(measures), std::end(measures), values);
}

int CountShiftedMiddle(const CParagraphLineOffsets& offsets, bool isLeft)
{
    if (!offsets.HasMiddle()) {
        return -1;
    }
    int count = 0;
    for (int line = 1; line < offsets.Count() - 1; ++line) {
        count += (isLeft ? offsets.isLeftShifted[line] : offsets.isRightShifted[line]) ? 1 : 0;
    }
    return count;
}

int CalcLineCentreSpread(const CTextStreamParagraph& paragraph)
{
    if (paragraph.GetLineCount() <= 1) {
        return 0;
    }
    // Centres at 400, 430 and 390 give 430 - 390 = 40.
    int low = paragraph.GetLines()[0].rect.CenterPoint().x;
    int high = low;
    for (const CTextStreamLine& line : paragraph.GetLines()) {
        low = std::min(low, line.rect.CenterPoint().x);
        high = std::max(high, line.rect.CenterPoint().x);
    }
    return high - low;
}

const CBriefPageElement* FindHoldingElement(const CTextStreamParagraph& paragraph)
{
    constexpr int MaxCaptionLines = 3;
    if (paragraph.GetLineCount() > MaxCaptionLines) {
        return nullptr;
    }
    const Tsl::CRect& rect = paragraph.GetImageRect();
    // Page order decides between several holders, such as a picture inside a table. The test uses
    // the paragraph's image rectangle, not the lines' rectangles, which are in the item's frame.
    for (const CBriefPageElement* element : paragraph.GetItem().GetPage().GetElements()) {
        const TextLayout::PageElementType type = element->GetType();
        if (type != TextLayout::PageElementType::Table && type != TextLayout::PageElementType::Picture) {
            continue;
        }
        const Tsl::CRect& outer = element->GetRect();
        if (HoldsAlong(outer.left, outer.right, rect.left, rect.right) &&
            HoldsAlong(outer.top, outer.bottom, rect.top, rect.bottom)) {
            return element;
        }
    }
    return nullptr;
}

int CalcHoldingElementCentreDelta(const CTextStreamParagraph& paragraph, const CBriefPageElement* element)
{
    // Signed: positive when the element's centre lies to the right of the paragraph's.
    return element == nullptr ? -1 : element->GetRect().CenterPoint().x - paragraph.GetImageRect().CenterPoint().x;
}

int DropCapFeature(const CTextStreamParagraph& paragraph)
{
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    return host == nullptr ? -1 : host->GetParams().dropCap.lineCount != 0 ? 1 : 0;
}

int RightToLeftFeature(const CTextStreamParagraph& paragraph)
{
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    return host == nullptr ? -1 : host->GetParams().isRightToLeft ? 1 : 0;
}

int LettersPerLineFeature(const CTextStreamParagraph& paragraph)
{
    const TextLayout::IParagraph* host = paragraph.GetHostParagraph();
    // Integer division: 100 characters on 3 lines give 33. The paragraph must have a line, as the
    // count is the divisor.
    return host == nullptr ? -1 : host->GetLength() / paragraph.GetLineCount();
}

} // namespace Lumora
