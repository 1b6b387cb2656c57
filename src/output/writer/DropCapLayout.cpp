#include "output/writer/DropCapLayout.h"

#include "hostapi/textlayout/Units.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// Takes in the lines beside a drop capital, paragraph by paragraph. It works in the upright frame of the text, which is
// the only one that baselines have.
class CDropCapNeighbours {
public:
    explicit CDropCapNeighbours(const IPreOutParagraph& owner)
        : owner(owner),
          capital(owner.GetText().GetImageToTextConverter().ConvertRect(owner.GetDropCapRecord().imageRect)),
          gap(owner.TextRect().Width())
    {
    }

    // False once the lines have passed the capital.
    bool Add(const IPreOutParagraph& paragraph)
    {
        for (const IPreOutLine& line : paragraph.Lines()) {
            if (line.GetBaseline() <= capital.bottom) {
                Count(line);
                MeasureGap(line, paragraph.IsRightToLeft());
                continue;
            }
            const bool isWhollyBelow = line.TextRect().top >= capital.bottom;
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
        const int capitalBaseline = capital.bottom + owner.GetDropCapRecord().baselineOffset;
        return {.lineCount = lineCount,
                .distanceToText = TextLayout::PixelsToUnits(std::max(gap, 0), resolution),
                .verticalOffset = TextLayout::PixelsToUnits(lastLine->GetBaseline() - capitalBaseline, resolution)};
    }

private:
    const IPreOutParagraph& owner;
    const Tsl::CRect capital;
    int gap;
    int lineCount = 0;
    const IPreOutLine* lastLine = nullptr;

    void Count(const IPreOutLine& line)
    {
        ++lineCount;
        lastLine = &line;
    }

    void MeasureGap(const IPreOutLine& line, bool isRightToLeft)
    {
        const int firstBodyLetter = &line == &owner.GetLine(0) ? owner.GetDropCapRecord().letterCount : 0;
        if (firstBodyLetter < line.GetLetterCount()) {
            const Tsl::CRect& rect = line.GetLetter(firstBodyLetter).TextRect();
            gap = std::min(gap, isRightToLeft ? capital.left - rect.right : rect.left - capital.right);
        }
    }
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
