/*
 * Brings the headings found on a page and the items of the document's own outline into one list,
 * and writes such a list to the host page. Both kinds are first turned into a COutlineResult, so
 * ordering and writing need not tell them apart. BuildOutlineResults stores the merged list in the
 * page's primary structure. WriteOutlineResults needs the page loaded; it clears what an earlier
 * run left, then has each result add its entry and its bookmarks.
 */
#include "output/outline/OutlineBuilder.h"

#include "hostapi/document/Outline.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "output/document/DocumentStructureWriter.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"
#include "tessil/Guid.h"
#include "tessil/Sort.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr char16_t NotSign = u'\u00AC';
constexpr char16_t LineSeparator = u'\u2028';
constexpr char16_t ObjectReplacement = u'\uFFFC';

// The characters of the lines, each with the mark that ends it.
Tsl::CUnicodeString TextOfLines(std::span<const CBriefLine* const> lines)
{
    Tsl::CUnicodeString text;
    for (const CBriefLine* line : lines) {
        text += line->GetText().GetChars().View(line->GetFirstLetter(), line->GetSlotCount());
    }
    return text;
}

// A hyphen at a line's end joins the halves of its word; other breaks, tabs and objects part words.
Tsl::CUnicodeString TitleOfText(Tsl::CUnicodeString text)
{
    // The pair has to go first. If the separator were replaced before it, a word split by a hyphen
    // would keep a space in the middle, "exam ple" instead of "example".
    text.ReplaceAll(std::u16string{NotSign, LineSeparator}, u"");
    text.ReplaceAll(std::u16string{LineSeparator}, u" ");
    text.ReplaceAll(std::u16string{NotSign}, u"");
    for (char16_t& character : text) {
        if (character == u'\n' || character == u'\t' || character == ObjectReplacement) {
            character = u' ';
        }
    }
    text.Trim();
    return text;
}

Tsl::CArray<CBriefLine*> MutableLines(std::span<const CBriefLine* const> lines)
{
    // The grouping call takes lines that are not const, while the results hold const ones. The
    // pointers are copied in the same order, and the lines stay with their owner.
    Tsl::CArray<CBriefLine*> result;
    for (const CBriefLine* line : lines) {
        result.Add(const_cast<CBriefLine*>(line));
    }
    return result;
}

// An outline item already stands for the heading whose first candidate it matched, so the page lists it once.
bool IsNamedByItem(const CHeadingHypothesis& heading, const CPdfOutlineItemList& outlineList)
{
    return std::ranges::any_of(outlineList.Items(),
                               [&heading](const CPdfOutlineItem& item) { return item.order == heading.GetFirst(); });
}

// The headings of the page among those of a kind, which are in page order: every page of a batch asks, and a long
// document's kind holds the headings of all its pages.
std::span<const Tsl::CPtr<CHeadingHypothesis>> OnPage(std::span<const Tsl::CPtr<CHeadingHypothesis>> headings,
                                                      const CBriefPage& page)
{
    // A binary search, which needs the headings sorted by page index. With the indexes 0, 0, 2, 2,
    // 5, page 2 gets the third and fourth heading, and page 1 an empty span.
    const auto [first, last] =
        std::ranges::equal_range(headings, page.GetPageIndex(), {},
                                 [](const Tsl::CPtr<CHeadingHypothesis>& heading) { return heading->GetPageIndex(); });
    return {first, last};
}

} // namespace

COutlineResult OutlineResultFromItem(const CPdfOutlineItem& item)
{
    // The page index is read through the owner, so an item without one cannot be turned into a
    // result.
    TSL_ASSERT(item.owner != nullptr);
    COutlineResult result;
    result.pageIndex = item.owner->GetPage().GetPageIndex();
    result.title = item.title;
    result.level = item.level;
    result.position = item.destination;
    result.isBold = item.isBold;
    result.isItalic = item.isItalic;
    result.lines = item.lines;
    result.order = item.order;
    result.isFromOutline = true;
    // The lines may end inside a paragraph, as the title may fill only the first lines of one; the writer then
    // leaves that paragraph without a bookmark.
    result.isTextEqualToTitle = TextOfLines(result.lines) == item.title;
    return result;
}

// Treats the given headings as one entry, in the order given: their lines are strung together, and
// the first heading supplies the page and the order. The caller passes a numerator before its
// heading, so the title begins with the number.
COutlineResult OutlineResultFromHeadings(std::span<const CHeadingHypothesis* const> headings, int level)
{
    TSL_ASSERT(!headings.empty());
    COutlineResult result;
    result.pageIndex = headings[0]->GetPageIndex();
    result.level = level;
    result.isTextEqualToTitle = true;
    Tsl::CRect bounds;
    for (const CHeadingHypothesis* heading : headings) {
        for (const CBriefParagraph* paragraph : heading->GetParagraphs()) {
            for (int i = 0; i < paragraph->GetLineCount(); ++i) {
                const CBriefLine& line = paragraph->GetLine(i);
                result.lines.Add(&line);
                // The first line's rectangle is taken as it is, not joined with the empty one that
                // bounds starts from.
                bounds = bounds.IsEmpty() ? line.GetLetterRect() : bounds.Union(line.GetLetterRect());
            }
        }
    }
    TSL_ASSERT(!result.lines.IsEmpty());
    result.order = headings[0]->GetFirst();
    result.title = TitleOfText(TextOfLines(result.lines));
    // The corner of the box around all the lines, so it need not be the corner of any single line.
    result.position = {bounds.left, bounds.top};
    return result;
}

void BuildOutlineResults(const CBriefPage& page, const CPdfOutlineItemList& outlineList,
                         std::span<const CHeadingKind> kinds)
{
    TSL_ASSERT(&outlineList.GetPage() == &page);
    // Returning here leaves the stored results of the page untouched; they are not replaced by an
    // empty list.
    if (!page.IsBuiltFromLoadedPage()) {
        return;
    }
    Tsl::CArray<COutlineResult> results;
    for (const CHeadingKind& kind : kinds) {
        const std::span<const Tsl::CPtr<CHeadingHypothesis>> numerators = OnPage(kind.numerators, page);
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : OnPage(kind.headings, page)) {
            if (!heading->IsSet() || IsNamedByItem(*heading, outlineList)) {
                continue;
            }
            Tsl::CArray<const CHeadingHypothesis*> parts;
            for (const Tsl::CPtr<CHeadingHypothesis>& numerator : numerators) {
                // The first numerator that the heading directly follows is taken, so a heading
                // gets one at most. Without one it forms the entry alone.
                if (heading->IsDirectlyAfter(*numerator)) {
                    parts.Add(numerator.Get());
                    break;
                }
            }
            parts.Add(heading.Get());
            results.Add(OutlineResultFromHeadings(parts, kind.level));
        }
    }
    // The headings were gathered kind by kind, so they have to be put into page order before the
    // items can be merged in.
    Tsl::QuickSort(results, [](const COutlineResult& a, const COutlineResult& b) { return a.order < b.order; });
    // The place only moves forward, so the items keep their own sequence whatever their orders
    // are. With headings of orders 3 and 8, and an item of order 5 followed by one without an
    // order, the list becomes 3, 5, the item without an order, 8.
    int place = 0;
    for (const CPdfOutlineItem& item : outlineList.Items()) {
        COutlineResult result = OutlineResultFromItem(item);
        if (result.order != COutlineResult::NoOrder) {
            // What lies from place onwards is always headings, as each inserted item is stepped
            // over at once, so an item is never compared with another item.
            while (place < results.Size() && results[place].order < result.order) {
                ++place;
            }
        }
        results.InsertAt(std::move(result), place);
        ++place;
    }
    CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    structure->SetOutlineResults(std::move(results));
}

void COutlineResult::WriteToPage(const CBriefPage& page) const
{
    TSL_ASSERT(page.IsLoaded());
    TextLayout::COutlineEntry& entry = page.GetHostPageInfo().AddOutlineEntry();
    entry.level = level;
    entry.title = title;
    entry.position = position;
    using TextLayout::OutlineEntryFlag;
    entry.flags.Set(OutlineEntryFlag::Bold, isBold);
    entry.flags.Set(OutlineEntryFlag::Italic, isItalic);
    entry.flags.Set(OutlineEntryFlag::TextEqualsTitle, isTextEqualToTitle);
    entry.flags.Set(OutlineEntryFlag::FromPdfOutline, isFromOutline);
    Tsl::CArray<CBriefParagraph*> paragraphs;
    // One entry can cover several paragraphs, for instance a numerator and its heading, and each
    // of them gets a bookmark.
    CBriefLineAllocator::GroupLinesByBlock(MutableLines(lines), paragraphs);
    for (const CBriefParagraph* paragraph : paragraphs) {
        // The fresh identifier keeps the names apart; the common prefix is what lets
        // WriteOutlineResults find them all again.
        Tsl::CUnicodeString name = Tsl::CUnicodeString(OutlineBookmarkPrefix) + Tsl::CGuid::Create().ToString();
        TextLayout::IText* hostText = paragraph->GetText().GetHostText();
        // The paragraph is found in the host's text by its index, so the two texts must still
        // match in their paragraphs.
        TSL_ASSERT(hostText != nullptr && paragraph->GetIndex() < hostText->GetParagraphCount());
        TextLayout::IParagraph& host = hostText->GetParagraph(paragraph->GetIndex());
        host.AddBookmark(name, {0, host.GetLengthWithoutMark()});
        // The name is moved from only here, after AddBookmark has used it; the entry keeps it as
        // its tie to the paragraph.
        entry.bookmarkNames.Add(std::move(name));
    }
}

void WriteOutlineResults(const CBriefPage& page, std::span<const COutlineResult> results)
{
    TSL_ASSERT(page.IsLoaded());
    // Both removals must come before the loop. New bookmarks have new names, so they would not
    // replace the old ones, and a removal by prefix afterwards would take the new ones too. An
    // empty list of results thus just clears the page's outline.
    page.GetHostPageInfo().ClearOutlineEntries();
    RemoveBookmarksByPrefix(page, OutlineBookmarkPrefix);
    for (const COutlineResult& result : results) {
        result.WriteToPage(page);
    }
}

} // namespace Lumora
