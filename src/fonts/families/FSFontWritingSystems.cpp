/*
 * Looks a family name up in two constant tables and returns the mask of the row that matches. Four
 * searches share one signature and are tried in a fixed order: the whole name, a region as a word,
 * a region inside a name marked as CJK, and a known family followed by more words. The first that
 * finds a row settles the result. Each search returns a pointer into the tables, or null to pass
 * the name on. Nothing is cached or changed, so calls do not depend on each other.
 */
#include "fonts/families/FSFontWritingSystems.h"

#include "tessil/UnicodeString.h"
#include "util/KeywordsTools.h"

namespace Lumora {

namespace {

using namespace FontWritingSystem;

// A row of either table: the name is a whole family in one and a region token in the other.
struct CFamilyWritingSystems {
    std::u16string_view name;
    // Several systems are combined as bits: the 6912 of "HanaMin" is 0x1b00, which is Korean,
    // Japanese, Traditional Chinese and Simplified Chinese together. The highest bit is in use
    // too, so the type has to stay unsigned.
    std::uint32_t mask;
};

// Families and the writing systems that they cover.
constexpr CFamilyWritingSystems Families[] = {
    {u"Bahnschrift", 1},
    {u"Neue Haas Grotesk Text Pro", 1},
    {u"Arial Unicode MS", 7},
    {u"Abadi MT Condensed Light", 7},
    {u"Arial Nova", 7},
    {u"Book Antiqua", 7},
    {u"Calisto MT", 7},
    {u"Cambria", 7},
    {u"Candara", 7},
    {u"Century Gothic", 7},
    {u"Comic Sans MS", 7},
    {u"Consolas", 7},
    {u"Constantia", 7},
    {u"Copperplate Gothic", 7},
    {u"Copperplate Gothic Bold", 7},
    {u"Copperplate Gothic Light", 7},
    {u"Corbel", 7},
    {u"Franklin Gothic Medium", 7},
    {u"Gabriola", 7},
    {u"Georgia", 7},
    {u"Georgia Pro", 7},
    {u"Gill Sans Nova", 7},
    {u"Impact", 7},
    {u"Lucida Console", 7},
    {u"Lucida Handwriting", 7},
    {u"News Gothic MT", 7},
    {u"Palatino Linotype", 7},
    {u"Rockwell Nova", 7},
    {u"Segoe Print", 7},
    {u"Segoe Script", 7},
    {u"Sitka Banner", 7},
    {u"Sitka Display", 7},
    {u"Sitka Heading", 7},
    {u"Sitka Small", 7},
    {u"Sitka Subheading", 7},
    {u"Sitka Text", 7},
    {u"Trebuchet MS", 7},
    {u"Verdana", 7},
    {u"Verdana Pro", 7},
    {u"Westminster", 7},
    {u"Aharoni", 16},
    {u"David", 16},
    {u"FrankRuehl", 16},
    {u"Gisha", 16},
    {u"Levenim MT", 16},
    {u"Miriam", 16},
    {u"Miriam Fixed", 16},
    {u"Narkisim", 16},
    {u"Rod", 16},
    {u"Arial Hebrew", 16},
    {u"Corsiva Hebrew", 16},
    {u"New Peninim", 16},
    {u"Raanana", 16},
    {u"Lucida Sans Unicode", 23},
    {u"Sylfaen", 40},
    {u"Angsana New", 64},
    {u"AngsanaUPC", 64},
    {u"Browallia New", 64},
    {u"BrowalliaUPC", 64},
    {u"Cordia New", 64},
    {u"CordiaUPC", 64},
    {u"DilleniaUPC", 64},
    {u"EucrosiaUPC", 64},
    {u"FreesiaUPC", 64},
    {u"IrisUPC", 64},
    {u"JasmineUPC", 64},
    {u"KodchiangUPC", 64},
    {u"Leelawadee", 64},
    {u"LilyUPC", 64},
    {u"Ayuthaya", 64},
    {u"Krungthep", 64},
    {u"Sathu", 64},
    {u"Silom", 64},
    {u"Thonburi", 64},
    {u"Aldhabi", 128},
    {u"Andalus", 128},
    {u"Arabic Typesetting", 128},
    {u"Sakkal Majalla", 128},
    {u"Simplified Arabic", 128},
    {u"Traditional Arabic", 128},
    {u"Urdu Typesetting", 128},
    {u"Al Bayan", 128},
    {u"Baghdad", 128},
    {u"DecoType Naskh", 128},
    {u"Geeza Pro", 128},
    {u"Geezah", 128},
    {u"KufiStandard GK", 128},
    {u"Nadeem", 128},
    {u"Arial", 151},
    {u"Arial Black", 151},
    {u"Courier New", 151},
    {u"Times New Roman", 159},
    {u"Microsoft Sans Serif", 215},
    {u"Tahoma", 215},
    {u"Dengxian", SimplifiedChinese},
    {u"DengXian", SimplifiedChinese},
    {u"FangSong", SimplifiedChinese},
    {u"KaiTi", SimplifiedChinese},
    {u"Microsoft YaHei", SimplifiedChinese},
    {u"Microsoft YaHei UI", SimplifiedChinese},
    {u"NSimSun", SimplifiedChinese},
    {u"SimHei", SimplifiedChinese},
    {u"SimKai", SimplifiedChinese},
    {u"SimSun", SimplifiedChinese},
    {u"SimSun-ExtA", SimplifiedChinese},
    {u"SimSun-ExtB", SimplifiedChinese},
    {u"Beijing", SimplifiedChinese},
    {u"Hei", SimplifiedChinese},
    {u"Kai", SimplifiedChinese},
    {u"Song", SimplifiedChinese},
    {u"ST FangSong", SimplifiedChinese},
    {u"ST Heiti", SimplifiedChinese},
    {u"ST Kaiti", SimplifiedChinese},
    {u"ST Song", SimplifiedChinese},
    {u"Noto Serif CJK SC", SimplifiedChinese},
    {u"Noto Sans CJK SC", SimplifiedChinese},
    {u"DFKai-SB", TraditionalChinese},
    {u"Microsoft JhengHei", TraditionalChinese},
    {u"Microsoft JhengHei UI", TraditionalChinese},
    {u"MingLiU", TraditionalChinese},
    {u"PMingLiU", TraditionalChinese},
    {u"MingLiU-ExtB", TraditionalChinese},
    {u"PMingLiU-ExtB", TraditionalChinese},
    {u"MingLiU_HKSCS", TraditionalChinese},
    {u"MingLiU_HKSCS-ExtB", TraditionalChinese},
    {u"Apple LiGothic", TraditionalChinese},
    {u"Apple LiSung", TraditionalChinese},
    {u"BiauKai", TraditionalChinese},
    {u"LiHei Pro", TraditionalChinese},
    {u"LiSong Pro", TraditionalChinese},
    {u"Taipei", TraditionalChinese},
    {u"Noto Serif CJK TC", TraditionalChinese},
    {u"Noto Sans CJK TC", TraditionalChinese},
    {u"Meiryo", Japanese},
    {u"Meiryo UI", Japanese},
    {u"MS Gothic", Japanese},
    {u"MS PGothic", Japanese},
    {u"MS Mincho", Japanese},
    {u"MS PMincho", Japanese},
    {u"MS UI Gothic", Japanese},
    {u"UD Digi KyoKasho N-R", Japanese},
    {u"UD Digi KyoKasho NK-R", Japanese},
    {u"UD Digi KyoKasho NP-R", Japanese},
    {u"Yu Gothic", Japanese},
    {u"Yu Gothic UI", Japanese},
    {u"Yu Mincho", Japanese},
    {u".AquaKana", Japanese},
    {u"Hiragino Kaku Gothic Pro", Japanese},
    {u"Hiragino Kaku Gothic ProN", Japanese},
    {u"Hiragino Kaku Gothic Std", Japanese},
    {u"Hiragino Kaku Gothic StdN", Japanese},
    {u"Hiragino Maru Gothic Pro", Japanese},
    {u"Hiragino Maru Gothic ProN", Japanese},
    {u"Hiragino Mincho Pro", Japanese},
    {u"Hiragino Mincho ProN", Japanese},
    {u"Osaka", Japanese},
    {u"Yu Gothic Light", Japanese},
    {u"Yu Gothic Medium", Japanese},
    {u"Yu Gothic UI Light", Japanese},
    {u"Yu Gothic UI Medium", Japanese},
    {u"Noto Serif CJK JP", Japanese},
    {u"Noto Sans CJK JP", Japanese},
    {u"Batang", Korean},
    {u"BatangChe", Korean},
    {u"Dotum", Korean},
    {u"DotumChe", Korean},
    {u"Gulim", Korean},
    {u"GulimChe", Korean},
    {u"Gungsuh", Korean},
    {u"GungsuhChe", Korean},
    {u"Malgun Gothic", Korean},
    {u"Apple Gothic", Korean},
    {u"Apple Myungjo", Korean},
    {u"Gung Seoche", Korean},
    {u"#GungSeo", Korean},
    {u"Hangangche", Korean},
    {u"HeadlineA", Korean},
    {u"#HeadLineA", Korean},
    {u"Jung Gothic", Korean},
    {u"PC Myungjo", Korean},
    {u"#PCMyungjo", Korean},
    {u"Pilgiche", Korean},
    {u"#PilGi", Korean},
    {u"Seoul", Korean},
    {u"Shin Myungjo Neue", Korean},
    {u"Tae Graphic", Korean},
    {u"Noto Serif CJK KR", Korean},
    {u"Noto Sans CJK KR", Korean},
    {u"HanaMin", 6912},
    {u"Myanmar Text", 8192},
    {u"Marlett", 0x40000000},
    {u"Symbol", 0x40000000},
    {u"Webdings", 0x40000000},
    {u"Wingdings", 0x40000000},
    {u"Apple Symbols", 0x40000000},
    {u"Zapf Dingbats", 0x40000000},
    {u"Aparajita", 0x80000000},
    {u"Cambria Math", 0x80000000},
    {u"DaunPenh", 0x80000000},
    {u"DokChampa", 0x80000000},
    {u"Ebrima", 0x80000000},
    {u"Estrangelo Edessa", 0x80000000},
    {u"Euphemia", 0x80000000},
    {u"Gadugi", 0x80000000},
    {u"Gautami", 0x80000000},
    {u"Iskoola Pota", 0x80000000},
    {u"Javanese Text", 0x80000000},
    {u"Kalinga", 0x80000000},
    {u"Kartika", 0x80000000},
    {u"Khmer UI", 0x80000000},
    {u"Kokila", 0x80000000},
    {u"Lao UI", 0x80000000},
    {u"Latha", 0x80000000},
    {u"Mangal", 0x80000000},
    {u"Microsoft Himalaya", 0x80000000},
    {u"Microsoft New Tai Lue", 0x80000000},
    {u"Microsoft PhagsPa", 0x80000000},
    {u"Microsoft Tai Le", 0x80000000},
    {u"Microsoft Uighur", 0x80000000},
    {u"Microsoft Yi Baiti", 0x80000000},
    {u"Mongolian Baiti", 0x80000000},
    {u"MoolBoran", 0x80000000},
    {u"MV Boli", 0x80000000},
    {u"Nirmala UI", 0x80000000},
    {u"Nyala", 0x80000000},
    {u"Plantagenet Cherokee", 0x80000000},
    {u"Raavi", 0x80000000},
    {u"Sanskrit Text", 0x80000000},
    {u"Segoe MDL2 Assets", 0x80000000},
    {u"Segoe UI Emoji", 0x80000000},
    {u"Segoe UI Historic", 0x80000000},
    {u"Segoe UI Symbol", 0x80000000},
    {u"Shonar Bangla", 0x80000000},
    {u"Shruti", 0x80000000},
    {u"Tunga", 0x80000000},
    {u"Utsaah", 0x80000000},
    {u"Vani", 0x80000000},
    {u"Vijaya", 0x80000000},
    {u"Vrinda", 0x80000000},
    {u"Devanagari", 0x80000000},
    {u"Euphemia UCAS", 0x80000000},
    {u"Gujarati", 0x80000000},
    {u"Gurmukhi", 0x80000000},
    {u"Inai Mathi", 0x80000000},
    {u"Mshtakan", 0x80000000},
    {u"NISC GB18030", 0x80000000},
    {u"GB18030 Bitmap", 0x80000000},
    {u"Calibri", 0x80000007},
    {u"Calibri Light", 0x80000007},
    {u"Leelawadee UI", 0x80000040},
    {u"Segoe UI", 0x800000bf},
};

// The regions that the names of CJK families end with.
constexpr CFamilyWritingSystems RegionTokens[] = {
    {u"JP", Japanese},
    {u"KR", Korean},
    {u"SC", SimplifiedChinese},
    {u"TC", TraditionalChinese},
    {u"HK", TraditionalChinese},
    {u"jp", Japanese},
    {u"kr", Korean},
    {u"sc", SimplifiedChinese},
    {u"tc", TraditionalChinese},
    {u"hk", TraditionalChinese},
};

// Kept in capitals, though FindRegionKeyword lower-cases both this and the name before comparing.
constexpr std::u16string_view CjkMark = u"CJK";

// The comparison is by exact characters, case and blanks included, which is why the table can list
// both "Dengxian" and "DengXian". A name in another spelling goes on to the other searches, and
// "arial" ends up with 0.
const CFamilyWritingSystems* FindExactFamily(std::u16string_view name)
{
    for (const CFamilyWritingSystems& family : Families) {
        if (family.name == name) {
            return &family;
        }
    }
    return nullptr;
}

// Only a blank or an end of the name bounds a word; a hyphen does not. In "Source Han Sans KR" the
// token stands at 16 with a blank before it and ends at 18, the length of the name, so it counts.
bool IsWholeWordAt(std::u16string_view name, std::size_t position, std::size_t length)
{
    const std::size_t end = position + length;
    // The tests for either end of the name come first in each pair, as they keep the index within
    // the name.
    return (position == 0 || name[position - 1] == u' ') && (end == name.size() || name[end] == u' ');
}

// The order of the tokens decides, not their place in the name: a name with both "SC" and "JP" as
// words gives Japanese. Case matters here, so "Jp" matches neither "JP" nor "jp".
const CFamilyWritingSystems* FindRegionWord(std::u16string_view name)
{
    for (const CFamilyWritingSystems& token : RegionTokens) {
        // An occurrence inside a longer word must not end the search. In "SCALA SC" the token is
        // first found at 0, where an "A" follows, and then at 6, where it is a word.
        for (std::size_t position = name.find(token.name); position != std::u16string_view::npos;
             position = name.find(token.name, position + 1)) {
            if (IsWholeWordAt(name, position, token.name.size())) {
                return &token;
            }
        }
    }
    return nullptr;
}

// In a name such as "NotoSansCJKjp-Regular" the region is no word of its own.
const CFamilyWritingSystems* FindRegionKeyword(std::u16string_view name)
{
    // Two letters alone can turn up in a name by chance, so a name without the CJK mark is left to
    // the prefix search. The mark may be in any case.
    if (Tsl::ToLower(name).View().find(Tsl::ToLower(CjkMark)) == std::u16string_view::npos) {
        return nullptr;
    }
    for (const CFamilyWritingSystems& token : RegionTokens) {
        // Here too the first token in table order wins, wherever it stands in the name.
        if (ContainsKeyword(name, token.name)) {
            return &token;
        }
    }
    return nullptr;
}

// The blank after the family keeps whole words together: "Arial Narrow" takes the 151 of "Arial",
// while "Arialish" and "Arial-Bold" find nothing here.
const CFamilyWritingSystems* FindLongestFamilyPrefix(std::u16string_view name)
{
    const CFamilyWritingSystems* longest = nullptr;
    for (const CFamilyWritingSystems& family : Families) {
        const std::size_t length = family.name.size();
        // The length test comes first because name[length] must exist; a name equal to a family
        // was settled by FindExactFamily. Of several matches the longest holds: "Arial Unicode MS
        // Bold" starts with both "Arial" and "Arial Unicode MS", and gets 7 instead of 151.
        if (name.size() > length && name.starts_with(family.name) && name[length] == u' ' &&
            (longest == nullptr || length > longest->name.size())) {
            longest = &family;
        }
    }
    return longest;
}

} // namespace

std::uint32_t GetFontWritingSystems(std::u16string_view name)
{
    // The order matters. "Cambria Math" has a row of its own and must not fall to the prefix
    // "Cambria" with 7, and "Arial HK" gives Traditional Chinese because the region words are
    // tried before the prefix "Arial" with 151. All four must keep the same signature for the list
    // to have one element type.
    for (const auto find : {FindExactFamily, FindRegionWord, FindRegionKeyword, FindLongestFamilyPrefix}) {
        if (const CFamilyWritingSystems* found = find(name)) {
            return found->mask;
        }
    }
    // No row has an empty mask, so 0 can only mean that every search failed.
    return 0;
}

} // namespace Lumora
