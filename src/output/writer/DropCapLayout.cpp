#include "output/writer/DropCapLayout.h"

#include "hostapi/textlayout/Units.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// Takes in the lines beside a drop capital, paragraph by paragraph.
class CDropCapNeighbours {
public:
    explicit CDropCapNeighbours(const IPreOutParagraph& owner)
        : owner(owner), dropCap(owner.GetDropCapRecord()), gap(owner.ImageRect().Width())
    {
    }

    // False once the lines have passed the capital.
    bool Add(const IPreOutParagraph& paragraph)
    {
        for (const IPreOutLine& line : paragraph.Lines()) {
            if (line.GetBaseline() <= dropCap.imageRect.bottom) {
                Count(line);
                MeasureGap(line, paragraph.IsRightToLeft());
                continue;
            }
            const bool isWhollyBelow = line.ImageRect().top >= dropCap.imageRect.bottom;
            if (!isWhollyBelow || lastLine == nullptr) {
                Count(line);
            }
            return !isWhollyBelow;
        }
        return true;
    }

    TextLayout::CDropCapLayout GetLayout(int resolution) const
    {
        TSL_ASSERT(lastLine != nullptr);
        const int dropCapBaseline = dropCap.imageRect.bottom + dropCap.baselineOffset;
        return {.lineCount = lineCount,
                .distanceToText = TextLayout::PixelsToUnits(std::max(gap, 0), resolution),
                .verticalOffset = TextLayout::PixelsToUnits(lastLine->GetBaseline() - dropCapBaseline, resolution)};
    }

private:
    void Count(const IPreOutLine& line)
    {
        ++lineCount;
        lastLine = &line;
    }

    void MeasureGap(const IPreOutLine& line, bool isRightToLeft)
    {
        const int firstBodyLetter = &line == &owner.GetLine(0) ? dropCap.letterCount : 0;
        if (firstBodyLetter < line.GetLetterCount()) {
            const Tsl::CRect& rect = line.GetLetter(firstBodyLetter).ImageRect();
            gap = std::min(gap,
                           isRightToLeft ? dropCap.imageRect.left - rect.right : rect.left - dropCap.imageRect.right);
        }
    }

    const IPreOutParagraph& owner;
    const CDropCapRecord& dropCap;
    int gap;
    int lineCount = 0;
    const IPreOutLine* lastLine = nullptr;
};

} // namespace

TextLayout::CDropCapLayout MeasureDropCap(const IPreOutText& text, int paragraphIndex)
{
    CDropCapNeighbours neighbours(text.GetParagraph(paragraphIndex));
    for (const IPreOutParagraph& paragraph : text.Paragraphs().From(paragraphIndex)) {
        if (!neighbours.Add(paragraph)) {
            break;
        }
    }
    return neighbours.GetLayout(text.GetResolution());
}

} // namespace Lumora
