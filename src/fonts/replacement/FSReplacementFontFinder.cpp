/*
 * Compares the characters counted in a cluster with the symbols that the cluster's own face has,
 * and ranks a short list of fallback faces by how many of the missing ones they lack. The winner
 * goes into a copy of the cluster's formatting, with its family, size and italic flag changed and
 * with ranges that cover just the missing symbols. The cluster itself is not changed: the caller
 * gets the variant, or nothing.
 */
#include "fonts/replacement/FSReplacementFontFinder.h"

#include "fonts/families/FSFontWritingSystems.h"
#include "glotta/Unicode.h"
#include "pagemodel/results/FSLine.h"

#include <algorithm>

namespace Lumora {

namespace {

// The default families, in the order in which they are tried.
constexpr std::u16string_view SerifDefault = u"Times New Roman";
constexpr std::u16string_view SansSerifDefault = u"Arial";
constexpr std::u16string_view BroadDefault = u"Tahoma";
constexpr std::u16string_view ChineseDefaults[] = {u"SimSun", u"SimHei"};
constexpr std::u16string_view UnicodeDefault = u"Arial Unicode MS";

// Sizes in 1/100 pt are rounded to half points below 10 points and to whole points above.
constexpr int SmallSizeStep = 50;
constexpr int LargeSizeStep = 100;
constexpr int LargeSizeFrom = 1000;
constexpr int MinSize = 400;
constexpr int MaxSize = 10000;

constexpr char16_t ReplacementCharacter = u'\uFFFD';

// Only Chinese faces are left out of a Japanese page: their ideographs are drawn differently.
bool IsJapaneseOnly(std::uint32_t scripts)
{
    using namespace FontWritingSystem;
    // A page with both Japanese and Chinese scripts does not count as Japanese only, so the
    // Chinese faces stay in the list.
    return (scripts & Japanese) != 0 && (scripts & (SimplifiedChinese | TraditionalChinese)) == 0;
}

int RoundToStep(int size)
{
    const int step = size < LargeSizeFrom ? SmallSizeStep : LargeSizeStep;
    // Half a step is added and the remainder cut off: 930 becomes 955 and then 950, and 1050
    // becomes 1150 and then 1100. Zero takes the negative way, where -25 loses its whole remainder
    // and gives 0.
    const int rounded = size >= 1 ? size + step / 2 : size - step / 2;
    return rounded - rounded % step;
}

} // namespace

CFSReplacementFontFinder::CFSReplacementFontFinder(const CFSFontsManager& fontsManager, const CFSCluster& cluster)
    : fontsManager(fontsManager), cluster(cluster)
{
}

std::optional<CFSFormattingVariant> CFSReplacementFontFinder::FindReplacements() const
{
    if (cluster.ranges.IsEmpty()) {
        return std::nullopt;
    }
    TSL_ASSERT(cluster.formatting != nullptr);
    // Null when the font list lacks the family. Then each graphical character of the cluster
    // counts as missing, and the size is kept as it is.
    const CFSFont* own = FindFaceByName(Formatting().families[0].name);
    const Tsl::CUnicodeSet missing = CollectMissingCharacters(own);
    if (missing.IsEmpty()) {
        return std::nullopt;
    }
    const Tsl::CArray<const CFSFont*> candidates = ListCandidates(own);
    const CFSFont* best = ChooseBest(candidates, missing);
    // The cluster's own face wins only if no other candidate lacks fewer characters, and then an
    // exception would change nothing.
    if (best == nullptr || best == own) {
        return std::nullopt;
    }
    return MakeReplacementVariant(*best, MatchSize(own, *best), missing);
}

CFSSymbolMetricsCache& CFSReplacementFontFinder::CacheOf(const CFSFont& face) const
{
    // The cluster's flags pick the cache for its own face and for the candidates alike, so all are
    // judged by the same kind of symbols.
    return face.GetSymbolMetricsCache(cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps),
                                      cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased));
}

const CFSFont* CFSReplacementFontFinder::FindFaceByName(std::u16string_view name) const
{
    const CFSFontEntry* entry = fontsManager.GetFontList(false).FindEntry(name);
    if (entry == nullptr) {
        return nullptr;
    }
    return entry->GetFace(Formatting().formatFlags.Has(FSFormattingFlag::Bold),
                          Formatting().formatFlags.Has(FSFormattingFlag::Italic));
}

Tsl::CUnicodeSet CFSReplacementFontFinder::CollectMissingCharacters(const CFSFont* own) const
{
    const Tsl::CUnicodeSet& graphical = Glotta::Unicode::GetGraphicalCharacters();
    Tsl::CUnicodeSet missing;
    for (const auto& [character, count] : cluster.charCounts) {
        // The null test has to stand before CacheOf, which needs a face.
        if (graphical.Has(character) && character != ReplacementCharacter &&
            (own == nullptr || !CacheOf(*own).HasSymbol(character))) {
            missing.Add(character);
        }
    }
    return missing;
}

// A face that the list lacks stays in the list as null, and is passed over.
Tsl::CArray<const CFSFont*> CFSReplacementFontFinder::ListCandidates(const CFSFont* own) const
{
    Tsl::CArray<const CFSFont*> candidates;
    // The own face goes first because ChooseBest lets the earlier of two equal candidates win, so
    // a replacement has to be strictly better.
    candidates.Add(own);
    const bool isSerif = own != nullptr && own->Has(FSFontFlag::Serif);
    candidates.Add(FindFaceByName(isSerif ? SerifDefault : SansSerifDefault));
    candidates.Add(FindFaceByName(BroadDefault));
    if (!IsJapaneseOnly(cluster.GetPagesCjkScripts())) {
        for (const std::u16string_view name : ChineseDefaults) {
            candidates.Add(FindFaceByName(name));
        }
    }
    candidates.Add(FindFaceByName(UnicodeDefault));
    // The faces above were asked for in italic. The upright face of the cluster's own family comes
    // last, so it wins only by lacking fewer characters than each face before it.
    if (Formatting().formatFlags.Has(FSFormattingFlag::Italic)) {
        const CFSFontEntry* family = fontsManager.GetFontList(false).FindEntry(Formatting().families[0].name);
        const bool isBold = Formatting().formatFlags.Has(FSFormattingFlag::Bold);
        candidates.Add(family == nullptr ? nullptr : family->GetFace(isBold, false));
    }
    return candidates;
}

const CFSFont* CFSReplacementFontFinder::ChooseBest(std::span<const CFSFont* const> candidates,
                                                    const Tsl::CUnicodeSet& missing) const
{
    const CFSFont* best = nullptr;
    int bestLacking = 0;
    for (const CFSFont* candidate : candidates) {
        if (candidate == nullptr) {
            continue;
        }
        CFSSymbolMetricsCache& cache = CacheOf(*candidate);
        const auto lacking = static_cast<int>(
            std::ranges::count_if(missing, [&cache](char16_t character) { return !cache.HasSymbol(character); }));
        // Suppose 5 characters are missing and the candidates lack 5, 2, 2 and 0 of them. The
        // second is taken, the third only equals it and is passed over, and the fourth wins and
        // ends the search.
        if (best == nullptr || lacking < bestLacking) {
            best = candidate;
            bestLacking = lacking;
        }
        if (lacking == 0) {
            break;
        }
    }
    return best;
}

int CFSReplacementFontFinder::MatchSize(const CFSFont* own, const CFSFont& best) const
{
    const int size = Formatting().families[0].size;
    // A zero x-height in the best face would be a division by zero, and in the own face it would
    // shrink the text to MinSize.
    if (own == nullptr || own->XHeight() == 0 || best.XHeight() == 0) {
        return size;
    }
    // An own x-height of 500 at size 1000 against a best x-height of 520 gives 961, which is
    // rounded to 950.
    return std::clamp(RoundToStep(own->XHeight() * size / best.XHeight()), MinSize, MaxSize);
}

CFSFormattingVariant CFSReplacementFontFinder::MakeReplacementVariant(const CFSFont& best, int size,
                                                                      const Tsl::CUnicodeSet& missing) const
{
    CFSFormattingVariant variant{.formatting = Formatting()};
    auto& families = variant.formatting.families;
    // Slot 2 is replaced only if it names the same family as slot 0. This has to be read before
    // the loop, which overwrites the name in slot 0.
    const bool isPdfSlotTheSame = families[2].name == families[0].name;
    for (int slot = 0; slot < CFSFormatting::FamilyCount; slot++) {
        if (slot < 2 || isPdfSlotTheSame) {
            families[slot].name = best.FamilyName();
            families[slot].familyClass = static_cast<int>(best.FontClass());
            families[slot].size = size;
        }
    }
    // The winner may be upright although the cluster is italic, so the flag follows the face. The
    // bold flag is left as the cluster has it.
    variant.formatting.formatFlags.Set(FSFormattingFlag::Italic, best.Has(FSFontFlag::Italic));
    // A face draws the presentation form of a letter, so that is what it must have.
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin; index < range.end; index++) {
            if (missing.Has(range.line->symbols[index].shapedCode)) {
                // Each symbol gets a range of its own, even beside another missing one: symbols 4
                // and 5 give 4 to 5 and 5 to 6, with the end left out.
                variant.ranges.Add(CFSTextRange{index, index + 1, range.line});
            }
        }
    }
    return variant;
}

} // namespace Lumora
