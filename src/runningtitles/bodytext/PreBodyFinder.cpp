/*
 * Turns the ranked clusters into one body-text result and hands it to the document results of the
 * batch. Find first makes an empty entry for each page, then takes the cluster at index 0 as the
 * main one, tests its dominance, summarises its letters and describes its share on each page.
 * Paragraphs of all clusters go into the general body list, while the page entries and the letter
 * summary draw on the main cluster alone. With no clusters the result is still stored, with its
 * page entries left as they were made.
 */
#include "runningtitles/bodytext/PreBodyFinder.h"

#include "entry/document/PagePrivateStorage.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PreBodyText.h"
#include "util/RectScaling.h"

#include <cstdlib>

namespace Lumora {

namespace {

// The main cluster dominates when it has a share on half of the pages, half of all their text lines, and this
// share of the lines of all clusters.
constexpr double DominantLineShare = 0.8;
// A page's share is a full column when its span is the body's width within 1/40 of their sum, when its paragraphs
// fill three quarters of that span, and when fewer than one line in eight starts beyond its first quarter.
constexpr int SameWidthDivisor = 40;
constexpr int FilledSpanNumerator = 3;
constexpr int FilledSpanDenominator = 4;
constexpr int IndentedLineQuarter = 4;
constexpr int MaxIndentedLineShare = 8;

// The range points at the paragraph's own lines and copies none, so the paragraph must have a
// first line and must outlive the range.
CPreBodyLineRange RangeOf(const CBriefParagraph& paragraph)
{
    return {&paragraph.GetLine(0), paragraph.GetLineCount()};
}

Tsl::CRect Rect7200(const CBriefParagraph& paragraph, const Tsl::CRect& rect)
{
    return ScaleRectTo7200(rect, paragraph.GetText().GetPage().GetResolution());
}

// Rounds the half up for counts from zero: 5 gives 3 and 4 gives 2, so an odd total needs a true
// majority.
int CeilHalf(std::int64_t value)
{
    return static_cast<int>((value + 1) / 2);
}

} // namespace

CPreBodyFinder::CPreBodyFinder(CBriefLineAllocator& batch, const CPreBodyClusterArray& clusters)
    : batch(batch), clusters(clusters)
{
}

void CPreBodyFinder::Find()
{
    auto text = Tsl::MakeOwner<CPreBodyText>();
    for (int pageIndex = 0; pageIndex < batch.GetPageCount(); ++pageIndex) {
        // DescribePage later fills these entries by page index, so there must be one for each page
        // before any is described.
        text->pages.AddNew();
    }
    if (!clusters.IsEmpty()) {
        const CPreBodyCluster& main = *clusters[0];
        text->isDominant = IsDominant(main);
        SummarizeMainCluster(main, *text);
        for (const CPreBodyCluster* cluster : clusters) {
            for (const CBriefParagraph* paragraph : cluster->GetParagraphs()) {
                text->bodyParagraphs.Add(RangeOf(*paragraph));
            }
        }
        for (int pageIndex = 0; pageIndex < batch.GetPageCount(); ++pageIndex) {
            DescribePage(main, pageIndex, *text->pages[pageIndex]);
        }
    }
    batch.GetDocumentResults().SetPreBodyText(std::move(text));
}

// With 5 pages the cluster must appear on 3, and with 101 text lines on them it must hold 51. It
// must then also hold four fifths of the lines of all clusters: 85 lines of 100 pass, 79 do not.
bool CPreBodyFinder::IsDominant(const CPreBodyCluster& main) const
{
    int pagesWithShare = 0;
    std::int64_t pageLines = 0;
    for (int pageIndex = 0; pageIndex < batch.GetPageCount(); ++pageIndex) {
        pagesWithShare += main.GetPageCluster(pageIndex) != nullptr ? 1 : 0;
        pageLines += batch.GetPageStorage(pageIndex).bodyTextValue;
    }
    const int mainLines = main.GetStatistics().lineCount;
    if (pagesWithShare < CeilHalf(batch.GetPageCount()) || mainLines < CeilHalf(pageLines)) {
        return false;
    }
    // The clusters are counted after the cheaper tests, and the total includes the main cluster
    // itself.
    std::int64_t allLines = 0;
    for (const CPreBodyCluster* cluster : clusters) {
        allLines += cluster->GetStatistics().lineCount;
    }
    return DominantLineShare * static_cast<double>(allLines) <= static_cast<double>(mainLines);
}

void CPreBodyFinder::SummarizeMainCluster(const CPreBodyCluster& main, CPreBodyText& text) const
{
    CPreFontSummary summary;
    for (const CBriefParagraph* paragraph : main.GetParagraphs()) {
        text.mainParagraphs.Add(RangeOf(*paragraph));
        const CBriefText& owner = paragraph->GetText();
        // Sizes and thicknesses go into the same summary under different measures, over the same
        // letter range of the owning text. Both calls must therefore keep the same first letter
        // and count.
        summary.AddLetterRange(owner.GetLetterSizes(), paragraph->GetFirstChar(), paragraph->GetCharCount(),
                               PreFontMeasure::Size);
        summary.AddLetterRange(owner.GetLetterThicknesses(), paragraph->GetFirstChar(), paragraph->GetCharCount(),
                               PreFontMeasure::Thickness);
    }
    text.mainFontSummary = summary.GetSummary();
}

// Body clusters hold upright text only, whose rectangles need no conversion.
void CPreBodyFinder::DescribePage(const CPreBodyCluster& main, int pageIndex, CPreBodyPageInfo& info) const
{
    const CPreBodyCluster* share = main.GetPageCluster(pageIndex);
    // A page without a share keeps its entry as Find made it, so it is not marked here as a single
    // column.
    if (share == nullptr) {
        return;
    }
    for (const CBriefParagraph* paragraph : share->GetParagraphs()) {
        info.paragraphs.Add(RangeOf(*paragraph));
        info.rect = info.rect | Rect7200(*paragraph, paragraph->GetRect());
    }
    info.isSingleColumn = IsSingleColumn(main, *share);
}

// For a span of 4000, a body width of 3900 passes, since 40 * 100 is below 7900, and 3700 fails,
// since 40 * 300 is above 7700. The paragraph width must then reach 3000.
bool CPreBodyFinder::IsSingleColumn(const CPreBodyCluster& main, const CPreBodyCluster& share)
{
    const CPreBodyClusterStatistics& page = share.GetStatistics();
    // The span runs from the leftmost to the rightmost edge of the share. Two columns side by side
    // make it much wider than the body width, which the first test catches. The arithmetic is
    // 64-bit because the differences are multiplied below.
    const std::int64_t span = std::int64_t{page.right} - page.left;
    const std::int64_t bodyWidth = main.GetStatistics().width;
    if (SameWidthDivisor * std::abs(span - bodyWidth) > span + bodyWidth ||
        FilledSpanDenominator * std::int64_t{page.width} < FilledSpanNumerator * span) {
        return false;
    }
    const std::int64_t threshold = page.left + span / IndentedLineQuarter;
    int indentedLines = 0;
    for (const CBriefParagraph* paragraph : share.GetParagraphs()) {
        for (int index = 0; index < paragraph->GetLineCount(); ++index) {
            indentedLines += Rect7200(*paragraph, paragraph->GetLine(index).GetLetterRect()).left > threshold ? 1 : 0;
        }
    }
    return MaxIndentedLineShare * indentedLines < page.lineCount;
}

} // namespace Lumora
