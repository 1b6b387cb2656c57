#include "runningtitles/bodytext/PreBodyCompatibility.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

// A regular paragraph of many lines in the body's letter and pitch, in 1/7200 inch.
CPreBodyClusterStatistics Paragraph(int left, int right)
{
    return {.isRegular = true,
            .lineCount = 10,
            .gapCount = 9,
            .charCount = 600,
            .letterHeight = 100,
            .thickness = 20,
            .lineHeight = 240,
            .linePitch = 300,
            .width = right - left,
            .pageId = 1,
            .left = left,
            .right = right,
            .firstLineLeft = left};
}

// A quotation 9000 wide inside a column from 0 to 10000 may be indented by up to a fifth of its own width, 1800,
// and must end no more than that short of the column's right edge and no more than a twentieth, 450, beyond it.
TEST(BodyTextCompatibility, NarrowerParagraphJoinsOnlyInsideTheColumnOfTheWider)
{
    const CPreBodyClusterStatistics column = Paragraph(0, 10000);
    struct Case {
        int left;
        bool joins;
    };
    const Case cases[] = {{0, true}, {1000, true}, {1450, true}, {1451, false}, {-1, false}};
    for (const Case& test : cases) {
        const CPreBodyClusterStatistics quotation = Paragraph(test.left, test.left + 9000);
        EXPECT_EQ(CPreBodyCompatibility::AreInsideColumn(column, quotation), test.joins) << test.left;
        EXPECT_EQ(CPreBodyCompatibility::AreInsideColumn(quotation, column), test.joins) << test.left;
    }
    EXPECT_FALSE(CPreBodyCompatibility::AreInsideColumn(column, Paragraph(1000, 6000)));
}

TEST(BodyTextCompatibility, EmphasisAndLetterKeepParagraphsApartInEveryTest)
{
    const CPreBodyClusterStatistics plain = Paragraph(0, 10000);
    CPreBodyClusterStatistics italic = plain;
    italic.isEmphasized = true;
    CPreBodyClusterStatistics larger = plain;
    larger.letterHeight = 120;
    for (bool (*test)(const CPreBodyClusterStatistics&, const CPreBodyClusterStatistics&) :
         {&CPreBodyCompatibility::HaveSameBounds, &CPreBodyCompatibility::AreInsideColumn,
          &CPreBodyCompatibility::AreColumns, &CPreBodyCompatibility::AreInDocument}) {
        EXPECT_TRUE(test(plain, plain));
        EXPECT_FALSE(test(plain, italic));
        EXPECT_FALSE(test(plain, larger));
    }
}

TEST(BodyTextCompatibility, ColumnsOfOneLetterAndPitchJoinWhateverTheirBounds)
{
    EXPECT_FALSE(CPreBodyCompatibility::HaveSameBounds(Paragraph(0, 10000), Paragraph(11000, 21000)));
    EXPECT_TRUE(CPreBodyCompatibility::AreColumns(Paragraph(0, 10000), Paragraph(11000, 21000)));
    CPreBodyClusterStatistics apart = Paragraph(11000, 21000);
    apart.linePitch = 330;
    EXPECT_FALSE(CPreBodyCompatibility::AreColumns(Paragraph(0, 10000), apart));
    EXPECT_TRUE(CPreBodyCompatibility::AreInDocument(Paragraph(0, 10000), apart));
}

TEST(BodyTextCompatibility, LastLineAloneMayBeSlightlyWiderThanItsParagraph)
{
    CPreBodyClusterStatistics line = Paragraph(0, 10500);
    line.lineCount = 1;
    line.gapCount = 0;
    EXPECT_TRUE(CPreBodyCompatibility::HaveSameBounds(Paragraph(0, 10000), line));
    line.right = line.width = 10600;
    EXPECT_FALSE(CPreBodyCompatibility::HaveSameBounds(Paragraph(0, 10000), line));
}

} // namespace
} // namespace Lumora
