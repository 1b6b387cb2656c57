#include "lists/document/SimpleListTextCorrector.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Units.h"
#include "lists/document/SimpleListWriter.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

#include <algorithm>

namespace Lumora {

namespace {

using TextLayout::IParagraph;

constexpr char16_t Space = u' ';
constexpr char16_t Tab = u'\t';
// The page model keeps a letter's edges in 16 bits, so a wider letter is cut to what they can hold.
constexpr int MaxLetterWidth = 32767;

bool IsWhiteSpace(char16_t character)
{
    return character == Space || character == Tab || character == u'\n' || character == u'\u2028';
}

// The line with the mark that may end it: the item's paragraph from its start.
std::u16string_view ItemLineText(const CBriefLine& line)
{
    return std::u16string_view(line.GetText().GetChars()).substr(line.GetFirstLetter(), line.GetSlotCount());
}

// The first white space after the marker that the label does not have there, looked for among the first `limit`
// positions; nothing when the marker runs into the text.
std::optional<int> FindSeparator(std::u16string_view text, std::u16string_view label, int limit)
{
    for (int index = 1; index <= limit && index < std::ssize(text); ++index) {
        if (IsWhiteSpace(text[index]) && (index >= std::ssize(label) || !IsWhiteSpace(label[index]))) {
            return index;
        }
    }
    return std::nullopt;
}

Tsl::CPtr<TextLayout::ICharParams> CharParamsAt(const IParagraph& paragraph, int position)
{
    auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    return params;
}

} // namespace

CSimpleListTextCorrector::CSimpleListTextCorrector(const CBriefLineAllocator& context)
    : context(context),
      helper(Tsl::CreateObject<TextLayout::ISimpleListHelper>(TextLayout::ISimpleListHelper::ClassName))
{
    helper->AttachLists(context.GetDocumentStructure().GetLists());
}

void CSimpleListTextCorrector::CorrectList(const CSimpleList& list)
{
    CTabState state;
    for (const CSimpleListItem* item : list.items) {
        CorrectList(item->subList);
        CorrectItem(*item, state);
    }
}

void CSimpleListTextCorrector::CorrectItem(const CSimpleListItem& item, CTabState& state)
{
    CSimpleListLineInfo* record = item.lineInfo.Get();
    if (record == nullptr || record->line == nullptr || item.list->numberingStyle == CSimpleList::NoNumberingStyle) {
        return;
    }
    // Only the items of the pages loaded now are corrected, and the label is sought among all the document's items,
    // so it is rendered only for those.
    IParagraph* hostParagraph = FindItemParagraph(*record);
    if (hostParagraph == nullptr) {
        return;
    }
    const CBriefLine& line = *record->line;
    const Tsl::CUnicodeString label = helper->GetLabel(GetItemName(*record));
    const int limit = std::min(label.Length(), line.GetLetterCount());
    if (limit <= 0) {
        return;
    }
    CBriefText& text = line.GetText();
    const CBriefParagraph& paragraph = *line.GetParagraph();
    const std::u16string_view lineText = ItemLineText(line);
    const std::optional<int> separator = FindSeparator(lineText, label.View(), limit);
    const int position = separator.value_or(limit);
    if (!separator) {
        if (TrySetTabStop(paragraph, hostParagraph, position, state)) {
            CBriefText::InsertCharAt(text, Tab, paragraph.GetIndex(), position);
        }
    } else if (lineText[position] == Space) {
        // The tab takes the place of the space in the host text alone, with its parameters and its recognised letter.
        const int recognizedIndex = hostParagraph->GetRecognizedIndex(position);
        const auto params = CharParamsAt(*hostParagraph, position);
        const int spaceOffset = SpaceOffset(item, *hostParagraph, position);
        hostParagraph->DeleteChars({position, 1});
        if (!TrySetTabStop(paragraph, hostParagraph, position, state)) {
            hostParagraph->InsertTab(position, spaceOffset, *params);
            if (state.hasTabStop) {
                hostParagraph->AddTabStop(state.tabStop);
            }
        }
        hostParagraph->SetRecognizedIndex(position, recognizedIndex);
    }
    text.CheckConsistency();
    hostParagraph->SetTextMark({0, position}, TextLayout::TextMarkKind::ListLabel, u"");
}

// The page model keeps the space's edges in 16 bits; they are measured from the start side and converted as a
// computed tab stop is, so that the host gets the same units either way.
int CSimpleListTextCorrector::SpaceOffset(const CSimpleListItem& item, const IParagraph& hostParagraph,
                                          int position) const
{
    const CBriefLine& line = *item.lineInfo->line;
    const CBriefLetterGeometry& letter = line.GetText().GetLetterGeometry()[line.GetFirstLetter() + position];
    const int left = letter.x;
    const int right = static_cast<std::int16_t>(left + std::min(letter.Width(), MaxLetterWidth));
    const Tsl::CRect& rect = line.GetParagraph()->GetRect();
    const int fromStart = hostParagraph.GetParams().isRightToLeft ? rect.right - right : left - rect.left;
    return TextLayout::PixelsToUnits(fromStart, line.GetText().GetPage().GetResolution());
}

bool CSimpleListTextCorrector::TrySetTabStop(const CBriefParagraph& paragraph, IParagraph* hostParagraph, int position,
                                             CTabState& state) const
{
    TSL_ASSERT(hostParagraph != nullptr && position >= 1);
    const auto before = hostParagraph->GetRecognizedParams(position - 1);
    const auto after = hostParagraph->GetRecognizedParams(position);
    if (!before || !after) {
        return false;
    }
    const Tsl::CRect& rect = paragraph.GetRect();
    const bool isRightToLeft = hostParagraph->GetParams().isRightToLeft;
    // Where the marker ends and where the item's text begins, both from the paragraph's start side.
    const int markerEnd = isRightToLeft ? rect.right - before->rect.left : before->rect.right - rect.left;
    const int textStart = isRightToLeft ? rect.right - after->rect.right : after->rect.left - rect.left;
    const int resolution = paragraph.GetText().GetPage().GetResolution();
    const int markerEndUnits = TextLayout::PixelsToUnits(markerEnd, resolution);
    TextLayout::CTabStop stop = state.tabStop;
    stop.position = TextLayout::PixelsToUnits(textStart, resolution);
    // A marker that ends before the list's stop shares it, in either direction.
    if (state.hasTabStop) {
        if (markerEndUnits < state.tabStop.position) {
            stop.position = state.tabStop.position;
        }
    } else {
        state.tabStop.position = stop.position;
        state.hasTabStop = true;
    }
    hostParagraph->InsertTab(position, markerEndUnits, *CharParamsAt(*hostParagraph, position));
    hostParagraph->AddTabStop(stop);
    return true;
}

} // namespace Lumora
