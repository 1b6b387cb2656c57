#include "entry/document/SecondPassProcessor.h"

#include "fontstyles/formatting/FSSecondPassFormattingWriter.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Registry.h"
#include "util/DefaultStyle.h"

#include <cstdlib>

namespace Lumora {

using TextLayout::IParagraphStyle;
using TextLayout::ParagraphStyleKind;

namespace {

// Pages whose heights differ by more than this share of the first one's are not one layout.
constexpr int PageHeightChangeFactor = 20;

int LayoutHeight(const CBriefPage& page)
{
    const TextLayout::IPageStructure* layout = page.GetHostLayout();
    TSL_ASSERT(layout != nullptr);
    return layout->GetPageRect().Height();
}

// Moves the members from the first clear change of page height on into a group of their own, right after this one;
// that group is split in its turn when its walk comes.
void SplitAtPageHeightChange(Tsl::CPointerArray<CRunningTitleGroup>& groups, int index)
{
    CRunningTitleGroup& group = *groups[index];
    const Tsl::CPointerArray<CRunningTitle>& members = group.GetMembers();
    if (group.GetHostObject() != nullptr || members.Size() < 2) {
        return;
    }
    for (int member = 0; member + 1 < members.Size(); ++member) {
        const CBriefPage& page = members[member]->GetPage();
        const CBriefPage& next = members[member + 1]->GetPage();
        if (!page.IsLoaded() || !next.IsLoaded()) {
            continue;
        }
        const int height = LayoutHeight(page);
        if (std::abs(height - LayoutHeight(next)) * PageHeightChangeFactor > height) {
            Tsl::CPtrOwner<CRunningTitleGroup> rest;
            group.SplitFrom(member + 1, rest);
            TSL_ASSERT(index + 1 <= groups.Size());
            groups.InsertAt(std::move(rest), index + 1);
            return;
        }
    }
}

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

void CSecondPassProcessor::SplitRunningTitleGroups(CBriefLineAllocator& batch)
{
    Tsl::CPointerArray<CRunningTitleGroup>& groups = batch.GetDocumentResults().GetRunningTitleGroups();
    for (int index = 0; index < groups.Size(); ++index) {
        SplitAtPageHeightChange(groups, index);
    }
    UpdateRunningTitles(batch);
}

void CSecondPassProcessor::UpdateRunningTitles(CBriefLineAllocator& batch)
{
    for (CRunningTitleGroup* group : batch.GetDocumentResults().GetRunningTitleGroups()) {
        group->WriteToHost();
    }
}

} // namespace Lumora
