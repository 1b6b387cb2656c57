/*
 * Pins down which pairs of clusters the comparators let join, which clusters the filters let
 * through, and what a pair hands to the trainer. The fixture gives the first six lines of a page
 * one of two PDF styles, so a test picks a style, or none, by the letter offset it passes to
 * Letters. The clusters go into the fixture's storage first, and the comparators and filters are
 * then asked about them directly, with no merger between.
 */
#include "fontstyles/merge/FSClustersComparator.h"

#include "fontstyles/merge/FSClusterPairParts.h"
#include "fontstyles/merge/FSClustersFilter.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tests/src/fontstyles/merge/ClustersFixture.h"

namespace Lumora {
namespace {

CFSPdfFontStyle Style(int size, int horizontalScale, std::uint32_t bits, std::u16string_view name)
{
    CFSPdfFontStyle style;
    style.size = size;
    style.horizontalScale = horizontalScale;
    style.styleBits = bits;
    style.baseFontName = name;
    return style;
}

TEST(FSPdfFontStyle, IsTheSameFontWithinAHundredthOfTheSizeAndAFifteenthOfTheSecondMeasure)
{
    const CFSPdfFontStyle base = Style(1000, 150, 0, u"Serif-Regular");
    struct CCase {
        CFSPdfFontStyle other;
        bool isSame;
    };
    // The tolerance is taken from the sum of the two values, which makes it a hundredth and a
    // fifteenth of their mean, and the cases sit on both sides of each bound. A difference in the
    // bold bit or in the name alone is enough to refuse.
    const CCase cases[] = {
        {Style(1010, 150, 0, u"Serif-Regular"), true},  // 10 x 200 <= 2010
        {Style(1011, 150, 0, u"Serif-Regular"), false}, // 11 x 200 > 2011
        {Style(1000, 160, 0, u"Serif-Regular"), true},  // 10 x 30 <= 310
        {Style(1000, 161, 0, u"Serif-Regular"), false}, // 11 x 30 > 311
        {Style(1000, 150, CFSPdfFontStyle::BoldBit, u"Serif-Regular"), false},
        {Style(1000, 150, 0, u"Serif-Bold"), false},
    };
    for (const CCase& test : cases) {
        EXPECT_EQ(CFSPdfFontStyle::IsSameFont(base, test.other), test.isSame)
            << test.other.size << " " << test.other.horizontalScale;
    }
    EXPECT_TRUE(CFSPdfFontStyle::IsSameFont(base, base));
}

class FSClustersComparator : public CClustersFixture {
protected:
    // Two PDF styles of other sizes; the first three lines carry the first, the next three the second, and the
    // lines after them none.
    FSClustersComparator()
    {
        batch.PdfFontStyles().Add(Tsl::MakeOwner<CFSPdfFontStyle>(Style(1000, 150, 0, u"Serif")));
        batch.PdfFontStyles().Add(Tsl::MakeOwner<CFSPdfFontStyle>(Style(1200, 150, 0, u"Serif")));
        for (int line = 0; line < 6; ++line) {
            CFSLine& fsLine = *batch.Lines()[line];
            // The runs that the page came with go first, so that one run covers the whole line:
            // its first number is the line's symbol count, its second the index of the style in
            // the order of the two Add calls above.
            fsLine.pdfStyleRuns.DeleteAll();
            fsLine.pdfStyleRuns.Add({static_cast<std::uint32_t>(fsLine.symbols.Size()), line < 3 ? 0U : 1U});
        }
    }

    static constexpr int FirstStyleLetters = 0;
    // Offsets count the letters of the page at 20 a line: 3 x 20 = 60 is the first letter of the
    // fourth line, and 6 x 20 = 120 the first letter past the styled lines.
    static constexpr int SecondStyleLetters = 3 * LineLength;
    static constexpr int PlainLetters = 6 * LineLength;
};

TEST_F(FSClustersComparator, MandatoryRulesKeepApartWhatNoMergeMayJoin)
{
    const CFSClustersComparatorMandatory mandatory;
    const CFSCluster& plain = Add(Letters(PlainLetters, 10));
    const CFSCluster& undefined = Add(Letters(PlainLetters + 10, 10), 0);
    const CFSCluster& hebrew = Add(Letters(PlainLetters + 20, 10), 3);
    const CFSCluster& italic = Add(Letters(PlainLetters + 30, 10), 1, FSClusterStyleFlag::Italic);
    const CFSCluster& firstPdf = Add(Letters(FirstStyleLetters, 10));
    const CFSCluster& firstPdfToo = Add(Letters(FirstStyleLetters + 10, 10));
    const CFSCluster& secondPdf = Add(Letters(SecondStyleLetters, 10));
    const CFSCluster& stored = AddStored(10);
    const CFSCluster& storedToo = AddStored(10);
    ASSERT_TRUE(firstPdf.IsPdfStyleDominant());

    // Undefined writing goes with both Latin and Hebrew, yet those two do not go with each other,
    // so acceptance cannot be chained from pair to pair.
    EXPECT_TRUE(mandatory.Compare(plain, undefined));
    EXPECT_TRUE(mandatory.Compare(undefined, hebrew));
    EXPECT_FALSE(mandatory.Compare(plain, hebrew));
    EXPECT_FALSE(mandatory.Compare(plain, italic));
    // A missing PDF style is no conflict here, while two different ones are; the comparator by PDF
    // further down asks for a style on both sides and refuses this same pair.
    EXPECT_TRUE(mandatory.Compare(plain, firstPdf));
    EXPECT_TRUE(mandatory.Compare(firstPdf, firstPdfToo));
    EXPECT_FALSE(mandatory.Compare(firstPdf, secondPdf));
    EXPECT_TRUE(mandatory.Compare(stored, plain));
    EXPECT_FALSE(mandatory.Compare(stored, storedToo));

    const CFSClustersComparatorByPdf byPdf;
    EXPECT_TRUE(byPdf.Compare(firstPdf, firstPdfToo));
    EXPECT_FALSE(byPdf.Compare(firstPdf, secondPdf));
    EXPECT_FALSE(byPdf.Compare(firstPdf, plain));

    const CFSClustersFilterByPdf pdfFilter;
    EXPECT_TRUE(pdfFilter.Accept(secondPdf));
    EXPECT_FALSE(pdfFilter.Accept(plain));
    // The length bound is inclusive: a cluster of 10 letters passes at 10 and fails at 11.
    EXPECT_TRUE(CFSClustersFilterByLength(10).Accept(plain));
    EXPECT_FALSE(CFSClustersFilterByLength(11).Accept(plain));
}

TEST_F(FSClustersComparator, RelationsCountFromAQuarterInEitherDirection)
{
    const CFSCluster& a = Add(Letters(PlainLetters, 10));
    const CFSCluster& b = Add(Letters(PlainLetters + 10, 10));
    const CFSCluster& c = Add(Letters(PlainLetters + 20, 10));
    CFSRelationTable& column = storage.Relations(FSRelationKind::CommonTableColumn);
    column.Enable();
    // The relation is stored from b to a but asked for as a and b, so the comparator has to look
    // both ways. A weight of 1/4 is just enough, and 1/5 is too little.
    column.Add({b.id, a.id, Tsl::rational(1, 4)});
    column.Add({a.id, c.id, Tsl::rational(1, 5)});
    const CFSClustersComparatorByRelation byColumn(column);
    EXPECT_TRUE(byColumn.Compare(a, b));
    EXPECT_FALSE(byColumn.Compare(a, c));

    CFSRelationTable& dominants = storage.Relations(FSRelationKind::ParagraphDominant);
    dominants.Enable();
    dominants.Add({a.id, b.id, 1});
    // What marks a dominant is its relation to itself: b has one, while a only points at b and is
    // refused.
    dominants.Add({b.id, b.id, 1});
    const CFSClustersFilterDominantsOnly dominantsOnly;
    EXPECT_TRUE(dominantsOnly.Accept(b));
    EXPECT_FALSE(dominantsOnly.Accept(a));
}

TEST_F(FSClustersComparator, ShowsAPairToTheTrainerAsTheLettersOfEachClusterOrTheKeyOfItsStoredRecord)
{
    const CFSCluster& letters = Add(Letters(PlainLetters + 15, 10));
    const CFSCluster& stored = AddStored(10);
    const CFSClusterPairParts parts(letters, stored);
    ASSERT_EQ(parts.Count(), 2);
    const int pageId = document.Page(0).GetPageValue();
    std::vector<Tsl::CRect> boxes;
    parts.ForEachBox(0, [&](std::int32_t page, const Tsl::CRect& box) {
        EXPECT_EQ(page, pageId);
        boxes.push_back(box);
    });
    ASSERT_EQ(boxes.size(), 10U);
    // Five letters end the one line and five begin the next, left to right on each.
    const Tsl::CRect firstLine = batch.Lines()[6]->briefLine->GetLetterRect();
    const Tsl::CRect secondLine = batch.Lines()[7]->briefLine->GetLetterRect();
    for (int index = 0; index < 10; ++index) {
        const Tsl::CRect& line = index < 5 ? firstLine : secondLine;
        EXPECT_TRUE(line.Contains(boxes[index].CenterPoint())) << index;
        // Box 0 has no predecessor and box 5 starts a new line back at the left, so neither is
        // compared with the one before it.
        if (index != 0 && index != 5) {
            EXPECT_GT(boxes[index].left, boxes[index - 1].left) << index;
        }
    }
    EXPECT_EQ(parts.StoredLetters(0), std::nullopt);
    int storedBoxes = 0;
    parts.ForEachBox(1, [&](std::int32_t, const Tsl::CRect&) { ++storedBoxes; });
    EXPECT_EQ(storedBoxes, 0);
    const std::optional<CStoredLetters> kept = parts.StoredLetters(1);
    ASSERT_TRUE(kept);
    // The key is the id of the stored record, not the id that the cluster got from this storage.
    EXPECT_EQ(kept->key, stored.storedRecord->id);
    EXPECT_EQ(kept->pageIds, std::vector<std::int32_t>{pageId});
    EXPECT_EQ(kept->charCounts, (std::vector<std::pair<char16_t, std::uint32_t>>{{u'a', 10}}));
}

} // namespace
} // namespace Lumora
