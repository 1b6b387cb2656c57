/*
 * Works page by page: it maps host texts to the page model's texts, collects the anchors already
 * in the columns and frames, and lists the footnotes in section order. Footnotes without an anchor
 * then get their marks beside the nearest anchored one in that list, or at the end of their
 * columns if the page has no anchors. Insertions go through one function that changes the host
 * paragraph and the model's text together, so positions stay the same in both. The host page, the
 * text map and the anchors held by the object belong to the page being processed and mean nothing
 * after it.
 */
#include "paragraphs/document/UnbindFootnotesProcessor.h"

#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "textmodel/letters/CharacterPredicates.h"

namespace Lumora {

namespace {

constexpr char16_t Space = u' ';
constexpr std::u16string_view MarkOfNoNumber = u"*";

// Fills a new object, so a caller can raise the result without changing the character that it was
// read from.
Tsl::CPtr<TextLayout::ICharParams> CharParamsAt(const TextLayout::IParagraph& paragraph, int position)
{
    auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    return params;
}

// An anchor stands raised above the line, whatever the characters that it follows.
void RaiseAsAnchor(TextLayout::ICharParams& params)
{
    params.SetFlags(TextLayout::CharFlag::Superscript, true);
}

// Each text of the list, and the text of each cell of its tables.
template<class Action>
void ForEachText(const TextLayout::IElementStream& stream, Action action)
{
    // Elements of other kinds are passed over, and so is a cell whose element is not a text, such
    // as a nested table.
    for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
        if (auto* text = dynamic_cast<TextLayout::IText*>(element.Get())) {
            action(*text);
        } else if (const auto* table = dynamic_cast<const TextLayout::ITextTable*>(element.Get())) {
            for (const Tsl::CPtr<TextLayout::ITextTableCell>& cell : table->GetCells()) {
                if (auto* cellText = dynamic_cast<TextLayout::IText*>(cell->GetElement())) {
                    action(*cellText);
                }
            }
        }
    }
}

} // namespace

std::optional<Tsl::CUnicodeString> GetFootnoteMarkText(const TextLayout::IPageFootnote& footnote)
{
    std::optional<Tsl::CUnicodeString> result;
    ForEachText(footnote.GetStream(), [&result](const TextLayout::IText& text) {
        // The first label found wins: once there is a result, both loops end at once for the texts
        // that are still to come.
        for (int index = 0; index < text.GetParagraphCount() && !result; ++index) {
            const TextLayout::IParagraph& paragraph = text.GetParagraph(index);
            for (int position = 0; position < paragraph.GetLengthWithoutMark() && !result; ++position) {
                const TextLayout::CTextMark mark = paragraph.GetTextMark(position);
                if (mark.kind == TextLayout::TextMarkKind::FootnoteLabel) {
                    result = Tsl::CUnicodeString(paragraph.GetChars().substr(mark.range.start, mark.range.length));
                }
            }
        }
    });
    if (!result) {
        if (footnote.GetPlacement().continuesPrevious) {
            return std::nullopt;
        }
        return Tsl::CUnicodeString(MarkOfNoNumber);
    }
    // A label of "12)" gives "12", while "a)" has no digits and stays whole.
    Tsl::CUnicodeString digits;
    for (const char16_t character : std::u16string_view(*result)) {
        if (IsDecimalDigit(character)) {
            digits += character;
        }
    }
    return digits.IsEmpty() ? result : digits;
}

CUnbindFootnotesProcessor::CUnbindFootnotesProcessor(const CBriefLineAllocator& batch) : batch(batch) {}

void CUnbindFootnotesProcessor::Process()
{
    const ILumoraParams& params = batch.GetParams();
    // Both flags are needed; without either one the pages stay as they are.
    if (!params.HasFlag(QF_NeedDetectLogicalStructure) || !params.HasFlag(QF_DetectFootnotes)) {
        return;
    }
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsLoaded()) {
            continue;
        }
        // The map lives only for this page's turn, and ProcessPage keeps a pointer to it.
        CTextMap map;
        for (CBriefText* text : page->GetTexts()) {
            TSL_ASSERT(text->GetHostText() != nullptr);
            map.Set(text->GetHostText(), text);
        }
        ProcessPage(*page, map);
    }
}

// Marks go after the anchor of the footnote before them, or before that of the first anchored one.
void CUnbindFootnotesProcessor::ProcessPage(const CBriefPage& page, const CTextMap& map)
{
    TSL_ASSERT(page.IsLoaded());
    hostPage = &page.GetHostPageInfo();
    textMap = &map;
    // The keys are footnotes of the page before, so they must go before this page is collected.
    anchors = {};
    CollectAnchors();
    const Tsl::CArray<CFootnoteEntry> footnotes = CollectFootnotes();
    if (footnotes.IsEmpty()) {
        return;
    }
    int firstAnchored = Tsl::NotFound;
    // With five footnotes of which 1 and 3, counted from 0, are anchored, 4 goes after 3, then 2
    // after 1, and 0 goes before 1 at the end. Going backwards matters because the recorded
    // positions are not updated: where anchors stand in footnote order, marks added after a later
    // one do not shift an earlier one in the same paragraph.
    for (int index = footnotes.Size() - 1; index >= 0; --index) {
        const CFootnoteAnchorPlace* anchor = FindAnchor(*footnotes[index].footnote);
        if (anchor == nullptr) {
            continue;
        }
        // A copy, since each append moves the place on to the mark just written. The next mark
        // then follows it, and the recorded anchor stays unchanged.
        CFootnoteAnchorPlace place = *anchor;
        const int end = firstAnchored == Tsl::NotFound ? footnotes.Size() : firstAnchored;
        for (int later = index + 1; later < end; ++later) {
            AppendMarkAfterAnchor(place, *footnotes[later].footnote);
        }
        firstAnchored = index;
    }
    if (firstAnchored != Tsl::NotFound) {
        // The recorded place is still right, as the marks added so far stand behind it.
        CFootnoteAnchorPlace place = *FindAnchor(*footnotes[firstAnchored].footnote);
        // Each mark goes in at the same position and pushes the ones before it to the right, so
        // taking the nearest footnote first leaves the marks in ascending order.
        for (int earlier = firstAnchored - 1; earlier >= 0; --earlier) {
            InsertMarkBeforeAnchor(place, *footnotes[earlier].footnote);
        }
        return;
    }
    for (const CFootnoteEntry& entry : footnotes) {
        AddAnchorAtColumnEnd(entry);
    }
}

void CUnbindFootnotesProcessor::CollectAnchors()
{
    const auto collect = [this](TextLayout::IText& text) {
        // Texts that the page model does not hold are skipped, because a mark could not be written
        // to both sides there.
        if (CBriefText* const* briefText = textMap->Find(&text)) {
            TSL_ASSERT(*briefText != nullptr);
            CollectTextAnchors(text, **briefText);
        }
    };
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : hostPage->GetSections()) {
        ForEachText(section->GetColumnStream(), collect);
        for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section->GetFrameGroups()) {
            for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : group->GetFrames()) {
                ForEachText(frame->GetStream(), collect);
            }
        }
    }
}

void CUnbindFootnotesProcessor::CollectTextAnchors(TextLayout::IText& text, CBriefText& briefText)
{
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        TextLayout::IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength();) {
            const TextLayout::CTextMark mark = paragraph.GetTextMark(position);
            if (mark.kind != TextLayout::TextMarkKind::FootnoteAnchor) {
                ++position;
                continue;
            }
            // An empty mark would leave the position where it is, and the loop would not end.
            TSL_ASSERT(mark.range.length >= 1);
            // A mark whose name leads to no footnote of the page is passed over.
            if (const TextLayout::IPageFootnote* footnote = hostPage->FindFootnote(mark.name)) {
                anchors.GetOrAdd(footnote).Add({&paragraph, &briefText, index, position, mark.range.length});
            }
            // Jumping to the end records a mark once, not once for each character: "12" at
            // position 40 is one place of length 2, and the search goes on at 42.
            position = mark.range.End();
        }
    }
}

// This order decides which footnotes count as before and after one another in ProcessPage.
Tsl::CArray<CUnbindFootnotesProcessor::CFootnoteEntry> CUnbindFootnotesProcessor::CollectFootnotes() const
{
    Tsl::CArray<CFootnoteEntry> footnotes;
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : hostPage->GetSections()) {
        for (const Tsl::CPtr<TextLayout::IPageFootnote>& footnote : section->GetFootnotes()) {
            footnotes.Add({footnote.Get(), section.Get()});
        }
    }
    return footnotes;
}

const CFootnoteAnchorPlace* CUnbindFootnotesProcessor::FindAnchor(const TextLayout::IPageFootnote& footnote) const
{
    const Tsl::CArray<CFootnoteAnchorPlace>* places = anchors.Find(&footnote);
    // A footnote may have several anchors; the first one collected stands for it. The pointer
    // leads into the map and lasts only until the map changes.
    return places == nullptr || places->IsEmpty() ? nullptr : &(*places)[0];
}

Tsl::CUnicodeString CUnbindFootnotesProcessor::GetFootnoteName(TextLayout::IPageFootnote& footnote) const
{
    // There is no lookup from footnote to name, so the names are tried one by one.
    for (const Tsl::CUnicodeString& name : hostPage->GetFootnoteNames()) {
        if (hostPage->FindFootnote(name) == &footnote) {
            return name;
        }
    }
    Tsl::CUnicodeString name =
        footnote.GetPlacement().id.IsNull() ? Tsl::CGuid::Create().ToString() : footnote.GetPlacement().id.ToString();
    // Binding makes the new name lead back to the footnote, so the next call finds it instead of
    // making another.
    hostPage->BindFootnoteName(name, footnote);
    return name;
}

void CUnbindFootnotesProcessor::InsertChar(const CFootnoteAnchorPlace& place, int position, char16_t code,
                                           const TextLayout::ICharParams& params)
{
    place.paragraph->InsertChar(position, code, params);
    // The same character goes to the same index of the model's text; if one side were left out,
    // later positions would point to different characters in the two.
    CBriefText::InsertCharAt(*place.text, code, place.paragraphIndex, position);
}

void CUnbindFootnotesProcessor::InsertFootnoteMark(CFootnoteAnchorPlace& place, const TextLayout::ICharParams& params,
                                                   TextLayout::IPageFootnote& footnote, const Tsl::CUnicodeString& text)
{
    // A position equal to the length is allowed and means the end of the text, ahead of the
    // paragraph mark.
    TSL_ASSERT(place.position >= 0 && place.position <= place.paragraph->GetLengthWithoutMark());
    const std::u16string_view characters = text;
    for (int index = 0; index < static_cast<int>(characters.size()); ++index) {
        InsertChar(place, place.position + index, characters[index], params);
    }
    // The range can be marked only once its characters are there. It covers the mark's text alone,
    // not the space that the callers add.
    place.paragraph->SetTextMark({place.position, static_cast<int>(characters.size())},
                                 TextLayout::TextMarkKind::FootnoteAnchor, GetFootnoteName(footnote));
}

void CUnbindFootnotesProcessor::AppendMarkAfterAnchor(CFootnoteAnchorPlace& place, TextLayout::IPageFootnote& footnote)
{
    TSL_ASSERT(place.paragraph != nullptr);
    // Read before the position moves on, so the new characters take the look of the anchor's first
    // character.
    const auto params = CharParamsAt(*place.paragraph, place.position);
    const std::optional<Tsl::CUnicodeString> text = GetFootnoteMarkText(footnote);
    if (!text) {
        // Returning before the place is touched leaves it on the last written mark, so the next
        // footnote can still follow that one.
        return;
    }
    place.position += place.length;
    TSL_ASSERT(place.position <= place.paragraph->GetLengthWithoutMark());
    // For an anchor "1" at position 40, the space goes to 41 and the mark "2" to 42, giving "1 2".
    // The space is written before the parameters are raised, so it keeps the formatting as read.
    InsertChar(place, place.position, Space, *params);
    RaiseAsAnchor(*params);
    place.position += 1;
    place.length = text->Length();
    InsertFootnoteMark(place, *params, footnote, *text);
}

void CUnbindFootnotesProcessor::InsertMarkBeforeAnchor(CFootnoteAnchorPlace& place, TextLayout::IPageFootnote& footnote)
{
    TSL_ASSERT(place.paragraph != nullptr);
    const auto params = CharParamsAt(*place.paragraph, place.position);
    const std::optional<Tsl::CUnicodeString> text = GetFootnoteMarkText(footnote);
    if (!text) {
        return;
    }
    // For an anchor "2" at position 40, the mark "1" goes in at 40 and moves the anchor to 41; the
    // space at 41 then moves it to 42. The position stays at 40, where the next earlier mark
    // belongs.
    InsertFootnoteMark(place, *params, footnote, *text);
    const int after = place.position + text->Length();
    TSL_ASSERT(after <= place.paragraph->GetLengthWithoutMark());
    InsertChar(place, after, Space, *params);
    place.length = text->Length();
}

// The mark stands right after the last character of its column, and a space follows it.
void CUnbindFootnotesProcessor::AddAnchorAtColumnEnd(const CFootnoteEntry& entry)
{
    // Looked up anew for each footnote, so a second one in the same column sees the text made
    // longer by the first and goes behind it.
    CFootnoteAnchorPlace place = FindAnchorPlace(*entry.section, entry.footnote->GetPlacement().column);
    // The formatting comes from the last character, so an empty paragraph cannot take a mark, and
    // the footnote stays without an anchor.
    if (place.paragraph == nullptr || place.paragraph->GetLengthWithoutMark() < 1) {
        return;
    }
    const std::optional<Tsl::CUnicodeString> text = GetFootnoteMarkText(*entry.footnote);
    if (!text) {
        return;
    }
    const auto params = CharParamsAt(*place.paragraph, place.paragraph->GetLengthWithoutMark() - 1);
    // The space goes in first and the mark then at the same position, which pushes the space
    // behind it: after 20 characters, the mark "1" ends up at 20 and the space at 21.
    InsertChar(place, place.position, Space, *params);
    RaiseAsAnchor(*params);
    InsertFootnoteMark(place, *params, *entry.footnote, *text);
}

CFootnoteAnchorPlace CUnbindFootnotesProcessor::FindAnchorPlace(const TextLayout::IPageSection& section,
                                                                int column) const
{
    if (section.GetColumns().empty()) {
        return {};
    }
    TSL_ASSERT(column >= 0 && column < static_cast<int>(section.GetColumns().size()));
    const std::span<const Tsl::CPtr<TextLayout::IPageElement>> elements = section.GetColumnStream().GetElements();
    // Searches backwards, so the first match is the last paragraph of the column. Tables are not
    // texts and are passed over, so the mark does not land in a cell.
    for (int element = static_cast<int>(elements.size()) - 1; element >= 0; --element) {
        auto* text = dynamic_cast<TextLayout::IText*>(elements[element].Get());
        CBriefText* const* briefText = text != nullptr ? textMap->Find(text) : nullptr;
        if (briefText == nullptr || (*briefText)->GetElement().GetType() != TextLayout::PageElementType::Text) {
            continue;
        }
        for (int index = text->GetParagraphCount() - 1; index >= 0; --index) {
            TextLayout::IParagraph& paragraph = text->GetParagraph(index);
            // A paragraph belongs to the column of its first character, even if it runs on into
            // the next one.
            if (paragraph.GetColumn(0) == column) {
                return {&paragraph, *briefText, index, paragraph.GetLengthWithoutMark(), 1};
            }
        }
    }
    // A place without a paragraph tells the caller that the column has no text to take a mark.
    return {};
}

} // namespace Lumora
