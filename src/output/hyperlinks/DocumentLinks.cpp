/*
 * Places hyperlinks and link targets, given as positions on the page image, in the paragraphs that
 * the text writers have written. A link's area is matched to text lines and then to a run of
 * characters, which joins a neighbouring link or gets a new one. A target's point is matched to
 * the nearest recognized line, then to the paragraph that holds its characters, which receives a
 * bookmark. The paragraphs must be written beforehand, and where no text matches, nothing is
 * added.
 */
#include "output/hyperlinks/DocumentLinks.h"

#include "hostapi/services/PageContext.h"
#include "hostapi/textlayout/Hyperlink.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "output/hyperlinks/WebLinks.h"
#include "output/writer/TextWriter.h"
#include "tessil/Registry.h"
#include "tessil/Sort.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>
#include <optional>

namespace Lumora {

using DocumentProcessing::CLinkSource;
using DocumentProcessing::CLinkTarget;
using TextLayout::CTextRange;
using TextLayout::HyperlinkKind;
using TextLayout::IHyperlink;
using TextLayout::IParagraph;

namespace {

struct CSourceLine {
    IParagraph* paragraph = nullptr;
    // In the paragraph.
    int index = 0;
    std::int64_t coveredArea = 0;
    int top = 0;
};

struct CWrittenParagraph {
    IParagraph* paragraph = nullptr;
    Tsl::CRect imageRect;
};

struct CNearestLine {
    TextLayout::CRecognizedTextLine line;
    // Stays at the maximum when the text has no lines; `line` then means nothing, and
    // FindNearestParagraph passes it over.
    std::int64_t distance = INT64_MAX;
};

// Links and bookmarks both take their names from here, so they match whichever of them is written
// first.
Tsl::CUnicodeString GetBookmarkName(std::u16string_view targetName)
{
    return Tsl::CUnicodeString(LinkTargetBookmarkPrefix) + targetName;
}

// The first longest run of the range whose characters meet the rectangle; empty when none does. Characters that have
// no place on the image do not break a run.
CTextRange FindCharRunInRect(const IParagraph& paragraph, const Tsl::CRect& rect, CTextRange range)
{
    CTextRange best;
    CTextRange run;
    for (int position = range.start; position < range.End(); ++position) {
        const auto params = paragraph.GetRecognizedParams(position);
        if (!params) {
            continue;
        }
        if (!params->rect.Intersects(rect)) {
            run = {};
            continue;
        }
        // A run grows only on a character that meets the rectangle. With hits at 3, 4 and 6, no
        // place for 5, a miss at 7 and hits at 8 and 9, the result is 3 to 6. Characters without a
        // place at either end of a run stay outside it.
        run = CTextRange::Between(run.IsEmpty() ? position : run.start, position + 1);
        // Strictly longer, so that the first of equal runs is kept.
        if (run.length > best.length) {
            best = run;
        }
    }
    return best;
}

// An area 100 wide that covers 20 rows of one line and 5 of the next gives 2000 and 500, so the
// first line leads. Equal areas go to the upper line.
bool CompareSourceLines(const CSourceLine& a, const CSourceLine& b)
{
    return a.coveredArea != b.coveredArea ? a.coveredArea > b.coveredArea : a.top < b.top;
}

// The most covered line comes first.
Tsl::CArray<CSourceLine> FindSourceLines(const Tsl::CRect& area, std::span<CTextWriter* const> writers)
{
    Tsl::CArray<CSourceLine> found;
    for (const CTextWriter* writer : writers) {
        const IPreOutText& text = writer->GetModel();
        for (int paragraphIndex = 0; paragraphIndex < text.GetParagraphCount(); ++paragraphIndex) {
            const auto lines = text.GetParagraph(paragraphIndex).Lines();
            for (int index = 0; index < lines.Size(); ++index) {
                const Tsl::CRect& rect = lines[index].ImageRect();
                if (rect.Intersects(area)) {
                    // The model's paragraph and line indexes are used for the written paragraph
                    // too, so both must be divided alike.
                    found.Add({&writer->GetWrittenParagraph(paragraphIndex), index, (rect & area).Area(), rect.top});
                }
            }
        }
    }
    Tsl::QuickSort(found, CompareSourceLines);
    return found;
}

// The kind is checked along with the text, so a web address that happens to equal a bookmark name
// is not taken for the same link.
bool IsSameLink(const IHyperlink& link, const CLinkSource& source)
{
    if (link.GetKind() == HyperlinkKind::Document) {
        return source.address.IsEmpty() && GetBookmarkName(source.targetName) == link.GetAddress();
    }
    return !source.address.IsEmpty() && source.address == link.GetAddress();
}

// A file may give a link as several areas, such as one for each word. False when no neighbour of the run has it.
bool ExtendNeighbourLink(IParagraph& paragraph, CTextRange run, const CLinkSource& source)
{
    CTextRange whole = run;
    IHyperlink* extended = nullptr;
    // Looks at the characters just before and just after the run; at the paragraph's ends there is
    // none. For a run from 10 up to 15 between equal links over 4 to 10 and 15 to 20, the whole
    // range 4 to 20 gets one link, the right-hand one. Links parted by even one unlinked character
    // are not joined.
    for (const int position : {run.start - 1, run.End()}) {
        IHyperlink* link =
            0 <= position && position < paragraph.GetLength() ? paragraph.GetHyperlink(position) : nullptr;
        if (link != nullptr && IsSameLink(*link, source)) {
            const CTextRange own = paragraph.GetHyperlinkRange(position);
            whole = CTextRange::Between(std::min(whole.start, own.start), std::max(whole.End(), own.End()));
            extended = link;
        }
    }
    if (extended != nullptr) {
        paragraph.SetHyperlink(whole, extended);
    }
    return extended != nullptr;
}

void CreateDocumentLink(IParagraph& paragraph, CTextRange range, std::u16string_view targetName)
{
    // A source without an address must name a target, since this is where LinkRun sends it.
    TSL_ASSERT(!targetName.empty());
    const auto link = Tsl::CreateObject<IHyperlink>(IHyperlink::ClassName);
    link->SetAddress(GetBookmarkName(targetName));
    link->SetKind(HyperlinkKind::Document);
    paragraph.SetHyperlink(range, link.Get());
}

void LinkRun(IParagraph& paragraph, CTextRange run, const CLinkSource& source)
{
    if (ExtendNeighbourLink(paragraph, run, source)) {
        return;
    }
    if (source.address.IsEmpty()) {
        CreateDocumentLink(paragraph, run, source.targetName);
    } else {
        CreateWebLink(paragraph, run, source.address);
    }
}

// Zero inside the range, otherwise the gap to the nearer edge: for 100 to 200, a coordinate of 70
// or 230 gives 30. An unknown coordinate gives zero, which leaves the choice to the other axis.
std::int64_t GetAxisDistance(std::int64_t coordinate, int low, int high)
{
    if (coordinate == CLinkTarget::UnknownCoordinate) {
        return 0;
    }
    return std::max<std::int64_t>({low - coordinate, coordinate - high, 0});
}

CNearestLine FindNearestLine(const TextLayout::IRecognizedText& text, Tsl::CPoint point)
{
    CNearestLine nearest;
    for (int index = 0; index < text.GetLineCount(); ++index) {
        const TextLayout::CRecognizedTextLine& line = text.GetLine(index);
        const std::int64_t distance = GetAxisDistance(point.x, line.rect.left, line.rect.right) +
                                      GetAxisDistance(point.y, line.rect.top, line.rect.bottom);
        // Ties keep the earlier line, so a point with neither coordinate known picks the first
        // line of the text.
        if (distance < nearest.distance) {
            nearest = {line, distance};
        }
    }
    return nearest;
}

// Line and paragraph are matched through character indexes in the recognized text: a line that
// starts at 40 with length 20 belongs to the first paragraph with a character recognized at 40 to
// 59. Nothing is returned if none of the line's characters were written.
std::optional<CWrittenParagraph> FindParagraphOfLine(const CTextWriter& writer,
                                                     const TextLayout::CRecognizedTextLine& line)
{
    const CTextRange recognized{line.start, line.length};
    for (int index = 0; index < writer.GetModel().GetParagraphCount(); ++index) {
        IParagraph& paragraph = writer.GetWrittenParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            if (recognized.Contains(paragraph.GetRecognizedIndex(position))) {
                return CWrittenParagraph{&paragraph, writer.GetModel().GetParagraph(index).ImageRect()};
            }
        }
    }
    return std::nullopt;
}

std::optional<CWrittenParagraph> FindNearestParagraph(Tsl::CPoint point, std::span<CTextWriter* const> writers)
{
    std::optional<CWrittenParagraph> best;
    std::int64_t bestDistance = INT64_MAX;
    for (const CTextWriter* writer : writers) {
        const CNearestLine nearest = FindNearestLine(writer->GetHostText().GetRecognizedText(), point);
        // Skips the search through the characters when this text cannot be nearer; on equal
        // distance the earlier writer stays.
        if (nearest.distance >= bestDistance) {
            continue;
        }
        // The distance is lowered only once a paragraph is found, so a near line that was never
        // written does not shut out the other writers.
        if (const auto paragraph = FindParagraphOfLine(*writer, nearest.line)) {
            best = paragraph;
            bestDistance = nearest.distance;
        }
    }
    return best;
}

// The point's pixel, or without an x its row of pixels, as far as it lies in the paragraph.
Tsl::CRect GetTargetArea(Tsl::CPoint point, const Tsl::CRect& paragraph)
{
    const bool isRow = point.x == CLinkTarget::UnknownCoordinate;
    const Tsl::CPoint corner(isRow ? paragraph.left : point.x, point.y);
    // Without a y, or with the point outside the paragraph, there is no area. In a paragraph from
    // 100 to 500 across, a point at (150, 220) gives one pixel, and a y of 220 alone gives a row
    // 400 wide from x 100.
    if (point.y == CLinkTarget::UnknownCoordinate || !paragraph.Contains(corner)) {
        return {};
    }
    return Tsl::CRect::FromSize({isRow ? paragraph.Width() : 1, 1}, corner);
}

} // namespace

void CreateLinkFromSource(const CLinkSource& source, std::span<CTextWriter* const> writers)
{
    for (const CSourceLine& line : FindSourceLines(source.rect, writers)) {
        IParagraph& paragraph = *line.paragraph;
        // The search stays within the line's own characters, so a run cannot go on into the next
        // line.
        const CTextRange run = FindCharRunInRect(paragraph, source.rect, paragraph.GetLineRanges()[line.index]);
        // A line's rectangle may meet the area although none of its characters do, for instance in
        // a gap, so the next most covered line is tried. The first run found ends the search.
        if (!run.IsEmpty()) {
            LinkRun(paragraph, run, source);
            return;
        }
    }
}

void WriteLinkTarget(const CLinkTarget& target, std::span<CTextWriter* const> writers)
{
    const std::optional<CWrittenParagraph> nearest = FindNearestParagraph(target.point, writers);
    if (!nearest) {
        return;
    }
    IParagraph& paragraph = *nearest->paragraph;
    const CTextRange whole{0, paragraph.GetLength()};
    const CTextRange run = FindCharRunInRect(paragraph, GetTargetArea(target.point, nearest->imageRect), whole);
    // If no character lies at the target, the bookmark covers the whole paragraph, so the target
    // is not lost.
    paragraph.AddBookmark(GetBookmarkName(target.name), run.IsEmpty() ? whole : run);
}

} // namespace Lumora
