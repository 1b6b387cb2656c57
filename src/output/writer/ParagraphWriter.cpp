/*
 * Turns a paragraph of the text model into host paragraphs. A host paragraph is first added with
 * its style and background, then gets its parameters, its lines, its drop cap and, last, a plain
 * mark with the empty paragraphs behind it. The mark has to come last because its place is taken
 * from the length that the lines have given the paragraph. One line writer serves all lines of a
 * paragraph.
 */
#include "output/writer/ParagraphWriter.h"

#include "hostapi/Page.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "output/writer/DropCapLayout.h"
#include "output/writer/LineWriter.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"
#include "util/DefaultStyle.h"

namespace Lumora {

using TextLayout::ICharParams;
using TextLayout::IParagraph;

namespace {

TextLayout::ParagraphAlignment GetHostAlignment(const IPreOutParagraph& paragraph)
{
    using enum TextLayout::ParagraphAlignment;
    switch (paragraph.GetAlignment()) {
    case PreOutAlignment::Justified:
        // The host keeps justification apart from alignment, so a justified paragraph is aligned
        // to the side on which its lines start. WriteParams adds the stretching between words.
        return paragraph.IsRightToLeft() ? Right : Left;
    case PreOutAlignment::Right:
        return Right;
    case PreOutAlignment::Center:
        return Center;
    default:
        return Left;
    }
}

void WriteParams(const IPreOutParagraph& paragraph, TextLayout::CParagraphParams& params)
{
    const bool isJustified = paragraph.GetAlignment() == PreOutAlignment::Justified;
    params.lineSpacing = {};
    params.isRightToLeft = paragraph.IsRightToLeft();
    params.alignment = GetHostAlignment(paragraph);
    params.justification = isJustified ? TextLayout::Justification::BetweenWords : TextLayout::Justification::None;
}

// The mark, and the empty paragraphs behind it, take nothing from the letters.
void FinishParagraph(IParagraph& paragraph, int emptyParagraphCount)
{
    const auto plain = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    const int end = paragraph.GetLengthWithoutMark();
    // With ten letters and a mark of one character the range is {10, 1}. The marks below go in at
    // 10 as well: the paragraph keeps its ten letters, so the offset stays right for each of them.
    paragraph.SetCharParams({end, paragraph.GetLength() - end}, *plain);
    for (int i = 0; i < emptyParagraphCount; ++i) {
        paragraph.InsertParagraphMark(end, *plain);
    }
}

} // namespace

CParagraphWriter::CParagraphWriter(IPreOutText& text, TextLayout::IText& target, const ILumoraParams& params)
    : text(text),
      target(target),
      filler(text, params),
      defaultStyle(FindDefaultStyle(params, text.GetPage().GetElementStore()))
{
}

IParagraph& CParagraphWriter::WriteParagraph(int index)
{
    IPreOutParagraph& paragraph = text.GetParagraph(index);
    IParagraph& written = AddParagraph();
    WriteParams(paragraph, written.GetParams());

    CLineWriter lineWriter(paragraph, written, filler);
    for (IPreOutLine& line : paragraph.Lines()) {
        lineWriter.WriteLine(line);
    }
    WriteDropCap(index, written);
    FinishParagraph(written, paragraph.GetEmptyParagraphsAfter());
    return written;
}

void CParagraphWriter::WriteEmptyParagraph()
{
    const auto plain = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    // A paragraph just added is empty and has no mark yet, so inserting one must split nothing
    // off.
    const IParagraph* splitOff = AddParagraph().InsertParagraphMark(0, *plain);
    TSL_ASSERT(splitOff == nullptr);
}

IParagraph& CParagraphWriter::AddParagraph()
{
    IParagraph& paragraph = target.AddParagraph();
    paragraph.SetStyle(defaultStyle);
    if (text.IsInverted()) {
        paragraph.GetParams().backgroundColor = text.GetBackgroundColor();
    }
    return paragraph;
}

void CParagraphWriter::WriteDropCap(int index, IParagraph& written) const
{
    const int letterCount = text.GetParagraph(index).GetDropCapRecord().letterCount;
    // The length is set for zero letters too; only a drop cap that exists is measured.
    written.SetDropCapLength(letterCount);
    if (letterCount > 0) {
        written.GetParams().dropCap = MeasureDropCap(text, index);
    }
}

} // namespace Lumora
