/*
 * Narrows a cluster's text down to runs of letters whose boxes can be compared in width, then
 * makes words of them and judges whether they speak for the whole cluster. The passes share one
 * list of ranges, and each replaces or shrinks what the last one left, so their order in Find
 * matters. KeepRuns serves the passes that drop symbols by a test, CutWhere those that split by a
 * test and keep every symbol. No pass leaves an empty range behind, and later ones assert that.
 * Find does not clear the list at its end but asserts that it starts empty, so a finder serves one
 * search.
 */
#include "fonts/size/FSFontSizeWordsFinder.h"

#include "fontstyles/text/FSCharWriting.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// A clean symbol was measured and carries none of the marks that make its place or its width doubtful: shared or
// unreliable boxes, rotation, uncertainty, drop capitals, strike-out, small capitals, raised or lowered letters and
// inset symbols.
constexpr std::uint32_t DoubtfulMask = 0x9E6E;

// The index counts from the start of the line, not of the range, so a caller can look at the
// symbols just outside a range but must stay within the line.
const CFSSymbol& SymbolOf(const CFSTextRange& range, int index)
{
    return range.line->symbols[index];
}

bool IsClean(const CFSSymbol& symbol)
{
    return symbol.Has(FSSymbolFlag::Recognized) && (symbol.flags.Bits() & DoubtfulMask) == 0;
}

// The white between two boxes along the line, none where they overlap.
int GapBetween(const Tsl::CRect& first, const Tsl::CRect& second)
{
    // Measuring between centres gives the same gap whichever box comes first, so right-to-left
    // runs need no case of their own. Boxes from 0 to 10 and from 14 to 24 have centres 14 apart;
    // less two half widths of 5, the gap is 4.
    const int centres = std::abs((second.left + second.right) / 2 - (first.left + first.right) / 2);
    return std::max(centres - (first.Width() / 2 + second.Width() / 2), 0);
}

} // namespace

// Short runs are removed twice: first the short words of the text, then the scraps that the
// splitting leaves. The list may hold words even when the result is false.
bool CFSFontSizeWordsFinder::Find(Tsl::CArray<CFSFontSizeWord>& words)
{
    TSL_ASSERT(ranges.IsEmpty());
    SplitIntoLetterRuns();
    RemoveShortRuns();
    SplitIntoCleanRuns();
    TrimDoubtfulNeighbours();
    SplitByWriting();
    SplitAtGaps();
    SplitLongRuns();
    RemoveShortRuns();
    CollectWords(words);
    return AreEnough(words);
}

void CFSFontSizeWordsFinder::SplitIntoLetterRuns()
{
    for (const CFSTextRange& range : cluster.keyRanges) {
        TSL_ASSERT(!range.IsEmpty());
        ranges.Add(range);
    }
    KeepRuns([](const CFSSymbol& symbol) { return IsLetterOrDigit(symbol.code); });
}

void CFSFontSizeWordsFinder::RemoveShortRuns()
{
    Tsl::CArray<CFSTextRange> kept;
    for (const CFSTextRange& range : ranges) {
        if (range.Length() >= MinRunLength) {
            kept.Add(range);
        }
    }
    ranges = std::move(kept);
}

void CFSFontSizeWordsFinder::SplitIntoCleanRuns()
{
    KeepRuns(IsClean);
}

// A doubtful symbol just beside a run may have taken a part of the letter next to it.
void CFSFontSizeWordsFinder::TrimDoubtfulNeighbours()
{
    // Going backwards keeps the indexes of the ranges still to be visited valid after a deletion.
    for (int index = ranges.Size() - 1; index >= 0; --index) {
        CFSTextRange& range = ranges[index];
        TSL_ASSERT(!range.IsEmpty());
        if (range.begin > 0 && SymbolOf(range, range.begin - 1).Has(FSSymbolFlag::Uncertain)) {
            range.begin = std::min(range.begin + 1, range.end);
        }
        if (range.end < range.line->symbols.Size() && SymbolOf(range, range.end).Has(FSSymbolFlag::Uncertain)) {
            // The clamp matters for a single letter with uncertain symbols on both sides: [5, 6)
            // has become [6, 6) above, and its end must not drop below its begin.
            range.end = std::max(range.end - 1, range.begin);
        }
        if (range.IsEmpty()) {
            ranges.DeleteAt(index);
        }
    }
}

void CFSFontSizeWordsFinder::SplitByWriting()
{
    CutWhere([](const CFSTextRange& range) {
        return [&range](int index) {
            return GetCharWriting(SymbolOf(range, index).code) != GetCharWriting(SymbolOf(range, index + 1).code);
        };
    });
}

// Letters further apart than half their height belong to two words that the recogniser joined.
void CFSFontSizeWordsFinder::SplitAtGaps()
{
    CutWhere([](const CFSTextRange& range) {
        std::int64_t heights = 0;
        for (int index = range.begin; index < range.end; ++index) {
            heights += SymbolOf(range, index).rect.Height();
        }
        // The limit comes from the mean height of the whole run before any cut, so the cuts do not
        // change it. Letters 20 pixels high on average may stand 10 apart; a gap of 11 cuts.
        const auto maxGap = static_cast<int>(heights / range.Length() / 2);
        return [&range, maxGap](int index) {
            return GapBetween(SymbolOf(range, index).rect, SymbolOf(range, index + 1).rect) > maxGap;
        };
    });
}

void CFSFontSizeWordsFinder::SplitLongRuns()
{
    Tsl::CArray<CFSTextRange> source = std::move(ranges);
    ranges = {};
    for (const CFSTextRange& range : source) {
        TSL_ASSERT(!range.IsEmpty());
        // The first symbol speaks for the whole run because SplitByWriting has already run.
        const bool isHieroglyph = GetCharWriting(SymbolOf(range, range.begin).code) == FSWriting::Hieroglyph;
        const int maxLength = isHieroglyph ? MaxHieroglyphRunLength : MaxRunLength;
        const int chunks = (range.Length() + maxLength - 1) / maxLength;
        // Rounding up twice evens out the pieces: 13 letters become 7 and 6, not 12 and 1. The
        // last piece can still be short, as 17 ideographs give 5, 5, 5 and 2, and the
        // RemoveShortRuns that follows drops the 2.
        const int chunkLength = (range.Length() + chunks - 1) / chunks;
        for (int begin = range.begin; begin < range.end; begin += chunkLength) {
            ranges.Add({begin, std::min(begin + chunkLength, range.end), range.line});
        }
    }
}

// A word goes one way along the line; one whose boxes step both ways was misread.
void CFSFontSizeWordsFinder::CollectWords(Tsl::CArray<CFSFontSizeWord>& words) const
{
    TSL_ASSERT(words.IsEmpty());
    for (const CFSTextRange& range : ranges) {
        TSL_ASSERT(!range.IsEmpty());
        if (range.line->paragraph->blockText->isColumnsBased) {
            continue;
        }
        bool hasForward = false;
        bool hasBackward = false;
        for (int index = range.begin + 1; index < range.end; ++index) {
            // Equal left edges count as a step forward. Edges at 10, 20, 20 make a forward word,
            // 30, 20, 10 a reversed one, and 10, 20, 15 none.
            const bool isForward = SymbolOf(range, index - 1).rect.left <= SymbolOf(range, index).rect.left;
            hasForward = hasForward || isForward;
            hasBackward = hasBackward || !isForward;
        }
        if (hasForward != hasBackward) {
            words.Add({range.begin, range.end, range.line, hasBackward});
        }
    }
}

bool CFSFontSizeWordsFinder::AreEnough(const Tsl::CArray<CFSFontSizeWord>& words) const
{
    if (words.IsEmpty()) {
        return false;
    }
    int symbols = 0;
    int innerLetters = 0;
    for (const CFSFontSizeWord& word : words) {
        symbols += word.Length();
        // The first and last letters do not count, so two words of three letters, or one of four,
        // just reach the minimum.
        innerLetters += std::max(word.Length() - 2, 0);
    }
    return innerLetters >= MinInnerLetters && 2 * symbols > cluster.symbolCount;
}

// The scan skips failing symbols, then takes passing ones as far as they go. With a test for
// letters, "ab,cd" at [0, 5) becomes [0, 2) and [3, 5). Failing symbols at the end of a range add
// nothing.
template<typename CTest>
void CFSFontSizeWordsFinder::KeepRuns(CTest isKept)
{
    Tsl::CArray<CFSTextRange> source = std::move(ranges);
    ranges = {};
    for (const CFSTextRange& range : source) {
        int index = range.begin;
        while (index < range.end) {
            while (index < range.end && !isKept(SymbolOf(range, index))) {
                ++index;
            }
            const int begin = index;
            while (index < range.end && isKept(SymbolOf(range, index))) {
                ++index;
            }
            if (begin < index) {
                ranges.Add({begin, index, range.line});
            }
        }
    }
}

// The test is made once for each range, before its first cut, so it can work out a limit from the
// whole range. It is not asked about the last symbol, which lets it read index + 1 within the
// range.
template<typename CMakeTest>
void CFSFontSizeWordsFinder::CutWhere(CMakeTest makeTest)
{
    Tsl::CArray<CFSTextRange> source = std::move(ranges);
    ranges = {};
    for (const CFSTextRange& range : source) {
        TSL_ASSERT(!range.IsEmpty());
        const auto isCut = makeTest(range);
        int begin = range.begin;
        for (int index = range.begin; index + 1 < range.end; ++index) {
            if (isCut(index)) {
                ranges.Add({begin, index + 1, range.line});
                begin = index + 1;
            }
        }
        // The rest is not empty, since a cut falls at the latest before the last symbol. A range
        // without cuts comes through whole.
        ranges.Add({begin, range.end, range.line});
    }
}

} // namespace Lumora
