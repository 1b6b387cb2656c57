/*
 * Leaves marks of a block's shape on its lines and paragraphs. For cut-outs, the rectangles of a
 * block's region that stop short of its bounding rectangle are gathered by side, and a walk down
 * the lines flags those beside them. For drop capitals, the leading edge letters of a paragraph's
 * first line are counted and their rectangles joined.
 */
#include "paragraphs/LineMarks.h"

#include "hostapi/image/Region.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

namespace {

// A cut-out counts when it is at least this part of an inch deep.
constexpr int MinCutOutInchDivisor = 8;

// The bands come from top to bottom, so the lines are walked only once.
void MarkLinesBeside(IPreOutText& text, std::span<const Tsl::CRect> bands, LineFlag flag)
{
    // Never set back between bands. With bands 0 to 50 and 50 to 90, a line from 40 to 60 is
    // flagged by the first and already passed at the second, which loses nothing because both set
    // the same flag.
    int index = 0;
    for (const Tsl::CRect& band : bands) {
        while (index < text.GetLineCount() && text.GetLine(index).ImageRect().bottom < band.top) {
            ++index;
        }
        for (; index < text.GetLineCount() && text.GetLine(index).ImageRect().top < band.bottom; ++index) {
            text.GetLine(index).SetFlags(flag);
        }
    }
}

// Stops at the first letter without the edge flag, so a line that opens with an ordinary letter
// gives a count of 0, and the caller then sets no record.
CDropCapRecord FindDropCapital(const IPreOutLine& line)
{
    CDropCapRecord record;
    for (const IPreOutLetter& letter : line.Letters()) {
        if (!letter.Has(LetterFlag::EdgeLetter)) {
            break;
        }
        ++record.letterCount;
        record.imageRect |= letter.ImageRect();
    }
    return record;
}

} // namespace

void MarkLinesBesideCutOuts(std::span<IPreOutText* const> texts)
{
    for (IPreOutText* text : texts) {
        const Image::IRegion& region = text->GetRegion();
        if (region.IsEmpty()) {
            return;
        }
        const Tsl::CRect bounds = region.GetBoundingRect();
        // In pixels, rounded down: a resolution of 300 gives 37, so a rectangle 36 pixels short of
        // a side does not count. A narrow rectangle may count on both sides.
        const int minDepth = text->GetResolution() / MinCutOutInchDivisor;
        Tsl::CArray<Tsl::CRect> cutOnTheLeft;
        Tsl::CArray<Tsl::CRect> cutOnTheRight;
        for (const Tsl::CRect& rect : region.GetRects()) {
            if (rect.left - bounds.left >= minDepth) {
                cutOnTheLeft.Add(rect);
            }
            if (bounds.right - rect.right >= minDepth) {
                cutOnTheRight.Add(rect);
            }
        }
        MarkLinesBeside(*text, cutOnTheLeft, LineFlag::BesideLeftCutOut);
        MarkLinesBeside(*text, cutOnTheRight, LineFlag::BesideRightCutOut);
    }
}

void RecordDropCapitals(std::span<IPreOutText* const> texts)
{
    for (IPreOutText* text : texts) {
        for (IPreOutParagraph& paragraph : text->Paragraphs()) {
            if (paragraph.GetLineCount() == 0) {
                continue;
            }
            if (const CDropCapRecord record = FindDropCapital(paragraph.GetLine(0)); record.letterCount > 0) {
                paragraph.SetDropCapRecord(record);
            }
        }
    }
}

} // namespace Lumora
