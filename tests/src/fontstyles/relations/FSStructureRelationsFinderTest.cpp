#include "fontstyles/relations/FSStructureRelationsFinder.h"

#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/relations/FSTableRelationsFinder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"
#include "tests/src/fontstyles/relations/RelationsPage.h"
#include "tools/typeset/PageBuilder.h"
#include "util/RectScaling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using Tsl::rational;
using Kind = FSRelationKind;

void EnableStructureKinds(CFSClustersStorage& storage)
{
    for (const Kind kind :
         {Kind::PageDominant, Kind::Header, Kind::PageNumberInHeader, Kind::Footer, Kind::PageNumberInFooter}) {
        storage.Relations(kind).Enable();
    }
}

// A running title over the body and a page number under it, each a block of its own.
Tsl::CPtr<Host::CPage> PageWithRunningTitle(double titleSize)
{
    return Typeset::CPageBuilder()
        .Text({300, 200}, {"Tides"}, {.size = titleSize})
        .Text({300, 600}, {"The harbour master keeps a record", "of the tides, taken twice a day",
                           "and written in a book that stays", "in the office by the quay."})
        .Text({300, 3200}, {"12"})
        .Build();
}

TEST(FSStructureRelations, HeaderAndFooterLinesAreRelatedToThePageDominant)
{
    CRelationsPage page(PageWithRunningTitle(12));
    ASSERT_EQ(page.Text().lines.Size(), 6);
    // The title and the first two words of the body are one cluster; the number is another.
    const CFSCluster& title = page.Cluster({{0, 0, page.LineLength(0)}, {1, 0, 10}});
    const CFSCluster& body =
        page.Cluster({{1, 10, page.LineLength(1)}, {2, 0, page.LineLength(2)}, {3, 0, page.LineLength(3)}, {4, 0, 5}});
    const CFSCluster& number = page.Cluster({{5, 0, page.LineLength(5)}});
    EnableStructureKinds(page.storage);
    CFSStructureRelationsFinder finder(page.Text(), page.storage);
    finder.FindPageDominant();
    ASSERT_EQ(finder.Dominant(), body.id);
    finder.FindRelations();
    EXPECT_EQ(page.Weight(Kind::Header, title, body), rational(page.LineLength(0), title.symbolCount));
    // The title is five characters long, too long to be a page number whole.
    EXPECT_TRUE(page.storage.Relations(Kind::PageNumberInHeader).IsEmpty());
    EXPECT_EQ(page.Weight(Kind::Footer, number, body), 1);
    EXPECT_EQ(page.Weight(Kind::PageNumberInFooter, number, body), 1);
    EXPECT_EQ(page.storage.Relations(Kind::Header).Size(), 1);
    EXPECT_EQ(page.storage.Relations(Kind::Footer).Size(), 1);
}

TEST(FSStructureRelations, AHeaderLineMuchTallerThanTheLinesOfThePageIsNone)
{
    CRelationsPage page(PageWithRunningTitle(30));
    const CFSCluster& title = page.Cluster({{0, 0, page.LineLength(0)}});
    page.Cluster({{1, 0, page.LineLength(1)}, {2, 0, page.LineLength(2)}});
    EnableStructureKinds(page.storage);
    CFSStructureRelationsFinder finder(page.Text(), page.storage);
    finder.FindPageDominant();
    finder.FindRelations();
    EXPECT_EQ(page.storage.Relations(Kind::Header).GetStrongestPartner(title.id).weight, 0);
}

TEST(FSStructureRelations, APageWithoutSymbolsHasNoDominantAndAClusterOfAnotherPageIsAFault)
{
    CRelationsPage page(PageWithRunningTitle(12));
    CFSStructureRelationsFinder finder(page.Text(), page.storage);
    finder.FindPageDominant();
    EXPECT_EQ(finder.Dominant(), CFSStructureRelationsFinder::NoDominant);
    EXPECT_THROW(finder.FindRelations(), Tsl::CInternalError);
    CFSCluster& cluster = page.Cluster({{0, 0, 2}});
    cluster.pages.Set(3);
    EXPECT_THROW(finder.FindPageDominant(), Tsl::CInternalError);
}

// Every symbol of a line side by side, 100 units wide and as high as the line, but the spaces, which were not
// measured.
int DrawSymbols(CFSLine& line)
{
    const int height = ScaleRectTo7200(line.briefLine->GetLetterRect(), line.text->briefPage->GetResolution()).Height();
    for (int index = 0; index < line.symbols.Size(); ++index) {
        CFSSymbol& symbol = line.symbols[index];
        symbol.rect = symbol.code == u' ' ? Tsl::CRect() : Tsl::CRect(index * 100, 0, index * 100 + 100, height);
    }
    return height;
}

TEST(FSStructureRelations, APageNumberIsAShortLineOrAShortEndBehindAWideGap)
{
    CRelationsPage page(Typeset::CPageBuilder().Text({300, 300}, {"12 Chapter one, the harbour 7", "12"}).Build());
    CFSLine& line = page.Line(0);
    const int letters = line.briefLine->GetLetterCount();
    ASSERT_EQ(letters, 29);
    const int height = DrawSymbols(line);
    EXPECT_TRUE(CFSStructureRelationsFinder::FindWideGaps(line).IsEmpty());
    // Pull the text apart after the head and before the tail; a space measured wide counts as well.
    for (int index = 3; index < line.symbols.Size(); ++index) {
        line.symbols[index].rect.Offset(3 * height, 0);
    }
    for (int index = letters - 1; index < line.symbols.Size(); ++index) {
        line.symbols[index].rect.Offset(3 * height, 0);
    }
    line.symbols[10] = line.symbols[9];
    line.symbols[10].code = u' ';
    line.symbols[10].rect.right = line.symbols[10].rect.left + 2 * height + 1;
    EXPECT_EQ(CFSStructureRelationsFinder::FindWideGaps(line), (Tsl::CArray<int>{2, 10, letters - 2}));

    const CFSTextRanges ranges = CFSStructureRelationsFinder::GetPageNumberRanges(line);
    ASSERT_EQ(ranges.Size(), 2);
    EXPECT_EQ(ranges[0], (CFSTextRange{0, 3, &line}));
    EXPECT_EQ(ranges[1], (CFSTextRange{letters - 2, page.LineLength(0), &line}));
    const CFSTextRanges whole = CFSStructureRelationsFinder::GetPageNumberRanges(page.Line(1));
    ASSERT_EQ(whole.Size(), 1);
    EXPECT_EQ(whole[0], (CFSTextRange{0, page.LineLength(1), &page.Line(1)}));
}

// Three rows of two cells: the header row is one cluster, each column below it another.
TEST(FSTableRelations, ClustersAreRelatedByTheirShareOfEachRowColumnAndHeader)
{
    CRelationsPage page(Typeset::CPageBuilder()
                            .Table({300, 300}, {600, 600}, {{"Port", "Tide"}, {"Leith", "High"}, {"Wick", "Low"}})
                            .Build());
    ASSERT_EQ(page.Text().blocks.Size(), 1);
    ASSERT_EQ(page.Text().blocks[0]->texts.Size(), 6);
    ASSERT_EQ(page.Text().lines.Size(), 6);
    // The lines come cell by cell, row by row.
    const auto whole = [&](int line) { return CRelationsPage::CPiece{line, 0, page.LineLength(line)}; };
    const CFSCluster& header = page.Cluster({whole(0), whole(1)});
    const CFSCluster& first = page.Cluster({whole(2), whole(4)});
    const CFSCluster& second = page.Cluster({whole(3), whole(5)});
    for (const Kind kind : {Kind::CommonTableRow, Kind::CommonTableHeaderRow, Kind::CommonTableColumn,
                            Kind::CommonTableColumnWithoutHeader}) {
        page.storage.Relations(kind).Enable();
    }
    CFSTableRelationsFinder(page.storage).FindRelations(*page.Text().blocks[0]);
    EXPECT_TRUE(page.storage.Relations(Kind::CommonTableHeaderRow).IsEmpty());
    EXPECT_TRUE(page.storage.Relations(Kind::CommonTableColumnWithoutHeader).IsEmpty());
    // Half of each column cluster stands in each row below the header, so the rows add up.
    EXPECT_EQ(page.Weight(Kind::CommonTableRow, first, second), 1);
    EXPECT_EQ(page.Weight(Kind::CommonTableRow, second, first), 1);
    EXPECT_EQ(page.storage.Relations(Kind::CommonTableRow).Size(), 2);
    EXPECT_EQ(page.Weight(Kind::CommonTableColumn, header, first), rational(page.LineLength(0), header.symbolCount));
    EXPECT_EQ(page.Weight(Kind::CommonTableColumn, first, header), 1);
    EXPECT_EQ(page.Weight(Kind::CommonTableColumn, second, header), 1);
    EXPECT_EQ(page.Weight(Kind::CommonTableColumn, first, second), 0);
}

// One column of cells of one word each, every symbol a cluster (the line's end is one): the column below its header
// holds just as many clusters as are related pair by pair, the whole column more, and each row few.
TEST(FSTableRelations, ARowOrColumnOfTooManyClustersRelatesNoneOfThemThere)
{
    constexpr int RowCount = 21;
    constexpr int CellLength = 25;
    constexpr int WordLength = CellLength - 1;
    static_assert((RowCount - 1) * CellLength == CFSFoundRelations::MaxPairwiseScopeClusters);
    const std::vector<Typeset::CTexts> rows(RowCount, Typeset::CTexts{std::string(WordLength, 'x')});
    CRelationsPage page(Typeset::CPageBuilder().Table({300, 300}, {900}, rows).Build());
    ASSERT_EQ(page.Text().lines.Size(), RowCount);
    for (int line = 0; line < RowCount; ++line) {
        ASSERT_EQ(page.LineLength(line), CellLength);
        for (int letter = 0; letter < CellLength; ++letter) {
            page.Cluster({{line, letter, letter + 1}});
        }
    }
    for (const Kind kind : {Kind::CommonTableRow, Kind::CommonTableHeaderRow, Kind::CommonTableColumn,
                            Kind::CommonTableColumnWithoutHeader}) {
        page.storage.Relations(kind).Enable();
    }
    CFSTableRelationsFinder(page.storage).FindRelations(*page.Text().blocks[0]);
    constexpr int RowRelations = CellLength * (CellLength - 1);
    constexpr int BelowHeader = (RowCount - 1) * CellLength;
    EXPECT_EQ(page.storage.Relations(Kind::CommonTableHeaderRow).Size(), RowRelations);
    EXPECT_EQ(page.storage.Relations(Kind::CommonTableRow).Size(), RowCount * RowRelations);
    EXPECT_EQ(page.storage.Relations(Kind::CommonTableColumnWithoutHeader).Size(), BelowHeader * (BelowHeader - 1));
    EXPECT_TRUE(page.storage.Relations(Kind::CommonTableColumn).IsEmpty());
}

} // namespace
} // namespace Lumora
