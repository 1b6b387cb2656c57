#include "layout/output/OutPageStream.h"

#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "layout/output/OutPageStructure.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Arithmetic.h"
#include "util/ImageRegions.h"
#include "util/RectScaling.h"

#include <string>

namespace Lumora {

COutPageStreamItem::COutPageStreamItem(CBriefPageElement& element)
    : element(&element),
      groupRect(element.GetLayout().groupRect),
      groupRect7200(ScaleRectTo7200(groupRect, element.GetBlock().GetPage().GetResolution())),
      rect7200(ScaleRectTo7200(element.GetRect(), element.GetBlock().GetPage().GetResolution()))
{
}

COutPageStream::~COutPageStream() = default;

void COutPageStream::AddItem(Tsl::CPtrOwner<COutPageStreamItem> item)
{
    TSL_ASSERT(structure.GetPage().IsLoaded());
    rect |= item->groupRect;
    rect7200 |= item->groupRect7200;
    items.Add(std::move(item));
}

void COutPageStream::AddElement(CBriefPageElement& element)
{
    TSL_ASSERT(element.GetHostElement() != nullptr);
    AddItem(Tsl::MakeOwner<COutPageStreamItem>(element));
}

void COutPageStream::WriteItems(int left, int right, TextLayout::IElementStream& stream)
{
    TSL_ASSERT(hostStream == nullptr);
    const auto role = static_cast<TextLayout::TextRole>(GetStreamType());
    for (const COutPageStreamItem* item : items) {
        TextLayout::IPageElement* host = item->element->GetHostElement();
        TSL_ASSERT(host != nullptr);
        if (auto* text = dynamic_cast<TextLayout::IText*>(host)) {
            text->SetRole(role);
        } else if (const auto* table = dynamic_cast<TextLayout::ITextTable*>(host)) {
            for (const Tsl::CPtr<TextLayout::ITextTableCell>& cell : table->GetCells()) {
                TSL_ASSERT(cell != nullptr);
                if (auto* cellText = dynamic_cast<TextLayout::IText*>(cell->GetElement())) {
                    cellText->SetRole(role);
                }
            }
        }
        FitTextShape(left, right, *item);
        stream.AddElement(*host);
    }
    hostStream = &stream;
}

bool COutPageStream::IsPlainText(const COutPageStreamItem& item)
{
    const CBriefText* text = item.element->GetText();
    return item.element->GetType() == TextLayout::PageElementType::Text && text != nullptr &&
           text->GetParagraphCount() > 0;
}

void COutPageStream::FitTextShape(int left, int right, const COutPageStreamItem& item) const
{
    if (IsPlainText(item)) {
        if (left == right) {
            return;
        }
        TextLayout::IPageElement& host = *item.element->GetHostElement();
        const Tsl::CRect bounds = host.GetShape().GetBoundingRect();
        Tsl::CRect fitted = bounds;
        if (right > bounds.left) {
            fitted.right = right;
            if (left < bounds.right) {
                fitted.left = left;
            }
        } else {
            fitted.left = left;
        }
        host.SetShape(*CreateImageRegion(fitted));
        return;
    }
    for (const CBriefPageElement* member : item.element->GetLayout().members) {
        TSL_ASSERT(member != nullptr);
        if (member->GetRect().IsEmpty()) {
            continue;
        }
        TextLayout::IPageElement* host = member->GetHostElement();
        TSL_ASSERT(host != nullptr);
        Tsl::CRect bounds = host->GetShape().GetBoundingRect();
        bounds.left = member->GetRect().left;
        bounds.right = member->GetRect().right;
        const Tsl::CPtr<Image::IRegion> region = CreateImageRegion(bounds);
        host->SetShape(*region);
        host->SetRegion(*region);
    }
}

COutPageColumn::COutPageColumn(CLumoraColumn& source, int index, COutPageStructure& structure)
    : COutPageStream(structure),
      source(&source),
      index(index),
      columnCount(source.GetSection().GetColumns().Size()),
      hasLeftSeparator(source.GetLeftSeparator() != nullptr),
      hasRightSeparator(source.GetRightSeparator() != nullptr)
{
    TSL_ASSERT(index != NoBound && columnCount >= 1 && source.GetRect().Width() >= 1);
    for (CBriefPageElement* element : source.GetElements()) {
        AddElement(*element);
    }
    rect |= source.GetRect();
    rect7200 |= source.GetRect7200();
    SetBounds();
    if (columnCount == 1 && HasWideTitle()) {
        Widen();
    }
}

COutPageColumn::COutPageColumn(COutPageStructure& structure, int index, int columnCount, int leftBound, int rightBound,
                               bool hasSeparators, TextLayout::IElementStream& hostStream)
    : COutPageStream(structure),
      source(nullptr),
      index(index),
      columnCount(columnCount),
      leftBound(leftBound),
      rightBound(rightBound),
      hasLeftSeparator(hasSeparators),
      hasRightSeparator(hasSeparators)
{
    SetHostStream(hostStream);
}

void COutPageColumn::AddItem(Tsl::CPtrOwner<COutPageStreamItem> item)
{
    COutPageStream::AddItem(std::move(item));
    SetBounds();
}

Tsl::CUnicodeString COutPageColumn::GetDebugDescription() const
{
    std::string description = "Column " + std::to_string(index) + " of " + std::to_string(columnCount) + "\r\n" +
                              std::to_string(leftBound) + " -- " + std::to_string(rightBound) + "\r\n";
    if (hasLeftSeparator) {
        description += "HasSeparatorOnLeft";
    }
    if (hasRightSeparator) {
        description += "HasSeparatorOnRight";
    }
    description += "\r\n";
    return Tsl::CUnicodeString(std::u16string(description.begin(), description.end()));
}

void COutPageColumn::SetBounds()
{
    if (source == nullptr) {
        return;
    }
    const int contentLeft = GetStructure().GetContentRect().left;
    leftBound = source->GetRect7200().left - contentLeft;
    rightBound = source->GetRect7200().right - contentLeft;
}

bool COutPageColumn::HasWideTitle() const
{
    const CBriefPage& page = GetStructure().GetPage();
    const int width = rightBound - leftBound;
    const int referenceHeight = page.GetPreFontSummary().medianSize;
    for (const CBriefPageElement* element : source->GetElements()) {
        const CBriefText* text = element->GetText();
        if (element->GetType() != TextLayout::PageElementType::Text || text == nullptr) {
            continue;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            const int paragraphWidth = ScaleRectTo7200(paragraph->GetRect(), page.GetResolution()).Width();
            if (paragraph->GetLineCount() == 1 && std::abs(paragraphWidth - width) * WideParagraphTolerance < width &&
                paragraph->GetFontSummary().medianSize * Tenths > referenceHeight * LargeLetterRatioTenths) {
                return true;
            }
        }
    }
    return false;
}

void COutPageColumn::Widen()
{
    const int resolution = GetStructure().GetPage().GetResolution();
    const int widening = (rightBound - leftBound) / WideningDivisor;
    leftBound -= widening;
    rightBound += widening;
    rect7200.Inflate(widening, 0);
    const Tsl::CRect pixels = ScaleRect(rect7200, resolution, TextLayout::UnitsPerInch);
    rect |= pixels;
    source->SetRects(source->GetRect() | pixels, source->GetRect7200() | rect7200);
    source->GetSection().RecalcRect();
}

COutPageFrame::COutPageFrame(COutPageStructure& structure, const Image::IRegion& groupRegion,
                             CPageElementPrimaryResult& binding)
    : COutPageStream(structure),
      binding(&binding),
      region(CreateHostRegion(binding.GetRegion(), structure.GetPage().GetResolution()))
{
    AddElement(binding.GetElement());
    const Tsl::CPoint origin = groupRegion.GetBoundingRect().TopLeft();
    region->Offset(-origin.x, -origin.y);
}

COutPageFrame::COutPageFrame(COutPageStructure& structure, const TextLayout::IPageFrame& hostFrame)
    : COutPageStream(structure), binding(nullptr), region(hostFrame.GetRegion().Copy())
{
    SetHostStream(hostFrame.GetStream());
}

COutPageFrame::~COutPageFrame() = default;

COutPageRunningTitle::COutPageRunningTitle(COutPageStructure& structure, const CRunningTitleContent& titles)
    : COutPageStream(structure)
{
    for (CBriefPageElement* element : titles.GetSide(RunningTitleSide::Header).elements) {
        AddElement(*element);
        ++headerItemCount;
    }
    for (CBriefPageElement* element : titles.GetSide(RunningTitleSide::Footer).elements) {
        AddElement(*element);
        ++footerItemCount;
    }
}

COutPageRunningTitle::COutPageRunningTitle(COutPageStructure& structure, TextLayout::IRunningTitleContainer* header,
                                           TextLayout::IRunningTitleContainer* footer)
    : COutPageStream(structure), hostHeader(header), hostFooter(footer)
{
}

COutPageRunningTitle::~COutPageRunningTitle() = default;

COutPageLooseElement::COutPageLooseElement(COutPageStructure& structure, TextLayout::IPageContainer& container)
    : COutPageStream(structure), region(CreateImageRegion(container.GetRect()))
{
    SetHostStream(container.GetStream());
}

COutPageLooseElement::COutPageLooseElement(CBriefPageElement& element, COutPageStructure& structure)
    : COutPageStream(structure),
      region(CreateHostRegion(element.GetBlock().GetRegion(), structure.GetPage().GetResolution()))
{
    AddElement(element);
    const Tsl::CPoint origin = structure.GetContentRect().TopLeft();
    region->Offset(-origin.x, -origin.y);
    TSL_ASSERT(!region->IsEmpty());
}

COutPageLooseElement::~COutPageLooseElement() = default;

} // namespace Lumora
