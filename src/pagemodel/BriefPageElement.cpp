#include "pagemodel/BriefPageElement.h"

#include "hostapi/blocks/TableBlock.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

namespace {

bool IsNoise(DocumentProcessing::TextBlockRole role)
{
    return role == DocumentProcessing::TextBlockRole::Artefact || role == DocumentProcessing::TextBlockRole::Decoration;
}

} // namespace

CBriefPageElement::CBriefPageElement(CBriefDaBlock& block, TextLayout::IPageElement& hostElement)
    : block(&block), hostElement(&hostElement), type(block.GetElementType())
{
    BindTableCell();
    const Image::IRegion* hostRegion = &hostElement.GetRegion();
    if (hostRegion->IsEmpty()) {
        hostRegion = &block.GetRegion();
    }
    TSL_ASSERT(!hostRegion->IsEmpty());
    AttachPreOutText(*hostRegion);
    if (type == TextLayout::PageElementType::Text) {
        auto* hostText = dynamic_cast<TextLayout::IText*>(&hostElement);
        TSL_ASSERT(hostText != nullptr);
        text = Tsl::MakeOwner<CBriefText>(*this, *hostText, block.GetHostTextBlock());
    }
    layout = Tsl::MakeOwner<CElementLayout>(*this);
    if (IsNoise(block.GetRole())) {
        layout->role = ElementRole::Artefact;
    }
    UpdateGroupRect(*layout);
}

CBriefPageElement::CBriefPageElement(CBriefPageElement& source, int splitParagraph)
    : block(source.block),
      partNumber(source.partNumber + 1),
      type(source.type),
      region(source.region),
      rect(source.rect),
      rect7200(source.rect7200)
{
    TSL_ASSERT(source.type == TextLayout::PageElementType::Text);
    TSL_ASSERT(!source.isUsed);
    TSL_ASSERT(source.text);
    text = Tsl::MakeOwner<CBriefText>(*source.text, splitParagraph, *this);
    FitToLines(false);
    source.FitToLines(true);
    TSL_ASSERT(source.layout->members.IsEmpty());
    layout = Tsl::MakeOwner<CElementLayout>(*this);
    layout->role = source.layout->role;
    layout->captionPosition = source.layout->captionPosition;
    layout->continuesInNextPart = source.layout->continuesInNextPart;
    source.layout->continuesInNextPart = false;
    UpdateGroupRect(*layout);
    UpdateGroupRect(*source.layout);
}

CBriefPageElement::~CBriefPageElement() = default;

void CBriefPageElement::MoveToBlock(CBriefDaBlock& newBlock, int newIndex)
{
    block = &newBlock;
    index = newIndex;
}

bool CBriefPageElement::HasTextLines() const
{
    return type == TextLayout::PageElementType::Text && text && text->GetLineCount() >= 1;
}

void CBriefPageElement::AttachPreOutText(const Image::IRegion& newRegion)
{
    region = newRegion.Copy();
    rect = region->GetBoundingRect();
    rect7200 = ScaleRectTo7200(rect, block->GetPage().GetResolution());
    if (layout) {
        UpdateGroupRect(*layout);
    }
}

void CBriefPageElement::BindTableCell()
{
    const std::optional<CBriefDaBlock::CCell>& cell = block->GetCell();
    if (!cell.has_value()) {
        return;
    }
    TSL_ASSERT(hostElement != nullptr);
    TSL_ASSERT(hostTableCell == nullptr);
    TSL_ASSERT(cell->table != nullptr);
    TSL_ASSERT(cell->table->GetElementCount() == 1);
    TextLayout::IPageElement* tableElement = cell->table->GetElement(0).GetHostElement();
    TSL_ASSERT(tableElement != nullptr);
    TSL_ASSERT(tableElement->GetType() == TextLayout::PageElementType::Table);
    auto* table = dynamic_cast<TextLayout::ITextTable*>(tableElement);
    TSL_ASSERT(table != nullptr);
    TextLayout::ITextTableCell* hostCell = table->FindCell(cell->gridRect.top, cell->gridRect.left);
    TSL_ASSERT(hostCell != nullptr);
    TSL_ASSERT(hostCell->GetGridRect().top == cell->gridRect.top &&
               hostCell->GetGridRect().left == cell->gridRect.left);
    TSL_ASSERT(hostCell->GetElement() == hostElement);
    hostTableCell = hostCell;
}

void CBriefPageElement::AttachHostElement(TextLayout::IPageElement& newHostElement)
{
    TSL_ASSERT(hostElement == nullptr);
    hostElement = &newHostElement;
    BindTableCell();
    if (text) {
        auto* hostText = dynamic_cast<TextLayout::IText*>(&newHostElement);
        TSL_ASSERT(hostText != nullptr);
        CBriefText::AttachHostText(*text, *hostText);
    }
}

void CBriefPageElement::DetachHost()
{
    hostElement = nullptr;
    hostTableCell = nullptr;
}

void CBriefPageElement::FitToLines(bool isUpperPart)
{
    TSL_ASSERT(text);
    Tsl::CRect linesRect;
    for (const CBriefLine* line : text->GetLines()) {
        linesRect |= line->GetLetterRect();
    }
    if (linesRect.IsEmpty()) {
        return;
    }
    Tsl::CRect fitted = rect;
    if (isUpperPart) {
        fitted.bottom = linesRect.bottom;
    } else {
        fitted.top = linesRect.top;
    }
    const Tsl::CPtr<Image::IRegion> fittedRegion = region->Copy();
    fittedRegion->SetRect(fitted);
    AttachPreOutText(*fittedRegion);
}

bool IsTextElement(const CBriefPageElement& element)
{
    return element.GetType() == TextLayout::PageElementType::Text && element.GetText() != nullptr;
}

void UpdateGroupRect(CElementLayout& layout)
{
    const CBriefPageElement& element = *layout.owner;
    Tsl::CRect group = element.GetRect();
    for (const CBriefPageElement* member : layout.members) {
        group |= member->GetRect();
    }
    layout.groupRect = group;
    layout.groupRect7200 = ScaleRectTo7200(group, element.GetBlock().GetPage().GetResolution());
}

} // namespace Lumora
