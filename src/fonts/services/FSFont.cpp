/*
 * Works out from a host font file what font detection needs to know of a face: its metrics, flags,
 * writing systems, CJK design, class and x-height. All of this is done once, in the constructor,
 * and the order matters there. The symbol caches come first because the CJK design and the
 * x-height are read from them. The flags start from the host's traits, are corrected by the family
 * name, the CJK design and the derived style, and only then decide the class.
 */
#include "fonts/services/FSFont.h"

#include "fonts/families/FSFontWritingSystems.h"
#include "util/KeywordsTools.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Lumora {

using Fonts::FontTrait;

namespace {

// Ascent and line height are kept in thousandths of the em, whatever units the font file uses.
constexpr int PerMille = 1000;
constexpr int BoldWeight = 700;
// What a face without an 'x' is taken to have.
constexpr int DefaultXHeight = 500;

// Families whose designers mark them wrongly.
constexpr std::u16string_view SansSerifNames[] = {
    u"AdobeStd#Helvetica", u"Century Gothic", u"Comic Sans MS", u"Corbel", u"Lucida Sans Unicode", u"SimHei"};
constexpr std::u16string_view SerifNames[] = {u"AdobeStd#Times", u"AdobeStd#Courier", u"Constantia",
                                              u"David",          u"FrankRuehl",       u"SimSun"};
constexpr std::u16string_view SansSerifMark = u"Sans";

struct CCjkStyleKeyword {
    FSCjkStyle style;
    std::u16string_view keyword;
};

// Words of the names of CJK families that tell their design, searched in this order.
constexpr CCjkStyleKeyword CjkStyleKeywords[] = {
    {FSCjkStyle::Ming, u"Ming"},
    {FSCjkStyle::Ming, u"Mingti"},
    {FSCjkStyle::Ming, u"Song"},
    {FSCjkStyle::Ming, u"Songti"},
    {FSCjkStyle::Ming, u"Sung"},
    {FSCjkStyle::Ming, u"Sungti"},
    {FSCjkStyle::Ming, u"Mincho"},
    {FSCjkStyle::Ming, u"Minch\u014D"},
    {FSCjkStyle::Ming, u"SimSun"},
    {FSCjkStyle::Ming, u"Batang"},
    {FSCjkStyle::Ming, u"Gungsuh"},
    {FSCjkStyle::Ming, u"HanaMin"},
    {FSCjkStyle::Ming, u"Zhongsong"},
    {FSCjkStyle::Ming, u"Myungjo"},
    {FSCjkStyle::Ming, u"Myeongjo"},
    {FSCjkStyle::Ming, u"Baosong"},
    {FSCjkStyle::Ming, u"Source Han Serif"},
    {FSCjkStyle::Ming, u"Noto Serif CJK"},
    {FSCjkStyle::Gothic, u"Hei"},
    {FSCjkStyle::Gothic, u"Heiti"},
    {FSCjkStyle::Gothic, u"PingFang"},
    {FSCjkStyle::Gothic, u"MS Gothic"},
    {FSCjkStyle::Gothic, u"PGothic"},
    {FSCjkStyle::Gothic, u"Yu Gothic"},
    {FSCjkStyle::Gothic, u"LiGothic"},
    {FSCjkStyle::Gothic, u"Malgun Gothic"},
    {FSCjkStyle::Gothic, u"MonaGothic"},
    {FSCjkStyle::Gothic, u"MonaUIGothic"},
    {FSCjkStyle::Gothic, u"Meiryo"},
    {FSCjkStyle::Gothic, u"Dotum"},
    {FSCjkStyle::Gothic, u"Gulim"},
    {FSCjkStyle::Gothic, u"Source Han Sans"},
    {FSCjkStyle::Gothic, u"Noto Sans CJK"},
    {FSCjkStyle::Gothic, u"Dengxian"},
    {FSCjkStyle::Gothic, u"DengXian"},
    {FSCjkStyle::Gothic, u"Xihei"},
    {FSCjkStyle::Gothic, u"Arial Unicode MS"},
    {FSCjkStyle::Kai, u"Kai"},
    {FSCjkStyle::Kai, u"Kaiti"},
    {FSCjkStyle::Kai, u"Xingkai"},
    {FSCjkStyle::FangSong, u"Fang Song"},
    {FSCjkStyle::FangSong, u"FangSong"},
    {FSCjkStyle::FangSong, u"Fangsong"},
    {FSCjkStyle::FangSong, u"Fang"},
};

// Where no keyword tells the design, these words of the name may.
constexpr CCjkStyleKeyword CjkDesignWords[] = {
    {FSCjkStyle::Gothic, u"Gothic"},
    {FSCjkStyle::Gothic, u"Sans"},
    {FSCjkStyle::Ming, u"Serif"},
};

// A face that draws one of these is a CJK face: an ideograph, a Hangul syllable, a hiragana.
constexpr std::u16string_view CjkProbes = u"\u4E00\uAC00\u3041";

struct CHostTrait {
    FontTrait trait;
    FSFontFlag flag;
};

// A trait that the host does not report clears its flag, so each flag in this table starts from
// the host's word.
constexpr CHostTrait HostTraits[] = {
    {FontTrait::FixedPitch, FSFontFlag::FixedPitch}, {FontTrait::Serif, FSFontFlag::Serif},
    {FontTrait::SansSerif, FSFontFlag::SansSerif},   {FontTrait::Handwritten, FSFontFlag::Handwritten},
    {FontTrait::Italic, FSFontFlag::Italic},         {FontTrait::Bold, FSFontFlag::Bold},
    {FontTrait::Symbolic, FSFontFlag::Symbolic},     {FontTrait::HasVerticalMetrics, FSFontFlag::VerticalMetrics},
};

bool IsOneOf(std::u16string_view name, std::span<const std::u16string_view> names)
{
    // The whole name has to match, case included, so "David" does not cover a longer name that
    // begins with it.
    return std::ranges::find(names, name) != names.end();
}

// Font units times a size can pass the range of int for the huge letters of a damaged page, so the product is taken
// wide and the result held within what an int can take.
int ScaleFontUnits(int units, int scale, int unitsPerEm)
{
    // The division drops the fraction: 1900 units of 2048 at scale 1000 give 927. A negative
    // result is raised to 0. The units per em must not be zero.
    const std::int64_t scaled = static_cast<std::int64_t>(units) * scale / unitsPerEm;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, std::numeric_limits<int>::max()));
}

} // namespace

int ScaleFontAscent(const Fonts::CFontMetrics& metrics, int scale)
{
    // The line gap counts as part of the ascent. With an ascender of 1800, a gap of 60 and a clip
    // ascent of 1854, the 1860 wins, which is 908 per mille of an em of 2048.
    return ScaleFontUnits(std::max(metrics.ascender + metrics.lineGap, metrics.clipAscent), scale, metrics.unitsPerEm);
}

int ScaleFontDescent(const Fonts::CFontMetrics& metrics, int scale)
{
    // The descender is negative below the baseline and the clip descent is positive, so the sign
    // is turned before they are compared.
    return ScaleFontUnits(std::max(-metrics.descender, metrics.clipDescent), scale, metrics.unitsPerEm);
}

CFSFont::CFSFont(const CFSFontEntry& entry, Tsl::CPtr<CFSFontFileGuard> fontFile, bool isDerived, bool isDerivedBold)
    : entry(entry), fontFile(std::move(fontFile))
{
    // The parameter has the member's name and has been moved from, so the body must go through
    // this-> to reach the file.
    TSL_ASSERT(this->fontFile != nullptr);
    familyName = this->fontFile->GetFamilyName();
    hostMetrics = this->fontFile->GetMetrics();
    ascent = ScaleFontAscent(hostMetrics, PerMille);
    // At least 1, even for a font whose metrics are all zero.
    lineHeight = std::max(ascent + ScaleFontDescent(hostMetrics, PerMille), 1);

    // For a derived face the caller's word on boldness replaces the simulation reported by the
    // file, so a derived face that is not bold is measured without emboldening.
    const bool isEmboldened =
        isDerived ? isDerivedBold : this->fontFile->GetStyleFlags().Has(Fonts::FontSimulation::Bold);
    normalCache = Tsl::MakeOwner<CFSSymbolMetricsCache>(
        Tsl::MakeOwner<CFSNormalSymbolMetricsCalculator>(this->fontFile, isEmboldened, ascent));
    smallCapCache = Tsl::MakeOwner<CFSSymbolMetricsCache>(
        Tsl::MakeOwner<CFSSmallCapSymbolMetricsCalculator>(this->fontFile, isEmboldened, ascent));
    verticalCache = Tsl::MakeOwner<CFSSymbolMetricsCache>(
        Tsl::MakeOwner<CFSVerticalSymbolMetricsCalculator>(this->fontFile, isEmboldened, ascent));

    SetHostFlags();
    writingSystems = GetFontWritingSystems(familyName);
    // Needs the normal cache and the family name, both set above.
    cjkStyle = FindCjkStyle();
    // Has to follow SetHostFlags, which would otherwise overwrite the corrections with the host's
    // traits.
    ApplyNameRules();
    if (cjkStyle == FSCjkStyle::Kai) {
        // Kai is the ordinary brush design of CJK text, not a script face.
        flags.Clear(FSFontFlag::Handwritten);
    }
    if (isDerived) {
        flags.Set(FSFontFlag::Simulated);
        // Also clears a bold flag that came from the host when the derived face is not bold.
        // BoldWeight keeps what the file's weight says.
        flags.Set(FSFontFlag::Bold, isDerivedBold);
    }
    // Reads the finished flags. Any earlier, a Kai face that the host calls handwritten would
    // still get the Handwritten class.
    fontClass = FindFontClass();
    xHeight = MeasureXHeight();
}

CFSSymbolMetricsCache& CFSFont::GetSymbolMetricsCache(bool isSmallCaps, bool isVertical) const
{
    // Vertical text takes precedence: with both arguments true the small capitals are ignored.
    if (isVertical) {
        return *verticalCache;
    }
    return isSmallCaps ? *smallCapCache : *normalCache;
}

void CFSFont::SetHostFlags()
{
    for (const CHostTrait& hostTrait : HostTraits) {
        flags.Set(hostTrait.flag, hostMetrics.traits.Has(hostTrait.trait));
    }
    const auto simulation = fontFile->GetStyleFlags();
    // A simulated style only adds flags. Without one, the italic and bold traits of the host
    // stand.
    if (simulation.Has(Fonts::FontSimulation::Italic)) {
        flags.Set(FSFontFlag::Italic | FSFontFlag::Simulated);
    }
    if (simulation.Has(Fonts::FontSimulation::Bold)) {
        flags.Set(FSFontFlag::Bold | FSFontFlag::Simulated);
    }
    flags.Set(FSFontFlag::PdfFont, fontFile->GetFontKind() == Fonts::FontKind::PdfTextLayer);
    // Taken from the numeric weight, apart from the Bold flag: a face of weight 600 with the bold
    // trait has Bold but not BoldWeight.
    flags.Set(FSFontFlag::BoldWeight, hostMetrics.weight >= BoldWeight);
}

void CFSFont::ApplyNameRules()
{
    bool isSerif = false;
    if (IsOneOf(familyName, SansSerifNames)) {
        isSerif = false;
    } else if (IsOneOf(familyName, SerifNames)) {
        isSerif = true;
    } else if (familyName.View().find(SansSerifMark) == std::u16string_view::npos) {
        // A name that is in neither list and has no "Sans" in it keeps the host's flags. The lists
        // are tried first, so a listed name is settled before the mark is looked for.
        return;
    }
    // Both flags are written as opposites, so a face that the host marked as both or neither comes
    // out as exactly one.
    flags.Set(FSFontFlag::Serif, isSerif);
    flags.Set(FSFontFlag::SansSerif, !isSerif);
}

FSCjkStyle CFSFont::FindCjkStyle() const
{
    // The name is not consulted unless the face draws one of the probes, so a Latin face with
    // "Gothic" in its name gets no CJK design.
    if (!std::ranges::any_of(CjkProbes, [this](char16_t probe) { return normalCache->HasSymbol(probe); })) {
        return FSCjkStyle::None;
    }
    const CCjkStyleKeyword* longest = nullptr;
    for (const CCjkStyleKeyword& keyword : CjkStyleKeywords) {
        // The longest match wins because short keywords occur inside longer ones: "Fang Song" has
        // the Ming word "Song" in it, but the whole nine characters make it FangSong. Between
        // keywords of equal length the earlier in the table stays.
        if ((longest == nullptr || keyword.keyword.size() > longest->keyword.size()) &&
            ContainsKeyword(familyName, keyword.keyword)) {
            longest = &keyword;
        }
    }
    if (longest != nullptr) {
        return longest->style;
    }
    // Here the first match decides, not the longest.
    for (const CCjkStyleKeyword& word : CjkDesignWords) {
        if (ContainsKeyword(familyName, word.keyword)) {
            return word.style;
        }
    }
    return FSCjkStyle::None;
}

FSFontClass CFSFont::FindFontClass() const
{
    // Several of these flags can be set at once, so the order of the tests is the precedence: a
    // fixed-pitch face with serifs is FixedPitch, and a handwritten one is Handwritten whatever
    // else it is.
    if (Has(FSFontFlag::Handwritten)) {
        return FSFontClass::Handwritten;
    }
    if (Has(FSFontFlag::FixedPitch)) {
        return FSFontClass::FixedPitch;
    }
    if (Has(FSFontFlag::SansSerif)) {
        return FSFontClass::SansSerif;
    }
    return Has(FSFontFlag::Serif) ? FSFontClass::Serif : FSFontClass::Unknown;
}

int CFSFont::MeasureXHeight() const
{
    const CFSSymbolMetrics* x = normalCache->GetSymbolMetrics(u'x');
    // The vertical coordinate grows downwards, so the bottom is the larger number. A box without
    // height gives 0, which the replacement font finder tests for before it divides.
    return x != nullptr ? x->bottom - x->top : DefaultXHeight;
}

} // namespace Lumora
