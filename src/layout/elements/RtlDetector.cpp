#include "layout/elements/RtlDetector.h"

#include "glotta/Unicode.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/Block.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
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
        const auto* text = dynamic_cast<const IText*>(cell->GetElement());
        for (int i = 0; text != nullptr && i < text->GetParagraphCount(); ++i) {
            paragraphs.Add(&text->GetParagraph(i));
        }
    }
    return paragraphs;
}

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
    for (const char16_t code : chars) {
        const Glotta::TBidirectionalCategory category = Glotta::Unicode::GetBidiCategory(code);
        if (category == L || category == LRE || category == LRO) {
            ++vote.leftToRight;
        } else if (category == R || category == AL || category == RLE || category == RLO) {
            ++vote.rightToLeft;
        }
    }
}

} // namespace

void CRtlDetector::MarkTables(IPage& page, std::span<IBlock* const> blocks)
{
    for (const IBlock* block : blocks) {
        if (block->GetType() == BlockType::Table) {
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
    CDirectionVote byLetters;
    for (const IParagraph* paragraph : paragraphs) {
        AddStrongCharacters(paragraph->GetChars(), byLetters);
    }
    return byLetters.rightToLeft >= byLetters.leftToRight;
}

} // namespace Lumora
