/*
 * Writes one field into the recognised text. WriteField makes sure that the field has a line, and
 * WriteParts then puts the first rule where the field's position asks for it, gives each further
 * rule an inserted line and links the words into a chain. Unless the field already is a word,
 * which is converted in place, a part ends in InsertFieldObject, where the object is inserted, the
 * rectangles are recomputed and the page element is widened. The writer holds only references to
 * the page and the field, so it must not outlive the WriteField call.
 */
#include "tabs/fields/EntryFieldsWriter.h"

#include "hostapi/Page.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "tabs/fields/FieldLine.h"
#include "tabs/fields/FormPage.h"
#include "util/BlockTree.h"
#include "util/PageElements.h"

#include <algorithm>

namespace Lumora {

using namespace DocumentProcessing;
using TextLayout::TabLeader;

namespace {

int GetIndexInText(const IPreOutLine& line)
{
    const int index = line.GetText().FindLine(line);
    TSL_ASSERT(index != Tsl::NotFound);
    return index;
}

// A tab across the gap between two x, as high as the word beside it.
void InsertTabIfApart(IPreOutLine& line, int position, int left, int right, const Tsl::CRect& word)
{
    // Rectangles that touch or overlap leave no gap and get no tab. A word that ends at 120 before
    // a rule that starts at 150 gets one from 120 to 150.
    if (left < right) {
        line.InsertTab(position, {left, word.top, right, word.bottom}, {.stopPosition = right});
    }
}

Tsl::CPtr<Image::IRegion> WithRect(const Image::IRegion& region, const Tsl::CRect& rect)
{
    // The region handed in is const and still belongs to the element, so the rectangle is added to
    // a copy.
    Tsl::CPtr<Image::IRegion> grown = region.Copy();
    grown->Add(rect);
    return grown;
}

} // namespace

void CEntryFieldsWriter::WriteField(const CFormPage& page, CEntryField field)
{
    // AttachLine accepts only a field of rules without line or word. The field came by value, so
    // the line found here does not reach the caller's field.
    if (field.line == nullptr) {
        AttachLine(field, page);
    }
    if (field.line != nullptr) {
        CEntryFieldsWriter(page, field).WriteParts();
    }
}

void CEntryFieldsWriter::WriteParts()
{
    IPreOutWord* previous = &WriteFirstPart();
    // Each further part goes below the one before it, even when the label line lies below them all: the lines then
    // follow the rules downwards, as a reader takes them.
    for (int partIndex = 1; partIndex < field.separators.Size(); ++partIndex) {
        // The index is looked up again for each part, because every inserted line shifts those
        // below it.
        IPreOutWord& part = InsertPartLine(partIndex, GetIndexInText(previous->GetLine()) + 1);
        part.GetObjectRecord().previousPart = &previous->GetLine().GetFirstWord();
        previous->GetObjectRecord().hasNext = true;
        previous->GetObjectRecord().nextPart = &part;
        previous = &part;
    }
}

IPreOutWord& CEntryFieldsWriter::WriteFirstPart()
{
    if (field.word != nullptr) {
        return ConvertWord();
    }
    if (field.position == LinePosition::Left) {
        return InsertAtLineEnd();
    }
    if (field.position == LinePosition::Right) {
        return InsertAtLineStart();
    }
    // What remains are lines above or below the rule. Beside a line with index 4, the part gets
    // index 5 when that line is above, and index 4 when it is below, which pushes the line down.
    return InsertPartLine(0, GetIndexInText(*field.line) + (IsLineBelow() ? 0 : 1));
}

IPreOutWord& CEntryFieldsWriter::ConvertWord()
{
    IPreOutWord& word = *field.word;
    word.SetKind(WordKind::Object);
    word.GetFirstLetter().SetChar(ObjectReplacementChar, TabChar);
    // The width is that of the word, since such a field may have no rule to measure.
    Describe(word, word.ImageRect().Width());
    return word;
}

IPreOutWord& CEntryFieldsWriter::InsertAtLineEnd()
{
    IPreOutLine& line = *field.line;
    const Tsl::CRect part = GetPartRect(0);
    const Tsl::CRect lastWord = line.GetLastWord().ImageRect();
    InsertTabIfApart(line, line.GetLetterCount() - 1, lastWord.right, part.left, lastWord);
    // The letter count is read again, because a tab inserted just before has made the line longer.
    // The object must come behind that tab and still before the line's last letter.
    return InsertFieldObject(line, line.GetLetterCount() - 1, 0, part);
}

IPreOutWord& CEntryFieldsWriter::InsertAtLineStart()
{
    IPreOutLine& line = *field.line;
    const Tsl::CRect part = GetPartRect(0);
    const Tsl::CRect firstWord = line.GetFirstWord().ImageRect();
    // Tab and object both go in at position 0, so the tab has to be first: the object then pushes
    // it to the right, between itself and the first word.
    InsertTabIfApart(line, 0, part.right, firstWord.left, firstWord);
    return InsertFieldObject(line, 0, 0, part);
}

IPreOutWord& CEntryFieldsWriter::InsertPartLine(int partIndex, int lineIndex)
{
    const Tsl::CRect part = IsLineBelow() ? KeepBelowBlocks(GetPartRect(partIndex)) : GetPartRect(partIndex);
    IPreOutLine& line =
        field.line->GetText().InsertEmptyLine(lineIndex, EmptyLinePlace::AfterPreviousLine, part.bottom);
    return InsertFieldObject(line, 0, partIndex, part);
}

IPreOutWord& CEntryFieldsWriter::InsertFieldObject(IPreOutLine& line, int position, int partIndex,
                                                   const Tsl::CRect& rect)
{
    // The leader follows the rule of this part, while Describe takes the style from the field as a
    // whole.
    const bool isDotted = field.separators[partIndex]->GetStyle() == SeparatorStyle::Dotted;
    const TextLayout::CRecognizedTab tab{.leader = isDotted ? TabLeader::Dots : TabLeader::Underscores,
                                         .stopPosition = rect.right};
    IPreOutWord& object = line.InsertTab(position, rect, tab, TabLetter::Object);
    TSL_ASSERT(object.IsObject());
    Describe(object, rect.Width());

    // From the inside out: first the line that has changed, then the text around it. GetPartRect
    // measures later parts by the rectangle of the field's line.
    line.CalcRects(line.GetText().GetImageToTextConverter());
    line.GetText().RecalcRects();
    GrowPageElement(rect);
    return object;
}

void CEntryFieldsWriter::Describe(IPreOutWord& object, int width) const
{
    using TextLayout::EntryFieldStyle;
    object.SetObjectRecord(
        CWordObjectInfo{.kind = WordObjectKind::EntryField,
                        .style = field.HasDottedRule() ? EntryFieldStyle::Dotted : EntryFieldStyle::Solid,
                        .width = width});
}

bool CEntryFieldsWriter::IsLineBelow() const
{
    return field.position == LinePosition::Below || field.position == LinePosition::FarBelow;
}

// The room above a rule in which one line can be written.
Tsl::CRect CEntryFieldsWriter::GetPartRect(int partIndex) const
{
    Tsl::CRect rect = field.GetSeparatorRect(partIndex);
    rect.top = rect.bottom - field.line->ImageRect().Height();
    return rect;
}

// A text that grows upwards must not run into the block above it.
Tsl::CRect CEntryFieldsWriter::KeepBelowBlocks(Tsl::CRect rect) const
{
    for (const IBlock* block : page.Blocks()) {
        const Tsl::CRect overlap = block->GetRegion().GetBoundingRect() & rect;
        if (IsContentBlock(*block) && !overlap.IsEmpty()) {
            // The top moves to just under the first content block that is hit, but a height of 1
            // is always left. For a part from 470 to 500, an overlap down to 480 gives 481, and
            // one down to 500 gives 499.
            rect.top = std::min(overlap.bottom + 1, rect.bottom - 1);
            break;
        }
    }
    return rect;
}

void CEntryFieldsWriter::GrowPageElement(const Tsl::CRect& rect) const
{
    const IPreOutText& text = field.line->GetText();
    // For a table cell no page element is looked up or changed.
    if (text.IsTableCell()) {
        return;
    }
    TextLayout::IPageElement& element = GetPageElement(page.HostPage().GetElementStore(), text.GetIdentity());
    element.SetRegion(*WithRect(element.GetRegion(), rect));
    element.SetShape(*WithRect(element.GetShape(), rect));
}

} // namespace Lumora
