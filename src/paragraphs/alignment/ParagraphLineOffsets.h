#pragma once

#include <vector>

namespace Lumora {

class CBriefPageElement;
class CTextStreamItem;
class CTextStreamParagraph;

/// How far each line of a stream paragraph stands from the sides and from the centre of its item, with whether a
/// frame beside it moved its edges: the measures by which the alignment, indent and cluster models judge a
/// paragraph. Lengths are in 1/7200 inch in the item's frame, from the lines' rectangles.
struct CParagraphLineOffsets {
    int itemLeft = 0;
    int itemRight = 0;
    std::vector<int> left;
    std::vector<int> right;
    /// From the line's centre to the item's, unsigned.
    std::vector<int> centre;
    std::vector<bool> isLeftShifted;
    std::vector<bool> isRightShifted;

    explicit CParagraphLineOffsets(const CTextStreamParagraph& paragraph);

    int Count() const { return static_cast<int>(left.size()); }
    int ItemCentre() const { return (itemLeft + itemRight) / 2; }
    bool HasMiddle() const { return Count() >= 3; }
    bool IsPlainMiddle(int line) const { return !isLeftShifted[line] && !isRightShifted[line]; }
};

/// Which middle lines, between the first and the last, a mean takes.
enum class MiddleLines { All, LeftUnshifted, RightUnshifted, Unshifted };

/// The mean of the values of the chosen middle lines, in single precision or truncated; nothing when there are fewer
/// than three lines or no such line.
bool MeanOfMiddle(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which, float& mean);
bool IntegerMeanOfMiddle(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which,
                         int& mean);
/// The same as a feature, -1 for none.
float MiddleFeature(const CParagraphLineOffsets& offsets, const std::vector<int>& values, MiddleLines which,
                    bool isIntegerMean);

/// The measures of the lines that the alignment and indent features share, at their first 18 places: offsets of the
/// first, last and middle lines from the sides, the body line count, the line height, the layout mode, the item's
/// width, the same offsets from the centre and the middle lines that a frame moved. Means are integer or not.
void FillLineMeasures(const CTextStreamParagraph& paragraph, bool hasIntegerMeans, float* values);
constexpr int LineMeasureCount = 18;

/// The number of middle lines whose left or right edge a frame moved; -1 for fewer than three lines.
int CountShiftedMiddle(const CParagraphLineOffsets& offsets, bool isLeft);

/// How far apart the centres of the paragraph's lines lie across, in 1/7200 inch; 0 for one line.
int CalcLineCentreSpread(const CTextStreamParagraph& paragraph);
/// The first table or picture of the page that holds the paragraph, when it has three lines at most: it may be the
/// paragraph's caption or a text inside it. Null for none.
const CBriefPageElement* FindHoldingElement(const CTextStreamParagraph& paragraph);
/// From the centre of the paragraph to that of the element that holds it, across, in page pixels; -1 for none.
int CalcHoldingElementCentreDelta(const CTextStreamParagraph& paragraph, const CBriefPageElement* element);
/// Whether the host paragraph starts with a drop capital, as a feature: -1 without a host paragraph.
int DropCapFeature(const CTextStreamParagraph& paragraph);
/// Whether it is right to left, as a feature: -1 without a host paragraph.
int RightToLeftFeature(const CTextStreamParagraph& paragraph);
/// Characters per line, truncated; -1 without a host paragraph.
int LettersPerLineFeature(const CTextStreamParagraph& paragraph);

} // namespace Lumora
