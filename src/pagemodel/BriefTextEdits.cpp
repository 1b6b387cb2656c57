/*
 * Changes a brief text in place and keeps its character arrays, its line and paragraph numbering
 * and an attached host text in step. Splitting and joining follow one path: check, detach the host
 * text, change the brief records alone, attach again. Attaching cuts host paragraphs first and
 * joins them afterwards, until their line counts match the brief ones, so the brief side decides
 * and the host follows. Character insertion runs the other way, since the host already has the
 * character. The moving constructor hands the tail of one text to a new one and rebases its
 * numbers.
 */
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

/// Bookmarks that stand for the whole paragraph, so that both parts of a cut paragraph keep them.
constexpr std::u16string_view BookmarksForBothParts[] = {u"Scriptora10IncutReference", u"SimpleListBookmark"};

bool IsForBothParts(const Tsl::CUnicodeString& name)
{
    // The listed names are matched as prefixes, so a bookmark whose name goes on after one of them
    // counts too.
    return !name.IsEmpty() && std::ranges::any_of(BookmarksForBothParts, [&name](std::u16string_view prefix) {
        return name.StartsWith(prefix);
    });
}

// The copy spans the whole of the second part, whatever range the bookmark had in the first,
// because such a bookmark stands for its entire paragraph.
void CopyBookmarksForBothParts(const TextLayout::IParagraph& from, TextLayout::IParagraph& to)
{
    for (int index = 0; index < from.GetBookmarkCount(); ++index) {
        const TextLayout::CBookmark& bookmark = from.GetBookmark(index);
        if (IsForBothParts(bookmark.name)) {
            to.AddBookmark(bookmark.name, {0, to.GetLength()});
        }
    }
}

template<class T>
void MoveTail(Tsl::CRleArray<T>& from, int position, Tsl::CRleArray<T>& to)
{
    to.CopyRange(from, position, from.Size() - position);
    from.RemoveRange(position, from.Size() - position);
}

// The new value comes from the character before the position, or at position 0 from the one that
// has been first so far. The fallback serves only an empty array, which has no neighbour to copy.
template<class T>
void InsertCopyOfNeighbour(Tsl::CRleArray<T>& runs, int position, const T& fallback)
{
    runs.InsertValue(position, runs.IsEmpty() ? fallback : runs[std::max(position - 1, 0)]);
}

} // namespace

CBriefParagraph* CBriefText::SplitParagraph(CBriefText& text, int paragraphIndex, int lineOffset)
{
    if (!text.IsAttached()) {
        return SplitParagraphRecord(text, paragraphIndex, lineOffset);
    }
    text.CheckConsistency();
    // Between detaching and attaching, the brief text has one paragraph more than the host text,
    // which the invariants forbid for an attached text.
    TextLayout::IText& hostText = text.DetachHostText();
    CBriefParagraph* added = SplitParagraphRecord(text, paragraphIndex, lineOffset);
    AttachHostText(text, hostText);
    return added;
}

CBriefParagraph* CBriefText::SplitParagraphRecord(CBriefText& text, int paragraphIndex, int lineOffset)
{
    TSL_ASSERT(paragraphIndex >= 0 && paragraphIndex < text.paragraphs.Size());
    CBriefParagraph& paragraph = *text.paragraphs[paragraphIndex];
    TSL_ASSERT(lineOffset >= 0 && lineOffset < paragraph.GetLineCount());
    if (lineOffset == 0) {
        return nullptr;
    }
    auto added = Tsl::MakeOwner<CBriefParagraph>(paragraph, paragraphIndex + 1, paragraph.firstLine + lineOffset,
                                                 paragraph.lineCount - lineOffset);
    paragraph.lineCount = lineOffset;
    paragraph.CalcRect();
    added->CalcRect();
    CBriefParagraph* result = text.paragraphs.InsertAt(std::move(added), paragraphIndex + 1);
    // Paragraphs up to the new one must already carry their right number; those behind it still
    // have their old one, too low by one.
    for (int index = 0; index < text.paragraphs.Size(); ++index) {
        if (index <= paragraphIndex + 1) {
            TSL_ASSERT(text.paragraphs[index]->index == index);
        }
        text.paragraphs[index]->index = index;
    }
    return result;
}

void CBriefText::JoinParagraphWithNext(CBriefText& text, int paragraphIndex)
{
    TSL_ASSERT(paragraphIndex >= 0 && paragraphIndex + 1 < text.paragraphs.Size());
    TextLayout::IText* hostText = nullptr;
    if (text.IsAttached()) {
        text.CheckConsistency();
        hostText = &text.DetachHostText();
    }
    CBriefParagraph& paragraph = *text.paragraphs[paragraphIndex];
    // The line count is taken over before the next paragraph is deleted. Its lines need no move,
    // because paragraphs cover the lines in order and the two ranges adjoin.
    paragraph.lineCount += text.paragraphs[paragraphIndex + 1]->lineCount;
    paragraph.CalcRect();
    text.paragraphs.DeleteAt(paragraphIndex + 1);
    for (int index = 0; index < text.paragraphs.Size(); ++index) {
        if (index <= paragraphIndex) {
            TSL_ASSERT(text.paragraphs[index]->index == index);
        }
        text.paragraphs[index]->index = index;
    }
    if (hostText != nullptr) {
        AttachHostText(text, *hostText);
    }
}

TextLayout::IText& CBriefText::DetachHostText()
{
    TSL_ASSERT(hostText != nullptr);
    return *std::exchange(hostText, nullptr);
}

void CBriefText::AttachHostText(CBriefText& text, TextLayout::IText& hostText)
{
    TSL_ASSERT(text.hostText == nullptr);
    text.hostText = &hostText;
    // Cutting comes first so that each brief paragraph ends where a host paragraph ends; after
    // that, joining whole host paragraphs is enough to reach equal line counts.
    text.SplitHostParagraphs();
    TSL_ASSERT(hostText.GetParagraphCount() >= text.paragraphs.Size());
    text.JoinHostParagraphs();
    text.CheckConsistency();
}

void CBriefText::SplitHostParagraphs()
{
    if (lines.IsEmpty() || paragraphs.IsEmpty()) {
        return;
    }
    int hostIndex = 0;
    for (const CBriefParagraph* paragraph : paragraphs) {
        int sum = 0;
        // Takes host paragraphs until they cover the lines of the brief one. If the last of them
        // reaches too far, it is cut at the surplus: for brief paragraphs of 2 and 3 lines and one
        // host paragraph of 5, the sum is 5 and the cut falls after 5 - (5 - 2) = 2 lines. The
        // rest then stands at hostIndex, where the next round reads it.
        while (sum < paragraph->GetLineCount()) {
            TSL_ASSERT(hostIndex < hostText->GetParagraphCount());
            sum += hostText->GetParagraph(hostIndex).GetLineCount();
            ++hostIndex;
        }
        if (sum > paragraph->GetLineCount()) {
            TextLayout::IParagraph& host = hostText->GetParagraph(hostIndex - 1);
            TextLayout::IParagraph& rest =
                host.SplitAfterLines(host.GetLineCount() - (sum - paragraph->GetLineCount()));
            CopyBookmarksForBothParts(host, rest);
        }
    }
}

void CBriefText::JoinHostParagraphs()
{
    if (lines.IsEmpty()) {
        return;
    }
    for (int index = 0; index < paragraphs.Size(); ++index) {
        TSL_ASSERT(index < hostText->GetParagraphCount());
        TextLayout::IParagraph& host = hostText->GetParagraph(index);
        // Host paragraphs of 2, 1 and 2 lines against brief ones of 3 and 2 need one join at index
        // 0. The check below fails if a join overshoots.
        while (host.GetLineCount() < paragraphs[index]->GetLineCount()) {
            TSL_ASSERT(host.JoinWithNext());
        }
        TSL_ASSERT(host.GetLineCount() == paragraphs[index]->GetLineCount());
    }
}

void CBriefText::InsertCharAt(CBriefText& text, char16_t code, int paragraphIndex, int offset)
{
    TSL_ASSERT(paragraphIndex >= 0 && paragraphIndex < text.paragraphs.Size());
    // Turns the offset in the paragraph into a position in the whole text: behind paragraphs of 10
    // and 20 characters, offset 3 gives 33.
    int position = offset;
    for (int index = 0; index < paragraphIndex; ++index) {
        position += text.paragraphs[index]->GetCharCount();
    }
    CBriefParagraph& paragraph = *text.paragraphs[paragraphIndex];
    TSL_ASSERT(position >= paragraph.GetFirstChar() && position <= text.chars.Length());
    // The character joins the last line of its paragraph that starts at or before it, and so do their counts, so
    // that a later insertion behind it finds its place.
    int lineIndex = paragraph.GetLastLine();
    while (lineIndex > paragraph.GetFirstLine() && text.lines[lineIndex]->firstLetter > position) {
        --lineIndex;
    }
    text.chars.InsertAt(code, position);
    ++text.lines[lineIndex]->letterCount;
    for (int index = lineIndex + 1; index < text.lines.Size(); ++index) {
        ++text.lines[index]->firstLetter;
    }
    ++paragraph.charCount;
    const CBriefLetterGeometry neighbour =
        text.letterGeometry.IsEmpty() ? CBriefLetterGeometry() : text.letterGeometry[std::max(position - 1, 0)];
    text.letterGeometry.InsertAt(neighbour, position);
    InsertCopyOfNeighbour(text.charFlags, position, BriefCharFlags());
    InsertCopyOfNeighbour(text.letterSizes, position, DefaultLetterSize);
    InsertCopyOfNeighbour(text.letterThicknesses, position, DefaultLetterThickness);
    InsertCopyOfNeighbour(text.formattingRuns, position, NoFormatting);
}

CBriefText::CBriefText(CBriefText& source, int firstParagraph, CBriefPageElement& element)
    : element(&element),
      page(source.page),
      orientation(source.orientation),
      hasBlockBackground(source.hasBlockBackground),
      garbageScore(source.garbageScore),
      imageToText(source.imageToText),
      textToImage(source.textToImage)
{
    // Starting at paragraph 0 moves everything and leaves the source without paragraphs.
    TSL_ASSERT(firstParagraph >= 0 && firstParagraph < source.paragraphs.Size());
    // Both borders are read before anything moves, since the lines and paragraphs they come from
    // leave the source below.
    const int firstLine = source.paragraphs[firstParagraph]->GetFirstLine();
    const int firstChar = source.lines[firstLine]->GetFirstLetter();

    chars = source.chars.Mid(firstChar);
    source.chars = source.chars.Left(firstChar);
    letterGeometry.AddArray(source.letterGeometry.Span().subspan(firstChar));
    source.letterGeometry.DeleteAt(firstChar, source.letterGeometry.Size() - firstChar);
    MoveTail(source.charFlags, firstChar, charFlags);
    MoveTail(source.letterSizes, firstChar, letterSizes);
    MoveTail(source.letterThicknesses, firstChar, letterThicknesses);
    MoveTail(source.formattingRuns, firstChar, formattingRuns);
    MoveTail(source.lineValues, firstLine, lineValues);

    // Each detached line lets the next one slip into the same place, so the index stays fixed.
    // With firstChar 120, a line that began at letter 150 begins at 30 here.
    while (source.lines.Size() > firstLine) {
        Tsl::CPtrOwner<CBriefLine> line = source.lines.DetachAt(firstLine);
        line->owner = this;
        line->index = lines.Size();
        line->firstLetter -= firstChar;
        lines.Add(std::move(line));
    }
    // Only line numbers are rebased; the coordinates stay valid because the new text copied the
    // source's converters.
    for (CBriefTab& tab : source.tabs) {
        if (tab.lineIndex >= firstLine) {
            tabs.Add({tab.lineIndex - firstLine, tab.offsetInLine, tab.left, tab.right, tab.tabOffset, tab.stop});
        }
    }
    source.tabs.DeleteIf([firstLine](const CBriefTab& tab) { return tab.lineIndex >= firstLine; });
    for (CBriefLeadingChars& leading : source.leadingChars) {
        if (leading.firstLine >= firstLine) {
            leadingChars.Add({leading.firstLine - firstLine, leading.charCount, leading.linesBeside, leading.rect});
        }
    }
    source.leadingChars.DeleteIf(
        [firstLine](const CBriefLeadingChars& leading) { return leading.firstLine >= firstLine; });
    while (source.paragraphs.Size() > firstParagraph) {
        Tsl::CPtrOwner<CBriefParagraph> paragraph = source.paragraphs.DetachAt(firstParagraph);
        paragraph->text = this;
        paragraph->index = paragraphs.Size();
        paragraph->firstLine -= firstLine;
        paragraphs.Add(std::move(paragraph));
    }

    // Rectangles and summaries of both texts still describe the undivided text until they are
    // recomputed here. An attached source passes the check only if its host text has already lost
    // the moved part.
    for (CBriefText* text : {&source, this}) {
        text->UpdateSummary();
        text->UpdateRect();
        text->CheckConsistency();
    }
}

} // namespace Lumora
