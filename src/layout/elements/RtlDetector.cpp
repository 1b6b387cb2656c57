/*
 * Votes on the reading direction in up to two rounds, both for tables of the text layout and for
 * the brief texts of analysed pages. The first round weighs each paragraph's own direction by its
 * length. Only when right-to-left paragraphs exist but do not outweigh the others are the
 * characters themselves counted. The two variants share the character count but have their own
 * paragraph votes and settle a tie differently, so a change to one does not carry over to the
 * other.
 */
#include "layout/elements/RtlDetector.h"

#include "glotta/Unicode.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/Block.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "util/PageElements.h"

namespace Lumora {

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

using CParagraphs = Tsl::CArray<const IParagraph*>;

// Numbers of characters.
struct CDirectionVote {
    int leftToRight = 0;
    int rightToLeft = 0;
};

CParagraphs CollectParagraphs(const ITextTable& table)
{
    CParagraphs paragraphs;
    for (const auto& cell : table.GetCells()) {
        // The cast gives null for an empty cell or one that holds something other than text, and
        // the loop below then ends at once.
        const auto* text = dynamic_cast<const IText*>(cell->GetElement());
        for (int i = 0; text != nullptr && i < text->GetParagraphCount(); ++i) {
            paragraphs.Add(&text->GetParagraph(i));
        }
    }
    return paragraphs;
}

// Each paragraph counts for one side with its full length: a right-to-left one of 40 characters
// beats two left-to-right ones of 15, by 40 to 30.
CDirectionVote VoteByParagraphs(const CParagraphs& paragraphs)
{
    CDirectionVote vote;
    for (const IParagraph* paragraph : paragraphs) {
        (paragraph->GetParams().isRightToLeft ? vote.rightToLeft : vote.leftToRight) += paragraph->GetLength();
    }
    return vote;
}

void AddStrongCharacters(std::u16string_view chars, CDirectionVote& vote)
{
    using enum Glotta::TBidirectionalCategory;
    // Digits, spaces and punctuation have no strong direction and count for neither side. Three
    // Hebrew letters, a space, 123 and two Latin letters give 3 to 2. The marks that embed or
    // override a direction count like one letter each.
    for (const char16_t code : chars) {
        const Glotta::TBidirectionalCategory category = Glotta::Unicode::GetBidiCategory(code);
        if (category == L || category == LRE || category == LRO) {
            ++vote.leftToRight;
        } else if (category == R || category == AL || category == RLE || category == RLO) {
            ++vote.rightToLeft;
        }
    }
}

CDirectionVote VoteByParagraphs(std::span<const CBriefText* const> texts)
{
    CDirectionVote vote;
    for (const CBriefText* text : texts) {
        TSL_ASSERT(text != nullptr);
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            const bool isRightToLeft = paragraph->GetFlags().Has(BriefParagraphFlag::RightToLeft);
            (isRightToLeft ? vote.rightToLeft : vote.leftToRight) += paragraph->GetCharCount();
        }
    }
    return vote;
}

void CollectCellTexts(const CBriefDaBlock& table, Tsl::CArray<const CBriefText*>& texts)
{
    // Goes one level down, so the texts of a table inside a cell are not gathered.
    for (const CBriefDaBlock* cell : table.GetChildren()) {
        for (const CBriefPageElement* element : cell->GetElements()) {
            if (element->GetType() == PageElementType::Text) {
                texts.Add(element->GetText());
            }
        }
    }
}

} // namespace

void CRtlDetector::MarkTables(IPage& page, std::span<IBlock* const> blocks)
{
    for (const IBlock* block : blocks) {
        if (block->GetType() == BlockType::Table) {
            // The element is looked up by the block's id, so the tables must have been built
            // before.
            auto& table = GetPageElement<ITextTable>(page.GetElementStore(), block->GetId());
            table.SetRightToLeft(IsRtlText(table));
        }
    }
}

bool CRtlDetector::IsRtlText(const ITextTable& table)
{
    const CParagraphs paragraphs = CollectParagraphs(table);
    const CDirectionVote byParagraphs = VoteByParagraphs(paragraphs);
    if (byParagraphs.rightToLeft == 0) {
        return false;
    }
    if (byParagraphs.rightToLeft > byParagraphs.leftToRight) {
        return true;
    }
    // Here some paragraphs run right to left but hold at most half of the characters, such as 30
    // against 50. If the letters then come to 25 each, or there are none at all, the table is
    // right-to-left.
    CDirectionVote byLetters;
    for (const IParagraph* paragraph : paragraphs) {
        AddStrongCharacters(paragraph->GetChars(), byLetters);
    }
    return byLetters.rightToLeft >= byLetters.leftToRight;
}

void CRtlDetector::Detect(std::span<CBriefPage* const> pages)
{
    for (const CBriefPage* page : pages) {
        // Other pages are passed over; for those that remain, the primary structure must exist.
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        CPagePrimaryStructure* structure = page->GetPrimaryStructure();
        TSL_ASSERT(structure != nullptr);
        const std::span<CBriefText* const> texts = page->GetTexts();
        structure->SetRightToLeft(IsRtlBriefTexts({texts.data(), texts.size()}));
    }
}

bool CRtlDetector::IsRtlElements(std::span<CBriefPageElement* const> elements)
{
    Tsl::CArray<const CBriefText*> texts;
    for (const CBriefPageElement* element : elements) {
        if (element->GetType() == PageElementType::Text) {
            texts.Add(element->GetText());
        } else if (element->GetType() == PageElementType::Table) {
            CollectCellTexts(element->GetBlock(), texts);
        }
    }
    return IsRtlBriefTexts(texts.Span());
}

bool CRtlDetector::IsRtlBriefTexts(std::span<const CBriefText* const> texts)
{
    const CDirectionVote byParagraphs = VoteByParagraphs(texts);
    if (byParagraphs.rightToLeft == 0) {
        return false;
    }
    if (byParagraphs.rightToLeft > byParagraphs.leftToRight) {
        return true;
    }
    // The characters come from the whole text here, not paragraph by paragraph as for a table.
    CDirectionVote byLetters;
    for (const CBriefText* text : texts) {
        AddStrongCharacters(text->GetChars(), byLetters);
    }
    return byLetters.rightToLeft > byLetters.leftToRight;
}

} // namespace Lumora
