/*
 * Tests how style words are read out of parts of font names, and how two PDF font styles are
 * compared to tell whether one is the bold variant of the other. The comparison has three
 * outcomes: yes, no and undecided, the last when the names give too little to go on. The flags of
 * the word parser come back in the comparison of name parts, where each name gets the words found
 * in its differing part.
 */
#include "pagemodel/results/FSPdfFontStyle.h"

#include "pagemodel/results/FSFontStyleWords.h"

#include <gtest/gtest.h>

#include <optional>

namespace Lumora {
namespace {

TEST(FSFontStyleWords, StyleWordsAreTakenOutAndShortFormsReadOnlyInLowerCase)
{
    struct CCase {
        const char16_t* part;
        std::uint32_t flags;
        const char16_t* rest;
    };
    constexpr std::uint32_t Bold = CFSFontStyleWords::Bold;
    constexpr std::uint32_t Italic = CFSFontStyleWords::Italic;
    // What is not a style word stays in the rest, in lower case: Bd sets no flag and leaves bd.
    // Roman is taken out without setting a flag.
    const CCase cases[] = {
        {u"BoldItalic", Bold | Italic, u""},
        {u"Semibold_Cond", Bold | CFSFontStyleWords::Width, u""},
        {u"Roman", 0, u""},
        {u"MediumOblique", CFSFontStyleWords::Medium | Italic, u""},
        // "extrablack" loses "extra" first, and what is left is black.
        {u"ExtraBlack", Bold, u""},
        {u"bd", Bold, u""},
        {u"Bd", 0, u"bd"},
        {u"bdit", Bold | Italic, u""},
        {u"i", Italic, u""},
        {u"Light2", CFSFontStyleWords::LightOrRegular, u"2"},
        {u"Poster", 0, u"poster"},
    };
    for (const CCase& test : cases) {
        CFSFontStyleWords words(test.part);
        words.Parse();
        EXPECT_EQ(words.Flags(), test.flags) << Tsl::ToUtf8(test.part);
        EXPECT_EQ(words.Rest(), test.rest) << Tsl::ToUtf8(test.part);
    }
}

// The default size and scale are the same for both styles of a pair, so a pair differs just in
// what its case spells out.
CFSPdfFontStyle Style(std::u16string_view name, std::uint32_t bits = 0, int size = 1200, int horizontalScale = 100)
{
    CFSPdfFontStyle style;
    style.baseFontName = name;
    style.styleBits = bits;
    style.size = size;
    style.horizontalScale = horizontalScale;
    return style;
}

TEST(FSPdfFontStyle, TheBoldVariantIsToldByTheStyleBitsOfOneNameOrTheStyleWordsOfTwo)
{
    struct CCase {
        CFSPdfFontStyle bolder;
        CFSPdfFontStyle other;
        /// Null when the styles do not tell.
        std::optional<bool> isBold;
    };
    constexpr std::uint32_t Bold = CFSPdfFontStyle::BoldBit;
    constexpr std::uint32_t Italic = CFSPdfFontStyle::ItalicBit;
    // The order of a pair matters: Regular against Bold is decided as well, but as false.
    const CCase cases[] = {
        {Style(u"Garamond-Bold"), Style(u"Garamond-Regular"), true},
        {Style(u"Garamond-Regular"), Style(u"Garamond-Bold"), false},
        {Style(u"Garamond-Medium"), Style(u"Garamond-Light"), true},
        {Style(u"Garamond-BoldItalic"), Style(u"Garamond-Italic"), true},
        // Words other than weights make two faces that are no variants of each other.
        {Style(u"Garamond-BoldCond"), Style(u"Garamond-Regular"), false},
        {Style(u"Garamond", Bold), Style(u"Garamond"), true},
        {Style(u"Garamond", Bold), Style(u"Garamond", Bold), false},
        // Another size, another slant.
        {Style(u"Garamond-Bold", 0, 1213), Style(u"Garamond-Regular"), false},
        {Style(u"Garamond-Bold", 0, 1200, 107), Style(u"Garamond-Regular"), false},
        {Style(u"Garamond-Bold", Italic), Style(u"Garamond-Regular"), false},
        // Names of fewer than five common characters, or with another word than a style word, tell nothing.
        {Style(u"Gar-Bold"), Style(u"Gar-Regular"), std::nullopt},
        {Style(u"Garamond-BoldPoster"), Style(u"Garamond-Regular"), std::nullopt},
    };
    for (const CCase& test : cases) {
        // Starts as true to show that the call sets false even when it cannot decide; an untouched
        // value would fail the comparison with value_or(false).
        bool isBold = true;
        const bool decided = CFSPdfFontStyle::IsBoldVariantOf(test.bolder, test.other, isBold);
        EXPECT_EQ(decided, test.isBold.has_value()) << Tsl::ToUtf8(test.bolder.baseFontName);
        EXPECT_EQ(isBold, test.isBold.value_or(false)) << Tsl::ToUtf8(test.bolder.baseFontName);
    }

    std::uint32_t aWords = 0;
    std::uint32_t bWords = 0;
    // Both names begin with Times and end with MT. Between these lie Bold and Italic, and each
    // goes to the words of its own name.
    ASSERT_TRUE(CFSPdfFontStyle::CompareNameParts(Style(u"TimesBoldMT"), Style(u"TimesItalicMT"), aWords, bWords));
    EXPECT_EQ(aWords, CFSFontStyleWords::Bold);
    EXPECT_EQ(bWords, CFSFontStyleWords::Italic);
}

} // namespace
} // namespace Lumora
