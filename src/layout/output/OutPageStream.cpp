/*
 * Gathers page elements into ordered streams and writes them into the host. A stream is built
 * either from the analysed page, where AddElement collects items and unites their rectangles, or
 * from the host, where no items are collected. WriteItems then sets text roles, hands captions to
 * their picture or table, fits shapes to the given bounds and adds each element. The host elements
 * need their shapes beforehand, because the fitting starts from them.
 */
#include "layout/output/OutPageStream.h"

#include "hostapi/document/RunningTitles.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "layout/frames/ColumnContent.h"
#include "layout/output/OutPageStructure.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Arithmetic.h"
#include "util/ImageRegions.h"
#include "util/RectScaling.h"

#include <string>

namespace Lumora {

// Fields are initialised in the order of their declaration, and groupRect7200 is scaled from
// groupRect, so groupRect must stay declared before it.
COutPageStreamItem::COutPageStreamItem(CBriefPageElement& element)
    : element(&element),
      groupRect(element.GetLayout().groupRect),
      groupRect7200(ScaleRectTo7200(groupRect, element.GetBlock().GetPage().GetResolution())),
      rect7200(ScaleRectTo7200(element.GetRect(), element.GetBlock().GetPage().GetResolution()))
{
}

COutPageStream::~COutPageStream() = default;

// Only grows the two rectangles and does not store the item, so WriteItems never sees it.
void COutPageStream::AddItem(const COutPageStreamItem& item)
{
    TSL_ASSERT(structure.GetPage().IsLoaded());
    rect |= item.groupRect;
    rect7200 |= item.groupRect7200;
}

// Does not go through the virtual AddItem, so a column has to call SetBounds itself after adding
// its elements.
void COutPageStream::AddElement(CBriefPageElement& element)
{
    TSL_ASSERT(element.GetHostElement() != nullptr);
    const COutPageStreamItem& item = items.AddNew(element);
    rect |= item.groupRect;
    rect7200 |= item.groupRect7200;
}

void COutPageStream::WriteItems(int left, int right, TextLayout::IElementStream& stream)
{
    // A stream that got its host stream through SetHostStream fails this check too.
    TSL_ASSERT(hostStream == nullptr);
    // The stream type is cast straight to the host's TextRole, so the two enums must agree: a
    // footnote stream gives its texts role 1.
    const auto role = static_cast<TextLayout::TextRole>(GetStreamType());
    for (const COutPageStreamItem* item : items) {
        TextLayout::IPageElement* host = item->element->GetHostElement();
        TSL_ASSERT(host != nullptr);
        if (auto* text = dynamic_cast<TextLayout::IText*>(host)) {
            text->SetRole(role);
        } else if (const auto* table = dynamic_cast<TextLayout::ITextTable*>(host)) {
            // A table's texts are elements of its cells, so each needs the role; cells that hold
            // something else are passed over.
            for (const Tsl::CPtr<TextLayout::ITextTableCell>& cell : table->GetCells()) {
                TSL_ASSERT(cell != nullptr);
                if (auto* cellText = dynamic_cast<TextLayout::IText*>(cell->GetElement())) {
                    cellText->SetRole(role);
                }
            }
        }
        WriteCaptions(*item);
        FitTextShape(left, right, *item);
        stream.AddElement(*host);
    }
    hostStream = &stream;
}

void COutPageStream::WriteCaptions(const COutPageStreamItem& item)
{
    TextLayout::IPageElement* host = item.element->GetHostElement();
    TextLayout::ICaptionContainer* captions = nullptr;
    if (auto* picture = dynamic_cast<TextLayout::ITextPicture*>(host)) {
        captions = picture;
    } else if (auto* table = dynamic_cast<TextLayout::ITextTable*>(host)) {
        captions = table;
    } else {
        return;
    }
    captions->ClearCaptions();
    const Tsl::CRect& owner = item.element->GetRect7200();
    for (const CBriefPageElement* member : item.element->GetLayout().members) {
        auto* text = dynamic_cast<TextLayout::IText*>(member->GetHostElement());
        TSL_ASSERT(text != nullptr);
        text->SetRole(TextLayout::TextRole::Caption);
        TextLayout::CCaption& caption = captions->AddCaption(member->GetLayout().captionPosition, *text);
        // Measured from the owner's top left corner, so it can be negative: an owner with top 3000
        // and a caption with top 2800 give -200.
        caption.shape = member->GetRect7200().Translated(-owner.left, -owner.top);
    }
}

// A turned or mirrored text keeps its own shape: stretching it to the column would stretch it across its lines.
bool COutPageStream::IsPlainText(const COutPageStreamItem& item)
{
    return HasParagraphs(*item.element) && IsUpright(*item.element->GetText());
}

// Plain text follows the bounds; for any other element the members are fitted instead, whatever
// the bounds are.
void COutPageStream::FitTextShape(int left, int right, const COutPageStreamItem& item) const
{
    if (IsPlainText(item)) {
        // Equal bounds, such as the 0 and 0 passed for footnotes and loose elements, mean there is
        // no column to fit to.
        if (left == right) {
            return;
        }
        TextLayout::IPageElement& host = *item.element->GetHostElement();
        const Tsl::CRect bounds = host.GetShape().GetBoundingRect();
        Tsl::CRect fitted = bounds;
        // An edge moves only where the rectangle keeps a positive width. With bounds 1000 to 2000,
        // a text at 1100 to 1900 becomes 1000 to 2000, one at 200 to 800 becomes 200 to 2000, and
        // one at 2500 to 2900 becomes 1000 to 2900.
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

// Building a column can change the page model, because Widen stores the larger rectangle in the
// source column.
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
    // The elements may not fill the column, so its own rectangle is united in too.
    rect |= source.GetRect();
    rect7200 |= source.GetRect7200();
    SetBounds();
    // SetBounds has to run first, since HasWideTitle compares with the width between the bounds. A
    // column with neighbours is left alone, as it would grow towards them.
    if (columnCount == 1 && HasWideTitle()) {
        Widen();
    }
}

// Takes the bounds as given and uses one separator flag for both sides.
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

void COutPageColumn::AddItem(const COutPageStreamItem& item)
{
    COutPageStream::AddItem(item);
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
    // A column read from the host has no source to measure, so it keeps the bounds it was built
    // with, even after AddItem.
    if (source == nullptr) {
        return;
    }
    // Bounds count from the content's left edge: a column from 9000 to 23000 in content starting
    // at 5000 gets 4000 and 18000.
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
            // The paragraph's width must differ from the column's by less than a fiftieth, which
            // is under 600 for a width of 30000. Its letters must exceed 1.3 times the page's
            // median size: with a median of 100, a size of 130 fails and 131 passes.
            if (paragraph->GetLineCount() == 1 && std::abs(paragraphWidth - width) * WideParagraphTolerance < width &&
                paragraph->GetFontSummary().medianSize * Tenths > referenceHeight * LargeLetterRatioTenths) {
                return true;
            }
        }
    }
    return false;
}

// Adds a hundredth of the width on each side, so bounds 0 to 30000 become -300 to 30300; the left
// bound can thus be negative.
void COutPageColumn::Widen()
{
    const int resolution = GetStructure().GetPage().GetResolution();
    const int widening = (rightBound - leftBound) / WideningDivisor;
    leftBound -= widening;
    rightBound += widening;
    rect7200.Inflate(widening, 0);
    const Tsl::CRect pixels = ScaleRect(rect7200, resolution, TextLayout::UnitsPerInch);
    rect |= pixels;
    // The source takes the widened rectangle too, so that a later SetBounds, which reads the
    // source again, does not shrink the column back.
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
    // The group's region must be in 1/7200 inch like the frame's, because its corner is subtracted
    // directly: a frame at left 3500 in a group at left 3000 gets 500.
    const Tsl::CPoint origin = groupRegion.GetBoundingRect().TopLeft();
    region->Offset(-origin.x, -origin.y);
}

COutPageFrame::COutPageFrame(COutPageStructure& structure, const TextLayout::IPageFrame& hostFrame)
    : COutPageStream(structure), binding(nullptr), region(hostFrame.GetRegion().Copy())
{
    SetHostStream(hostFrame.GetStream());
}

COutPageFrame::~COutPageFrame() = default;

COutPageFootNote::COutPageFootNote(COutPageStructure& structure, const IFootNoteResult& footnote,
                                   COutPageColumn* column)
    : COutPageStream(structure), footnote(&footnote), column(column)
{
    const auto isHere = [&](const IFootNoteContent* part) {
        return &part->GetFootNote() == &footnote && &part->GetPage() == &structure.GetPage();
    };
    const std::span<const IFootNoteContent* const> parts = footnote.GetContents();
    for (const IFootNoteContent* part : parts) {
        TSL_ASSERT(part != nullptr);
        if (isHere(part)) {
            AddElement(part->GetFirstContentBlock());
        }
    }
    TSL_ASSERT(!GetItems().empty());
    // Only the first and the last part decide the flags. For a footnote with one part on each of
    // three pages, the first page's stream is only continued, the second's has both flags and the
    // third's only continues the previous one. A single part leaves both false.
    if (parts.size() >= 2) {
        continuesPrevious = !isHere(parts.front());
        isContinued = !isHere(parts.back());
    }
}

COutPageFootNote::COutPageFootNote(COutPageStructure& structure, TextLayout::IPageFootnote& hostFootnote,
                                   Tsl::CUnicodeString referenceName, COutPageColumn* column)
    : COutPageStream(structure),
      footnote(nullptr),
      hostFootnote(&hostFootnote),
      referenceName(std::move(referenceName)),
      column(column),
      continuesPrevious(hostFootnote.GetPlacement().continuesPrevious),
      isContinued(hostFootnote.GetPlacement().isContinued)
{
    SetHostStream(hostFootnote.GetStream());
}

COutPageFootNote::~COutPageFootNote() = default;

void COutPageFootNote::WriteToHost(TextLayout::IPageSection& section, TextLayout::IPageStructure& pageInfo)
{
    TSL_ASSERT(footnote != nullptr && hostFootnote == nullptr);
    hostFootnote = &section.AddFootnote();
    // Bounds 0 and 0 leave the texts' shapes alone; the footnote's extent goes into its placement
    // instead.
    WriteItems(0, 0, hostFootnote->GetStream());
    hostFootnote->SetNumber(footnote->GetNumber(), footnote->GetHostGroup());
    const Tsl::CRect bounds = CalcBounds();
    referenceName = footnote->GetName();
    pageInfo.BindFootnoteName(referenceName, *hostFootnote);
    // Read, changed and set back, so that fields not assigned here keep the host's values.
    TextLayout::CFootnotePlacement placement = hostFootnote->GetPlacement();
    placement.id = footnote->GetId();
    placement.column = column != nullptr ? column->GetIndex() : 0;
    placement.bounds = {bounds.left, bounds.right};
    placement.continuesPrevious = continuesPrevious;
    placement.isContinued = isContinued;
    hostFootnote->SetPlacement(placement);
}

// Only left and right carry meaning. A column's bounds are used unchanged, as they already count
// from the content's left edge; otherwise the footnote's blocks on this page are united.
Tsl::CRect COutPageFootNote::CalcBounds() const
{
    if (column != nullptr) {
        return {column->GetLeftBound(), 0, column->GetRightBound(), 0};
    }
    // Measured from the left of the content, as the bounds of columns are.
    Tsl::CRect united;
    for (const IFootNoteContent* part : footnote->GetContents()) {
        if (&part->GetPage() == &GetStructure().GetPage()) {
            united |= part->GetFirstContentBlock().GetRect7200();
        }
    }
    const int contentLeft = GetStructure().GetContentRect().left;
    return {united.left - contentLeft, 0, united.right - contentLeft, 0};
}

// Both sides share one item list, told apart by the counts, so the header must be added first:
// with 2 header and 3 footer elements, items 0 and 1 are the header's and 2 to 4 the footer's.
COutPageRunningTitle::COutPageRunningTitle(COutPageStructure& structure, const CRunningTitle& titles)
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

// Keeps only the host containers: there are no items, both counts stay 0 and the host stream stays
// null.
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
    // Taken off after the conversion, because the content's corner is in 1/7200 inch.
    const Tsl::CPoint origin = structure.GetContentRect().TopLeft();
    region->Offset(-origin.x, -origin.y);
    TSL_ASSERT(!region->IsEmpty());
}

COutPageLooseElement::~COutPageLooseElement() = default;

} // namespace Lumora
