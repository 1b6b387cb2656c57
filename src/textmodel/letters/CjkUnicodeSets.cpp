/*
 * Builds the sets that tell which characters count as Chinese, Japanese or Korean and which of
 * them fill their cell. The alphabets of the host's languages are gathered into a CJK and a
 * non-CJK group, and these narrow a fixed table of ranges to the final characters. The remaining
 * sets are cut from that result or come from ranges of their own. For the shared instance this
 * happens once, in the first call of GetInstance, and GetCjkRepresentativeChar then reads it to
 * reduce a character to the one that stands for its group.
 */
#include "textmodel/letters/CjkUnicodeSets.h"

#include "fonts/CjkScripts.h"
#include "glotta/Unicode.h"
#include "glotta/UnicodeScripts.h"
#include "hostapi/services/PredefinedLanguages.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

#include <span>

namespace Lumora {

namespace {

using Glotta::UnicodeScripts::CCharacterRange;

// A replacement for this or for the syllable below must be in neither the small nor the thin
// table, since the constructor asserts that both are full-size.
constexpr char16_t RepresentativeIdeograph = 0x4EAE;
constexpr char16_t RepresentativeSyllable = 0xAFE8;

// The upper bound of the characters set: the host's alphabets only take away from it, so a
// character missing here is not CJK on any host.
constexpr CCharacterRange CjkCharacters[] = {
    {0x0028, 0x0029}, {0x1100, 0x11FF}, {0x2014, 0x2014}, {0x2026, 0x2026}, {0x203B, 0x203B}, {0x2460, 0x247D},
    {0x2776, 0x277F}, {0x3001, 0x3003}, {0x3005, 0x3005}, {0x3007, 0x3012}, {0x3014, 0x3017}, {0x301C, 0x301C},
    {0x3036, 0x3036}, {0x3041, 0x3094}, {0x309D, 0x309D}, {0x30A1, 0x30FA}, {0x30FC, 0x30FE}, {0x3130, 0x318F},
    {0x3220, 0x3229}, {0x3231, 0x3231}, {0x3251, 0x325F}, {0x3280, 0x3289}, {0x32A3, 0x32A3}, {0x4E00, 0x9FFF},
    {0xAC00, 0xD7A3}, {0xFF01, 0xFF5E}};

// Not a subset of the table above: 0x30FB is in this range but not in CjkCharacters, so being kana
// does not imply being in the characters set.
constexpr CCharacterRange Kana = {0x3040, 0x30FF};

// Parentheses, the em dash, the ellipsis and the reference mark, which other scripts use as well.
constexpr std::u16string_view SharedPunctuation = u"()\u2014\u2026\u203B";

// Characters that stay clear of the top or the bottom of their cell.
constexpr CCharacterRange SmallCharacters[] = {
    {0x3043, 0x3044}, {0x3063, 0x3064}, {0x30A1, 0x30A2}, {0x30A7, 0x30A8}, {0x30B3, 0x30B3}, {0x30C3, 0x30C4},
    {0x30CB, 0x30CB}, {0x30CD, 0x30CD}, {0x30CF, 0x30D1}, {0x30DE, 0x30DE}, {0x30E5, 0x30E8}, {0x30ED, 0x30ED},
    {0x30F1, 0x30F1}, {0x4E06, 0x4E06}, {0x4E8C, 0x4E8C}, {0x4EBC, 0x4EBC}, {0x5165, 0x5165}, {0x516B, 0x516B},
    {0x51AE, 0x51AE}, {0x5338, 0x5338}, {0x535D, 0x535D}, {0x53CC, 0x53CC}, {0x53E3, 0x53E3}, {0x53ED, 0x53ED},
    {0x53FA, 0x53FA}, {0x53FF, 0x53FF}, {0x5423, 0x5423}, {0x5427, 0x5427}, {0x546C, 0x546C}, {0x54E1, 0x54E1},
    {0x5902, 0x5902}, {0x5910, 0x5910}, {0x5C78, 0x5C78}, {0x5C7E, 0x5C7E}, {0x5DDB, 0x5DDB}, {0x5DE5, 0x5DE5},
    {0x5EFE, 0x5EFE}, {0x5F13, 0x5F13}, {0x5FC3, 0x5FC3}, {0x6535, 0x6535}, {0x6BB3, 0x6BB3}, {0x723F, 0x723F},
    {0x7390, 0x7390}, {0x7392, 0x7392}, {0x7533, 0x7533}, {0x7560, 0x7560}, {0x76BF, 0x76BF}, {0x77F6, 0x77F6},
    {0x77F9, 0x77F9}, {0x77FC, 0x77FC}, {0x7820, 0x7821}, {0x7858, 0x7858}, {0x7F65, 0x7F65}, {0x7F7E, 0x7F7E},
    {0x8099, 0x8099}, {0x80C3, 0x80C4}, {0x8C78, 0x8C78}, {0x8C9F, 0x8C9F}, {0x8D1E, 0x8D1E}, {0x8D20, 0x8D20},
    {0x8DB4, 0x8DB4}};

// Punctuation, radicals and other characters that are much flatter or narrower than their cell.
constexpr CCharacterRange ThinCharacters[] = {
    {0x0028, 0x0029}, {0x2014, 0x2014}, {0x2026, 0x2026}, {0x3001, 0x3003}, {0x3008, 0x3011}, {0x3014, 0x3017},
    {0x301C, 0x301C}, {0x3045, 0x3046}, {0x304D, 0x304D}, {0x304F, 0x304F}, {0x3078, 0x307A}, {0x3082, 0x3082},
    {0x308A, 0x308A}, {0x309D, 0x309D}, {0x30A3, 0x30A4}, {0x30C8, 0x30C9}, {0x30D8, 0x30DA}, {0x30DF, 0x30DF},
    {0x30EA, 0x30EA}, {0x30FC, 0x30FE}, {0x4E00, 0x4E00}, {0x4E06, 0x4E06}, {0x4E28, 0x4E29}, {0x4E2B, 0x4E2C},
    {0x4E36, 0x4E37}, {0x4E3F, 0x4E41}, {0x4E4A, 0x4E4A}, {0x4E5A, 0x4E5B}, {0x4E61, 0x4E61}, {0x4E85, 0x4E85},
    {0x4EA0, 0x4EA0}, {0x4EBB, 0x4EBC}, {0x5182, 0x5182}, {0x5191, 0x5191}, {0x5196, 0x5196}, {0x51AB, 0x51AB},
    {0x51F5, 0x51F5}, {0x5202, 0x5202}, {0x535C, 0x535D}, {0x5369, 0x536A}, {0x53FE, 0x53FE}, {0x56D7, 0x56D7},
    {0x5B80, 0x5B80}, {0x5C22, 0x5C23}, {0x5DDB, 0x5DDC}, {0x5DFE, 0x5DFE}, {0x5E1B, 0x5E1B}, {0x5E20, 0x5E20},
    {0x5EF4, 0x5EF4}, {0x5EFE, 0x5EFE}, {0x5F61, 0x5F61}, {0x5F73, 0x5F73}, {0x5FC4, 0x5FC4}, {0x624C, 0x624C},
    {0x6534, 0x6535}, {0x65E5, 0x65E5}, {0x65E8, 0x65E8}, {0x6C35, 0x6C35}, {0x706C, 0x706C}, {0x722B, 0x722B},
    {0x725C, 0x725C}, {0x72AD, 0x72AD}, {0x7676, 0x7676}, {0x76EE, 0x76EE}, {0x793B, 0x793B}, {0x7CF9, 0x7CF9},
    {0x7E9F, 0x7E9F}, {0x7F52, 0x7F53}, {0x8002, 0x8002}, {0x8096, 0x8096}, {0x81EA, 0x81EA}, {0x8279, 0x8279},
    {0x864D, 0x864D}, {0x8864, 0x8864}, {0x8980, 0x8980}, {0x8A01, 0x8A01}, {0x8BA0, 0x8BA0}, {0x8C9E, 0x8C9E},
    {0x8FB6, 0x8FB6}, {0x91D2, 0x91D2}, {0x9485, 0x9485}, {0x9578, 0x9578}, {0x961D, 0x961D}, {0x98E0, 0x98E0},
    {0x9963, 0x9963}, {0x9FB0, 0x9FB0}, {0x9FB4, 0x9FB4}, {0x9FB6, 0x9FBB}, {0xFF01, 0xFF5E}};

// Ranges may overlap or come in any order, as they merge into one set. AddRange takes a start and
// a count, while FromRange takes both ends.
Tsl::CUnicodeSet CreateUnicodeSetFromRanges(std::span<const CCharacterRange> ranges)
{
    Tsl::CUnicodeSet set;
    for (const CCharacterRange& range : ranges) {
        TSL_ASSERT(range.first <= range.last);
        set.AddRange(range.first, range.Count());
    }
    return set;
}

Tsl::CUnicodeSet CreateUnicodeSetFromRange(CCharacterRange range)
{
    return Tsl::CUnicodeSet::FromRange(range.first, range.last);
}

// The letters of the host's recognition languages.
struct CAlphabets {
    Tsl::CUnicodeSet cjk;
    Tsl::CUnicodeSet other;
    // The CJK languages cover both kinds of Chinese, Japanese and Korean.
    bool isComplete = false;
};

// A language with a CJK script flag puts its whole alphabet into the CJK group, even letters that
// are not CJK themselves. The flags of all languages are joined, so a single script without a
// language leaves isComplete false.
CAlphabets CollectPredefinedLanguageLetters(const DocumentProcessing::IPredefinedLanguages& languages)
{
    CAlphabets alphabets;
    CjkScripts scripts;
    for (const DocumentProcessing::CPredefinedLanguage& language : languages.GetLanguages()) {
        const CjkScripts script = GetCjkScriptFlagOfLanguage(language.id);
        scripts |= script;
        for (const Tsl::CUnicodeSet& part : language.alphabets) {
            (script.IsEmpty() ? alphabets.other : alphabets.cjk).UnionWith(part);
        }
    }
    alphabets.isComplete = scripts.HasAll(AllCjkScripts);
    return alphabets;
}

Tsl::CUnicodeSet SelectCjkCharacters(const CAlphabets& alphabets)
{
    // Only a host that knows every CJK script can tell what is not CJK.
    const Tsl::CUnicodeSet all = CreateUnicodeSetFromRanges(CjkCharacters);
    // With all scripts known, a table character stays only if a CJK alphabet has it. Otherwise the
    // whole table stays except the shared punctuation, so ideographs of a script without a
    // language still count. Either way the non-CJK alphabets have the last word: if one lists
    // U+2014, the dash drops out even when a CJK alphabet lists it too.
    return (alphabets.isComplete ? all & alphabets.cjk : all - Tsl::CUnicodeSet(SharedPunctuation)) - alphabets.other;
}

} // namespace

const CCjkUnicodeSets& CCjkUnicodeSets::GetInstance()
{
    using DocumentProcessing::IPredefinedLanguages;
    static const CCjkUnicodeSets sets(*Tsl::CreateObject<IPredefinedLanguages>(IPredefinedLanguages::ClassName));
    return sets;
}

// Members are initialised in the order of their declaration, so characters must stay declared
// before fullSize, and kana and hangulSyllables before letters, which is computed from them. The
// languages are read only here and no reference to them is kept.
CCjkUnicodeSets::CCjkUnicodeSets(const DocumentProcessing::IPredefinedLanguages& languages)
    : characters(SelectCjkCharacters(CollectPredefinedLanguageLetters(languages))),
      fullSize(characters - CreateUnicodeSetFromRanges(ThinCharacters) - CreateUnicodeSetFromRanges(SmallCharacters)),
      kana(CreateUnicodeSetFromRange(Kana)),
      hangulSyllables(CreateUnicodeSetFromRange(
          Glotta::UnicodeScripts::GetRange(Glotta::UnicodeScripts::GetId("HangulSyllables")))),
      letters((characters & (Glotta::Unicode::GetLetters() | Glotta::Unicode::GetDigits() | hangulSyllables)) - kana)
{
    TSL_ASSERT(Glotta::Unicode::GetLetters().Has(RepresentativeIdeograph));
    TSL_ASSERT(fullSize.Has(RepresentativeIdeograph) && fullSize.Has(RepresentativeSyllable));
    TSL_ASSERT(hangulSyllables.Has(RepresentativeSyllable));
}

// Where the host counts these as CJK, 0x4E01 becomes the ideograph, 0x4E00 stays because it is in
// the thin table, and 0x3042 stays because it is kana. Full-size signs that are neither kana nor
// syllables, such as 0x2460, become the ideograph too.
char16_t GetCjkRepresentativeChar(char16_t character)
{
    const CCjkUnicodeSets& sets = CCjkUnicodeSets::GetInstance();
    if (!sets.fullSize.Has(character) || sets.kana.Has(character)) {
        return character;
    }
    return sets.hangulSyllables.Has(character) ? RepresentativeSyllable : RepresentativeIdeograph;
}

} // namespace Lumora
