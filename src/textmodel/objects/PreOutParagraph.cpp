/*
 * Presents a run of a text's lines as a paragraph. It stores where the run starts and how long it
 * is, and looks the lines up in the text on each call, so rectangles and line counts follow the
 * lines as they are now. Attributes such as the direction are its own. The questions about the
 * left edge come down to counting the lines that obstacles displace.
 */
#include "textmodel/objects/PreOutParagraph.h"

#include "textmodel/Traversal.h"
#include "textmodel/objects/PreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// It takes this many lines that start alike to show where a paragraph's edge is.
constexpr int MinLinesOfEdge = 3;

// Sorting the two ends first makes a repeated call harmless. A tab over 40..90 starts at 40 from
// left to right and at 90 from right to left.
void TurnTabExtent(IPreOutWord& tab, bool isRightToLeft)
{
    const int left = std::min(tab.GetTabStart(), tab.GetTabEnd());
    const int right = std::max(tab.GetTabStart(), tab.GetTabEnd());
    tab.SetTabExtent(isRightToLeft ? right : left, isRightToLeft ? left : right);
}

} // namespace

CPreOutParagraph::CPreOutParagraph(CPreOutText& text, int firstLine, int lineCount)
    : text(text), firstLine(firstLine), lineCount(lineCount)
{
}

CPreOutParagraph::CPreOutParagraph(CPreOutText& text, const IPreOutParagraph& model, int firstLine, int lineCount)
    : CPreOutParagraph(text, firstLine, lineCount)
{
    attributes = Tsl::CheckCast<const CPreOutParagraph>(model).attributes;
    ReplaceFlags(model.GetFlags());
}

void CPreOutParagraph::ReplaceLine(int index, Tsl::CPtr<IPreOutLine> line)
{
    // The index counts from the paragraph's first line, not from that of the text.
    TSL_ASSERT(0 <= index && index < lineCount);
    text.ReplaceLine(firstLine + index, Tsl::CheckCast<CPreOutLine>(line));
}

Tsl::CRect CPreOutParagraph::ImageRect() const
{
    return UniteImageRects(Lines());
}

Tsl::CRect CPreOutParagraph::TextRect() const
{
    return UniteTextRects(Lines());
}

bool CPreOutParagraph::IsBesideLeftObstacle() const
{
    return HidesLeftEdge(LineFlag::LeadingEdgeLetters | LineFlag::BesideLeftObject);
}

bool CPreOutParagraph::IsBesideLeftCutOut() const
{
    return HidesLeftEdge({});
}

void CPreOutParagraph::SetRightToLeft(bool isRightToLeft)
{
    attributes.isRightToLeft = isRightToLeft;
    for (IPreOutLine& line : Lines()) {
        for (IPreOutWord& word : line.Words()) {
            if (word.IsTab()) {
                TurnTabExtent(word, isRightToLeft);
            }
        }
    }
}

int CPreOutParagraph::CountLinesWith(LineFlags anyOf) const
{
    const auto lines = Lines();
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const IPreOutLine& line) { return line.HasAnyFlag(anyOf); }));
}

// Whether cut-outs and the other given obstacles leave too few lines that show the left edge.
bool CPreOutParagraph::HidesLeftEdge(LineFlags otherObstacles) const
{
    const int displacedCount = CountLinesWith(otherObstacles | LineFlag::BesideLeftCutOut);
    // A line with several obstacles counts once. Of 5 lines, 2 displaced ones leave 3 and the edge
    // still shows; 3 displaced ones leave too few.
    if (displacedCount == 0 || lineCount - displacedCount >= MinLinesOfEdge) {
        return false;
    }
    // A cut-out along the whole paragraph makes an edge of its own.
    const bool isAllBesideCutOut = CountLinesWith(LineFlag::BesideLeftCutOut) == lineCount;
    // With all 6 lines beside a cut-out, 2 lines with other obstacles leave 4 to show that edge,
    // but 4 leave only 2 and hide it. A paragraph of one or two lines never shows it.
    return !isAllBesideCutOut || lineCount - CountLinesWith(otherObstacles) < MinLinesOfEdge;
}

IPreOutText& CPreOutParagraph::Owner() const
{
    return text;
}

CElementRange<IPreOutLine> CPreOutParagraph::LineRange() const
{
    return text.Lines().Slice(firstLine, firstLine + lineCount);
}

} // namespace Lumora
