/*
 * Checks how clusters are formed across the pages of a document, how they merge, and what the
 * finder concludes from them. ReleasedDocument supplies pages without text, so the clusterizer can
 * work only from the records put into their storage. The merging tests build clusters directly
 * from such records, and the finder tests pass clusters to CPreBodyFinder and read the body text
 * from the document results. The last test uses a loaded page instead, because it needs real
 * paragraphs.
 */
#include "runningtitles/bodytext/PreBodyClusterizer.h"

#include "pagemodel/results/PreBodyText.h"
#include "runningtitles/bodytext/PreBodyFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Lumora {
namespace {

using testing::ElementsAre;

// A document whose pages were all released by earlier batches, so that only their stored records take part.
class ReleasedDocument {
public:
    // The second argument lists the released pages, here all of them. Both helpers are static, so
    // they can run before `document` exists.
    explicit ReleasedDocument(int pageCount) : document(BlankPages(pageCount), AllPages(pageCount)) {}

    // A const ReleasedDocument still gives out a mutable batch, which lets the finder write its
    // results into documents the tests declare const.
    CBriefLineAllocator& Batch() const { return document.Batch(); }

    // A regular record of the body's letter and pitch on a page whose text has just these lines.
    void Store(int page, int gaps, int chars)
    {
        CPagePrivateStorage& storage = Batch().GetPageStorage(page);
        storage.bodyStatistics.Add(Record(page, gaps, chars));
        // Text with n gaps has n + 1 lines, so the page total grows by the lines of the record.
        // Store(5, 8, 500) adds 9 lines, and a second record on the same page would add its own to
        // them.
        storage.bodyTextValue += static_cast<std::uint32_t>(gaps + 1);
    }

    static CPreBodyClusterStatistics Record(int page, int gaps, int chars)
    {
        // The bounds and the width have to agree: 37200 - 7200 = 30000. Every record gets the same
        // letter, pitch and bounds, so records differ only in page, lines and characters.
        return {.isRegular = true,
                .lineCount = gaps + 1,
                .gapCount = gaps,
                .charCount = chars,
                .letterHeight = 100,
                .thickness = 12,
                .lineHeight = 240,
                .linePitch = 300,
                .width = 30000,
                .pageId = page,
                .left = 7200,
                .right = 37200,
                .firstLineLeft = 7200};
    }

    // For each cluster, the pages on which it has a share.
    std::vector<std::vector<int>> ClusterPages() const
    {
        CPreBodyClusterArray clusters;
        CPreBodyClusterizer(Batch()).Clusterize(clusters);
        std::vector<std::vector<int>> pages;
        for (const CPreBodyCluster* cluster : clusters) {
            // The entry is added before the pages are looked at, so the outer size is the number
            // of clusters even if one had no share anywhere.
            pages.emplace_back();
            for (int page = 0; page < Batch().GetPageCount(); ++page) {
                if (cluster->GetPageCluster(page) != nullptr) {
                    pages.back().push_back(page);
                }
            }
        }
        return pages;
    }

private:
    CBriefDocumentOfPages document;

    static std::vector<Tsl::CPtr<Host::CPage>> BlankPages(int count)
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (int i = 0; i < count; ++i) {
            pages.push_back(Analysed(Typeset::CPageBuilder().Build()));
        }
        return pages;
    }
    static std::vector<int> AllPages(int count)
    {
        std::vector<int> pages(count);
        std::iota(pages.begin(), pages.end(), 0);
        return pages;
    }
};

TEST(BodyTextClustering, WidensAClusterNearItsStrongPageAndTrimsItFarFromIt)
{
    ReleasedDocument document(10);
    document.Store(5, 8, 500);
    for (const int page : {7, 8, 9}) {
        document.Store(page, 3, 200);
    }
    // Too few gaps to lead a page of their own, but of the body's letter and pitch.
    for (const int page : {3, 4, 6}) {
        document.Store(page, 2, 150);
    }
    // Page 5 is the strong one. Pages 3, 4 and 6 are taken in although they are weak, and page 7
    // stays at a distance of two. Pages 8 and 9 have the same record as page 7 but lie three and
    // four pages away, so they are trimmed.
    EXPECT_THAT(document.ClusterPages(), ElementsAre(ElementsAre(3, 4, 5, 6, 7)));
}

TEST(BodyTextClustering, ClusterWithoutAPageStrongOnItsOwnIsDropped)
{
    ReleasedDocument document(2);
    // Each record is the whole text of its page, 5 lines of 5, so the share of the page is not
    // what rules it out. Two such pages that agree do not make up for the lack of a strong one.
    document.Store(0, 4, 300);
    document.Store(1, 4, 300);
    EXPECT_TRUE(document.ClusterPages().empty());
}

TEST(BodyTextClustering, PageClusterLeadsOnlyWithMoreThanAThirdOfThePageLines)
{
    for (const auto& [pageLines, found] : {std::pair{100U, false}, std::pair{89U, true}}) {
        ReleasedDocument document(1);
        document.Store(0, 29, 2000);
        // This has to follow Store, which has already set the total to 30. The record has 29 + 1 =
        // 30 lines: of 100 they are less than a third, while of 89 they are just more, as 3 * 30 =
        // 90.
        document.Batch().GetPageStorage(0).bodyTextValue = pageLines;
        EXPECT_EQ(document.ClusterPages().size(), found ? 1U : 0U) << pageLines;
    }
}

TEST(BodyTextClustering, MergingASingleTakesACopyOfItAsItsPagePart)
{
    const ReleasedDocument document(3);
    const CPreBodyCluster first(document.Batch(), ReleasedDocument::Record(0, 5, 400));
    const CPreBodyCluster second(document.Batch(), ReleasedDocument::Record(1, 5, 400));
    const CPreBodyCluster third(document.Batch(), ReleasedDocument::Record(2, 9, 800));
    const CPreBodyCluster* pair[] = {&first, &second};
    // The merge is done in two steps so that the second one combines a cluster that already has
    // page parts with one that is still a single.
    const CPreBodyCluster multiPage(document.Batch(), pair);
    const CPreBodyCluster* members[] = {&multiPage, &third};
    const CPreBodyCluster merged(document.Batch(), members);
    ASSERT_TRUE(merged.IsMultiPage());
    // The lines add up over all three records: 6 + 6 + 10 = 22.
    EXPECT_EQ(merged.GetStatistics().lineCount, 22);
    EXPECT_EQ(merged.GetPageCluster(2)->GetStatistics(), third.GetStatistics());
    EXPECT_EQ(merged.GetPageCluster(0)->GetStatistics(), first.GetStatistics());
    // A single acts as its own part on its page, the very same object, and has none on other
    // pages. It must stay so after it has been merged into another cluster.
    EXPECT_EQ(third.GetPageCluster(2), &third);
    EXPECT_EQ(third.GetPageCluster(1), nullptr);
}

TEST(BodyTextClustering, SharesOfOnePageMergeThereInTheOrderOfTheMembers)
{
    const ReleasedDocument document(4);
    const CPreBodyCluster first(document.Batch(), ReleasedDocument::Record(1, 5, 400));
    const CPreBodyCluster second(document.Batch(), ReleasedDocument::Record(3, 7, 600));
    const CPreBodyCluster third(document.Batch(), ReleasedDocument::Record(1, 9, 800));
    const CPreBodyCluster* pair[] = {&first, &second};
    const CPreBodyCluster multiPage(document.Batch(), pair);
    const CPreBodyCluster* members[] = {&third, &multiPage};
    const CPreBodyCluster merged(document.Batch(), members);
    // `third` comes first because it precedes `multiPage` among the members, and `first` reaches
    // page 1 only through `multiPage`. The expected record is merged in that same order.
    const CPreBodyClusterStatistics* onPage[] = {&third.GetStatistics(), &first.GetStatistics()};
    EXPECT_EQ(merged.GetPageCluster(1)->GetStatistics(), CPreBodyClusterStatistics::Merge(onPage));
    EXPECT_EQ(merged.GetPageCluster(3)->GetStatistics(), second.GetStatistics());
    EXPECT_EQ(merged.GetPageCluster(0), nullptr);
    EXPECT_EQ(merged.GetPageCluster(2), nullptr);
}

// The body text of a released page whose main cluster has `mainLines` lines and another `otherLines`.
const CPreBodyText& FoundBodyText(const ReleasedDocument& document, int mainLines, int otherLines, int width = 30000)
{
    CPreBodyClusterStatistics main = ReleasedDocument::Record(0, mainLines - 1, 40 * mainLines);
    // Only the width changes; left and right still span 30000. With 20000 the share is therefore
    // wider than the body it belongs to.
    main.width = width;
    CPreBodyClusterArray clusters;
    clusters.AddNew(document.Batch(), main);
    clusters.AddNew(document.Batch(), ReleasedDocument::Record(0, otherLines - 1, 40 * otherLines));
    CPreBodyFinder(document.Batch(), clusters).Find();
    return document.Batch().GetDocumentResults().GetPreBodyText();
}

TEST(BodyTextFinder, MainClusterDominatesWithFourFifthsOfTheLines)
{
    const ReleasedDocument document(1);
    // 80 of 101 lines is about 0.79 and falls short, while 80 of 100 is exactly four fifths and is
    // enough.
    EXPECT_FALSE(FoundBodyText(document, 80, 21).isDominant);
    EXPECT_TRUE(FoundBodyText(document, 80, 20).isDominant);
}

TEST(BodyTextFinder, StoredShareIsOneColumnWhenItSpansTheBodyWidth)
{
    const ReleasedDocument document(1);
    EXPECT_TRUE(FoundBodyText(document, 80, 20).GetPageInfo(0).isSingleColumn);
    // The clusters come from records alone, so there are no paragraphs to list for the page.
    EXPECT_TRUE(FoundBodyText(document, 80, 20).GetPageInfo(0).paragraphs.IsEmpty());
    // A share whose span is not the width of the body is no full column.
    EXPECT_FALSE(FoundBodyText(document, 80, 20, 20000).GetPageInfo(0).isSingleColumn);
}

// Eight lines of the body, and under them a few more that start right of the first quarter of the body's span.
TEST(BodyTextFinder, ShareWithAnEighthOfItsLinesIndentedFarIsNoColumn)
{
    const Typeset::CTexts body(8, "The harbour master keeps a record of all");
    // Two indented lines out of 10 are a fifth, above the limit of an eighth; one out of 9 is
    // about 0.11 and stays below it.
    for (const auto& [indentedLines, isSingleColumn] : {std::pair{2, false}, std::pair{1, true}}) {
        const Typeset::CTexts indented(indentedLines, "the hour of arrival");
        const CBriefDocumentOfPages document(
            {Analysed(Typeset::CPageBuilder().Text({150, 300}, body).Text({600, 1000}, indented).Build())});
        CPreBodyClusterArray paragraphs;
        for (const CBriefPageElement* element : document.Page(0).GetElements()) {
            for (const CBriefParagraph* paragraph : element->GetText()->GetParagraphs()) {
                paragraphs.AddNew(document.Batch(), *paragraph);
            }
        }
        // The members are only pointers to clusters that `paragraphs` holds, so that array must
        // live as long as they are used.
        Tsl::CArray<const CPreBodyCluster*> members;
        for (const CPreBodyCluster* paragraph : paragraphs) {
            members.Add(paragraph);
        }
        CPreBodyClusterArray clusters;
        clusters.AddNew(document.Batch(), members.Span());
        // Makes sure that all drawn lines reached the merged cluster, as the shares above depend
        // on this total.
        ASSERT_EQ(clusters[0]->GetStatistics().lineCount, 8 + indentedLines);
        CPreBodyFinder(document.Batch(), clusters).Find();
        const CPreBodyPageInfo& page = document.Batch().GetDocumentResults().GetPreBodyText().GetPageInfo(0);
        EXPECT_EQ(page.isSingleColumn, isSingleColumn) << indentedLines;
        // The page is loaded here, so its paragraphs are listed one for one, unlike those of a
        // released page.
        EXPECT_EQ(page.paragraphs.Size(), paragraphs.Size());
    }
}

} // namespace
} // namespace Lumora
