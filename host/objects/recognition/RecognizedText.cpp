/*
 * Keeps the characters of a block, their packed parameters and the lines they form in step through
 * every edit. Insertions and deletions change the characters and parameters together, then correct
 * the lengths and starts of the lines, and tell the linked texts last, when the state is
 * consistent again. Lines follow each other without gaps, and a line break is the last character
 * of its line.
 */
#include "host/objects/recognition/RecognizedText.h"

#include "host/objects/text/Text.h"

#include <algorithm>

namespace Host {

namespace {

constexpr char16_t LineBreak = u'\n';

} // namespace

// The linked texts stay those of this object, and the copy sends them no notice.
void CRecognizedText::CopyFrom(const CRecognizedText& other)
{
    properties = other.properties;
    chars = other.chars;
    charParams = other.charParams;
    lines = other.lines;
}

TextLayout::CRecognizedCharParams CRecognizedText::GetParams(int index) const
{
    TSL_ASSERT(IsValidIndex(index));
    return charParams[index].Unpack();
}

void CRecognizedText::GetParamsInto(int index, std::optional<CRecognizedCharParams>& params) const
{
    TSL_ASSERT(IsValidIndex(index));
    charParams[index].UnpackInto(params);
}

void CRecognizedText::SetParams(int index, const CRecognizedCharParams& params)
{
    TSL_ASSERT(IsValidIndex(index));
    // The character before is the neighbour to share with, so a run of like characters can hold
    // one common rest. The first character has none.
    charParams[index].Pack(params, index > 0 ? &charParams[index - 1] : nullptr);
}

void CRecognizedText::InsertChar(int index, char16_t code, const CRecognizedCharParams& params)
{
    TSL_ASSERT(code != LineBreak);
    CLine& line = lines[Insert(index, code, params)];
    // A rectangle given through SetLineGeometry stands as it is; any other grows with its
    // characters.
    if (!line.isRectSet) {
        line.rect |= params.rect;
    }
    TellLinkedTexts(index, 1);
}

void CRecognizedText::InsertLineBreak(int index, const CRecognizedCharParams& params)
{
    const int lineIndex = Insert(index, LineBreak, params);
    // Characters after the break move to a line of their own. With "abcd" and a break at 2, the
    // line becomes 5 long and 3 < 5, so it splits at 3 into "ab" with the break and "cd". A break
    // at the end of the text splits nothing.
    if (index + 1 < lines[lineIndex].End()) {
        SplitLine(lineIndex, index + 1);
    }
    TellLinkedTexts(index, 1);
}

void CRecognizedText::ReplaceChar(int index, char16_t code, const CRecognizedCharParams& params)
{
    // Breaks are barred on both sides because the lines are not adjusted here.
    TSL_ASSERT(chars[index] != LineBreak && code != LineBreak);
    SetParams(index, params);
    chars[index] = code;
}

void CRecognizedText::DeleteChar(int index)
{
    const int lineIndex = FindLine(index);
    // The join comes before the deletion, while the starts and lengths still match the characters.
    // A break that ends the text has no next line to join, and its line just becomes shorter.
    if (chars[index] == LineBreak && lineIndex + 1 < lines.Size()) {
        JoinWithNextLine(lineIndex);
    }
    chars.DeleteAt(index);
    charParams.DeleteAt(index);
    ResizeLine(lineIndex, -1);
    // Only the last line can run empty, since any other ends in a break and has been joined with
    // its successor. An empty line must not stay, or FindLine could meet two lines with one start.
    if (lines[lineIndex].length == 0) {
        lines.DeleteAt(lineIndex);
    }
    TellLinkedTexts(index, -1);
}

void CRecognizedText::Clear()
{
    // Taken before the characters go, as the linked texts need the number removed.
    const int length = GetLength();
    // An empty text gives its room back, as most texts of the unloaded pages of a long document are empty.
    chars = {};
    charParams.DeleteAll();
    lines.FreeBuffer();
    TellLinkedTexts(0, -length);
}

void CRecognizedText::AddLinkedText(CText& text) const
{
    if (!linkedTexts.Has(&text)) {
        linkedTexts.Add(&text);
    }
}

void CRecognizedText::RemoveLinkedText(const CText& text) const
{
    linkedTexts.DeleteIf([&text](const CText* linked) { return linked == &text; });
}

void CRecognizedText::TellLinkedTexts(int index, int change) const
{
    // The list holds plain pointers, so a linked text has to be removed from it before it is
    // destroyed.
    for (CText* text : linkedTexts) {
        text->FollowRecognizedEdit(index, change);
    }
}

int CRecognizedText::FindLine(int index) const
{
    TSL_ASSERT(IsValidIndex(index));
    return static_cast<int>(std::ranges::upper_bound(lines, index, {}, &CLine::start) - lines.begin()) - 1;
}

void CRecognizedText::SetLineGeometry(int lineIndex, const Tsl::CRect& rect, bool hasGlyphRects)
{
    CLine& line = lines[lineIndex];
    line.rect = rect;
    line.hasGlyphRects = hasGlyphRects;
    line.isRectSet = true;
}

int CRecognizedText::Insert(int index, char16_t code, const CRecognizedCharParams& params)
{
    TSL_ASSERT(0 <= index && index <= GetLength());
    const bool isAppended = index == GetLength();
    // A line begins with its first character, not with the break before it, so a text that ends in
    // a break has no empty last line.
    if (isAppended && (chars.IsEmpty() || chars.Last() == LineBreak)) {
        lines.AddNew().start = index;
    }
    const int lineIndex = isAppended ? lines.Size() - 1 : FindLine(index);
    // Both sequences must have the new entry before SetParams, which checks the index against the
    // length and packs into the entry.
    charParams.InsertAt(index);
    chars.InsertAt(code, index);
    SetParams(index, params);
    ResizeLine(lineIndex, 1);
    return lineIndex;
}

void CRecognizedText::ResizeLine(int lineIndex, int change)
{
    lines[lineIndex].length += change;
    for (int later = lineIndex + 1; later < lines.Size(); ++later) {
        lines[later].start += change;
    }
}

// The index is the first character of the second part. The existing entry becomes the tail and a
// new one is put in front as the head.
void CRecognizedText::SplitLine(int lineIndex, int index)
{
    CLine& tail = lines[lineIndex];
    CLine head;
    head.start = tail.start;
    head.length = index - tail.start;
    head.rect = UniteCharRects(head.start, index - 1);

    tail.start = index;
    tail.length -= head.length;
    // A line that merely got an empty line in front of it keeps its geometry.
    if (head.length > 1) {
        // The tail has lost characters to the head, so its rectangle is made anew from those left,
        // and may grow again with later insertions.
        tail.rect = UniteCharRects(tail.start, tail.End());
        tail.hasGlyphRects = false;
        tail.isRectSet = false;
    }
    // This comes last because tail refers into the array, which the insertion shifts.
    lines.InsertAt(head, lineIndex);
}

void CRecognizedText::JoinWithNextLine(int lineIndex)
{
    CLine& line = lines[lineIndex];
    const CLine& next = lines[lineIndex + 1];
    line.length += next.length;
    line.rect |= next.rect;
    line.hasGlyphRects |= next.hasGlyphRects;
    line.isRectSet |= next.isRectSet;
    lines.DeleteAt(lineIndex + 1);
}

Tsl::CRect CRecognizedText::UniteCharRects(int start, int end) const
{
    Tsl::CRect rect;
    for (int index = start; index < end; ++index) {
        rect |= charParams[index].Rect();
    }
    return rect;
}

} // namespace Host
