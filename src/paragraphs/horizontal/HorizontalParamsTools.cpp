/*
 * Measures first words and font sizes of host paragraphs and tidies their indents and tab stops.
 * The tidying functions write into the host's own parameters, so HarmoniseRightIndents meets its
 * earlier results as it moves down the paragraphs. Word rectangles are converted to the item's
 * frame, so that their widths can be added to line edges and compared with the item's rectangle.
 * Apart from ResetSingleColumnIndents, the functions use the host paragraph without testing it and
 * need it to exist.
 */
#include "paragraphs/horizontal/HorizontalParamsTools.h"

#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

constexpr char16_t Space = u' ';
constexpr char16_t Tab = u'\t';
constexpr char16_t LineSeparator = u'\u2028';
// Neighbours whose fonts differ by less than this are of one size, in the host's units.
constexpr int SameFontSizeDifference = 120;
// A tab stop this many line heights from the body's edge is meant to be at it.
constexpr int SnapToleranceInLines = 4;
constexpr int DefaultSnapTolerance = 1200;
// A line that fills all but a twentieth of the column spans it.
constexpr int FullWidthShare = 20;

} // namespace

int GetLineFirstWordWidth(const CTextStreamParagraph& paragraph, TextLayout::CTextRange range)
{
    const TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    Tsl::CRect word;
    for (int position = range.start; position < range.End(); ++position) {
        const int index = host.GetRecognizedIndex(position);
        if (index == TextLayout::NoRecognizedIndex) {
            continue;
        }
        const Tsl::CRect rect = host.GetRecognizedTextAt(position).GetParams(index).rect;
        if (!rect.IsEmpty()) {
            // The blank is joined before it is tested, so the width includes the gap after the
            // word.
            word = word.Union(paragraph.GetItem().PixelRectToItem(rect));
            const char16_t character = host.GetChars()[position];
            if (character == Space || character == Tab) {
                break;
            }
        }
    }
    return word.IsEmpty() ? 0 : word.Width();
}

int GetParagraphMeanFontSize(const CTextStreamParagraph& paragraph)
{
    const TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    std::int64_t sum = 0;
    for (int position = 0; position < host.GetLength(); ++position) {
        host.GetCharParams(position, *params);
        if (const TextLayout::IFontFormatting* font = params->GetFontFormatting()) {
            sum += font->GetSize(TextLayout::FontSlot::All);
        }
    }
    return host.GetLength() == 0 ? 0 : RoundDiv(sum, host.GetLength());
}

void SnapLastTabStop(const CTextStreamParagraph& paragraph, bool isCentred, const CBodyEdges& body)
{
    TextLayout::IParagraph& host = *paragraph.GetHostParagraph();
    const TextLayout::IParagraphStyle* style = host.GetStyle();
    if (style == nullptr || style->GetKind() != TextLayout::ParagraphStyleKind::ContentsEntry || isCentred ||
        host.GetTabStops().empty()) {
        return;
    }
    const TextLayout::CParagraphParams& params = host.GetParams();
    // The limit is the body's width less the start indent, and less the first-line indent where
    // that applies. A body from 1000 to 31000, a left indent of 2000 and a first-line indent of
    // 500 on a single line give 27500.
    int limit = body.right - body.left - (params.isRightToLeft ? params.rightIndent : params.leftIndent);
    if (host.GetLineCount() == 1 || params.firstLineIndent < 0) {
        limit -= params.firstLineIndent;
    }
    const int tolerance = paragraph.GetMeanLineHeight() == CTextStreamParagraph::NoLineHeight
                              ? DefaultSnapTolerance
                              : SnapToleranceInLines * paragraph.GetMeanLineHeight();
    // A copy, because the stop is deleted before its leader goes into the new one.
    const TextLayout::CTabStop last = host.GetTabStops().back();
    if (std::abs(last.position - limit) > tolerance) {
        return;
    }
    const std::u16string_view chars = host.GetChars();
    const auto tab = chars.rfind(Tab);
    if (tab == std::u16string_view::npos) {
        return;
    }
    // A last tab that already stands at or past the limit cannot be drawn out to it.
    const int offset = host.GetTabOffset(static_cast<int>(tab));
    if (offset == TextLayout::NoTabOffset || offset >= limit) {
        return;
    }
    host.DeleteTabStop(static_cast<int>(host.GetTabStops().size()) - 1);
    host.AddTabStop({TextLayout::TabAlignment::End, last.leader, limit});
}

void HarmoniseRightIndents(const CTextStreamItem& item, std::span<const CTextStreamParagraph* const> paragraphs,
                           std::span<const int> fontSizes)
{
    const int count = static_cast<int>(paragraphs.size());
    for (int index = 0; index < count; ++index) {
        TextLayout::IParagraph& host = *paragraphs[index]->GetHostParagraph();
        const TextLayout::CParagraphParams& params = host.GetParams();
        if (params.isRightToLeft || params.alignment != TextLayout::ParagraphAlignment::Left ||
            params.rightIndent == 0) {
            continue;
        }
        int indent = params.rightIndent;
        // A paragraph sees the new indent of the one before it and the old indent of the one
        // after. Indents 900, 600, 300 in one font size become 600, 300, 300 if every line break
        // is explained.
        for (const int neighbour : {index - 1, index + 1}) {
            if (neighbour >= 0 && neighbour < count &&
                std::abs(fontSizes[neighbour] - fontSizes[index]) < SameFontSizeDifference) {
                indent = std::min(indent, paragraphs[neighbour]->GetHostParagraph()->GetParams().rightIndent);
            }
        }
        // Host lines and stream lines are paired by index below, which needs equal counts.
        const Tsl::CArray<TextLayout::CTextRange> ranges = host.GetLineRanges();
        if (indent == params.rightIndent || ranges.Size() != paragraphs[index]->GetLineCount()) {
            continue;
        }
        int explained = 0;
        for (int line = 1; line < ranges.Size(); ++line) {
            const int width = GetLineFirstWordWidth(*paragraphs[index], ranges[line]);
            // The break before a line is explained when its first word would not have fitted on
            // the line above. With the item's right edge at 30000 and an indent of 600, a line
            // ending at 27000 and a word 2500 wide reach 29500, past 29400. One unexplained break
            // keeps the old indent; a single line has no breaks and passes.
            if (width + paragraphs[index]->GetLines()[line - 1].rightEdge >= item.GetRect().right - indent) {
                ++explained;
            }
        }
        if (explained == ranges.Size() - 1) {
            host.GetParams().rightIndent = indent;
        }
    }
}

void ResetSingleColumnIndents(const CTextStreamItem& item)
{
    const int width = item.GetRect().Width();
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        TextLayout::IParagraph* host = paragraph->GetHostParagraph();
        if (host == nullptr || host->GetLineCount() >= 2) {
            continue;
        }
        const std::u16string_view chars = host->GetCharsWithoutMark();
        const auto blanks = std::count_if(chars.begin(), chars.end(), [](char16_t character) {
            return character == Space || character == Tab || character == LineSeparator;
        });
        // In a column 10000 wide a difference of 499 passes, as 499 * 20 is below 10000, and one
        // of 500 does not.
        if (blanks > 1 || std::abs(paragraph->GetRect().Width() - width) * FullWidthShare >= width) {
            continue;
        }
        TextLayout::CParagraphParams& params = host->GetParams();
        // A nonzero first-line indent is relative to the start indent, so that one is kept and
        // just the end side is cleared.
        if (params.firstLineIndent == 0) {
            params.leftIndent = 0;
            params.rightIndent = 0;
        } else {
            (params.isRightToLeft ? params.leftIndent : params.rightIndent) = 0;
        }
    }
}

} // namespace Lumora
