/*
 * Answers what was truly printed where a box stands, and in which formatting, for generated
 * documents whose pages are known by host identifiers. CDocumentTruth builds its two maps once,
 * from identifier to page truth and to page index; CPartsTruth sends the boxes of a part through
 * PageOf and gathers lines or letters. Letters that survive only as character counts are matched
 * against the counts of whole pages instead. Boxes on unknown pages, or where nothing is found,
 * are skipped without an error.
 */
#include "tools/train/DocumentTruth.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Train {

namespace {

// The kept counts include the spaces and line ends of the cluster, which have no ink.
bool IsSpace(char16_t code)
{
    return code == u' ' || code == u'\t' || code == u'\n' || code == u'\u00A0' || code == u'\u2028';
}

} // namespace

CDocumentTruth::CDocumentTruth(const Typeset::CDocument& document, std::span<const std::int32_t> pageIds,
                               std::span<const Typeset::CPageTruth::CToImage> toImage)
    : document(document)
{
    // Both spans are read by the document's page index, so their lengths have to match it; only
    // toImage may be left empty.
    TSL_ASSERT(pageIds.size() == document.pages.size());
    TSL_ASSERT(toImage.empty() || toImage.size() == pageIds.size());
    for (int index = 0; index < std::ssize(pageIds); ++index) {
        // The identifiers have to be distinct: for a repeated one, this map would keep the first
        // page and pageIndexes the last.
        pages.try_emplace(pageIds[index], document, index,
                          toImage.empty() ? Typeset::CPageTruth::CToImage() : toImage[index]);
        pageIndexes[pageIds[index]] = index;
    }
}

// Unknown identifiers add nothing, while one that is given twice has its letters counted twice.
std::map<Typeset::CFormattingKey, CDocumentTruth::CCharCounts>
CDocumentTruth::CountLetters(std::span<const std::int32_t> pageIds) const
{
    std::map<Typeset::CFormattingKey, CCharCounts> counts;
    for (const std::int32_t pageId : pageIds) {
        const auto index = pageIndexes.find(pageId);
        if (index == pageIndexes.end()) {
            continue;
        }
        for (const Typeset::CPrintedText* text : document.pages[index->second].print.Texts()) {
            for (const Typeset::CPrintedLine& line : text->lines) {
                for (const Typeset::CPrintedWord& word : line.words) {
                    for (const Typeset::CPrintedLetter& letter : word.letters) {
                        // A letter without a glyph has no ink. Leaving it out keeps these counts
                        // comparable with the stored ones, from which CountStoredLetters drops the
                        // spaces.
                        if (letter.glyph != nullptr) {
                            ++counts[Typeset::CFormattingKey(letter.style)][letter.code];
                        }
                    }
                }
            }
        }
    }
    return counts;
}

// Start and End follow the reading direction, so End in a right-to-left paragraph is the left
// side, and Start or Justified there is the right.
Side SideOf(const Typeset::CParagraphFormat& format)
{
    switch (format.alignment) {
    case Typeset::Alignment::Center:
        return Side::Centre;
    case Typeset::Alignment::End:
        return format.isRightToLeft ? Side::Left : Side::Right;
    case Typeset::Alignment::Start:
    case Typeset::Alignment::Justified:
        break;
    }
    return format.isRightToLeft ? Side::Right : Side::Left;
}

// With a start indent of 40 and an end indent of 10, Left gives 40 in a left-to-right paragraph
// and 10 in a right-to-left one. The first-line indent does not depend on the direction.
double IndentOf(const Typeset::CParagraphFormat& format, Indent indent)
{
    switch (indent) {
    case Indent::Left:
        return format.isRightToLeft ? format.endIndent : format.startIndent;
    case Indent::Right:
        return format.isRightToLeft ? format.startIndent : format.endIndent;
    case Indent::FirstLine:
        break;
    }
    return format.firstLineIndent;
}

// The pointer leads into the map, which is filled only in the constructor, so it holds as long as
// this object lives.
const Typeset::CPageTruth* CDocumentTruth::PageOf(std::int32_t pageId) const
{
    const auto page = pages.find(pageId);
    return page != pages.end() ? &page->second : nullptr;
}

// The result can be shorter than the part's list of boxes, so its indexes do not match theirs; two
// boxes on one line give that line twice.
std::vector<Typeset::CLineTruth> CPartsTruth::LinesOf(int part) const
{
    std::vector<Typeset::CLineTruth> lines;
    parts.ForEachBox(part, [&](std::int32_t pageId, const Tsl::CRect& box) {
        if (const Typeset::CPageTruth* page = truth.PageOf(pageId)) {
            if (const std::optional<Typeset::CLineTruth> line = page->At(box)) {
                lines.push_back(*line);
            }
        }
    });
    return lines;
}

std::optional<CFormattingShare> CPartsTruth::FormattingOf(int part) const
{
    std::map<Typeset::CFormattingKey, int> counts;
    int letterCount = 0;
    parts.ForEachBox(part, [&](std::int32_t pageId, const Tsl::CRect& box) {
        const Typeset::CPageTruth* page = truth.PageOf(pageId);
        const Typeset::CPrintedLetter* letter = page != nullptr ? page->LetterAt(box) : nullptr;
        if (letter != nullptr && letter->glyph != nullptr) {
            ++counts[Typeset::CFormattingKey(letter->style)];
            ++letterCount;
        }
    });
    // Kept letters go into the same counts as the boxes, so both decide together which formatting
    // prevails.
    if (const std::optional<Lumora::CStoredLetters> stored = parts.StoredLetters(part)) {
        CountStoredLetters(*stored, counts, letterCount);
    }
    if (letterCount == 0) {
        return std::nullopt;
    }
    // Ties go to the first key in the map's order, so that the answer does not depend on the order of the boxes.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return CFormattingShare{most->first, most->second, letterCount};
}

// Reads boxes only: stored letters have no style of their own to test and are left out. The pair
// is {0, 0} when no letter is found, so check the second number before dividing by it.
std::pair<int, int> CPartsTruth::CountLetters(int part,
                                              const std::function<bool(const Typeset::CTextStyle&)>& accepts) const
{
    int accepted = 0;
    int letterCount = 0;
    parts.ForEachBox(part, [&](std::int32_t pageId, const Tsl::CRect& box) {
        const Typeset::CPageTruth* page = truth.PageOf(pageId);
        const Typeset::CPrintedLetter* letter = page != nullptr ? page->LetterAt(box) : nullptr;
        if (letter != nullptr && letter->glyph != nullptr) {
            accepted += accepts(letter->style) ? 1 : 0;
            ++letterCount;
        }
    });
    return {accepted, letterCount};
}

// A kept cluster has lost its letters, but its characters are still those of one formatting of its pages, or mostly.
void CPartsTruth::CountStoredLetters(const Lumora::CStoredLetters& stored,
                                     std::map<Typeset::CFormattingKey, int>& counts, int& letterCount) const
{
    std::vector<std::pair<char16_t, std::uint32_t>> inked;
    std::ranges::copy_if(stored.charCounts, std::back_inserter(inked),
                         [](const auto& entry) { return !IsSpace(entry.first); });
    int storedCount = 0;
    for (const auto& [code, count] : inked) {
        storedCount += static_cast<int>(count);
    }
    const auto letters = truth.CountLetters(stored.pageIds);
    const Typeset::CFormattingKey* best = nullptr;
    int bestCovered = 0;
    for (const auto& [key, truthCounts] : letters) {
        // A formatting accounts for a character at most as often as it occurs in it. Stored counts
        // of e 5 and t 3 against e 4 and t 9 give 4 + 3 = 7 of 8.
        int covered = 0;
        for (const auto& [code, count] : inked) {
            const auto found = truthCounts.find(code);
            covered += found != truthCounts.end() ? std::min(static_cast<int>(count), found->second) : 0;
        }
        // The strict comparison keeps the first key on a tie. The pointer refers to a key inside
        // letters, which therefore has to outlive the loop.
        if (covered > bestCovered) {
            best = &key;
            bestCovered = covered;
        }
    }
    if (best != nullptr) {
        counts[*best] += bestCovered;
    }
    // The total takes in the letters that the best formatting could not account for, so they lower
    // its share: 7 of 8 in the example above.
    letterCount += storedCount;
}

} // namespace Train
