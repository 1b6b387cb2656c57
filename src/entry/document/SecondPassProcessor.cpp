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
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Registry.h"
#include "util/DefaultStyle.h"

namespace Lumora {

using TextLayout::IParagraphStyle;
using TextLayout::ParagraphStyleKind;

namespace {

void WriteBarcodeText(TextLayout::IText& text, TextLayout::IStyleCollection& styles)
{
    if (text.GetParagraphCount() == 0) {
        text.AddParagraph();
    }
    IParagraphStyle& style = FindOrAddStyle(styles, ParagraphStyleKind::Barcode, IParagraphStyle::NoLevel);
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

void CSecondPassProcessor::UpdateRunningTitles(CBriefLineAllocator& batch)
{
    for (CRunningTitleGroup* group : batch.GetDocumentResults().GetRunningTitleGroups()) {
        group->WriteToHost();
    }
}

} // namespace Lumora
