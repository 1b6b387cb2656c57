#include "fonts/pdf/FSParsedPdfFontStyle.h"

#include "fonts/families/FSKnownFonts.h"
#include "fonts/pdf/FSSerializedPdfFontStyle.h"

#include <algorithm>
#include <array>

namespace Lumora {

namespace {

// A subset font is named by six capital letters and a plus sign before the name of the font it was cut from.
constexpr int SubsetTagLength = 6;
constexpr char16_t SubsetTagEnd = u'+';

// Marks of the style bits that the comparisons read.
constexpr std::uint32_t SerifBit = 0x10;
constexpr std::uint32_t SubscriptBit = 0x80;
constexpr std::uint32_t SuperscriptBit = 0x100;

// Vendor and encoding suffixes that say nothing of the family.
constexpr std::array<std::u16string_view, 4> NameSuffixes = {u"MT", u"-Identity-H", u"-AA", u"Uz"};

std::u16string_view WithoutSubsetTag(std::u16string_view name)
{
    if (name.size() < SubsetTagLength + 2 || name[SubsetTagLength] != SubsetTagEnd) {
        return name;
    }
    const auto tag = name.substr(0, SubsetTagLength);
    const bool isTag = std::all_of(tag.begin(), tag.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
    return isTag ? name.substr(SubsetTagLength + 1) : name;
}

// The part of the name before its style words, without suffixes and separators.
Tsl::CUnicodeString FamilyPartOf(std::u16string_view baseName)
{
    std::u16string_view part = baseName;
    for (const std::u16string_view suffix : NameSuffixes) {
        if (part.ends_with(suffix)) {
            part.remove_suffix(suffix.size());
            if (part.ends_with(u'_')) {
                part.remove_suffix(1);
            }
        }
    }
    const std::size_t separator = part.find_last_of(u"-,");
    if (separator != std::u16string_view::npos && separator >= 1) {
        part = part.substr(0, separator);
    }
    Tsl::CUnicodeString family;
    for (const char16_t c : part) {
        if (c != u'_' && c != u'-' && c != u',' && c != u' ') {
            family += c;
        }
    }
    return family;
}

} // namespace

CFSPdfFontStyle ParsePdfFontStyle(const CFSSerializedPdfFontStyle& record)
{
    CFSPdfFontStyle style;
    style.size = record.size;
    style.secondSize = record.scaling;
    const Tsl::CUnicodeString name = Tsl::FromUtf8(record.fontName);
    style.baseFontName = WithoutSubsetTag(name.View());
    const Tsl::CUnicodeString familyPart = FamilyPartOf(style.baseFontName.View());
    const CFSKnownFont* known = FindKnownFont(style.baseFontName.View());
    if (known == nullptr) {
        known = FindKnownFont(familyPart.View());
    }
    style.familyName = known != nullptr ? Tsl::CUnicodeString(known->name) : familyPart;
    if (record.flags.HasAny(PdfStyleFlag::FilledAndStroked | PdfStyleFlag::BoldFont)) {
        style.styleBits |= CFSPdfFontStyle::BoldBit;
    }
    if (record.flags.Has(PdfStyleFlag::Serif) || (known != nullptr && known->flags.Has(KnownFontFlag::Serif))) {
        style.styleBits |= SerifBit;
    }
    if (record.flags.Has(PdfStyleFlag::Subscript)) {
        style.styleBits |= SubscriptBit;
    }
    if (record.flags.Has(PdfStyleFlag::Superscript)) {
        style.styleBits |= SuperscriptBit;
    }
    return style;
}

} // namespace Lumora
