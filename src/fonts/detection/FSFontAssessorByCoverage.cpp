/*
 * Finds the characters of a cluster that a candidate font has no symbol for and lowers the font's
 * vote for missing glyphs. Assess first collects them all, then narrows them to those that count
 * as letters, and whether any are left decides which penalty applies. Both steps work on sets, so
 * a character weighs the same however often the text uses it.
 */
#include "fonts/detection/FSFontAssessorByCoverage.h"

#include "fonts/detection/FSCommonKanji.h"
#include "glotta/Unicode.h"
#include "textmodel/letters/CjkUnicodeSets.h"

#include <bit>

namespace Lumora {

namespace {

// A letter or digit that the font lacks costs this, once more for every doubling of their number.
constexpr int MissingLetterPenalty = 100;
// Punctuation and signs alone cost one vote each, and this besides.
constexpr int MissingSignPenalty = 40;

// The characters that stand for what could not be read.
const Tsl::CUnicodeSet& GetUnreadCharacters()
{
    static const Tsl::CUnicodeSet unread = Glotta::Unicode::CreateSetFromNames("UNKNOWN CARRY");
    return unread;
}

const Tsl::CUnicodeSet& GetLettersAndDigits()
{
    static const Tsl::CUnicodeSet lettersAndDigits = Glotta::Unicode::GetLetters() | Glotta::Unicode::GetDigits();
    return lettersAndDigits;
}

} // namespace

void CFSFontAssessorByCoverage::Assess(CFSFontVariant& candidate) const
{
    const Tsl::CUnicodeSet missing = CollectMissingCharacters(*candidate.font);
    if (missing.IsEmpty()) {
        return;
    }
    const int counted = SelectCountedCharacters(missing).Count();
    if (counted > 0) {
        // One missing letter costs 100, two or three cost 200, four to seven 300 and eight 400.
        const auto halvings = static_cast<int>(std::bit_width(static_cast<unsigned>(counted / 2)));
        candidate.Vote(FSFontVote::MissingGlyphs) -= MissingLetterPenalty * (halvings + 1);
    } else {
        // Three missing signs cost 43. Rare ideographs of a Japanese text also end here when no
        // counted character is missing, at one vote each.
        candidate.Vote(FSFontVote::MissingGlyphs) -= missing.Count() + MissingSignPenalty;
    }
}

Tsl::CUnicodeSet CFSFontAssessorByCoverage::CollectMissingCharacters(const CFSFont& font) const
{
    const Tsl::CUnicodeSet& graphical = Glotta::Unicode::GetGraphicalCharacters();
    CFSSymbolMetricsCache& cache = font.GetSymbolMetricsCache(cluster.isSmallCaps, cluster.isVertical);
    Tsl::CUnicodeSet missing;
    for (const char16_t character : cluster.characters) {
        if (graphical.Has(character) && !GetUnreadCharacters().Has(character) && !cache.HasSymbol(character)) {
            missing.Add(character);
        }
    }
    return missing;
}

Tsl::CUnicodeSet CFSFontAssessorByCoverage::SelectCountedCharacters(const Tsl::CUnicodeSet& missing) const
{
    Tsl::CUnicodeSet counted = missing & GetLettersAndDigits();
    if (cluster.isJapaneseOnly && !counted.IsEmpty()) {
        const CCjkUnicodeSets& cjk = CCjkUnicodeSets::GetInstance();
        // Takes out the CJK characters other than kana and common ideographs; Latin letters and
        // digits outside that set still count.
        counted.Subtract(cjk.characters - (cjk.kana | GetCommonKanji()));
    }
    return counted;
}

} // namespace Lumora
