/*
 * Runs the analysis of drawn text documents up to the body text step and checks the result stored
 * with the document: whether the body is dominant, which pages are a single column and which
 * paragraphs belong to it. The pages share the same body lines under a chapter heading, with blank
 * pages between some of them. One test saves the page records of a first run and feeds them to a
 * second document, where it calls the clusterizer and then the finder itself.
 */
#include "runningtitles/bodytext/PreBodyFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PreBodyText.h"
#include "runningtitles/bodytext/PreBodyClusterizer.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// There are 14 lines, and the line counts expected below depend on that number.
const std::vector<std::string> BodyLines = {
    ".|The harbour master keeps a record of every vessel", ".|that comes into the port or leaves it, with the",
    ".|name of its master, its cargo and the hour of its", ".|arrival. The record is kept in a bound book, and",
    ".|each page is signed at the end of the day by the",  ".|clerk on duty. Readings of the tide are taken at",
    ".|six in the morning and six in the evening, and",    ".|the weather is noted beside them. Once a month",
    ".|the book is carried to the town hall, where the",   ".|figures are copied into the ledger of the port.",
    ".|Nothing is ever crossed out: an error is marked",   ".|with a line in the margin and put right below.",
    ".|The oldest books go back to the year of the fire",  ".|and are kept in the cellar under the customs hall.",
};

std::vector<std::string> ChapterPage(int chapter)
{
    // The heading differs from the body in size and slant and is set off by an empty line, so it
    // should not join the body cluster.
    std::vector<std::string> page = {".|<size=18><i>Chapter " + std::to_string(chapter) + "</i></size>", ""};
    page.insert(page.end(), BodyLines.begin(), BodyLines.end());
    return page;
}

const CPreBodyText& BodyTextOf(const CAnalysedDocument& document)
{
    // The result is a reference into the document. A temporary document may be passed only if the
    // value is read within the same expression, as with `isDominant` below.
    return static_cast<const CBriefLineAllocator&>(document).GetDocumentResults().GetPreBodyText();
}

std::u16string_view TextOf(const CPreBodyLineRange& range)
{
    const CBriefText& text = range.firstLine->GetText();
    // The view starts at the first letter of the range but runs to the end of the whole text, so
    // only its beginning can be compared.
    return std::u16string_view(text.GetChars()).substr(range.firstLine->GetFirstLetter());
}

TEST(BodyText, ChaptersOfOneColumnWithABlankPageHaveADominantBodyWithoutTheirHeadings)
{
    const auto drawn = DocumentFromText(
        {ChapterPage(1), ChapterPage(2), ChapterPage(3), {}, ChapterPage(4), ChapterPage(5), ChapterPage(6)});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::BodyText, drawn);
    const CPreBodyText& body = BodyTextOf(document);
    EXPECT_TRUE(body.isDominant);
    // The blank page at index 3 keeps an entry of its own, so page indexes stay valid for
    // GetPageInfo.
    ASSERT_EQ(body.pages.Size(), 7);
    for (const int page : {0, 1, 2, 4, 5, 6}) {
        EXPECT_TRUE(body.GetPageInfo(page).isSingleColumn) << page;
        EXPECT_FALSE(body.GetPageInfo(page).paragraphs.IsEmpty()) << page;
    }
    EXPECT_FALSE(body.GetPageInfo(3).isSingleColumn);
    EXPECT_TRUE(body.GetPageInfo(3).paragraphs.IsEmpty());
    for (const CPreBodyLineRange& range : body.mainParagraphs) {
        EXPECT_FALSE(TextOf(range).starts_with(u"Chapter"));
    }
    EXPECT_GT(body.mainFontSummary.letterCount, 0);
}

TEST(BodyText, MainClusterOnFewerThanHalfOfThePagesIsNotDominant)
{
    // Blank pages count towards the total: the body is on 3 of 7 pages here, less than half, and
    // on 4 of 7 in the second document.
    const auto onThree = DocumentFromText({ChapterPage(1), {}, ChapterPage(2), {}, ChapterPage(3), {}, {}});
    EXPECT_FALSE(BodyTextOf(AnalyseThrough(DocumentStep::BodyText, onThree)).isDominant);
    const auto onFour = DocumentFromText({ChapterPage(1), {}, ChapterPage(2), {}, ChapterPage(3), {}, ChapterPage(4)});
    EXPECT_TRUE(BodyTextOf(AnalyseThrough(DocumentStep::BodyText, onFour)).isDominant);
}

TEST(BodyText, AnalysedPagesKeepTheirLinesAndTheirSharesOfTheBody)
{
    const auto drawn = DocumentFromText({ChapterPage(1), ChapterPage(2)});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::BodyText, drawn);
    const CBriefLineAllocator& batch = document;
    for (int page = 0; page < 2; ++page) {
        const CPagePrivateStorage& storage = batch.GetPageStorage(page);
        // The page total is the 14 body lines and the heading; the empty line between them is not
        // counted. The heading leaves no record, so there is just one, with 14 lines.
        EXPECT_EQ(storage.bodyTextValue, 15U);
        ASSERT_EQ(storage.bodyStatistics.Size(), 1);
        EXPECT_EQ(storage.bodyStatistics[0].lineCount, 14);
        // Records are tied to a page by its value and not by its index.
        EXPECT_EQ(storage.bodyStatistics[0].pageId, batch.GetPage(page).GetPageValue());
    }
}

CDrawnDocument SevenPages()
{
    return DocumentFromText(
        {ChapterPage(1), ChapterPage(2), ChapterPage(3), {}, ChapterPage(4), ChapterPage(5), ChapterPage(6)});
}

// A later call of the document operation that loads only the changed page, the blank one, sees the others through
// their records.
TEST(BodyText, StoredRecordsOfReleasedPagesKeepTheBodyDominant)
{
    // Holds copies, because the first document is destroyed at the end of the block below. They
    // are added in page order, so the page index finds them again.
    struct CStored {
        Tsl::CArray<CPreBodyClusterStatistics> bodyStatistics;
        std::uint32_t bodyTextValue = 0;
    };
    std::vector<CStored> stored;
    {
        const CAnalysedDocument first = AnalyseThrough(DocumentStep::BodyText, SevenPages());
        for (int page = 0; page < 7; ++page) {
            const CPagePrivateStorage& storage = static_cast<const CBriefLineAllocator&>(first).GetPageStorage(page);
            stored.push_back({storage.bodyStatistics, storage.bodyTextValue});
        }
    }
    const CDrawnDocument drawn = SevenPages();
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (const Tsl::CPtr<Host::CPage>& page : drawn.pages) {
        pages.push_back(Analysed(page));
    }
    // The list names the released pages, so only page 3 is loaded.
    const CBriefDocumentOfPages again(pages, {0, 1, 2, 4, 5, 6});
    // Puts a leftover record on the blank loaded page. The last check expects it to be gone, which
    // shows that the records of a loaded page are renewed and not kept.
    again.Batch().GetPageStorage(3).bodyStatistics.AddNew();
    for (const int page : {0, 1, 2, 4, 5, 6}) {
        CPagePrivateStorage& storage = again.Batch().GetPageStorage(page);
        storage.bodyStatistics = stored[page].bodyStatistics;
        // The line total has to come along with the records, since a cluster leads a page only by
        // its share of the lines, here 14 of 15.
        storage.bodyTextValue = stored[page].bodyTextValue;
        // This document knows its pages by other keys.
        for (CPreBodyClusterStatistics& record : storage.bodyStatistics) {
            record.pageId = again.Batch().GetPage(page).GetPageValue();
        }
    }
    CPreBodyClusterArray clusters;
    // The order matters: Clusterize fills the array that the finder then reads, and the results
    // are valid only after Find.
    CPreBodyClusterizer(again.Batch()).Clusterize(clusters);
    CPreBodyFinder(again.Batch(), clusters).Find();
    const CPreBodyText& body = again.Batch().GetDocumentResults().GetPreBodyText();
    EXPECT_TRUE(body.isDominant);
    // Released pages have no lines to point at, so there are no main paragraphs. Dominance and the
    // single columns still follow from the records.
    EXPECT_TRUE(body.mainParagraphs.IsEmpty());
    for (const int page : {0, 1, 2, 4, 5, 6}) {
        EXPECT_TRUE(body.GetPageInfo(page).isSingleColumn) << page;
    }
    EXPECT_FALSE(body.GetPageInfo(3).isSingleColumn);
    EXPECT_TRUE(again.Batch().GetPageStorage(3).bodyStatistics.IsEmpty());
}

TEST(BodyText, PagesTooShortForBodyTextFindNone)
{
    // Each page has two lines and so a single gap, and the like page next to it does not help. The
    // result still has an entry for both pages.
    const auto drawn =
        DocumentFromText({std::vector<std::string>{".|A short note of two lines", ".|on the first page."},
                          std::vector<std::string>{".|And another one, of two", ".|lines, on the next."}});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::BodyText, drawn);
    const CPreBodyText& body = BodyTextOf(document);
    EXPECT_FALSE(body.isDominant);
    EXPECT_TRUE(body.bodyParagraphs.IsEmpty());
    EXPECT_EQ(body.pages.Size(), 2);
}

} // namespace
} // namespace Lumora
