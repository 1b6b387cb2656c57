/*
 * Builds the reading order of the whole page and writes it out as blocks and block ids. Garbage
 * and artefacts are set aside first and slipped in on the way: before the header, within sections,
 * before the footer, and the rest at the end. Each step takes what it uses out of
 * `specialElements`, so the order of the steps decides where such an element lands. Captions are
 * added last, around the elements that own them, and only then is the order written.
 */
#include "layout/order/OrderFinderOnPage.h"

#include "hostapi/blocks/Block.h"
#include "layout/order/OrderFinderAbstract.h"
#include "layout/order/OrderFinderInSection.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"

namespace Lumora {

namespace {

constexpr char16_t ParagraphMark = u'\n';
constexpr char16_t LineSeparator = u'\u2028';

bool IsSpecial(const CBriefPageElement* element)
{
    const ElementRole role = element->GetLayout().role;
    return role == ElementRole::Garbage || role == ElementRole::Artefact;
}

// Where a caption stands beside the element that it belongs to.
enum class CaptionPosition { Above = 0, Below = 1, Left = 2, Right = 3, Inside = 4 };

bool IsReadBefore(const CBriefPageElement* caption)
{
    // The layout holds the position as a plain value, so the enumerators have to keep their
    // numbers. Captions below, to the right or inside are read after their element.
    const auto position = static_cast<CaptionPosition>(caption->GetLayout().captionPosition);
    return position == CaptionPosition::Above || position == CaptionPosition::Left;
}

} // namespace

COrderFinderOnPage::COrderFinderOnPage(CBriefPage& page, bool needsLogicalStructure)
    : page(page), needsLogicalStructure(needsLogicalStructure)
{
}

void COrderFinderOnPage::FindOrder(Tsl::CArray<DocumentProcessing::CBlockId>& blockIds)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    // This direction serves the placing of special elements around the running titles; each
    // section works out its own.
    isRightToLeft = IsRightToLeft();
    for (CBriefPageElement* element : page.GetElements()) {
        if (IsSpecial(element)) {
            specialElements.Add(element);
        }
    }
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    AddRunningTitleSide(RunningTitleSide::Header);
    for (int i = 0; i < structure->GetSections().Size(); ++i) {
        OrderSection(i);
    }
    AddRunningTitleSide(RunningTitleSide::Footer);
    // What no running title or section has taken goes to the end, in the order of the page's
    // elements.
    pageOrder.AddArray(specialElements.Span());
    specialElements.DeleteAll();
    // The elements set aside have to be in the list by now, because their captions are placed by
    // the same pass.
    PlaceCaptions();
    WriteBlockOrder(blockIds);
}

bool COrderFinderOnPage::IsRightToLeft() const
{
    int rightToLeft = 0;
    int leftToRight = 0;
    for (const CBriefText* text : page.GetTexts()) {
        const Tsl::CUnicodeString& chars = text->GetChars();
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            int count = paragraph->GetCharCount();
            const int last = paragraph->GetFirstChar() + count - 1;
            // A closing mark is not text and would weigh most in short paragraphs: three letters
            // and a mark count as 3. The length check guards the access when the paragraph's range
            // reaches past the text.
            if (count > 0 && last < chars.Length() && (chars[last] == ParagraphMark || chars[last] == LineSeparator)) {
                --count;
            }
            (paragraph->GetFlags().Has(BriefParagraphFlag::RightToLeft) ? rightToLeft : leftToRight) += count;
        }
    }
    // The characters of all texts vote together, and a tie is read from the left.
    return rightToLeft > leftToRight;
}

void COrderFinderOnPage::AddRunningTitleSide(RunningTitleSide side)
{
    const CRunningTitle* titles = page.GetPrimaryStructure()->GetRunningTitle();
    if (titles == nullptr) {
        return;
    }
    // This has to run before the title's elements are added. If the side has an empty rectangle,
    // nothing precedes it and the special elements wait for a later step.
    TakeSpecialElementsBefore(titles->GetSide(side).rect);
    pageOrder.AddArray(titles->GetSide(side).elements.Span());
}

void COrderFinderOnPage::TakeSpecialElementsBefore(const Tsl::CRect& rect)
{
    Tsl::CArray<CBriefPageElement*> left;
    for (CBriefPageElement* element : specialElements) {
        if (RectPrecedes(element->GetRect(), rect, isRightToLeft)) {
            pageOrder.Add(element);
        } else {
            left.Add(element);
        }
    }
    specialElements = std::move(left);
}

void COrderFinderOnPage::OrderSection(int sectionIndex)
{
    CLumoraSection& section = *page.GetPrimaryStructure()->GetSections()[sectionIndex];
    Tsl::CArray<CBriefPageElement*> inSection;
    Tsl::CArray<CBriefPageElement*> left;
    // The sections are visited in order, so an element goes to the first one whose bottom is not
    // above its top. With sections ending at 500 and 1000, a top of 500 goes to the first, 620 to
    // the second, and 1010 stays for the footer step.
    for (CBriefPageElement* element : specialElements) {
        (element->GetRect().top <= section.GetRect().bottom ? inSection : left).Add(element);
    }
    specialElements = std::move(left);
    COrderFinderInSection(section, std::move(inSection), pageOrder, needsLogicalStructure).FindOrder();
}

void COrderFinderOnPage::PlaceCaptions()
{
    Tsl::CArray<CBriefPageElement*> placed;
    for (CBriefPageElement* element : pageOrder) {
        const CElementLayout& layout = element->GetLayout();
        // Captions reach the order only through their owners; one already in the list would appear
        // twice.
        TSL_ASSERT(layout.role != ElementRole::Caption);
        // Two passes over the members keep their stored order on either side of the element.
        for (CBriefPageElement* member : layout.members) {
            if (IsReadBefore(member)) {
                placed.Add(member);
            }
        }
        placed.Add(element);
        for (CBriefPageElement* member : layout.members) {
            if (!IsReadBefore(member)) {
                placed.Add(member);
            }
        }
    }
    pageOrder = std::move(placed);
}

void COrderFinderOnPage::WriteBlockOrder(Tsl::CArray<DocumentProcessing::CBlockId>& blockIds)
{
    // Both outputs are emptied first and filled side by side, so before any sorting the entries at
    // the same index belong to the same block.
    blockIds.DeleteAll();
    CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    Tsl::CArray<CBriefDaBlock*>& blockOrder = structure.GetBlockOrder();
    blockOrder.DeleteAll();
    for (const CBriefPageElement* element : pageOrder) {
        // A part split off a block is written as a block of its own before the order is found.
        TSL_ASSERT(element->GetIndex() == 0);
        blockOrder.Add(&element->GetBlock());
        blockIds.Add(element->GetBlock().GetId());
    }
    // The block order is sorted only if the numbers present ever fall. Blocks without a number are
    // skipped: 3, none, 5 passes, as do equal numbers, while 3, none, 2 calls for the sort.
    int last = DocumentProcessing::NoOrderNumber;
    for (const CBriefDaBlock* block : blockOrder) {
        const int number = block->GetOrderNumber();
        if (number == DocumentProcessing::NoOrderNumber) {
            continue;
        }
        if (last != DocumentProcessing::NoOrderNumber && number < last) {
            structure.SortBlockOrder();
            return;
        }
        last = number;
    }
}

} // namespace Lumora
