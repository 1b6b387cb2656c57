#include "host/objects/text/Paragraph.h"

#include "host/objects/text/Text.h"
#include "hostapi/textlayout/RecognizedText.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

bool CParagraph::CCharRecord::HasSameMark(const CCharRecord& other) const
{
    return mark == other.mark || (mark && other.mark && *mark == *other.mark);
}

bool CParagraph::EndsWithMark() const
{
    return !chars.IsEmpty() && chars.Last() == ParagraphMarkChar;
}

int CParagraph::GetLineCount() const
{
    return static_cast<int>(std::count(chars.begin(), chars.end(), LineBreakChar)) + 1;
}

Tsl::CArray<CTextRange> CParagraph::GetLineRanges() const
{
    Tsl::CArray<CTextRange> lines;
    int start = 0;
    for (int end = chars.Find(LineBreakChar); end != Tsl::NotFound; end = chars.Find(LineBreakChar, start)) {
        lines.Add(CTextRange::Between(start, end + 1));
        start = end + 1;
    }
    lines.Add(CTextRange::Between(start, GetLength()));
    return lines;
}

void CParagraph::InsertChar(int position, char16_t code, const ICharParams& charParams)
{
    TSL_ASSERT(code != ParagraphMarkChar);
    Insert(position, code, charParams);
}

void CParagraph::InsertTab(int position, int tabOffset, const ICharParams& charParams)
{
    Insert(position, TabChar, charParams).tabOffset = tabOffset;
}

void CParagraph::InsertObject(int position, const CEmbeddedObject& object, const ICharParams& charParams)
{
    Insert(position, ObjectChar, charParams).object = std::make_unique<CEmbeddedObject>(object);
}

IParagraph* CParagraph::InsertParagraphMark(int position, const ICharParams& charParams)
{
    if (position == GetLength()) {
        Insert(position, ParagraphMarkChar, charParams);
        // A finished paragraph seldom grows, and spare room would stay with the page for good.
        records.SetBufferSize(records.Size());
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

void CParagraph::ReplaceChar(int position, char16_t code)
{
    TSL_ASSERT(chars[position] != ParagraphMarkChar && code != ParagraphMarkChar);
    chars[position] = code;
    records[position].object.reset();
    records[position].tabOffset = NoTabOffset;
}

void CParagraph::DeleteChars(CTextRange range)
{
    CheckRange(range);
    TSL_ASSERT(range.End() <= GetLengthWithoutMark());
    chars.DeleteAt(range.start, range.length);
    records.DeleteAt(range.start, range.length);
    bookmarks.FollowDeletion(range);
    dropCapLength -= std::clamp(dropCapLength - range.start, 0, range.length);
}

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
    const Tsl::CPtr<CParagraph> next = EndsWithMark() ? GetOwner().DetachNext(*this) : nullptr;
    if (!next) {
        return false;
    }
    CTabStopList allStops = tabStops;
    allStops.Merge(next->tabStops);
    ReplaceTabStops(allStops);
    next->ReplaceTabStops(allStops);

    chars[GetLength() - 1] = LineBreakChar;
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
    const CCharRecord& record = records[std::min(position, GetLength() - 1)];
    Tsl::CheckCast<CCharParams>(charParams).SetAttributes(*record.attributes);
}

void CParagraph::SetCharParams(CTextRange range, const ICharParams& charParams)
{
    CheckRange(range);
    const auto attributes = ShareAttributes(range.start, charParams);
    for (CCharRecord& record : records.Span(range.start, range.length)) {
        record.attributes = attributes;
    }
}

void CParagraph::ApplyCharParams(CTextRange range, const ICharParams& charParams, const CCharParamsMask& mask)
{
    CheckRange(range);
    const CCharAttributes source = Tsl::CheckCast<const CCharParams>(charParams).GetAttributes();
    Tsl::CPtr<const CSharedAttributes> before;
    Tsl::CPtr<CSharedAttributes> after;
    for (CCharRecord& record : records.Span(range.start, range.length)) {
        if (record.attributes != before) {
            before = record.attributes;
            after = Tsl::MakeObject<CSharedAttributes>(*before);
            after->Apply(source, mask);
        }
        record.attributes = after;
    }
}

int CParagraph::FindRunEnd(int position, const CCharParamsMask& mask) const
{
    CheckRange({position, 0});
    for (int i = position + 1; i < GetLength(); ++i) {
        const auto& previous = records[i - 1].attributes;
        const auto& current = records[i].attributes;
        if (current != previous && !current->IsSame(*previous, mask)) {
            return i;
        }
    }
    return GetLength();
}

IRecognizedText& CParagraph::GetRecognizedText() const
{
    return GetOwner().GetRecognizedText();
}

int CParagraph::GetRecognizedIndex(int position) const
{
    return position == GetLength() ? NoRecognizedIndex : records[position].recognizedIndex;
}

void CParagraph::SetRecognizedIndex(int position, int index)
{
    TSL_ASSERT(index == NoRecognizedIndex || (0 <= index && index < GetRecognizedText().GetLength()));
    records[position].recognizedIndex = index;
}

const CRecognizedCharParams* CParagraph::GetRecognizedParams(int position) const
{
    const int index = GetRecognizedIndex(position);
    return index == NoRecognizedIndex ? nullptr : &GetRecognizedText().GetParams(index);
}

void CParagraph::SetTabOffset(int position, int tabOffset)
{
    TSL_ASSERT(chars[position] == TabChar);
    records[position].tabOffset = tabOffset;
}

template<class IsSame>
CTextRange CParagraph::FindRunAround(int position, IsSame isSame) const
{
    int start = position;
    while (start > 0 && isSame(records[start - 1], records[position])) {
        --start;
    }
    int end = position + 1;
    while (end < GetLength() && isSame(records[end], records[position])) {
        ++end;
    }
    return CTextRange::Between(start, end);
}

CTextRange CParagraph::GetHyperlinkRange(int position) const
{
    if (!records[position].hyperlink) {
        return {position, 0};
    }
    return FindRunAround(position, [](const auto& a, const auto& b) { return a.hyperlink == b.hyperlink; });
}

void CParagraph::SetHyperlink(CTextRange range, IHyperlink* hyperlink)
{
    CheckRange(range);
    for (CCharRecord& record : records.Span(range.start, range.length)) {
        record.hyperlink = hyperlink;
    }
}

CTextMark CParagraph::GetTextMark(int position) const
{
    const auto& mark = records[position].mark;
    if (!mark) {
        return {TextMarkKind::None, {}, {position, 0}};
    }
    return {mark->kind, mark->name,
            FindRunAround(position, [](const auto& a, const auto& b) { return a.HasSameMark(b); })};
}

void CParagraph::SetTextMark(CTextRange range, TextMarkKind kind, std::u16string_view name)
{
    CheckRange(range);
    const auto mark =
        kind == TextMarkKind::None ? nullptr : Tsl::MakeObject<CShared<CMarkLabel>>(CMarkLabel{kind, name});
    for (CCharRecord& record : records.Span(range.start, range.length)) {
        record.mark = mark;
    }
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

CText& CParagraph::GetOwner() const
{
    TSL_ASSERT(owner != nullptr);
    return *owner;
}

void CParagraph::CheckRange(CTextRange range) const
{
    TSL_ASSERT(range.start >= 0 && range.length >= 0 && range.length <= GetLength() - range.start);
}

/// The stored form of parameters for characters from the position on: that of the character before, if it is equal.
Tsl::CPtr<const CParagraph::CSharedAttributes> CParagraph::ShareAttributes(int position,
                                                                           const ICharParams& charParams) const
{
    const auto& source = Tsl::CheckCast<const CCharParams>(charParams);
    if (position > 0 && source.HasAttributes(*records[position - 1].attributes)) {
        return records[position - 1].attributes;
    }
    return Tsl::MakeObject<CSharedAttributes>(source.GetAttributes());
}

CParagraph::CCharRecord& CParagraph::Insert(int position, char16_t code, const ICharParams& charParams)
{
    TSL_ASSERT(0 <= position && position <= GetLengthWithoutMark());
    CCharRecord record;
    record.attributes = ShareAttributes(position, charParams);
    if (0 < position && position < GetLength()) {
        const CCharRecord& before = records[position - 1];
        const CCharRecord& after = records[position];
        record.mark = before.HasSameMark(after) ? before.mark : nullptr;
        record.hyperlink = before.hyperlink == after.hyperlink ? before.hyperlink : nullptr;
    }

    records.InsertAt(std::move(record), position);
    chars.InsertAt(code, position);
    bookmarks.FollowInsertion(position);
    if (position < dropCapLength) {
        ++dropCapLength;
    }
    return records[position];
}

/// Moves the characters from the position on into a new next paragraph; the caller sees to the marks.
CParagraph& CParagraph::SplitAt(int position)
{
    CParagraph& next = GetOwner().InsertAfter(*this);
    next.params = params;
    next.params.dropCap = {};
    next.style = style;
    next.tabStops = tabStops;
    MoveCharsTo(position, next);
    return next;
}

/// Moves the characters from the position on to the end of the target.
void CParagraph::MoveCharsTo(int position, CParagraph& target)
{
    const int count = GetLength() - position;
    target.bookmarks.Append(bookmarks.SplitOff(position), target.GetLength());
    target.chars += chars.View(position, count);
    for (CCharRecord& record : records.Span(position, count)) {
        target.records.Add(std::move(record));
    }
    chars.DeleteAt(position, count);
    records.DeleteAt(position, count);
    dropCapLength = std::min(dropCapLength, position);
}

/// Takes a list that has a stop wherever the old one had, and keeps every tab going to its old position.
void CParagraph::ReplaceTabStops(const CTabStopList& newStops)
{
    for (CCharRecord& record : records) {
        record.tabOffset = newStops.AdaptOffset(record.tabOffset, tabStops);
    }
    tabStops = newStops;
}

} // namespace Host
