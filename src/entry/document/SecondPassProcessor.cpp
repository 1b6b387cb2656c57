#include "entry/document/SecondPassProcessor.h"

#include "fontstyles/formatting/FSSecondPassFormattingWriter.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "tessil/Registry.h"

namespace Lumora {

using TextLayout::IParagraphStyle;
using TextLayout::ParagraphStyleKind;

namespace {

IParagraphStyle& FindOrAddBarcodeStyle(TextLayout::IStyleCollection& styles)
{
    if (IParagraphStyle* style = styles.FindStyle(ParagraphStyleKind::Barcode, IParagraphStyle::NoLevel)) {
        return *style;
    }
    const Tsl::CPtr<IParagraphStyle> style = styles.CreateStyle();
    style->SetKind(ParagraphStyleKind::Barcode, IParagraphStyle::NoLevel);
    styles.AddStyle(ParagraphStyleKind::Barcode, IParagraphStyle::NoLevel, *style);
    return *style;
}

void WriteBarcodeText(TextLayout::IText& text, TextLayout::IStyleCollection& styles)
{
    if (text.GetParagraphCount() == 0) {
        text.AddParagraph();
    }
    IParagraphStyle& style = FindOrAddBarcodeStyle(styles);
    const auto charParams = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    charParams->EditFontFormatting().Assign(style.GetFontFormatting());
    const TextLayout::CCharParamsMask formattingWhereNone{.fields = TextLayout::CharField::FontFormatting};
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        paragraph.SetStyle(&style);
        paragraph.ApplyCharParams({0, paragraph.GetLength()}, *charParams, formattingWhereNone);
    }
}

} // namespace

void CSecondPassProcessor::WriteFormattings(const CBriefLineAllocator& batch)
{
    const CFSSecondPassFormattingWriter writer(batch);
    const FontDetectionMode mode = batch.GetParams().GetFontDetectionMode();
    if (mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf) {
        writer.Write();
    } else {
        writer.WritePageAreas();
    }
}

void CSecondPassProcessor::WriteCharParams(const CBriefLineAllocator& batch)
{
    TextLayout::IStyleCollection& styles = batch.GetDocumentStructure().GetStyles();
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsLoaded()) {
            continue;
        }
        for (const CBriefPageElement* element : page->GetElements()) {
            if (element->GetType() != TextLayout::PageElementType::Barcode) {
                continue;
            }
            TSL_ASSERT(element->GetHostElement() != nullptr);
            auto& barcode = Tsl::CheckCast<TextLayout::ITextBarcode>(*element->GetHostElement());
            WriteBarcodeText(barcode.GetText(), styles);
        }
    }
}

} // namespace Lumora
