/*
 * Checks the glyph proportions that CGlyphTable holds for the serif, monospace and other classes.
 * Find answers for listed characters only, while LookupSortedCodeTable also gives a number for a
 * character that Find does not know.
 */
#include "fonts/glyphs/GlyphTable.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(GlyphTable, EachClassHasItsOwnProportions)
{
    EXPECT_EQ(CGlyphTable(PageFontClass::Serif).Find(u'H'), (CGlyphProportions{66, 68}));
    EXPECT_EQ(CGlyphTable(PageFontClass::Monospace).Find(u'H'), (CGlyphProportions{58, 50}));
    EXPECT_EQ(CGlyphTable(PageFontClass::Other).Find(u'H'), (CGlyphProportions{72, 56}));
}

TEST(GlyphTable, AnUnlistedCharacterPassesForAnAButAnUndescribedOneDoesNot)
{
    const CGlyphTable table(PageFontClass::Serif);
    EXPECT_EQ(table.Find(u'語'), std::nullopt);
    // The fallback gives a usable number where Find has none; the Thai letter below gets 0
    // instead, so 0 has to be read as no answer.
    EXPECT_EQ(table.LookupSortedCodeTable(u'語'), 47);
    EXPECT_EQ(table.LookupSortedCodeTable(u'ก'), 0);
}

TEST(GlyphTable, MeasuredLettersOfAllScriptsFitTheFixedX)
{
    for (const PageFontClass fontClass : {PageFontClass::Serif, PageFontClass::Monospace, PageFontClass::Other}) {
        const CGlyphTable table(fontClass);
        for (const char16_t letter : std::u16string_view(u"nvzжнκ")) {
            // Letters are compared with the x of their own class, as the classes differ from one
            // another.
            EXPECT_NEAR(table.LookupSortedCodeTable(letter), table.LookupSortedCodeTable(u'x'), 3)
                << static_cast<int>(letter);
        }
    }
}

TEST(GlyphTable, RareLettersComeFromAFaceOfTheirClass)
{
    for (const PageFontClass fontClass : {PageFontClass::Serif, PageFontClass::Monospace, PageFontClass::Other}) {
        const CGlyphTable table(fontClass);
        // A dot below adds height but hardly any width, so the plain letter is a fair measure.
        EXPECT_NEAR(table.Find(u'ị')->width, table.Find(u'i')->width, 6);
        EXPECT_NEAR(table.Find(u'ụ')->width, table.Find(u'u')->width, 6);
    }
}

} // namespace
} // namespace Lumora
