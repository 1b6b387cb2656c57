/*
 * Checks clusters of font-style text, from the counting of their symbols to storing them and
 * writing their formattings back to the page. The fixture typesets a small document, builds its
 * first page into a batch of lines and lays an empty storage over that batch. A test names ranges
 * of symbols by line, mostly turns them into clusters through Add, and then reads the counts or
 * hands the storage on to be stored or written. Storing needs each symbol of the built lines in
 * exactly one cluster or unclustered range, and the first-pass writer refuses a symbol covered
 * twice, so those tests also fill in the unclustered ranges.
 */
#include "pagemodel/results/FSCluster.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/formatting/FSFirstPassFormattingWriter.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace Lumora {
namespace {

// Two pages of font-style text: the first of two paragraphs, the second of one line; only the first is built, as
// when a batch ends before the second page.
class FSCluster : public testing::Test {
protected:
    // Line(0) is "The harbour master keeps" with 24 characters, Line(1) is "a record." with 9 and
    // Line(2) is "Readings"; the blank line gets no line of its own. The ranges and expected
    // counts below are worked out by hand from these texts, so a changed word changes them.
    CBriefDocumentOfPages document{
        {Analysed(Typeset::PageFromText({"The harbour master keeps", "a record.", "", "Readings"})),
         Analysed(Typeset::PageFromText({"Taken twice a day."}))}};
    // Members are built in the order of their declaration: the batch takes the structure of the
    // document and the storage takes the batch, so each must stay below the one it is built from.
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    CFSClustersStorage storage{batch};

    FSCluster() { batch.AddPage(document.Page(0)); }

    // The pointer is not const, so that a test can change the symbols or the PDF style runs of a
    // line before it builds a cluster over them.
    CFSLine* Line(int index) const { return batch.Lines()[index]; }

    // A range gives its first symbol, the symbol after its last one and the line: {0, 3, Line(0)}
    // is "The".
    CFSTextRanges Ranges(std::initializer_list<CFSTextRange> ranges) const
    {
        CFSTextRanges list;
        for (const CFSTextRange& range : ranges) {
            list.Add(range);
        }
        return list;
    }

    // Makes a cluster over the ranges under the next id of the storage, which becomes its owner.
    // The counts come from the symbols as they are at this moment, so a test that changes symbols
    // must do so before it calls this.
    CFSCluster& Add(const CFSTextRanges& ranges, Tsl::CFlags<FSClusterStyleFlag> flags = {})
    {
        CFSCluster& cluster =
            storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), flags, 1, ranges));
        // The storage's list orders clusters by size, while the placement finds them by paragraph,
        // line and page. Without this step the placement test would find nothing.
        storage.Placement().AddCluster(cluster);
        return cluster;
    }

    // Formatting(500) gives a formatting size of 500 and a size of 1000 for its first family.
    static Tsl::CPtrOwner<CFSClusterFormatting> Formatting(int size, std::u16string_view family = {})
    {
        auto formatting = Tsl::MakeOwner<CFSClusterFormatting>();
        formatting->formatting.formattingSize = size;
        formatting->formatting.families[0].name = family;
        formatting->formatting.families[0].size = size * 2;
        return formatting;
    }

    // Built only by the tests that write formattings.
    const CFSFontsManager& InstalledFonts()
    {
        // Built on the first call and kept for the rest of the test, so a second writer in the
        // same test gets the same fonts.
        if (fonts == nullptr) {
            fonts = std::make_unique<CInstalledFonts>();
        }
        return fonts->Manager();
    }

private:
    std::unique_ptr<CInstalledFonts> fonts;
};

TEST_F(FSCluster, CountsTheSymbolsOfItsRangesByCodePageAndLine)
{
    // "The harbour" of the first line and "a record" of the second.
    const CFSCluster& cluster = Add(Ranges({{0, 11, Line(0)}, {0, 8, Line(1)}}));
    // 11 symbols of the first line and 8 of the second. Both counts agree because all symbols come
    // from ranges; a cluster opened from a stored record has symbols but no ranges.
    EXPECT_EQ(cluster.symbolCount, 19);
    EXPECT_EQ(cluster.rangeLength, 19);
    // The two spaces are no graphical symbols.
    EXPECT_EQ(cluster.length, 17);
    // Two in "harbour" and two in "record".
    EXPECT_EQ(cluster.charCounts.Get(u'r'), 4U);
    EXPECT_EQ(cluster.lineCount, 2U);
    EXPECT_EQ(cluster.textCount, 1U);
    EXPECT_EQ(cluster.GetSymbolCountOnPage(0), 19);
    EXPECT_EQ(cluster.GetSymbolCountOnPage(1), 0);
    EXPECT_EQ(cluster.resolution, document.Page(0).GetResolution());
    EXPECT_FALSE(cluster.IsPdfStyleDominant());
    EXPECT_EQ(cluster.dominantPdfStyle, nullptr);
    EXPECT_GT(cluster.integralFeatures.xHeight.value, 0);
    EXPECT_GT(cluster.integralFeatures.capHeight.value, cluster.integralFeatures.xHeight.value);
    EXPECT_GT(cluster.integralFeatures.thickness.value, 0);
    EXPECT_GT(cluster.integralFeatures.estimatedXHeight.value, 0);
    EXPECT_GT(cluster.integralFeatures.relativeThickness.value, 0);
    // Only graphical symbols make a record: the two spaces are part of symbolCount but have no
    // entry in the statistics.
    EXPECT_NE(cluster.symbolStatistics.Find(u'h'), nullptr);
    EXPECT_EQ(cluster.symbolStatistics.Find(u' '), nullptr);
}

TEST_F(FSCluster, AClusterOfWhiteSpaceHasNoLengthAndNoCountedSymbols)
{
    // The spaces after "The" and after "harbour".
    const CFSCluster& spaces = Add(Ranges({{3, 4, Line(0)}, {11, 12, Line(0)}}));
    EXPECT_EQ(spaces.symbolCount, 2);
    EXPECT_EQ(spaces.length, 0);
    // With no graphical symbol to average, the black area is 0 and the threshold falls back to
    // 128, so the means must not divide by the length.
    EXPECT_EQ(spaces.meanBlackArea, 0);
    EXPECT_EQ(spaces.meanBinarizationThreshold, 128);
}

TEST_F(FSCluster, StorageKeepsTheLargestFirstAndTheOrderOfEqualOnes)
{
    // The ranges hold 5, 9 and 5 symbols, or 4, 8 and 4 without their spaces. The outer two are
    // therefore equal by either measure and must keep the order in which they were added.
    const CFSCluster& first = Add(Ranges({{0, 5, Line(0)}}));
    const CFSCluster& large = Add(Ranges({{5, 14, Line(0)}}));
    const CFSCluster& second = Add(Ranges({{14, 19, Line(0)}}));
    EXPECT_EQ(std::vector(storage.Clusters().begin(), storage.Clusters().end()),
              (std::vector<CFSCluster*>{const_cast<CFSCluster*>(&large), const_cast<CFSCluster*>(&first),
                                        const_cast<CFSCluster*>(&second)}));
    EXPECT_EQ(&storage.GetCluster(second.id), &second);
    // An id that belongs to no cluster is an internal error, not a null result.
    EXPECT_THROW(storage.GetCluster(99), Tsl::CInternalError);
}

TEST_F(FSCluster, AUnionSumsItsSourcesAndRefusesTwoStyles)
{
    const CFSCluster& first = Add(Ranges({{0, 3, Line(0)}}));
    const CFSCluster& second = Add(Ranges({{4, 11, Line(0)}, {0, 1, Line(2)}}));
    const CFSCluster* sources[] = {&first, &second};
    // The union is built straight from its sources and not added to the storage; it only takes an
    // id there.
    const CFSCluster united(storage, storage.TakeNextId(), sources);
    // 3 + 7 + 1 symbols in three ranges. Symbols and ranges add up, but lines and texts do not:
    // both sources lie on the first line, which counts once, so with the third line there are 2
    // lines and not 3.
    EXPECT_EQ(united.symbolCount, 11);
    EXPECT_EQ(united.ranges.Size(), 3);
    EXPECT_EQ(united.lineCount, 2U);
    EXPECT_EQ(united.textCount, 1U);
    // One in "The" and one in "harbour".
    EXPECT_EQ(united.charCounts.Get(u'h'), 2U);

    const CFSCluster& italic = Add(Ranges({{0, 2, Line(1)}}), FSClusterStyleFlag::Italic);
    // One source is italic and the other plain, so no single set of style flags would fit the
    // union. The constructor throws instead of choosing one.
    const CFSCluster* mixed[] = {&italic, &first};
    EXPECT_THROW(CFSCluster(storage, storage.TakeNextId(), mixed), Tsl::CInternalError);
}

TEST_F(FSCluster, PlacementEntersAClusterAgainWhereItComesBackToAParagraph)
{
    // Paragraph one, then two, then one again.
    const CFSCluster& cluster = Add(Ranges({{0, 3, Line(0)}, {0, 2, Line(1)}, {0, 4, Line(2)}}));
    const CFSParagraph& first = *Line(0)->paragraph;
    // A paragraph, a line and a page each list the cluster once here, however many of its ranges
    // they hold: all three ranges are on page 0, yet that page has one entry.
    EXPECT_EQ(storage.Placement().GetParagraphClusters(first).size(), 1U);
    EXPECT_EQ(storage.Placement().GetLineClusters(*Line(0)).size(), 1U);
    EXPECT_EQ(storage.Placement().GetPageClusters(batch.GetEntry(0)).size(), 1U);
    Tsl::CArray<CFSPlacedRange> placed;
    CFSCluster* clusters[] = {const_cast<CFSCluster*>(&cluster)};
    // Collecting goes by range and not by cluster, so the one cluster gives three placed ranges.
    CFSClustersPlacement::CollectRangesInTextOrder(clusters, placed);
    EXPECT_EQ(placed.Size(), 3);
    storage.Placement().RemoveCluster(const_cast<CFSCluster&>(cluster));
    EXPECT_TRUE(storage.Placement().GetParagraphClusters(first).empty());
    // A cluster can be removed only while it is placed, so a second removal throws.
    EXPECT_THROW(storage.Placement().RemoveCluster(const_cast<CFSCluster&>(cluster)), Tsl::CInternalError);
}

TEST_F(FSCluster, StoredClustersCountByPageIdentifiersAndComeBackOnPagesNotYetBuilt)
{
    // 24 + 9 = 33 symbols, all on the first page.
    CFSCluster& body = Add(Ranges({{0, 24, Line(0)}, {0, 9, Line(1)}}));
    CFSCluster& rest = Add(Ranges({{0, Line(2)->symbols.Size(), Line(2)}}));
    // Whatever the two lines hold past the ranges of the body must be named as unclustered, or
    // storing would refuse the storage for missing symbols.
    storage.UnclusteredRanges().Add({24, Line(0)->symbols.Size(), Line(0)});
    storage.UnclusteredRanges().Add({9, Line(1)->symbols.Size(), Line(1)});
    body.formatting = Formatting(500);
    rest.formatting = Formatting(700);
    const auto stored = Tsl::MakeObject<CFSSerializedClustersStorage>();
    storage.WriteToStored(*stored);
    ASSERT_EQ(stored->Clusters().Size(), 2);
    // Stored clusters are numbered anew from FirstStoredId in the order of the storage, largest
    // first, so the body of 33 symbols comes before the shorter third line.
    EXPECT_EQ(stored->Clusters()[0]->id, CFSSerializedClustersStorage::FirstStoredId);
    EXPECT_EQ(stored->Clusters()[1]->id, CFSSerializedClustersStorage::FirstStoredId + 1);
    EXPECT_EQ(stored->Clusters()[1]->formatting.formattingSize, 700);
    const std::uint32_t pageValue = document.Page(0).GetPageValue();
    // The key is the identifier of the page, not its index in the batch, so that the record still
    // finds its page when another batch opens it.
    EXPECT_EQ(stored->Clusters()[0]->pageSymbolCounts.Get(pageValue), 33U);

    // The record now names the page by the identifier of the second page, which no batch has built yet.
    stored->Clusters()[0]->pageSymbolCounts.DeleteAll();
    stored->Clusters()[0]->pageSymbolCounts.Set(static_cast<std::uint32_t>(document.Page(1).GetPageValue()), 33);
    // No page is added to this batch, so nothing that is read below can come from built lines.
    CFSTextsBatch next(document.Batch().GetDocumentStructure());
    CFSClustersStorage opened(next);
    opened.OpenFromStored(*stored);
    ASSERT_EQ(opened.Clusters().size(), 2U);
    const CFSCluster& reborn = *opened.Clusters()[0];
    // The cluster keeps hold of its record. It has no ranges, so its range length is 0 while its
    // 33 symbols and 2 lines come from the record alone.
    EXPECT_EQ(reborn.storedRecord, stored->Clusters()[0]);
    EXPECT_TRUE(reborn.ranges.IsEmpty());
    EXPECT_EQ(reborn.rangeLength, 0);
    EXPECT_EQ(reborn.symbolCount, 33);
    // The identifier is turned back into page index 1 although that page has no lines yet.
    EXPECT_EQ(reborn.GetSymbolCountOnPage(1), 33);
    EXPECT_EQ(reborn.lineCount, 2U);
}

// The PDF font styles of the records are those of another stored object of the document, which a damaged document
// may hold fewer of.
TEST_F(FSCluster, AStoredRecordOfAPdfStyleThatTheDocumentLacksIsADamagedArchive)
{
    // Letters and page counts are filled in so that the PDF style is the one thing that does not
    // fit.
    const auto stored = Tsl::MakeObject<CFSSerializedClustersStorage>();
    CFSSerializedCluster& record = stored->Clusters().AddNew();
    record.id = CFSSerializedClustersStorage::FirstStoredId;
    record.charCounts.Set(u'a', 3);
    record.pageSymbolCounts.Set(static_cast<std::uint32_t>(document.Page(0).GetPageValue()), 3);
    record.pdfStyleCounts.Set(0, 3);
    // With no styles in the batch, index 0 of the record already points past the end.
    ASSERT_TRUE(batch.PdfFontStyles().IsEmpty());
    EXPECT_THAT(
        [&] {
            CFSClustersStorage opened(batch);
            opened.OpenFromStored(*stored);
        },
        testing::Throws<Tsl::CCheckException>(testing::Property(&Tsl::CCheckException::ErrorName, "ERR_BAD_ARCHIVE")));
}

TEST_F(FSCluster, TheFirstPassWritesEveryCharacterOnceAndUnderlinesWhatIsUnderlined)
{
    // All symbols of the line are underlined, but only the first four go into the cluster, which
    // shows that the underline alone does not make the writer touch a symbol.
    for (CFSSymbol& symbol : Line(1)->symbols) {
        symbol.flags |= FSSymbolFlag::Underline;
    }
    // The cluster has one formatting but covers plain and underlined symbols, so the writer has to
    // make two table entries of it.
    CFSCluster& body = Add(Ranges({{0, Line(0)->symbols.Size(), Line(0)}, {0, 4, Line(1)}}));
    body.formatting = Formatting(600);
    // The rest of the second line had a formatting of its own, the third line none.
    CBriefText& text = *document.Page(0).GetTexts()[0];
    CFSFormattingsTable& table = document.Batch().GetFormattingsTable();
    CFSFormatting own;
    own.formattingSize = 900;
    const int ownIndex = table.Add(own);
    // One entry for each letter of the text. The part of the second line is taken out and put back
    // with the same length, so the runs still cover all letters.
    Tsl::CRleArray<int> runs(text.GetLetterCount(), CBriefText::NoFormatting);
    const int second = Line(1)->briefLine->GetFirstLetter();
    runs.RemoveRange(second, Line(1)->symbols.Size());
    runs.InsertValue(second, ownIndex, Line(1)->symbols.Size());
    text.SetFormattingRuns(runs);
    storage.UnclusteredRanges().Add({4, Line(1)->symbols.Size(), Line(1)});
    // The third line and whatever follows it. Together with the body and the rest of the second
    // line this covers each symbol once, as the writer requires.
    storage.UnclusteredRanges().Add(CFSTextRanges::AllText(std::span(batch.Lines()).subspan(2)));

    CFSFirstPassFormattingWriter(batch, storage, InstalledFonts(), table).Write();
    const auto& written = text.GetFormattingRuns();
    EXPECT_EQ(table.Get(written[0]).formattingSize, 600);
    EXPECT_FALSE(table.Get(written[0]).formatFlags.Has(FSFormattingFlag::Underline));
    EXPECT_EQ(table.Get(written[second]).formattingSize, 600);
    EXPECT_TRUE(table.Get(written[second]).formatFlags.Has(FSFormattingFlag::Underline));
    // Underlined but in no cluster: what it had stays.
    EXPECT_EQ(written[second + 5], ownIndex);
    const int third = Line(2)->briefLine->GetFirstLetter();
    // A symbol in no cluster that had no formatting before gets the default one, so no letter is
    // left without an entry.
    EXPECT_EQ(table.Get(written[third]), CFSFormatting());

    CFSFirstPassFormattingWriter twice(batch, storage, InstalledFonts(), table);
    // The first symbol is now in the body and in an unclustered range, and the writer throws at a
    // symbol that would be written twice.
    storage.UnclusteredRanges().Add({0, 1, Line(0)});
    EXPECT_THROW(twice.Write(), Tsl::CInternalError);
}

TEST_F(FSCluster, TheFirstPassGivesTheFormattingOfAClusterTheMetricsOfItsFaceAtItsSize)
{
    const int firstLength = Line(0)->symbols.Size();
    // The first line is split at symbol 10 into two clusters of the same family, one at twice the
    // size of the other, so their metrics can be compared.
    CFSCluster& small = Add(Ranges({{0, 10, Line(0)}}));
    small.formatting = Formatting(500, u"Times New Roman");
    CFSCluster& large = Add(Ranges({{10, firstLength, Line(0)}}));
    large.formatting = Formatting(1000, u"Times New Roman");
    CFSCluster& unknown = Add(Ranges({{0, Line(1)->symbols.Size(), Line(1)}}));
    unknown.formatting = Formatting(500, u"No Such Family");
    storage.UnclusteredRanges().Add(CFSTextRanges::AllText(std::span(batch.Lines()).subspan(2)));

    CFSFormattingsTable& table = document.Batch().GetFormattingsTable();
    CFSFirstPassFormattingWriter(batch, storage, InstalledFonts(), table).Write();
    const CBriefText& text = *document.Page(0).GetTexts()[0];
    const auto& written = text.GetFormattingRuns();
    const CFSFormatting& smallFormatting = table.Get(written[0]);
    const CFSFormatting& largeFormatting = table.Get(written[10]);
    EXPECT_GT(smallFormatting.ascent, smallFormatting.descent);
    EXPECT_GT(smallFormatting.descent, 0);
    // Each value is rounded to a whole number by itself, so twice the small one may miss the large
    // one by 1.
    EXPECT_NEAR(largeFormatting.ascent, smallFormatting.ascent * 2, 1);
    EXPECT_NEAR(largeFormatting.descent, smallFormatting.descent * 2, 1);
    const CFSFormatting& unknownFormatting = table.Get(written[Line(1)->briefLine->GetFirstLetter()]);
    // A family that is not found leaves the metrics at 0 and does not stop the writing.
    EXPECT_EQ(unknownFormatting.ascent, 0);
    EXPECT_EQ(unknownFormatting.descent, 0);
}

TEST_F(FSCluster, ThePdfStyleOfMostSymbolsDominatesAndTheFirstOfEqualCountsStays)
{
    // Index 0 gets the size 1000 and index 1 the size 1200.
    for (const int size : {1000, 1200}) {
        batch.PdfFontStyles().AddNew().size = size;
    }
    // Four symbols of style 1, four of style 0, then none.
    CFSLine& line = *Line(0);
    // The runs are replaced as a whole, and their lengths must add up to the symbols of the line:
    // 4 + 4 + the rest.
    line.pdfStyleRuns.DeleteAll();
    line.pdfStyleRuns.Add({4, 1});
    line.pdfStyleRuns.Add({4, 0});
    line.pdfStyleRuns.Add({static_cast<std::uint32_t>(line.symbols.Size() - 8), CFSPdfStyleRun::NoStyle});
    const CFSCluster& tied = Add(Ranges({{0, 8, Line(0)}}));
    EXPECT_EQ(tied.pdfStyledSymbolCount, 8U);
    // With 4 symbols each, the winner is the style that the map of counts yields first. The test
    // asks the map for it, as the order of its keys is not fixed here.
    EXPECT_EQ(tied.dominantPdfStyle, batch.PdfFontStyles()[static_cast<int>(tied.pdfStyleCounts.begin()->key)]);
    EXPECT_TRUE(tied.IsPdfStyleDominant());
    // The reference x of a size of 10 points.
    const int expected = tied.dominantPdfStyle->size == 1000 ? 520 : 624;
    EXPECT_EQ(tied.integralFeatures.pdfHeight, (CFSFeaturePair{expected, 8}));

    // Of these 22 symbols, 2 have style 1, 4 have style 0 and 16 have none. Six of 22 are too few
    // to dominate, and without dominance there is no PDF height.
    const CFSCluster& mostlyPlain = Add(Ranges({{2, 24, Line(0)}}));
    EXPECT_EQ(mostlyPlain.pdfStyledSymbolCount, 6U);
    EXPECT_FALSE(mostlyPlain.IsPdfStyleDominant());
    EXPECT_EQ(mostlyPlain.integralFeatures.pdfHeight, CFSFeaturePair{});
}

TEST_F(FSCluster, SymbolsThatAreNotPlainlyRecognizedCountAsDigitsButMakeNoRecord)
{
    CFSLine& line = *Line(0);
    // An unreliable digit and a shifted small one: either mark keeps a symbol out of the records,
    // but both still count as ambiguous digits, and charCounts takes them like other symbols.
    line.symbols[0].shapedCode = u'1';
    line.symbols[0].flags |= FSSymbolFlag::Unreliable;
    line.symbols[1].shapedCode = u'2';
    line.symbols[1].flags |= FSSymbolFlag::ScriptShiftA | FSSymbolFlag::SmallDigit;
    const CFSCluster& cluster = Add(Ranges({{0, 2, Line(0)}}));
    EXPECT_TRUE(cluster.symbolStatistics.IsEmpty());
    EXPECT_EQ(cluster.symbolStatistics.GetAmbiguousDigitCount(), 2);
    EXPECT_EQ(cluster.symbolStatistics.GetSmallDigitCount(), 1);
    EXPECT_EQ(cluster.charCounts.Get(u'1'), 1U);
}

TEST_F(FSCluster, StorageRefusesToStoreClustersThatShareOrMissSymbols)
{
    // Symbol 5 is in both ranges. The formattings are set so that the clusters lack nothing else
    // they are stored with.
    CFSCluster& first = Add(Ranges({{0, 6, Line(0)}}));
    CFSCluster& second = Add(Ranges({{5, 9, Line(0)}}));
    first.formatting = Formatting(500);
    second.formatting = Formatting(500);
    const auto stored = Tsl::MakeObject<CFSSerializedClustersStorage>();
    EXPECT_THROW(storage.WriteToStored(*stored), Tsl::CInternalError);

    // A second storage over the same batch starts without the overlapping clusters, so only the
    // missing symbols can make it throw.
    CFSClustersStorage apart(batch);
    CFSCluster& alone = apart.AddCluster(Tsl::MakeOwner<CFSCluster>(
        apart, apart.TakeNextId(), Tsl::CFlags<FSClusterStyleFlag>{}, 1, Ranges({{0, 6, Line(0)}})));
    alone.formatting = Formatting(500);
    EXPECT_THROW(apart.WriteToStored(*stored), Tsl::CInternalError);
    // Adding all text and taking out the range of the cluster leaves exactly its complement, so
    // each symbol is now covered once.
    apart.UnclusteredRanges().Add(CFSTextRanges::AllText(batch.Lines()));
    apart.UnclusteredRanges().Remove({0, 6, Line(0)});
    EXPECT_NO_THROW(apart.WriteToStored(*stored));
    // The same target went through two refused writes before and still ends with just the one
    // cluster.
    EXPECT_EQ(stored->Clusters().Size(), 1);
}

} // namespace
} // namespace Lumora
