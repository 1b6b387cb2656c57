/*
 * Cuts a PDF font name into subset tag, family part and style part, and gathers the family,
 * weight, slant and design from the pieces. Lookups go from the whole name to shorter pieces,
 * asking the fonts manager before the table of known fonts, and the first family found is kept.
 * Shortened weights, and then plain words within the name, are tried only while the name is not
 * yet recognised. The steps share the same fields and build on what earlier ones left there, so
 * their order in Parse matters.
 */
#include "fonts/pdf/FSPdfFontNameParser.h"

#include "fonts/families/FSFontNames.h"
#include "fonts/families/FSKnownFonts.h"
#include "fonts/services/FSFontsManager.h"
#include "pagemodel/results/FSFontStyleWords.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Lumora {

namespace {

// A subset font is named by six capital letters and a plus sign before the name of the font it was cut from.
constexpr int SubsetTagLength = 6;
constexpr char16_t SubsetTagEnd = u'+';

// Vendor and encoding suffixes that say nothing of the family, taken off in this order.
constexpr std::array<std::u16string_view, 4> NameSuffixes = {u"MT", u"-Identity-H", u"-AA", u"Uz"};
// Foundry prefixes glued to the family ("AdvTimes"), taken off only where a capital follows.
constexpr std::array<std::u16string_view, 3> VendorPrefixes = {u"Adv", u"Virtec", u"OR"};
// "MS-Mincho" is the family "MSMincho".
constexpr std::u16string_view MicrosoftPrefix = u"MS-";
constexpr std::u16string_view PostScriptSuffix = u"PS";
// The name is split at the last of these; the characters of the next set are merely dropped from
// the family part.
constexpr std::u16string_view NameSeparators = u"-,";
constexpr std::u16string_view FamilyPartSeparators = u"_-, ";

// Weights that some foundries write shortened into the family part ("FuturaBk"); the extra black is bold.
constexpr std::array<std::u16string_view, 3> AbbreviatedWeights = {u"xblk", u"md", u"bk"};
constexpr std::u16string_view BoldAbbreviation = u"xblk";

constexpr std::array<std::u16string_view, 6> BoldWords = {u"bold",  u"black", u"broad",
                                                          u"super", u"heavy", u"grotesque"};
constexpr std::array<std::u16string_view, 5> SansWords = {u"sans", u"gothic", u"tahoma", u"arial", u"helvetica"};
constexpr std::array<std::u16string_view, 7> SerifWords = {u"serif",   u"times",      u"courier", u"georgia",
                                                           u"antiqua", u"schoolbook", u"garamond"};

// Families that PDF files name by either of two names.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 3> BaseFamilyPairs = {{
    {u"Courier", u"Courier New"},
    {u"Helvetica", u"Arial"},
    {u"Times", u"Times New Roman"},
}};

bool IsSubsetTag(std::u16string_view tag)
{
    return std::all_of(tag.begin(), tag.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

// The words are in lower case, so the text must be lowered before the call.
template<std::size_t Count>
bool ContainsAny(const Tsl::CUnicodeString& text, const std::array<std::u16string_view, Count>& words)
{
    return std::any_of(words.begin(), words.end(), [&text](std::u16string_view word) { return text.Has(word); });
}

} // namespace

CFSPdfFontNameParser::CFSPdfFontNameParser(const CFSFontsManager* fontsManager, std::u16string_view name)
    : fontsManager(fontsManager), name(name)
{
}

std::uint32_t CFSPdfFontNameParser::StyleBits() const
{
    const std::pair<bool, std::uint32_t> bits[] = {
        {bold, CFSPdfFontStyle::BoldBit},         {regular, CFSPdfFontStyle::RegularBit},
        {italic, CFSPdfFontStyle::ItalicBit},     {upright, CFSPdfFontStyle::UprightBit},
        {serif, CFSPdfFontStyle::SerifBit},       {sans, CFSPdfFontStyle::SansSerifBit},
        {widthChanged, CFSPdfFontStyle::WidthBit}};
    std::uint32_t result = 0;
    for (const auto& [isSet, bit] : bits) {
        result |= isSet ? bit : 0;
    }
    return result;
}

// The whole name, the name without its subset tag and its family part are looked up in turn; the first found holds.
void CFSPdfFontNameParser::Parse()
{
    // "ABCDEF+Courier-Bold" is tried whole, then as "Courier-Bold", then as "Courier", with "Bold"
    // left as the style part.
    LookUpKnownFont(name);
    SplitSubsetTag();
    LookUpKnownFont(baseName);
    SplitName();
    LookUpKnownFont(familyPart);
    ParseStylePart();
    SetBaseFamily();
    if (recognised) {
        return;
    }
    recognised = TryAbbreviatedWeights(familyPart);
    // The family may have been found only by the step above, so its second name is looked for
    // again.
    SetBaseFamily();
    if (recognised) {
        return;
    }
    // An unknown family goes by its name as cut. An empty family matches none of the pairs, which
    // is why no second name can be set yet.
    if (family.IsEmpty()) {
        family = familyPart;
        TSL_ASSERT(baseFamily.IsEmpty());
    }
    CheckNameWords();
}

void CFSPdfFontNameParser::SplitSubsetTag()
{
    baseName = name;
    // At least one character must follow the plus sign: "ABCDEF+X" is split, while "ABCDEF+" stays
    // whole. The length is tested first, as the index relies on it.
    if (name.Length() >= SubsetTagLength + 2 && name[SubsetTagLength] == SubsetTagEnd &&
        IsSubsetTag(name.View(0, SubsetTagLength))) {
        subsetPrefix = name.Left(SubsetTagLength);
        baseName = name.Mid(SubsetTagLength + 1);
    }
}

void CFSPdfFontNameParser::SplitName()
{
    Tsl::CUnicodeString part = baseName;
    if (part.StartsWith(MicrosoftPrefix)) {
        // Only the dash goes. Left in place, it would split "MS-Mincho" into the family "MS" and
        // the style "Mincho".
        part.DeleteAt(static_cast<int>(MicrosoftPrefix.size()) - 1);
    }
    // This has to come before the split, or "Arial-Identity-H" would be cut at its last dash and
    // leave "H" as the style. An underscore that joined the suffix goes with it.
    for (const std::u16string_view suffix : NameSuffixes) {
        if (part.EndsWith(suffix)) {
            part = part.Left(part.Length() - static_cast<int>(suffix.size()));
            if (part.EndsWith(u"_")) {
                part = part.Left(part.Length() - 1);
            }
        }
    }
    // "Courier-New-Bold" gives the style "Bold" and, once its dash is dropped, the family part
    // "CourierNew". A separator in first place does not split, since nothing would be left for the
    // family.
    const std::size_t separator = part.View().find_last_of(NameSeparators);
    if (separator != std::u16string_view::npos && separator >= 1) {
        stylePart = part.Mid(static_cast<int>(separator) + 1);
        part = part.Left(static_cast<int>(separator));
    }
    familyPart.DeleteAll();
    for (const char16_t c : part) {
        if (FamilyPartSeparators.find(c) == std::u16string_view::npos) {
            familyPart += c;
        }
    }
    // This ending shows only after the split: "TimesNewRomanPS-BoldMT" loses "MT", then "-Bold",
    // and then "PS", leaving "TimesNewRoman".
    if (familyPart.EndsWith(PostScriptSuffix)) {
        familyPart = familyPart.Left(familyPart.Length() - static_cast<int>(PostScriptSuffix.size()));
    }
    for (const std::u16string_view prefix : VendorPrefixes) {
        const int length = static_cast<int>(prefix.size());
        // A letter is a capital if lowering changes it, so "AdvTimes" becomes "Times" but "Advent"
        // stays. The length test keeps the index within the name.
        if (familyPart.StartsWith(prefix) && familyPart.Length() > length &&
            Tsl::ToLower(familyPart[length]) != familyPart[length]) {
            familyPart = familyPart.Mid(length);
        }
    }
}

void CFSPdfFontNameParser::ParseStylePart()
{
    CFSFontStyleWords words(stylePart);
    words.Parse();
    const std::uint32_t found = words.Flags();
    // Marks are added and not overwritten, because the lookup may already have set italic for a
    // family that has no regular face.
    bold = bold || (found & CFSFontStyleWords::Bold) != 0;
    regular = regular || (found & CFSFontStyleWords::LightOrRegular) != 0;
    italic = italic || (found & CFSFontStyleWords::Italic) != 0;
    widthChanged = widthChanged || (found & CFSFontStyleWords::Width) != 0;
    // A style part made of style words alone says all there is of the weight and the slant.
    if (words.Rest().IsEmpty() && !family.IsEmpty()) {
        // With a family known, "Bold" alone also means upright, and "Italic" alone also means
        // regular; a medium weight is not taken for regular.
        regular = regular || (found & (CFSFontStyleWords::Bold | CFSFontStyleWords::Medium)) == 0;
        upright = upright || (found & CFSFontStyleWords::Italic) == 0;
    }
    recognised = words.Rest().IsEmpty() && !family.IsEmpty();
}

// Each abbreviation starts afresh from the whole part: "FuturaBk" is lowered, loses "bk" and is
// looked up as "futura". The first one that is present while a family is known ends the search.
bool CFSPdfFontNameParser::TryAbbreviatedWeights(std::u16string_view part)
{
    for (const std::u16string_view abbreviation : AbbreviatedWeights) {
        if (part.empty()) {
            continue;
        }
        Tsl::CUnicodeString lowered = Tsl::ToLower(part);
        const int position = lowered.Find(abbreviation);
        if (position == Tsl::NotFound) {
            continue;
        }
        lowered.DeleteAt(position, static_cast<int>(abbreviation.size()));
        // A part that is nothing but the abbreviation leaves no name to look up.
        if (!lowered.IsEmpty()) {
            LookUpKnownFont(lowered);
        }
        // The family may also date from before this call; the lookup above then changes nothing,
        // and the presence of the abbreviation decides.
        if (!family.IsEmpty()) {
            bold = bold || abbreviation == BoldAbbreviation;
            return true;
        }
    }
    return false;
}

void CFSPdfFontNameParser::CheckNameWords()
{
    TSL_ASSERT(!recognised);
    // The base name still holds the style part, so weight words are found there as well.
    const Tsl::CUnicodeString lowered = Tsl::ToLower(baseName);
    bold = bold || ContainsAny(lowered, BoldWords);
    sans = sans || ContainsAny(lowered, SansWords);
    // Sans words go first because "sansserif" contains a word of both lists and must count as sans
    // only.
    if (!sans) {
        serif = serif || ContainsAny(lowered, SerifWords);
    }
}

void CFSPdfFontNameParser::LookUpKnownFont(std::u16string_view fontName)
{
    // A family already found ends the lookup here. Otherwise the fonts manager is asked, and on
    // success LookUpPdfFont has filled the fields itself.
    if (!family.IsEmpty() || LookUpPdfFont(fontName)) {
        return;
    }
    const CFSKnownFont* known = FindKnownFont(fontName);
    if (known == nullptr) {
        return;
    }
    family = known->name;
    serif = known->flags.Has(KnownFontFlag::Serif);
    sans = known->flags.Has(KnownFontFlag::SansSerif);
    xHeight = known->xHeight;
}

// The fonts that the host has for the PDF text layer know their families better than any table.
bool CFSPdfFontNameParser::LookUpPdfFont(std::u16string_view fontName)
{
    if (fontsManager == nullptr) {
        return false;
    }
    const CFSFontList& list = fontsManager->GetFontList(true);
    TSL_ASSERT(!list.IsEmpty());
    const CFSFontEntry* entry = list.FindEntryByDisplayName(NormalizeFontName(fontName));
    if (entry == nullptr) {
        return false;
    }
    const CFSFont* font = entry->Regular();
    // A family with no regular face is described by its italic one, and the name then counts as
    // italic whatever its style part says. An entry must have one of the two.
    if (font == nullptr) {
        font = entry->Italic();
        italic = true;
    }
    TSL_ASSERT(font != nullptr);
    family = entry->DisplayName();
    serif = font->Has(FSFontFlag::Serif);
    sans = font->Has(FSFontFlag::SansSerif);
    xHeight = font->XHeight();
    return true;
}

// The pairs work both ways: "Arial" gives "Helvetica" and "Helvetica" gives "Arial". The
// comparison is exact, and a family outside the pairs leaves the second name as it was.
void CFSPdfFontNameParser::SetBaseFamily()
{
    for (const auto& [first, second] : BaseFamilyPairs) {
        if (family == first) {
            baseFamily = second;
        } else if (family == second) {
            baseFamily = first;
        }
    }
}

} // namespace Lumora
