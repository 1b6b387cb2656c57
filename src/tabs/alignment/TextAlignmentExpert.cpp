/*
 * Decides the alignment of paragraphs from the left edges, centres and right edges that the
 * constructor records for each line. Process goes over the text twice: first each undecided
 * paragraph is judged by its own lines or, if it is short, mainly by the margins of the text; then
 * what is still undecided is compared with justified paragraphs or falls back to the side where
 * reading starts. Indents are set in the second pass, when the paragraph has its alignment.
 */
#include "tabs/alignment/TextAlignmentExpert.h"

#include "tabs/alignment/TextIndents.h"
#include "textmodel/Traversal.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using enum PreOutAlignment;

namespace {

// The least tolerances, in points; larger type gets larger ones.
constexpr int EdgeTolerancePoints = 3;
constexpr int MarginTolerancePoints = 5;
constexpr int CenterTolerancePoints = 7;

} // namespace

CTextAlignmentExpert::CLineRange CTextAlignmentExpert::CLineRange::Of(const IPreOutParagraph& paragraph)
{
    return {paragraph.GetFirstLineIndex(), paragraph.GetLastLineIndex()};
}

// Members are initialised in the order of their declaration, so bounds must stay before histogram,
// which takes its range from it.
CTextAlignmentExpert::CTextAlignmentExpert(IPreOutText& text)
    : text(text), bounds(UniteTextRects(text.Lines())), histogram(bounds.left, bounds.right)
{
    for (const IPreOutLine& line : text.Lines()) {
        lefts.Add(line.TextRect().left);
        centers.Add(line.TextRect().CenterPoint().x);
        rights.Add(line.TextRect().right);
    }
}

void CTextAlignmentExpert::Process()
{
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        if (paragraph.GetAlignment() == Undecided) {
            paragraph.SetAlignment(FindAlignment(paragraph));
        }
    }
    // A pass of its own, since JustifyLikeNeighbour also looks at later paragraphs, which must
    // have been judged by then. A paragraph justified here can in turn be the model for one after
    // it.
    for (IPreOutParagraph& paragraph : text.Paragraphs()) {
        if (paragraph.GetAlignment() == Undecided) {
            JustifyLikeNeighbour(paragraph);
        }
        if (paragraph.GetAlignment() == Undecided) {
            paragraph.SetAlignment(paragraph.IsRightToLeft() ? Right : Left);
        }
        SetIndents(paragraph);
    }
}

PreOutAlignment CTextAlignmentExpert::FindAlignment(const IPreOutParagraph& paragraph)
{
    // With three lines, two are still left to compare when the first or the last is set aside.
    constexpr int MinLinesOfOwnEdges = 3;
    return paragraph.GetLineCount() >= MinLinesOfOwnEdges ? FindAlignmentOfLong(paragraph)
                                                          : FindAlignmentOfShort(paragraph);
}

// The lines are compared with each other.
PreOutAlignment CTextAlignmentExpert::FindAlignmentOfLong(const IPreOutParagraph& paragraph)
{
    const CLineRange lines = CLineRange::Of(paragraph);
    const bool isRightToLeft = paragraph.IsRightToLeft();
    // Only the edge where the lines start is tried again without the first line, which may be
    // indented.
    const bool isLeft = AreLeftsAligned(lines) || (!isRightToLeft && AreLeftsAligned(lines.WithoutFirst()));
    const bool isRight = AreRightsAligned(lines) || (isRightToLeft && AreRightsAligned(lines.WithoutFirst()));

    // The last line of a justified paragraph may be short, so it has no say about the far edge.
    if (isRightToLeft ? isRight && AreLeftsAligned(lines.WithoutLast())
                      : isLeft && AreRightsAligned(lines.WithoutLast())) {
        return Justified;
    }
    // Where both edges are straight, the one at which the lines start counts.
    if (isLeft && !(isRightToLeft && isRight) && !paragraph.IsBesideLeftCutOut()) {
        return Left;
    }
    if (isRight && !(!isRightToLeft && isLeft) && !paragraph.IsBesideLeftObstacle()) {
        return Right;
    }
    return AreEdgesAligned(centers, lines) ? Center : Undecided;
}

// The lines are compared with the margins of the text.
PreOutAlignment CTextAlignmentExpert::FindAlignmentOfShort(const IPreOutParagraph& paragraph)
{
    constexpr int MaxFirstLineIndentInTolerances = 5;
    const CLineRange lines = CLineRange::Of(paragraph);
    const int tolerance = std::max(PointsToPixels(MarginTolerancePoints), GetXHeight(lines.first));
    const auto leftGap = [&](int line) { return lefts[line] - bounds.left; };
    const auto rightGap = [&](int line) { return bounds.right - rights[line]; };
    // At a tolerance of 20 pixels, the first line may start up to 100 from the margin, but the
    // last only 20. A single line is both, so 20 is its limit in this test.
    const bool isLeft =
        (leftGap(lines.first) <= MaxFirstLineIndentInTolerances * tolerance && leftGap(lines.last) <= tolerance) ||
        AreLeftsAligned(lines);
    const bool isRight = std::max(rightGap(lines.first), rightGap(lines.last)) <= tolerance || AreRightsAligned(lines);
    const bool mayBeLeft = !paragraph.IsBesideLeftCutOut();
    const bool mayBeRight = !paragraph.IsBesideLeftObstacle();
    const bool isRightToLeft = paragraph.IsRightToLeft();

    // A first line that reaches the far margin is enough. In a text from 100 to 900 with a
    // tolerance of 20, a single line from 100 to 890 is justified.
    if (isRightToLeft ? isRight && (isLeft || leftGap(lines.first) <= tolerance)
                      : isLeft && (isRight || rightGap(lines.first) <= tolerance)) {
        return Justified;
    }
    // Lines that start where their neighbours do are indented, and reach the far margin only by being full.
    if (isLeft) {
        const bool isIndented = isRightToLeft && EdgesMatchNeighbourLines(rights, lines);
        // Undecided leaves the paragraph to the second pass of Process.
        return mayBeLeft && !isIndented ? Left : Undecided;
    }
    if (isRight) {
        const bool isIndented = !isRightToLeft && EdgesMatchNeighbourLines(lefts, lines);
        return mayBeRight && !isIndented ? Right : Undecided;
    }
    return mayBeLeft && mayBeRight && IsCenteredInText(paragraph) ? Center : Undecided;
}

// A line that shares an edge with its neighbours is indented, and stands in the middle only by chance.
bool CTextAlignmentExpert::IsCenteredInText(const IPreOutParagraph& paragraph) const
{
    const CLineRange lines = CLineRange::Of(paragraph);
    const int tolerance = std::max(PointsToPixels(CenterTolerancePoints), 3 * GetXHeight(lines.first) / 2);
    for (int line = lines.first; line <= lines.last; ++line) {
        if (std::abs(bounds.CenterPoint().x - centers[line]) > tolerance) {
            return false;
        }
    }
    return !EdgesMatchNeighbourLines(lefts, lines) && !EdgesMatchNeighbourLines(rights, lines);
}

void CTextAlignmentExpert::JustifyLikeNeighbour(IPreOutParagraph& paragraph) const
{
    // Without its first line, a single line leaves an empty range, of which AreEdgesClose would
    // still read the first edge.
    if (paragraph.GetLineCount() < 2) {
        return;
    }
    const CLineRange lines = CLineRange::Of(paragraph);
    for (const IPreOutParagraph& other : text.Paragraphs()) {
        const CLineRange otherLines = CLineRange::Of(other);
        if (other.GetAlignment() == Justified && other.GetLineCount() >= 2 &&
            AreEdgesClose(lefts, lines.FirstAlone(), otherLines.FirstAlone()) &&
            AreEdgesClose(lefts, lines.WithoutFirst(), otherLines.WithoutFirst()) &&
            AreEdgesClose(rights, lines.WithoutLast(), otherLines.WithoutLast())) {
            paragraph.SetAlignment(Justified);
            return;
        }
    }
}

bool CTextAlignmentExpert::AreLeftsAligned(CLineRange lines)
{
    // Each try leaves out more kinds of lines, and one success is enough.
    constexpr LineFlags BesideObject = LineFlag::LeadingEdgeLetters | LineFlag::BesideLeftObject;
    return AreEdgesAligned(lefts, lines) || AreEdgesAligned(lefts, lines, BesideObject) ||
           AreEdgesAligned(lefts, lines, BesideObject | LineFlag::BesideLeftCutOut);
}

bool CTextAlignmentExpert::AreRightsAligned(CLineRange lines)
{
    return AreEdgesAligned(rights, lines) || AreEdgesAligned(rights, lines, LineFlag::BesideRightCutOut);
}

bool CTextAlignmentExpert::AreEdgesAligned(const CEdges& edges, CLineRange lines, LineFlags skippedLines)
{
    constexpr int UsualLineCount = 32;
    Tsl::CFastArray<int, UsualLineCount> counted;
    for (int line = lines.first; line <= lines.last; ++line) {
        if (!text.GetLine(line).HasAnyFlag(skippedLines)) {
            counted.Add(edges[line]);
        }
    }
    // The first and the last line may both be out of step.
    const int minOutlierCount = counted.Size() > EdgesPerOutlier ? 2 : 0;
    // Below EdgesPerOutlier edges none may stray, at exactly that number one, above it two, and
    // more only from three times the number on.
    const int maxOutlierCount = std::max(counted.Size() / EdgesPerOutlier, minOutlierCount);
    return histogram.FindCommonEdge(counted, GetEdgeTolerance(lines.first), maxOutlierCount).has_value();
}

bool CTextAlignmentExpert::AreEdgesClose(const CEdges& edges, CLineRange lines, CLineRange otherLines) const
{
    int low = edges[lines.first];
    int high = low;
    for (const CLineRange range : {lines, otherLines}) {
        for (int line = range.first; line <= range.last; ++line) {
            low = std::min(low, edges[line]);
            high = std::max(high, edges[line]);
        }
    }
    // Both ranges share one span, so each must be straight in itself too. At a tolerance of 12,
    // edges from 100 to 111 pass and edges from 100 to 112 fail.
    return high - low < GetEdgeTolerance(lines.first);
}

bool CTextAlignmentExpert::EdgesMatchNeighbourLines(const CEdges& edges, CLineRange lines) const
{
    const int tolerance = std::max(PointsToPixels(CenterTolerancePoints) / 3, GetXHeight(lines.first) / 2);
    // Neighbours are lines of the text, whatever paragraph they belong to, and one close pair is
    // enough. Indexes before the first line or after the last are skipped.
    for (const int neighbour : {lines.first - 2, lines.first - 1, lines.last + 1, lines.last + 2}) {
        for (int line = lines.first; line <= lines.last && edges.IsValidIndex(neighbour); ++line) {
            if (std::abs(edges[line] - edges[neighbour]) < tolerance) {
                return true;
            }
        }
    }
    return false;
}

int CTextAlignmentExpert::GetEdgeTolerance(int lineIndex) const
{
    return std::max(PointsToPixels(EdgeTolerancePoints), GetXHeight(lineIndex) / 2);
}

int CTextAlignmentExpert::PointsToPixels(int points) const
{

    // Multiplied before the division, which would otherwise cut a few points to 0. At 300 dpi, 3
    // points are 12 pixels.
    return points * text.GetResolution() / PointsPerInch;
}

} // namespace Lumora
