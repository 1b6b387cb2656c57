/*
 * Carries formattings from the runs of the brief texts over to the paragraphs of the host texts.
 * Write goes through the loaded pages text by text: each paragraph first gets a style, then its
 * runs are applied on top of that style's font, and once the whole text is done the attribute
 * corrector passes over it. WritePageAreas is the separate path that needs no formatting runs and
 * only fills in a missing style or font from the document's default style. Both skip pages without
 * font-style data.
 */
#include "fontstyles/formatting/FSSecondPassFormattingWriter.h"

#include "fontstyles/formatting/FSAttributeCorrector.h"
#include "glotta/Unicode.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

namespace Lumora {

using TextLayout::FontField;
using TextLayout::ParagraphStyleKind;

namespace {

// What the written formattings replace of the characters' fonts: the style bits, the size, the family, the scaling
// and the spacing. The colours are left to the colour analysis.
const TextLayout::CCharParamsMask WrittenFormattingMask{
    .fields = TextLayout::CharField::FontFormatting,
    .fontFields = {FontField::Bold, FontField::Italic, FontField::Underline, FontField::StrikeOut,
                   FontField::SmallCapitals, FontField::Size, FontField::Family, FontField::Scaling,
                   FontField::Spacing}};
// Covers the font formatting as a whole, with no single font fields named, to find and fill
// characters that have none.
const TextLayout::CCharParamsMask FontWhereNoneMask{.fields = TextLayout::CharField::FontFormatting};

// Both writing passes use this one test, so they agree on which pages are left untouched.
bool HasFontStyleData(const CBriefPage& page)
{
    return page.IsLoaded() && page.IsBuiltFromLoadedPage();
}

Tsl::CPtr<TextLayout::ICharParams> MakeCharParams()
{
    return Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
}

// A caption takes the style of the captions of what it stands beside: a table or a picture.
ParagraphStyleKind CaptionStyleKind(const CBriefPageElement& caption)
{
    for (const CBriefPageElement* element : caption.GetBlock().GetPage().GetElements()) {
        for (const CBriefPageElement* member : element->GetLayout().members) {
            if (member == &caption && element->GetType() == TextLayout::PageElementType::Table) {
                return ParagraphStyleKind::TableCaption;
            }
        }
    }
    // Also the answer for a caption that no element lists among its members.
    return ParagraphStyleKind::PictureCaption;
}

ParagraphStyleKind StyleKindOf(const CBriefPageElement& element)
{
    // There is no default branch: a role not listed here ends in the failure below, so a new role
    // needs its own case.
    switch (element.GetLayout().role) {
    case ElementRole::ColumnText:
    case ElementRole::FrameMember:
        return ParagraphStyleKind::Body;
    case ElementRole::Footnote:
        return ParagraphStyleKind::Footnote;
    case ElementRole::RunningTitle:
        return ParagraphStyleKind::RunningTitle;
    case ElementRole::Caption:
        return CaptionStyleKind(element);
    case ElementRole::Unassigned:
    case ElementRole::Garbage:
    case ElementRole::Artefact:
        return ParagraphStyleKind::OtherText;
    }
    TSL_FAIL();
}

TextLayout::IParagraph& HostParagraphOf(const CBriefParagraph& paragraph)
{
    // Brief and host paragraphs are paired by index, so both texts must hold their paragraphs in
    // the same order.
    TextLayout::IText* host = paragraph.GetText().GetHostText();
    TSL_ASSERT(host != nullptr && paragraph.GetIndex() < host->GetParagraphCount());
    return host->GetParagraph(paragraph.GetIndex());
}

// The formatting runs of one paragraph, from its first character.
Tsl::CRleArray<int> RunsOfParagraph(const Tsl::CRleArray<int>& textRuns, const CBriefParagraph& paragraph, int length)
{
    Tsl::CRleArray<int> runs;
    runs.CopyRange(textRuns, paragraph.GetFirstChar(), length);
    return runs;
}

bool IsBlank(char16_t code)
{
    // Other white space, such as a no-break space, does not count as blank and ends the stretch
    // after a drop capital.
    return code == u' ' || code == u'\t';
}

} // namespace

void CFSSecondPassFormattingWriter::Write() const
{
    const CFSAttributeCorrector corrector(batch.GetParams());
    for (const CBriefPage* page : batch.GetPages()) {
        if (!HasFontStyleData(*page)) {
            continue;
        }
        for (const CBriefText* text : page->GetTexts()) {
            for (const auto& run : text->GetFormattingRuns().Runs()) {
                // Each value is used later as an index into the formattings table, so a run left
                // without formatting must not get this far.
                TSL_ASSERT(run.value != CBriefText::NoFormatting);
            }
            for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
                // The style has to be there before the runs are written, because ApplyFormatting
                // starts from its font.
                EnsureParagraphStyle(*paragraph);
                const int length = HostParagraphOf(*paragraph).GetLength();
                WriteParagraphRuns(RunsOfParagraph(text->GetFormattingRuns(), *paragraph, length), *paragraph);
            }
            TSL_ASSERT(text->GetHostText() != nullptr);
            corrector.Correct(*text->GetHostText());
        }
    }
}

void CFSSecondPassFormattingWriter::EnsureParagraphStyle(const CBriefParagraph& paragraph) const
{
    TextLayout::IParagraph& host = HostParagraphOf(paragraph);
    // A style that the paragraph already has is kept, whatever the role of its element.
    if (host.GetStyle() != nullptr) {
        return;
    }
    host.SetStyle(&FindOrAddStyle(paragraph));
    TSL_ASSERT(host.GetStyle() != nullptr);
}

TextLayout::IParagraphStyle& CFSSecondPassFormattingWriter::FindOrAddStyle(const CBriefParagraph& paragraph) const
{
    const ParagraphStyleKind kind = StyleKindOf(paragraph.GetText().GetElement());
    TextLayout::IStyleCollection& styles = batch.GetDocumentStructure().GetStyles();
    using TextLayout::IParagraphStyle;
    if (IParagraphStyle* style = styles.FindStyle(kind, IParagraphStyle::NoLevel)) {
        return *style;
    }
    const Tsl::CPtr<IParagraphStyle> style = styles.CreateStyle();
    TSL_ASSERT(style != nullptr);
    style->SetKind(kind, IParagraphStyle::NoLevel);
    // Once added, the style is found by the next paragraph of the same kind, so a kind gets one
    // style and not one for each paragraph.
    styles.AddStyle(kind, IParagraphStyle::NoLevel, *style);
    return *style;
}

void CFSSecondPassFormattingWriter::WriteParagraphRuns(const Tsl::CRleArray<int>& runs,
                                                       const CBriefParagraph& paragraph) const
{
    TextLayout::IParagraph& host = HostParagraphOf(paragraph);
    if (runs.IsEmpty()) {
        return;
    }
    const std::u16string_view chars = host.GetChars();
    int start = 0;
    // With a drop capital of length 1 and the text "A bc", start moves over the blank to 2, and
    // positions 0 to 2 take the formatting of the "b". The loop over the runs then goes on from 2.
    if (const int dropCapLength = host.GetDropCapLength(); dropCapLength != 0) {
        TSL_ASSERT(paragraph.GetLineCount() >= 1);
        const int lineEnd = paragraph.GetLine(0).GetSlotCount();
        start = dropCapLength;
        while (start < lineEnd && IsBlank(chars[start])) {
            ++start;
        }
        // A drop capital reported as longer than the first line is cut back to the line's end.
        start = std::min(start, lineEnd);
        // An empty first line leaves start at 0, and ApplyFormatting does not accept an empty
        // range.
        if (start >= 1) {
            // The drop capital and the blanks after it look like the first letter of what follows.
            int letter = start;
            while (letter < runs.Size() && !Glotta::Unicode::GetLetters().Has(chars[letter])) {
                ++letter;
            }
            // If no letter follows, the formatting of the very first character is taken.
            ApplyFormatting(runs[letter < runs.Size() ? letter : 0], host, 0, start);
        }
    }
    while (start < runs.Size()) {
        // After a drop capital, start may lie inside a run, so the end is reckoned from the run's
        // own start. For runs 0 to 5 and 5 to 9 and a start of 2, the pieces are 2 to 5 and 5 to
        // 9.
        const auto [index, runStart] = runs.FindRun(start);
        TSL_ASSERT(runStart <= start);
        const int runEnd = runStart + runs.Runs()[index].length;
        ApplyFormatting(runs.Runs()[index].value, host, start, runEnd);
        start = runEnd;
    }
}

void CFSSecondPassFormattingWriter::ApplyFormatting(int formatting, TextLayout::IParagraph& paragraph, int begin,
                                                    int end) const
{
    TSL_ASSERT(begin < end);
    TSL_ASSERT(paragraph.GetStyle() != nullptr && paragraph.GetLength() >= end);
    const auto params = MakeCharParams();
    TextLayout::IFontFormatting& font = params->EditFontFormatting();
    // The style's font goes in first and the table's formatting over it, so whatever the latter
    // leaves unset keeps the style's value. The mask then limits what reaches the characters.
    font.Assign(paragraph.GetStyle()->GetFontFormatting());
    batch.GetFormattingsTable().Get(formatting).WriteToHost(font);
    paragraph.ApplyCharParams(TextLayout::CTextRange::Between(begin, end), *params, WrittenFormattingMask);
}

void CFSSecondPassFormattingWriter::WritePageAreas() const
{
    const TextLayout::IParagraphStyle& defaultStyle = batch.GetDocumentStructure().GetStyles().GetDefaultStyle();
    for (const CBriefPage* page : batch.GetPages()) {
        if (!HasFontStyleData(*page)) {
            continue;
        }
        for (const CBriefText* text : page->GetTexts()) {
            TSL_ASSERT(text->GetHostText() != nullptr);
            ApplyDefaults(*text->GetHostText(), defaultStyle);
        }
    }
}

void CFSSecondPassFormattingWriter::ApplyDefaults(TextLayout::IText& text,
                                                  const TextLayout::IParagraphStyle& defaultStyle)
{
    const auto params = MakeCharParams();
    const auto defaults = MakeCharParams();
    // The default font is prepared once and applied to each run that lacks one, also in paragraphs
    // that have a style of their own.
    defaults->EditFontFormatting().Assign(defaultStyle.GetFontFormatting());
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        if (paragraph.GetStyle() == nullptr) {
            // The paragraph takes a pointer to a style that is not const, hence the cast. The
            // document's default style itself is assigned here, not a copy, so a change to it
            // through one paragraph would concern the others too.
            paragraph.SetStyle(const_cast<TextLayout::IParagraphStyle*>(&defaultStyle));
        }
        for (int position = 0; position < paragraph.GetLength();) {
            // Going on by at least one character ensures that the loop ends even if the run end
            // found is not beyond the position.
            const int end = std::max(position + 1, paragraph.FindRunEnd(position, FontWhereNoneMask));
            paragraph.GetCharParams(position, *params);
            // Runs that have any font formatting are passed over, so running this on a text that
            // is already formatted leaves its fonts as they are.
            if (params->GetFontFormatting() == nullptr) {
                paragraph.ApplyCharParams(TextLayout::CTextRange::Between(position, end), *defaults, FontWhereNoneMask);
            }
            position = end;
        }
    }
}

} // namespace Lumora
