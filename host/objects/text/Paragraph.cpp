/*
 * Edits a paragraph whose characters and per-character records are two sequences of equal length.
 * Single insertions go through Insert, changes of formatting and annotations through ChangeTraits,
 * and transfers between paragraphs through MoveCharsTo. Bookmarks and the drop cap length hold
 * positions, so insertions, deletions and transfers adjust them as well. Splitting, joining and
 * the questions about page, column, role or recognised text need the owning text to be set first.
 */
#include "host/objects/text/Paragraph.h"

#include "host/objects/recognition/RecognizedText.h"
#include "host/objects/text/Text.h"
#include "hostapi/textlayout/RecognizedText.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

namespace {

// How many characters back equal traits are looked for: text returns to its usual look after a word in another.
constexpr int SharingDistance = 128;

} // namespace

// The stored form of traits for characters from the position on: that of an earlier character, if one is equal.
CParagraph::CSharedTraits CParagraph::ShareTraits(int position, CCharTraits traits) const
{
    // Full comparison is costly, so it is made only at the last record of each run. For position
    // 200 the search covers 199 down to 72; for position 0 it covers nothing and a new value is
    // made. The test for position - 1 comes first because records[position] need not exist yet
    // when a character is being appended.
    for (int i = position - 1; i >= std::max(position - SharingDistance, 0); --i) {
        const bool endsRun = i == position - 1 || !records[i].traits.IsSharedWith(records[i + 1].traits);
        if (endsRun && *records[i].traits == traits) {
            return records[i].traits;
        }
    }
    return CSharedTraits(std::move(traits));
}

// Calls `change` with a copy of the traits of each run within the range, and gives the run the result.
template<class Change>
void CParagraph::ChangeTraits(CTextRange range, Change change)
{
    CheckRange(range);
    for (int position = range.start; position < range.End();) {
        // A copy, not a reference: the loop below overwrites this record first and still has to
        // compare the following ones with the old value. With runs 0-4 and 5-9 and the range 2-7,
        // `change` is called twice, for 2-4 and for 5-7.
        const CSharedTraits before = records[position].traits;
        CCharTraits changed = *before;
        change(changed);
        // A change without effect keeps the old shared value, so that the run is not broken into
        // equal but separate pieces.
        const CSharedTraits after = changed == *before ? before : ShareTraits(position, std::move(changed));
        for (; position < range.End() && records[position].traits.IsSharedWith(before); ++position) {
            records[position].traits = after;
        }
    }
}

// The adjoining characters that agree with this one in one of the annotations.
template<class Member>
CTextRange CParagraph::FindRunAround(int position, Member CCharAnnotations::*member) const
{
    // Compares the one annotation and not the shared traits, so a hyperlink with one word in bold
    // is still a single range. The result holds at least the character itself.
    const Member& value = AnnotationsAt(position).*member;
    int start = position;
    while (start > 0 && AnnotationsAt(start - 1).*member == value) {
        --start;
    }
    int end = position + 1;
    while (end < GetLength() && AnnotationsAt(end).*member == value) {
        ++end;
    }
    return CTextRange::Between(start, end);
}

bool CParagraph::EndsWithMark() const
{
    return !chars.IsEmpty() && chars.Last() == ParagraphMarkChar;
}

// An empty paragraph has one line, and a separator at the very end opens an empty last line.
int CParagraph::GetLineCount() const
{
    return static_cast<int>(std::count(chars.begin(), chars.end(), LineSeparatorChar)) + 1;
}

// A line includes the separator that ends it, so the ranges cover the paragraph without gaps. Five
// characters with a separator at 2 give 0-2 and 3-4; the last range takes in the paragraph mark
// and may be empty.
Tsl::CArray<CTextRange> CParagraph::GetLineRanges() const
{
    Tsl::CArray<CTextRange> lines;
    int start = 0;
    for (int end = chars.Find(LineSeparatorChar); end != Tsl::NotFound; end = chars.Find(LineSeparatorChar, start)) {
        lines.Add(CTextRange::Between(start, end + 1));
        start = end + 1;
    }
    lines.Add(CTextRange::Between(start, GetLength()));
    return lines;
}

void CParagraph::InsertChar(int position, char16_t code, const ICharParams& charParams)
{
    // A mark may have to split the paragraph, which only InsertParagraphMark does.
    TSL_ASSERT(code != ParagraphMarkChar);
    Insert(position, code, charParams);
}

void CParagraph::InsertTab(int position, int tabOffset, const ICharParams& charParams)
{
    // Insert returns the new record, so the offset is set before anything can move it.
    Insert(position, TabChar, charParams).tabOffset = tabOffset;
}

void CParagraph::InsertObject(int position, const CEmbeddedObject& object, const ICharParams& charParams)
{
    Insert(position, ObjectReplacementChar, charParams, object);
}

// Returns the paragraph that follows the new mark, or null when the mark merely closes a paragraph
// that had none. In "abcd" with a mark at 4, inserting at 2 leaves "ab" with the new mark here and
// moves "cd" with the old mark to the next paragraph. Inserting at 4 keeps the old mark here and
// gives the next paragraph nothing but the new one.
IParagraph* CParagraph::InsertParagraphMark(int position, const ICharParams& charParams)
{
    if (position == GetLength()) {
        Insert(position, ParagraphMarkChar, charParams);
        DropSpareRoom();
        return nullptr;
    }
    TSL_ASSERT(owner != nullptr);
    if (chars[position] == ParagraphMarkChar) {
        // The old mark is the end of this paragraph's last line, with the link to prove it, so the new one moves on.
        CParagraph& next = SplitAt(GetLength());
        next.Insert(0, ParagraphMarkChar, charParams);
        return &next;
    }
    Insert(position, ParagraphMarkChar, charParams);
    return &SplitAt(position + 1);
}

// The new character takes over the formatting, hyperlink, text mark and recognised index. The
// embedded object and the tab offset belonged to the old character and are dropped.
void CParagraph::ReplaceChar(int position, char16_t code)
{
    TSL_ASSERT(chars[position] != ParagraphMarkChar && code != ParagraphMarkChar);
    chars[position] = code;
    ChangeTraits({position, 1}, [](CCharTraits& traits) { traits.annotations.object.reset(); });
    records[position].tabOffset = NoTabOffset;
}

void CParagraph::DeleteChars(CTextRange range)
{
    CheckRange(range);
    // The paragraph mark cannot be deleted here; JoinWithNext is the way to remove a paragraph's
    // end.
    TSL_ASSERT(range.End() <= GetLengthWithoutMark());
    chars.DeleteAt(range.start, range.length);
    records.DeleteAt(range.start, range.length);
    bookmarks.FollowDeletion(range);
    // Takes off only the deleted characters that were in the drop cap. With a length of 5,
    // deleting 4 characters from 3 takes off 2, and deleting from 6 on takes off none.
    dropCapLength -= std::clamp(dropCapLength - range.start, 0, range.length);
}

// At least one line must stay and one must move. The separator before the split point becomes the
// paragraph mark in place, so its record, with any recognised index, is kept. With three
// one-character lines and a count of 2 the split is at 4, and the separator at 3 is turned into
// the mark.
IParagraph& CParagraph::SplitAfterLines(int lineCount)
{
    const Tsl::CArray<CTextRange> lines = GetLineRanges();
    TSL_ASSERT(0 < lineCount && lineCount < lines.Size());
    const int position = lines[lineCount].start;
    CParagraph& next = SplitAt(position);
    chars[position - 1] = ParagraphMarkChar;
    return next;
}

bool CParagraph::JoinWithNext()
{
    // The pointer keeps the detached paragraph until its characters have been moved. A paragraph
    // without a mark, or with none after it, is left as it was.
    const Tsl::CPtr<CParagraph> next = EndsWithMark() ? GetOwner().DetachNext(*this) : nullptr;
    if (!next) {
        return false;
    }
    // Tab offsets depend on the paragraph's list of stops, so both paragraphs are brought to the
    // merged list before their characters are mixed.
    CTabStopList allStops = tabStops;
    allStops.Merge(next->tabStops);
    ReplaceTabStops(allStops);
    next->ReplaceTabStops(allStops);

    // Must come before the move, while the mark is still the last character. The next paragraph's
    // own mark then ends the joined one, which keeps the style and parameters of this paragraph.
    chars[GetLength() - 1] = LineSeparatorChar;
    next->MoveCharsTo(0, *this);
    return true;
}

void CParagraph::SetDropCapLength(int length)
{
    CheckRange({0, length});
    dropCapLength = length;
}

void CParagraph::GetCharParams(int position, ICharParams& charParams) const
{
    CheckRange({position, 0});
    if (records.IsEmpty()) {
        charParams.Reset();
        return;
    }
    // The position after the last character is allowed and reads that character: with a length of
    // 5, position 5 gives the parameters of character 4.
    const CCharRecord& record = records[std::min(position, GetLength() - 1)];
    Tsl::CheckCast<CCharParams>(charParams).SetAttributes(record.traits->attributes);
}

void CParagraph::SetCharParams(CTextRange range, const ICharParams& charParams)
{
    const CCharAttributes source = Tsl::CheckCast<const CCharParams>(charParams).GetAttributes();
    ChangeTraits(range, [&](CCharTraits& traits) { traits.attributes = source; });
}

// Overrides only the attributes in the mask, where SetCharParams replaces them all. Annotations
// stay as they are in both.
void CParagraph::ApplyCharParams(CTextRange range, const ICharParams& charParams, const CCharParamsMask& mask)
{
    const CCharAttributes source = Tsl::CheckCast<const CCharParams>(charParams).GetAttributes();
    ChangeTraits(range, [&](CCharTraits& traits) { traits.attributes.Apply(source, mask); });
}

// Compares each character with the one before it, skipping the attribute comparison where the
// traits are shared. Differences outside the mask do not end the run, and if no difference is
// found the result is the paragraph's length.
int CParagraph::FindRunEnd(int position, const CCharParamsMask& mask) const
{
    CheckRange({position, 0});
    for (int i = position + 1; i < GetLength(); ++i) {
        const auto& previous = records[i - 1].traits;
        const auto& current = records[i].traits;
        if (!current.IsSharedWith(previous) && !current->attributes.IsSame(previous->attributes, mask)) {
            return i;
        }
    }
    return GetLength();
}

IRecognizedText& CParagraph::GetRecognizedText() const
{
    return GetOwner().GetRecognizedText();
}

// The position after the last character is allowed and has no index.
int CParagraph::GetRecognizedIndex(int position) const
{
    return position == GetLength() ? NoRecognizedIndex : records[position].recognizedIndex;
}

void CParagraph::SetRecognizedIndex(int position, int index)
{
    TSL_ASSERT(index == NoRecognizedIndex || (0 <= index && index < GetRecognizedText().GetLength()));
    records[position].recognizedIndex = index;
}

std::optional<CRecognizedCharParams> CParagraph::GetRecognizedParams(int position) const
{
    // Many analyses read these for every character, so they are made where they are returned.
    std::optional<CRecognizedCharParams> params;
    // Inserted characters start without an index, and for them the result stays empty.
    if (const int index = GetRecognizedIndex(position); index != NoRecognizedIndex) {
        GetOwner().GetHostRecognizedText().GetParamsInto(index, params);
    }
    return params;
}

void CParagraph::SetTabOffset(int position, int tabOffset)
{
    TSL_ASSERT(chars[position] == TabChar);
    records[position].tabOffset = tabOffset;
}

// Moves the links at or after the index and drops those to removed characters. With index 10 and
// change 3, a link to 10 becomes 13 and one to 9 stays. With change -3, links to 10, 11 and 12 are
// dropped and 13 becomes 10.
void CParagraph::FollowRecognizedEdit(int index, int change)
{
    for (CCharRecord& record : records) {
        int& linked = record.recognizedIndex;
        if (linked == NoRecognizedIndex || linked < index) {
            continue;
        }
        if (change > 0) {
            linked += change;
        } else {
            linked = linked < index - change ? NoRecognizedIndex : linked + change;
        }
    }
}

void CParagraph::AppendStoredChar(char16_t code, std::optional<CCharTraits> traits, int recognizedIndex, int tabOffset)
{
    // Nothing may follow the mark, and the first character must bring its own traits, having none
    // before it to take them from.
    TSL_ASSERT(!EndsWithMark() && (traits || !records.IsEmpty()));
    const int position = GetLength();
    records.Add(
        {traits ? ShareTraits(position, std::move(*traits)) : records.Last().traits, recognizedIndex, tabOffset});
    chars += code;
    if (code == ParagraphMarkChar) {
        DropSpareRoom();
    }
}

DocumentProcessing::PageId CParagraph::GetPageId(int position) const
{
    CheckRange({position, 0});
    return GetOwner().GetPageId();
}

int CParagraph::GetColumn(int position) const
{
    CheckRange({position, 0});
    return GetOwner().GetColumn();
}

TextLayout::CTextPiece CParagraph::GetTextPiece(int position) const
{
    CheckRange({position, 0});
    CText& text = GetOwner();
    return {&text, text.IndexOf(*this)};
}

IRecognizedText& CParagraph::GetRecognizedTextAt(int position) const
{
    CheckRange({position, 0});
    return GetRecognizedText();
}

TextLayout::TextRole CParagraph::GetTextRole() const
{
    return GetOwner().GetRole();
}

// The pointer leads into the character's traits, so it must not be kept across an edit. It is null
// where there is no object.
const CEmbeddedObject* CParagraph::GetObject(int position) const
{
    const auto& object = AnnotationsAt(position).object;
    return object ? &*object : nullptr;
}

CTextRange CParagraph::GetHyperlinkRange(int position) const
{
    return AnnotationsAt(position).hyperlink ? FindRunAround(position, &CCharAnnotations::hyperlink)
                                             : CTextRange{position, 0};
}

// A null hyperlink takes the link off the range.
void CParagraph::SetHyperlink(CTextRange range, IHyperlink* hyperlink)
{
    const Tsl::CPtr<IHyperlink> held = hyperlink;
    ChangeTraits(range, [&](CCharTraits& traits) { traits.annotations.hyperlink = held; });
}

CTextMark CParagraph::GetTextMark(int position) const
{
    const CMarkLabel& mark = *AnnotationsAt(position).mark;
    // An unmarked character gets an empty range at its position, not the stretch of unmarked text
    // around it.
    if (mark.kind == TextMarkKind::None) {
        return {TextMarkKind::None, {}, {position, 0}};
    }
    return {mark.kind, mark.name, FindRunAround(position, &CCharAnnotations::mark)};
}

void CParagraph::SetTextMark(CTextRange range, TextMarkKind kind, std::u16string_view name)
{
    // Made once for the whole range, so that its runs receive the same shared value. The name is
    // ignored when the kind is None.
    const auto mark = kind == TextMarkKind::None ? CSharedValue<CMarkLabel>() : CSharedValue(CMarkLabel{kind, name});
    ChangeTraits(range, [&](CCharTraits& traits) { traits.annotations.mark = mark; });
}

const CBookmark* CParagraph::FindBookmarkAt(int position, std::u16string_view namePrefix) const
{
    CheckRange({position, 0});
    return bookmarks.FindAt(position, namePrefix);
}

void CParagraph::AddBookmark(std::u16string_view name, CTextRange range)
{
    CheckRange(range);
    bookmarks.Add(name, range);
}

// Whatever needs the surrounding text comes through here, so it may not be used on a paragraph
// that no text holds.
CText& CParagraph::GetOwner() const
{
    TSL_ASSERT(owner != nullptr);
    return *owner;
}

void CParagraph::CheckRange(CTextRange range) const
{
    // Written as a subtraction so that a huge length cannot overflow the sum. For 5 characters,
    // start 5 with length 0 passes, and start 4 with length 2 fails.
    TSL_ASSERT(range.start >= 0 && range.length >= 0 && range.length <= GetLength() - range.start);
}

// The mark and the hyperlink that a character inserted at the position would be strictly inside.
CCharAnnotations CParagraph::GetAnnotationsAcross(int position) const
{
    // At either end of the paragraph nothing is carried over. At the edge of a hyperlink the two
    // neighbours differ, so typing right after a link does not lengthen it.
    CCharAnnotations across;
    if (0 < position && position < GetLength()) {
        const CCharAnnotations& before = AnnotationsAt(position - 1);
        const CCharAnnotations& after = AnnotationsAt(position);
        if (before.mark == after.mark) {
            across.mark = before.mark;
        }
        if (before.hyperlink == after.hyperlink) {
            across.hyperlink = before.hyperlink;
        }
    }
    return across;
}

CParagraph::CCharRecord& CParagraph::Insert(int position, char16_t code, const ICharParams& charParams,
                                            std::optional<CEmbeddedObject> object)
{
    TSL_ASSERT(0 <= position && position <= GetLengthWithoutMark());
    const auto& source = Tsl::CheckCast<const CCharParams>(charParams);
    // Read before the record is inserted, while the two neighbours still adjoin.
    CCharAnnotations annotations = GetAnnotationsAcross(position);
    annotations.object = object;

    // Nearly every character goes on with the run before it, which can be told without copying its parameters.
    const bool continuesRun = position > 0 && AnnotationsAt(position - 1) == annotations &&
                              source.HasAttributes(records[position - 1].traits->attributes);
    records.InsertAt({continuesRun ? records[position - 1].traits
                                   : ShareTraits(position, {source.GetAttributes(), std::move(annotations)})},
                     position);
    // The characters grow only below, so GetLength still gives the old length here. A character
    // appended at the end is not reported to the bookmarks.
    if (position < GetLength()) {
        bookmarks.FollowInsertion(position);
    }
    chars.InsertAt(code, position);
    // A drop cap of 3 grows to 4 for an insertion at 2 but stays 3 for one at 3, which is just
    // behind it.
    if (position < dropCapLength) {
        ++dropCapLength;
    }
    return records[position];
}

// A finished paragraph seldom grows, and spare room would stay with the page for good.
void CParagraph::DropSpareRoom()
{
    records.SetBufferSize(records.Size());
}

// Moves the characters from the position on into a new next paragraph; the caller sees to the marks.
CParagraph& CParagraph::SplitAt(int position)
{
    // The tab stops must be copied along with the characters, whose tab offsets are moved
    // unchanged. The drop cap stays with the first paragraph.
    CParagraph& next = GetOwner().InsertAfter(*this);
    next.params = params;
    next.params.dropCap = {};
    next.style = style;
    next.tabStops = tabStops;
    MoveCharsTo(position, next);
    DropSpareRoom();
    return next;
}

// Moves the characters from the position on to the end of the target.
void CParagraph::MoveCharsTo(int position, CParagraph& target)
{
    const int count = GetLength() - position;
    // Has to come before the characters are added: the target's old length is where the moved ones
    // will begin.
    target.bookmarks.Append(bookmarks.SplitOff(position), target.GetLength());
    target.chars += chars.View(position, count);
    target.records.Grow(target.records.Size() + count);
    for (CCharRecord& record : records.Span(position, count)) {
        target.records.Add(std::move(record));
    }
    chars.DeleteAt(position, count);
    records.DeleteAt(position, count);
    // A drop cap that reached past the cut ends at it: 5 becomes 3 when characters from 3 on are
    // moved. That of the target is not touched.
    dropCapLength = std::min(dropCapLength, position);
}

// Takes a list that has a stop wherever the old one had, and keeps every tab going to its old position.
void CParagraph::ReplaceTabStops(const CTabStopList& newStops)
{
    // The offsets are converted from the old list, so that list may be replaced only after the
    // loop.
    for (CCharRecord& record : records) {
        record.tabOffset = newStops.AdaptOffset(record.tabOffset, tabStops);
    }
    tabStops = newStops;
}

} // namespace Host
