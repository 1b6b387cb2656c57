/*
 * Builds the entries of a text stream item and measures them in the item's frame. For a host
 * paragraph, the characters of the wanted column lead to lines of recognised text, whose boxes are
 * adjusted, converted and united into the paragraph's rectangles. The mean line height and the
 * vertical extent come from these results, so they are calculated after the lines. Tables,
 * pictures and placeholders take their rectangle directly. Spaces are written straight into the
 * host paragraph.
 */
#include "paragraphs/stream/TextStreamParagraph.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Lumora {

namespace {

// A line's letters reach a little beyond its box on either side, by a tenth of its height.
constexpr int LineWideningDivisor = 10;
// A paragraph of the page model stands for a stream paragraph when they share more than six tenths of the larger.
constexpr int CoverNumerator = 6;
constexpr int CoverDenominator = 10;

// Runs of characters that stand in one column and in one piece of text, and so on the lines of one recognised text.
const TextLayout::CCharParamsMask ColumnAndPieceMask{.fields = TextLayout::CharField::Column |
                                                               TextLayout::CharField::TextPiece};

} // namespace

// A paragraph with only its mark gets no lines and keeps NoLineHeight. The drop capital is found
// first, because the lines beside it are widened by its rectangle.
CTextStreamParagraph::CTextStreamParagraph(CTextStreamItem& item, TextLayout::IParagraph* paragraph, int column)
    : item(&item), hostParagraph(paragraph)
{
    TSL_ASSERT(paragraph != nullptr);
    if (paragraph->GetLengthWithoutMark() > 0) {
        const Tsl::CRect dropCap = FindDropCapRect(column);
        AddHostLines(column, dropCap);
        CalcMeanLineHeight(!dropCap.IsEmpty());
    }
    CalcVerticalExtent();
}

CTextStreamParagraph::CTextStreamParagraph(CTextStreamItem& item, TextLayout::IPageElement* element)
    : item(&item), hostElement(element)
{
    TSL_ASSERT(element != nullptr && element->GetType() != TextLayout::PageElementType::Text);
    imageRect = element->GetRegion().GetBoundingRect();
    rect = item.PixelRectToItem(imageRect);
    // The whole element acts as a single line with its baseline at the bottom, so code that walks
    // lines needs no special case for it.
    lines.Add(CTextStreamLine{rect, rect.bottom, nullptr, nullptr, rect.left, rect.right, false, false});
    CalcVerticalExtent();
}

CTextStreamParagraph::CTextStreamParagraph(CTextStreamItem& item, const Tsl::CRect& rect)
    : item(&item), rect(rect), imageRect(item.ItemRectToPixels(rect)), top(rect.top), bottom(rect.bottom)
{
}

// Positions are copied without conversion, so both items must have the same frame.
CTextStreamParagraph::CTextStreamParagraph(CTextStreamItem& item, const CTextStreamParagraph& source)
    : item(&item),
      hostParagraph(source.hostParagraph),
      hostElement(source.hostElement),
      lines(source.lines),
      rect(source.rect),
      imageRect(source.imageRect),
      meanLineHeight(source.meanLineHeight),
      top(source.top),
      bottom(source.bottom)
{
}

Tsl::CRect CTextStreamParagraph::FindDropCapRect(int column) const
{
    const int length = hostParagraph->GetDropCapLength();
    Tsl::CRect result;
    // The capital stands at the paragraph's start, so a column that the paragraph merely runs on
    // into gets an empty rectangle.
    if (length <= 0 || hostParagraph->GetColumn(0) != column) {
        return result;
    }
    const TextLayout::IRecognizedText& recognized = hostParagraph->GetRecognizedTextAt(0);
    for (int position = 0; position < std::min(length, hostParagraph->GetLength()); ++position) {
        const int index = hostParagraph->GetRecognizedIndex(position);
        if (index != TextLayout::NoRecognizedIndex) {
            result = result.Union(recognized.GetParams(index).rect);
        }
    }
    return result;
}

void CTextStreamParagraph::AddHostLines(int column, const Tsl::CRect& dropCap)
{
    const int length = hostParagraph->GetLength();
    for (int start = 0; start < length;) {
        const int end = hostParagraph->FindRunEnd(start, ColumnAndPieceMask);
        // An end beyond the start is what lets the outer loop finish.
        TSL_ASSERT(end > start && end <= length);
        if (column == NoColumn || hostParagraph->GetColumn(start) == column) {
            // Finds the lowest and highest recognised index in the run; characters without a
            // recognised counterpart are passed over, and a run that has none adds no lines.
            int first = INT_MAX;
            int last = -1;
            for (int position = start; position < end; ++position) {
                const int index = hostParagraph->GetRecognizedIndex(position);
                if (index != TextLayout::NoRecognizedIndex) {
                    first = std::min(first, index);
                    last = std::max(last, index);
                }
            }
            if (last != -1) {
                const TextLayout::IRecognizedText& recognized = hostParagraph->GetRecognizedTextAt(start);
                for (int line = 0; line < recognized.GetLineCount(); ++line) {
                    const TextLayout::CRecognizedTextLine& hostLine = recognized.GetLine(line);
                    // Takes each line that overlaps the range, even in part. For indices 40 to 75
                    // and lines of 30 characters, those starting at 30 and 60 are taken and those
                    // starting at 0 and 90 are not.
                    if (hostLine.start <= last && hostLine.start + hostLine.length > first) {
                        AddHostLine(recognized, hostLine, dropCap);
                    }
                }
            }
        }
        start = end;
    }
}

void CTextStreamParagraph::AddHostLine(const TextLayout::IRecognizedText& hostLines,
                                       const TextLayout::CRecognizedTextLine& hostLine, const Tsl::CRect& dropCap)
{
    Tsl::CRect pixels = hostLine.rect;
    // Lines that begin above the capital's bottom stand beside it and are stretched to cover it.
    // With the bottom at 200, lines with tops at 100 and 150 are stretched and one at 210 is not.
    if (!dropCap.IsEmpty() && pixels.top < dropCap.bottom) {
        pixels.left = std::min(pixels.left, dropCap.left);
        pixels.right = std::max(pixels.right, dropCap.right);
    }
    Tsl::CRect line = item->PixelRectToItem(pixels);
    // Boxes of a text layer are exact; those of recognised letters are not.
    if (!hostLine.hasGlyphRects && !line.IsEmpty()) {
        const int widening = line.Height() / LineWideningDivisor;
        line.left -= widening;
        line.right += widening;
    }
    int baseline = line.bottom;
    if (const int hostBaseline = FindBaseline(hostLines, hostLine); hostBaseline > 0) {
        baseline = item->PixelYToItem(hostBaseline);
        // The line ends at its baseline, but stays at least one unit high: with the top at 500 and
        // a baseline of 480, the bottom is 501, while the stored baseline remains 480.
        line.bottom = std::max(baseline, line.top + 1);
    }
    rect = rect.Union(line);
    // Converted back from the adjusted line, so that the pixel rectangle includes the widening and
    // the new bottom.
    imageRect = imageRect.Union(item->ItemRectToPixels(line));
    lines.Add(CTextStreamLine{line, baseline, &hostLines, &hostLine, line.left, line.right, false, false});
}

int CTextStreamParagraph::FindBaseline(const TextLayout::IRecognizedText& hostLines,
                                       const TextLayout::CRecognizedTextLine& line)
{
    std::int64_t sum = 0;
    int count = 0;
    for (int index = line.start; index < line.start + line.length; ++index) {
        const int baseline = hostLines.GetParams(index).baseline;
        // Characters without a positive baseline do not count: 610, 0 and 612 give 611.
        if (baseline > 0) {
            sum += baseline;
            ++count;
        }
    }
    return count == 0 ? 0 : RoundDiv(sum, count);
}

// The first line of a drop capital stands as high as the capital.
void CTextStreamParagraph::CalcMeanLineHeight(bool hasDropCap)
{
    std::int64_t sum = 0;
    int count = 0;
    for (int index = hasDropCap ? 1 : 0; index < lines.Size(); ++index) {
        sum += lines[index].rect.Height();
        ++count;
    }
    // A drop capital's paragraph with a single line has nothing left to average and gets
    // NoLineHeight.
    meanLineHeight = count == 0 ? NoLineHeight : RoundDiv(sum, count);
}

// The matching paragraph of the page model can only enlarge the extent: 1000 to 3000 with a
// converted 950 to 2900 becomes 950 to 3000. `rect` itself stays as it was.
void CTextStreamParagraph::CalcVerticalExtent()
{
    top = rect.top;
    bottom = rect.bottom;
    if (top == bottom) {
        return;
    }
    if (const CBriefParagraph* brief = FindBriefParagraph()) {
        const Tsl::CRect converted = brief->GetConvertedRect(true);
        if (!converted.IsEmpty()) {
            top = std::min(top, item->PixelYToItem(converted.top));
            bottom = std::max(bottom, item->PixelYToItem(converted.bottom));
        }
    }
}

const CBriefParagraph* CTextStreamParagraph::FindBriefParagraph() const
{
    if (hostParagraph == nullptr || imageRect.IsEmpty()) {
        return nullptr;
    }
    for (const CBriefText* text : item->GetPage().GetTexts()) {
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            const Tsl::CRect& own = paragraph->GetRect();
            const std::int64_t shared = own.Intersection(imageRect).Area();
            // The first match wins. Measuring against the larger area keeps a small paragraph from
            // matching a big one that contains it: areas of 100000 and 200000 need more than
            // 120000 in common.
            if (shared > std::max(imageRect.Area(), own.Area()) * CoverNumerator / CoverDenominator) {
                return paragraph;
            }
        }
    }
    return nullptr;
}

// Can be const because it changes the host's object and not this entry. Entries of one paragraph
// in several columns, and their copies, share that object, so the last value written stands.
void CTextStreamParagraph::SetSpaceBefore(int space) const
{
    if (hostParagraph != nullptr) {
        hostParagraph->GetParams().spaceBefore = space;
    }
}

void CTextStreamParagraph::SetSpaceAfter(int space) const
{
    if (hostParagraph != nullptr) {
        hostParagraph->GetParams().spaceAfter = space;
    }
}

} // namespace Lumora
