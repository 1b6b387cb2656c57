/*
 * Writes box and underline markings, held as lists of brief lines, back into the host paragraphs.
 * Runs of boxed lines come first, then the two kinds of marks, then the lines whose letters get
 * underlined. A line whose page is not loaded or whose text is detached is passed over without an
 * error, so only text attached at the time of the call is changed.
 */
#include "pagemodel/results/BoxedTextResults.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

namespace Lumora {

namespace {

/// The flag word of a paragraph that is boxed text all round.
constexpr std::uint32_t AllBoxSides = 15;
constexpr std::uint32_t FirstKindMark = 1;
constexpr std::uint32_t SecondKindMark = 2;
/// The letters of boxed text are marked as underlined, each by the bottom of its box.
constexpr TextLayout::CCharParamsMask BoxedCharMask{{}, {}, TextLayout::FontField::Underline};

bool IsWritable(const CBriefLine& line)
{
    return line.GetText().GetPage().IsLoaded() && line.GetText().IsAttached();
}

TextLayout::IParagraph& HostParagraphOf(const CBriefText& text, int paragraphIndex)
{
    return text.GetHostText()->GetParagraph(paragraphIndex);
}

void AddMark(const CBriefLine* line, std::uint32_t mark)
{
    TSL_ASSERT(line != nullptr);
    if (!IsWritable(*line)) {
        return;
    }
    TSL_ASSERT(line->GetParagraph() != nullptr);
    // The mark is OR-ed in, so sides already set stay: 15 remains 15, while a paragraph at 0 that
    // gets both marks ends at 3.
    HostParagraphOf(line->GetText(), line->GetParagraph()->GetIndex()).GetParams().boxSides |= mark;
}

} // namespace

void CBoxedTextResults::WriteToText() const
{
    for (const CBoxedRun& run : boxedRuns) {
        TSL_ASSERT(run.line != nullptr && run.lineCount != 0);
        if (!IsWritable(*run.line)) {
            continue;
        }
        const CBriefText& text = run.line->GetText();
        const int end = run.line->GetIndex() + run.lineCount;
        for (int paragraph = run.line->GetParagraph()->GetIndex();
             paragraph < text.GetParagraphCount() && text.GetParagraph(paragraph).GetFirstLine() < end; ++paragraph) {
            TextLayout::CParagraphParams& params = HostParagraphOf(text, paragraph).GetParams();
            params.boxSides = AllBoxSides;
            params.boxValue = run.value;
        }
    }
    for (const CBriefLine* line : linesOfSecondKind) {
        AddMark(line, SecondKindMark);
    }
    for (const CBriefLine* line : linesOfFirstKind) {
        AddMark(line, FirstKindMark);
    }
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    for (const CBriefLine* line : boxedCharLines) {
        TSL_ASSERT(line != nullptr);
        if (!IsWritable(*line)) {
            continue;
        }
        const CBriefParagraph& paragraph = *line->GetParagraph();
        TextLayout::IParagraph& host = HostParagraphOf(line->GetText(), paragraph.GetIndex());
        params->EditFontFormatting().SetUnderlined(true);
        // The host counts from the start of the paragraph, the line from the start of the text:
        // letter 120 in a paragraph that begins at 100 becomes offset 20.
        host.ApplyCharParams({line->GetFirstLetter() - paragraph.GetFirstChar(), line->GetLetterCount()}, *params,
                             BoxedCharMask);
    }
}

} // namespace Lumora
