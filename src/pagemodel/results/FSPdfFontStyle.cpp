/*
 * Compares two PDF font styles, by their measures first and their names after. The test for a bold
 * variant settles what sizes, slant and equal base names can answer, and only then cuts two
 * different names down to the parts that differ and reads those as style words.
 */
#include "pagemodel/results/FSPdfFontStyle.h"

#include "pagemodel/results/FSFontStyleWords.h"
#include "util/NumberTools.h"

#include <cstdint>
#include <string_view>

namespace Lumora {

namespace {

// Two sizes agree when their difference, times this, is no more than their sum: 1% of their mean for the size,
// and a fifteenth of it for the horizontal scale.
constexpr int SizeTolerance = 200;
// Scales of 100 and 106 agree, as 6 * 30 = 180 is within 206; 100 and 107 do not, as 210 exceeds
// 207.
constexpr int ScaleTolerance = 30;

} // namespace

bool CFSPdfFontStyle::IsSameFont(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b)
{
    if (&a == &b) {
        return true;
    }
    return HaveAlikeSizes(a, b) && a.styleBits == b.styleBits && a.baseFontName == b.baseFontName;
}

bool CFSPdfFontStyle::HaveAlikeSizes(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b)
{
    return AgreeWithinShareOfSum(a.size, b.size, SizeTolerance) &&
           AgreeWithinShareOfSum(a.horizontalScale, b.horizontalScale, ScaleTolerance);
}

// The return value says whether the question could be settled, not the answer; isBold stays false
// when it could not.
bool CFSPdfFontStyle::IsBoldVariantOf(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b, bool& isBold)
{
    isBold = false;
    if (!HaveAlikeSizes(a, b) || (a.styleBits & ItalicBit) != (b.styleBits & ItalicBit)) {
        return true;
    }
    if (a.baseFontName == b.baseFontName) {
        isBold = (a.styleBits & BoldBit) != 0 && (b.styleBits & BoldBit) == 0;
        return true;
    }
    std::uint32_t aWords = 0;
    std::uint32_t bWords = 0;
    if (!CompareNameParts(a, b, aWords, bWords)) {
        return false;
    }
    constexpr std::uint32_t WeightWords =
        CFSFontStyleWords::LightOrRegular | CFSFontStyleWords::Medium | CFSFontStyleWords::Bold;
    // Equal words, or a difference in slant or width, settle it as no.
    if (aWords == bWords || ((aWords ^ bWords) & ~WeightWords) != 0) {
        return true;
    }
    // Medium counts as the bolder one against regular or no weight word, but not against bold.
    isBold = (aWords & CFSFontStyleWords::Bold) != 0 ||
             ((aWords & CFSFontStyleWords::Medium) != 0 && (bWords & CFSFontStyleWords::Bold) == 0);
    return true;
}

bool CFSPdfFontStyle::CompareNameParts(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b, std::uint32_t& aWords,
                                       std::uint32_t& bWords)
{
    const std::u16string_view aName = a.baseFontName;
    const std::u16string_view bName = b.baseFontName;
    std::size_t prefix = 0;
    while (prefix < aName.size() && prefix < bName.size() && aName[prefix] == bName[prefix]) {
        ++prefix;
    }
    if (prefix < MinCommonNamePrefix) {
        return false;
    }
    std::u16string_view aRest = aName.substr(prefix);
    std::u16string_view bRest = bName.substr(prefix);
    // A shared ending says nothing of the difference: "Arial-BoldItalic" and "Arial-Italic" leave
    // "BoldItalic" and "Italic" after the prefix, then "Bold" and an empty part.
    while (!aRest.empty() && !bRest.empty() && aRest.back() == bRest.back()) {
        aRest.remove_suffix(1);
        bRest.remove_suffix(1);
    }
    CFSFontStyleWords aStyle(aRest);
    CFSFontStyleWords bStyle(bRest);
    aStyle.Parse();
    bStyle.Parse();
    // Letters left over are no known style word, so the names may be of different families; the
    // output words stay untouched.
    if (!aStyle.Rest().IsEmpty() || !bStyle.Rest().IsEmpty()) {
        return false;
    }
    aWords = aStyle.Flags();
    bWords = bStyle.Flags();
    return true;
}

} // namespace Lumora
