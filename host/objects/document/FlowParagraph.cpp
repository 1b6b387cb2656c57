/*
 * Presents a row of paragraph pieces as one paragraph with a single run of positions. Calls that
 * take a position go through Locate, which turns it into a piece and an offset there, and calls
 * that take a range go through ForEachPart. Positions that come back from a piece are shifted by
 * StartOf before a caller sees them. Piece lengths are summed anew on each call, so an edit made
 * directly in a piece needs no notice here. The text and the bookmarks are gathered into mutable
 * members, which the next gathering overwrites.
 */
#include "host/objects/document/FlowParagraph.h"

#include "host/objects/document/DocumentSection.h"
#include "host/objects/text/CharParams.h"
#include "tessil/Errors.h"

namespace Host {

using namespace TextLayout;

CFlowParagraph::CFlowParagraph(CDocumentFlow& owner, Tsl::CPtr<IParagraph> first) : flow(owner)
{
    // First() and EndsWithMark() read a piece without checking, so the array must hold at least
    // one from the start.
    TSL_ASSERT(first != nullptr);
    pieces.Add(std::move(first));
}

// Takes over the pointers of the other paragraph's pieces, not their text, so both objects refer
// to the same pieces afterwards. The present last piece must end with a mark, because GetChars
// overwrites the last character of every piece that another follows.
void CFlowParagraph::Absorb(const CFlowParagraph& next)
{
    TSL_ASSERT(&next != this && EndsWithMark());
    pieces.AddArray(next.pieces.Span());
}

// Rebuilds the joined text on every call and returns a view of the member buffer, so a view from
// an earlier call must not be used after the next. Replacing the mark instead of dropping it keeps
// positions equal to the sums of piece lengths: pieces of 3 and 3 characters give 6.
std::u16string_view CFlowParagraph::GetChars() const
{
    chars.clear();
    for (int i = 0; i < pieces.Size(); ++i) {
        chars += pieces[i]->GetChars();
        // The marks between the pieces end lines of the one paragraph.
        if (i + 1 < pieces.Size()) {
            chars.back() = LineSeparatorChar;
        }
    }
    return chars;
}

int CFlowParagraph::GetLength() const
{
    return StartOf(pieces.Size());
}

int CFlowParagraph::GetLineCount() const
{
    int count = 0;
    for (const auto& piece : pieces) {
        count += piece->GetLineCount();
    }
    return count;
}

Tsl::CArray<CTextRange> CFlowParagraph::GetLineRanges() const
{
    Tsl::CArray<CTextRange> lines;
    for (int i = 0; i < pieces.Size(); ++i) {
        const int start = StartOf(i);
        for (CTextRange line : pieces[i]->GetLineRanges()) {
            // The piece counts from its own start; with a first piece of 3 characters, a line at 0
            // in the second is reported at 3.
            line.start += start;
            lines.Add(line);
        }
    }
    return lines;
}

void CFlowParagraph::InsertChar(int position, char16_t code, const ICharParams& params)
{
    // At the border of two pieces the character goes to the start of the later one. To add to the
    // end of the earlier piece, a caller passes the position of its mark.
    const CPlace place = Locate(position);
    pieces[place.piece]->InsertChar(place.offset, code, params);
}

void CFlowParagraph::InsertTab(int position, int tabOffset, const ICharParams& params)
{
    const CPlace place = Locate(position);
    pieces[place.piece]->InsertTab(place.offset, tabOffset, params);
}

void CFlowParagraph::InsertObject(int position, const CEmbeddedObject& object, const ICharParams& params)
{
    const CPlace place = Locate(position);
    pieces[place.piece]->InsertObject(place.offset, object, params);
}

IParagraph* CFlowParagraph::InsertParagraphMark(int /*position*/, const ICharParams& /*params*/)
{
    // The flow shows the paragraphs of its texts; a paragraph is cut in its own text.
    TSL_FAIL();
}

void CFlowParagraph::ReplaceChar(int position, char16_t code)
{
    const CPlace place = Locate(position);
    IParagraph& piece = *pieces[place.piece];
    // The last character of a piece that another follows is the mark that separates them, and it
    // may not be replaced. In the last piece the final character may be.
    TSL_ASSERT(place.piece + 1 == pieces.Size() || place.offset + 1 < piece.GetLength());
    piece.ReplaceChar(place.offset, code);
}

void CFlowParagraph::DeleteChars(CTextRange range)
{
    // From the last part on, so that the positions of the others hold.
    Tsl::CArray<std::pair<IParagraph*, CTextRange>> parts;
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { parts.Add({&piece, part}); });
    for (int i = parts.Size() - 1; i >= 0; --i) {
        parts[i].first->DeleteChars(parts[i].second);
    }
}

IParagraph& CFlowParagraph::SplitAfterLines(int /*lineCount*/)
{
    TSL_FAIL();
}

bool CFlowParagraph::JoinWithNext()
{
    // The flow does the joining and needs the item to know which paragraph is meant; before
    // SetItem has given one, the answer is false.
    return item != nullptr && flow.JoinWithNext(*item);
}

// Goes to every piece, unlike the list membership or the drop capital, which are set on the first
// alone.
void CFlowParagraph::SetStyle(IParagraphStyle* style)
{
    for (const auto& piece : pieces) {
        piece->SetStyle(style);
    }
}

void CFlowParagraph::GetCharParams(int position, ICharParams& params) const
{
    const CPlace place = Locate(position);
    pieces[place.piece]->GetCharParams(place.offset, params);
}

void CFlowParagraph::SetCharParams(CTextRange range, const ICharParams& params)
{
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { piece.SetCharParams(part, params); });
}

void CFlowParagraph::ApplyCharParams(CTextRange range, const ICharParams& params, const CCharParamsMask& mask)
{
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { piece.ApplyCharParams(part, params, mask); });
}

// Follows a run across borders. With pieces of 3 and 3 characters and a run that ends 2 characters
// into the second, the first piece answers 3, its full length; if the runs are not apart there,
// the search restarts at offset 0 of the second, gets 2 and returns 3 + 2 = 5.
int CFlowParagraph::FindRunEnd(int position, const CCharParamsMask& mask) const
{
    CPlace place = Locate(position);
    for (;; place = {place.piece + 1, 0}) {
        const IParagraph& piece = *pieces[place.piece];
        const int end = piece.FindRunEnd(place.offset, mask);
        if (end < piece.GetLength() || place.piece + 1 == pieces.Size() || AreRunsApartAt(place.piece + 1, mask)) {
            return StartOf(place.piece) + end;
        }
    }
}

int CFlowParagraph::GetRecognizedIndex(int position) const
{
    // Locate accepts the end position and gives an offset one past the last character, which has
    // no index to ask the piece for.
    if (position == GetLength()) {
        return NoRecognizedIndex;
    }
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetRecognizedIndex(place.offset);
}

void CFlowParagraph::SetRecognizedIndex(int position, int index)
{
    const CPlace place = Locate(position);
    pieces[place.piece]->SetRecognizedIndex(place.offset, index);
}

std::optional<CRecognizedCharParams> CFlowParagraph::GetRecognizedParams(int position) const
{
    if (position == GetLength()) {
        return std::nullopt;
    }
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetRecognizedParams(place.offset);
}

int CFlowParagraph::GetTabOffset(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetTabOffset(place.offset);
}

void CFlowParagraph::SetTabOffset(int position, int tabOffset)
{
    const CPlace place = Locate(position);
    pieces[place.piece]->SetTabOffset(place.offset, tabOffset);
}

DocumentProcessing::PageId CFlowParagraph::GetPageId(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetPageId(place.offset);
}

int CFlowParagraph::GetColumn(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetColumn(place.offset);
}

CTextPiece CFlowParagraph::GetTextPiece(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetTextPiece(place.offset);
}

IRecognizedText& CFlowParagraph::GetRecognizedTextAt(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetRecognizedTextAt(place.offset);
}

void CFlowParagraph::SetListMembership(const CListMembership& membership)
{
    First().SetListMembership(membership);
}

const CEmbeddedObject* CFlowParagraph::GetObject(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetObject(place.offset);
}

IHyperlink* CFlowParagraph::GetHyperlink(int position) const
{
    const CPlace place = Locate(position);
    return pieces[place.piece]->GetHyperlink(place.offset);
}

// The range covers only what the piece at the position knows of the link; it is not extended into
// neighbouring pieces.
CTextRange CFlowParagraph::GetHyperlinkRange(int position) const
{
    const CPlace place = Locate(position);
    CTextRange range = pieces[place.piece]->GetHyperlinkRange(place.offset);
    range.start += StartOf(place.piece);
    return range;
}

void CFlowParagraph::SetHyperlink(CTextRange range, IHyperlink* hyperlink)
{
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { piece.SetHyperlink(part, hyperlink); });
}

CTextMark CFlowParagraph::GetTextMark(int position) const
{
    const CPlace place = Locate(position);
    CTextMark mark = pieces[place.piece]->GetTextMark(place.offset);
    mark.range.start += StartOf(place.piece);
    return mark;
}

void CFlowParagraph::SetTextMark(CTextRange range, TextMarkKind kind, std::u16string_view name)
{
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { piece.SetTextMark(part, kind, name); });
}

int CFlowParagraph::GetBookmarkCount() const
{
    CollectBookmarks();
    return bookmarks.Size();
}

// The reference points into the array that CollectBookmarks empties, so it holds only until the
// next bookmark query on this paragraph.
const CBookmark& CFlowParagraph::GetBookmark(int index) const
{
    CollectBookmarks();
    TSL_ASSERT(bookmarks.IsValidIndex(index));
    return bookmarks[index];
}

const CBookmark* CFlowParagraph::FindBookmarkAt(int position, std::u16string_view namePrefix) const
{
    const CPlace place = Locate(position);
    const CBookmark* found = pieces[place.piece]->FindBookmarkAt(place.offset, namePrefix);
    if (found == nullptr) {
        return nullptr;
    }
    // The piece's bookmark has the piece's positions, so its counterpart is sought in the gathered
    // copies by name and shifted range: {1, 2} in a piece that starts at 3 is matched as {4, 2}.
    // The result lives as long as one from GetBookmark.
    CollectBookmarks();
    const CTextRange range{found->range.start + StartOf(place.piece), found->range.length};
    for (const CBookmark& bookmark : bookmarks) {
        if (bookmark.name == found->name && bookmark.range == range) {
            return &bookmark;
        }
    }
    TSL_FAIL();
}

void CFlowParagraph::AddBookmark(std::u16string_view name, CTextRange range)
{
    // ForEachPart passes over empty ranges and would add nothing, so a bookmark without length is
    // placed by its position.
    if (range.IsEmpty()) {
        const CPlace place = Locate(range.start);
        pieces[place.piece]->AddBookmark(name, {place.offset, 0});
        return;
    }
    ForEachPart(range, [&](IParagraph& piece, CTextRange part) { piece.AddBookmark(name, part); });
}

void CFlowParagraph::DeleteBookmarks(std::u16string_view name)
{
    // The view may point into the name of a bookmark that one of the pieces is about to delete;
    // the copy stays valid for the rest of the loop.
    const Tsl::CUnicodeString ownName = name;
    for (const auto& piece : pieces) {
        piece->DeleteBookmarks(ownName);
    }
}

// Passing the number of pieces gives the whole length, which is how GetLength uses it.
int CFlowParagraph::StartOf(int piece) const
{
    int start = 0;
    for (int i = 0; i < piece; ++i) {
        start += pieces[i]->GetLength();
    }
    return start;
}

CFlowParagraph::CPlace CFlowParagraph::Locate(int position) const
{
    TSL_ASSERT(position >= 0);
    int start = 0;
    for (int i = 0; i < pieces.Size(); ++i) {
        const int length = pieces[i]->GetLength();
        // With pieces of 3 and 3 characters, position 3 is not below 3 and moves on to {1, 0},
        // while 6 is taken by the last piece as {1, 3}. Anything beyond fails the check below.
        if (position < start + length || i + 1 == pieces.Size()) {
            TSL_ASSERT(position <= start + length);
            return {i, position - start};
        }
        start += length;
    }
    TSL_FAIL();
}

template<class Action>
void CFlowParagraph::ForEachPart(CTextRange range, Action action) const
{
    TSL_ASSERT(range.start >= 0 && range.length >= 0 && range.End() <= GetLength());
    // All parts are worked out and checked before the first action runs, so an action that changes
    // a piece's length cannot disturb the borders of the rest.
    Tsl::CArray<std::pair<int, CTextRange>> parts;
    int start = 0;
    for (int i = 0; i < pieces.Size(); ++i) {
        const int length = pieces[i]->GetLength();
        // Clips the range to this piece. For pieces of 3 and 3 characters, the range from 3 to 5
        // gives 3 to 3 in the first, which is skipped, and 0 to 2 in the second.
        const int from = std::max(range.start, start);
        const int to = std::min(range.End(), start + length);
        if (from < to) {
            // The mark of a piece that another follows holds the two paragraphs of their texts apart.
            TSL_ASSERT(i + 1 == pieces.Size() || to < start + length);
            parts.Add({i, CTextRange::Between(from - start, to - start)});
        }
        start += length;
    }
    for (const auto& [piece, part] : parts) {
        action(*pieces[piece], part);
    }
}

// Compares the last character before the border, which is the mark, with the first one after it;
// `piece` is the later of the two and must be at least 1. A mask with TextPiece separates at every
// border, and columns are compared by number alone, whatever the page.
bool CFlowParagraph::AreRunsApartAt(int piece, const CCharParamsMask& mask) const
{
    const IParagraph& before = *pieces[piece - 1];
    const IParagraph& after = *pieces[piece];
    const int last = before.GetLength() - 1;
    if (mask.fields.Has(CharField::TextPiece) ||
        (mask.fields.Has(CharField::Page) && before.GetPageId(last) != after.GetPageId(0)) ||
        (mask.fields.Has(CharField::Column) && before.GetColumn(last) != after.GetColumn(0))) {
        return true;
    }
    const auto beforeParams = Tsl::MakeObject<CCharParams>();
    const auto afterParams = Tsl::MakeObject<CCharParams>();
    before.GetCharParams(last, *beforeParams);
    after.GetCharParams(0, *afterParams);
    return !beforeParams->GetAttributes().IsSame(afterParams->GetAttributes(), mask);
}

void CFlowParagraph::CollectBookmarks() const
{
    bookmarks.DeleteAll();
    for (int i = 0; i < pieces.Size(); ++i) {
        const int start = StartOf(i);
        for (int k = 0; k < pieces[i]->GetBookmarkCount(); ++k) {
            // A copy is shifted, so the piece's own bookmark keeps its position.
            CBookmark bookmark = pieces[i]->GetBookmark(k);
            bookmark.range.start += start;
            bookmarks.Add(std::move(bookmark));
        }
    }
}

} // namespace Host
