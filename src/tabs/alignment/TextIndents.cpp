/*
 * Measures the room beside a paragraph and writes it back as indents. A view mirrors right-to-left
 * paragraphs on reading and on writing, so the code in between deals only with lines that start on
 * the left. List items of several lines keep their left indent, and their first-line indent unless
 * it is slight; other paragraphs are measured according to their alignment, which must be decided
 * before.
 */
#include "tabs/alignment/TextIndents.h"

#include "tabs/ReadingAxis.h"
#include "tabs/alignment/Indents.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Lumora {

using enum PreOutAlignment;

namespace {

// Shows a right-to-left paragraph in a mirror, so that its lines start on the left like those of any other.
class CLeftToRightView {
public:
    explicit CLeftToRightView(IPreOutParagraph& paragraph)
        : paragraph(paragraph), axis(paragraph.GetText().TextRect(), paragraph.IsRightToLeft())
    {
    }

    bool IsSingleLine() const { return paragraph.GetLineCount() == 1; }
    int GetXHeight() const { return paragraph.GetLine(0).GetXHeight(); }
    // Counted from the side of the text where reading starts. In a right-to-left text from 100 to
    // 900, a line from 300 to 880 starts at 20 and ends at 600, which leaves 200 on its far side.
    int GetLineStart(int line) const { return axis.GetExtent(paragraph.GetLine(line).TextRect()).start; }

    // The room between the text's left side and the lines from the given one on.
    int GetLeftRoom(int firstLine) const
    {
        // SetParagraphIndents asks for the lines from the second on only if there is one;
        // otherwise this value would be returned.
        int room = INT_MAX;
        for (int line = firstLine; line < paragraph.GetLineCount(); ++line) {
            room = std::min(room, GetLineStart(line));
        }
        return std::max(room, 0);
    }
    int GetRightRoom() const
    {
        return std::max(paragraph.GetText().TextRect().Width() - axis.GetExtent(paragraph.TextRect()).end, 0);
    }

    PreOutAlignment GetAlignment() const
    {
        const PreOutAlignment alignment = paragraph.GetAlignment();
        if (axis.IsRightToLeft() && (alignment == Left || alignment == Right)) {
            return alignment == Left ? Right : Left;
        }
        return alignment;
    }
    CIndents GetIndents() const { return Reflect(CIndents::ReadFrom(paragraph)); }
    void SetIndents(const CIndents& indents) { Reflect(indents).WriteTo(paragraph); }

private:
    IPreOutParagraph& paragraph;
    CReadingAxis axis;

    CIndents Reflect(const CIndents& indents) const { return axis.IsRightToLeft() ? indents.Mirrored() : indents; }
};

int DropIfSlight(int firstLineIndent, const CLeftToRightView& paragraph)
{
    // At an x-height of 20, 9 pixels either way are dropped and 10 are kept.
    return std::abs(firstLineIndent) < paragraph.GetXHeight() / 2 ? 0 : firstLineIndent;
}

// The indents on the side of the marker are the business of the list analysis.
void SetListItemIndents(CLeftToRightView& paragraph)
{
    const CIndents old = paragraph.GetIndents();
    if (paragraph.IsSingleLine()) {
        paragraph.SetIndents(old.ReducedForSingleLine(Left));
    } else {
        paragraph.SetIndents({old.left, paragraph.GetRightRoom(), DropIfSlight(old.firstLine, paragraph)});
    }
}

void SetParagraphIndents(CLeftToRightView& paragraph)
{
    const PreOutAlignment alignment = paragraph.GetAlignment();
    TSL_ASSERT(alignment != Undecided);
    CIndents indents{.left = paragraph.GetLeftRoom(0), .right = paragraph.GetRightRoom()};
    if (paragraph.IsSingleLine()) {
        indents = indents.ReducedForSingleLine(alignment);
    } else if (alignment == Left || alignment == Justified) {
        indents.left = paragraph.GetLeftRoom(1);
        const int firstLine = DropIfSlight(paragraph.GetLineStart(0) - paragraph.GetLineStart(1), paragraph);
        // Line starts of 0, 30 and 25 give a left indent of 25 and a first line of -30, which is
        // cut to -25 so that it does not begin outside the text.
        indents.firstLine = std::max(firstLine, -indents.left);
    } else {
        indents.firstLine = paragraph.GetIndents().firstLine;
    }
    paragraph.SetIndents(indents);
}

} // namespace

void SetIndents(IPreOutParagraph& paragraph)
{
    CLeftToRightView view(paragraph);
    if (paragraph.IsListItem()) {
        SetListItemIndents(view);
    } else {
        SetParagraphIndents(view);
    }
}

} // namespace Lumora
