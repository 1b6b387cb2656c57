/*
 * Scores candidate papers for one cluster and applies the one with the lowest score.
 * FindSectionPageSize passes sizes to AddHypothesis, which drops a size that does not fit some
 * section, lays the sections out on it and reduces the waste to one number. Insert keeps the
 * cluster's hypotheses in rising order of score, so Find takes the first and writes it to the
 * sections and their pages. Hypotheses pile up in the cluster from call to call, so plain and
 * mirrored trials compete in one list, and Find needs at least one trial before it.
 */
#include "layout/pagesizes/PageSizeFinderForCluster.h"

#include "hostapi/textlayout/Units.h"
#include "layout/pagesizes/SectionPageParamsCalculator.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Lumora {

namespace {

// An id other than these two counts as international in AdjustScore.
bool IsAmerican(PaperSizeId id)
{
    return id == PaperSizeId::Letter || id == PaperSizeId::Legal;
}

Tsl::CRect ToPixels(const Tsl::CRect& rect, int resolution)
{
    return {TextLayout::UnitsToPixels(rect.left, resolution), TextLayout::UnitsToPixels(rect.top, resolution),
            TextLayout::UnitsToPixels(rect.right, resolution), TextLayout::UnitsToPixels(rect.bottom, resolution)};
}

} // namespace

// The cluster, the choices and the parameters are held by reference or view, so they must outlive
// the finder.
CPageSizeFinderForCluster::CPageSizeFinderForCluster(CPageSizeCluster& cluster,
                                                     std::span<const CPaperSizeChoice> choices,
                                                     const ILumoraParams& params)
    : cluster(cluster), choices(choices), params(params)
{
}

void CPageSizeFinderForCluster::FindSectionPageSize(bool isMirrored)
{
    // When sizes follow the image, no standard paper is tried and the size derived below is the
    // sole hypothesis of this call.
    if (params.GetPageSizeDetectionMode() != PageSizeDetectionMode::ByImageSize) {
        for (const CPaperSizeChoice choice : choices) {
            AddHypothesis(choice, ChoiceSize(choice), isMirrored);
        }
    }
    Tsl::CSize fromContent;
    // Width and height are maximised separately, so they may come from different sections: needs
    // of 50000 x 70000 and 60000 x 40000 give 60000 x 70000. That is what lets this size fit every
    // section.
    for (const CPageSizeClusterSection* series : cluster.sections) {
        const Tsl::CSize size = CalcPageSize(*series, isMirrored);
        fromContent = {std::max(fromContent.width, size.width), std::max(fromContent.height, size.height)};
    }
    AddHypothesis({PaperSizeId::FromContent, false}, fromContent, isMirrored);
}

Tsl::CSize CPageSizeFinderForCluster::CalcPageSize(const CPageSizeClusterSection& series, bool isMirrored) const
{
    const CSectionMargins minimal = series.MinimalMargins(isMirrored);
    const Tsl::CSize base{series.contentSize.width + minimal.left + minimal.right,
                          series.contentSize.height + minimal.top + minimal.bottom};
    // Here the paper covers the largest page image as well as the content with its minimal
    // margins.
    if (params.GetPageSizeDetectionMode() == PageSizeDetectionMode::ByImageSize) {
        Tsl::CSize largest = base;
        for (const CPageSectionsGeometry* page : series.pages) {
            largest = {std::max(largest.width, page->PageSize().width),
                       std::max(largest.height, page->PageSize().height)};
        }
        return largest;
    }
    TSL_ASSERT(!series.pages.IsEmpty());
    Tsl::CSize smallest = series.pages.First()->PageSize();
    for (const CPageSectionsGeometry* page : series.pages) {
        smallest = {std::min(smallest.width, page->PageSize().width),
                    std::min(smallest.height, page->PageSize().height)};
    }
    // The room is added to the content, but the result never falls below the smallest page. With a
    // smallest width of 60000 the room is 1200: a base of 59500 gives 60700, a base of 50000 gives
    // 60000.
    return {std::max(base.width + smallest.width / ContentRoomDivisor, smallest.width),
            std::max(base.height + smallest.height / ContentRoomDivisor, smallest.height)};
}

void CPageSizeFinderForCluster::AddHypothesis(CPaperSizeChoice choice, Tsl::CSize size, bool isMirrored)
{
    auto hypothesis = Tsl::MakeOwner<CPageSizeHypothesis>();
    hypothesis->choice = choice;
    hypothesis->size = size;
    hypothesis->isMirrored = isMirrored;
    hypothesis->entries.SetSize(cluster.sections.Size());
    TSL_ASSERT(hypothesis->entries.Size() == cluster.sections.Size());
    std::int64_t weightedSum = 0;
    std::int64_t pageCount = 0;
    for (int i = 0; i < cluster.sections.Size(); ++i) {
        const CPageSizeClusterSection& series = *cluster.sections[i];
        // One section that does not fit rejects the size for the whole cluster. The size derived
        // from the content is the maximum of what the sections need, so it must not fail here. The
        // check also meets the precondition of the calculator below.
        if (!series.Fits(size, isMirrored)) {
            TSL_ASSERT(choice.id != PaperSizeId::FromContent);
            return;
        }
        CPageSizeHypothesis::CEntry& entry = hypothesis->entries[i];
        CSectionPageParamsCalculator(series, size, isMirrored, entry.params).Calculate();
        entry.pageCount = series.PageCount();
        // Sections weigh by their pages: one page at 40 and three pages at 20 give 100 / 4 = 25.
        weightedSum += std::int64_t{CalcMeanPageValue(series, entry, size)} * entry.pageCount;
        pageCount += entry.pageCount;
    }
    // A cluster without pages would divide by zero in the next step.
    TSL_ASSERT(pageCount > 0);
    hypothesis->score = AdjustScore(static_cast<int>(weightedSum / pageCount), choice, isMirrored);
    Insert(std::move(hypothesis));
}

void CPageSizeFinderForCluster::Find()
{
    TSL_ASSERT(!cluster.hypotheses.IsEmpty());
    const CPageSizeHypothesis& best = *cluster.hypotheses.First();
    TSL_ASSERT(best.entries.Size() == cluster.sections.Size());
    for (int i = 0; i < cluster.sections.Size(); ++i) {
        CSectionPaper paper;
        // These margins are those of a page with an even index; WritePages swaps the sides for odd
        // ones.
        paper.pageSize = best.size;
        paper.margins = best.entries[i].params.margins;
        paper.hasMirroredMargins = best.isMirrored;
        cluster.sections[i]->section->SetPaper(paper);
    }
    WritePages(best);
}

// The paper is laid at the origin of the image and compared with the part of the page that the layout uses, the whole
// image for a page analysed now: image outside the paper shows a paper that is too small.
int CPageSizeFinderForCluster::CalcMeanPageValue(const CPageSizeClusterSection& series,
                                                 const CPageSizeHypothesis::CEntry& entry, Tsl::CSize size)
{
    TSL_ASSERT(entry.pageCount > 0 && entry.pageCount == series.PageCount());
    std::int64_t sum = 0;
    for (const CPageSectionsGeometry* page : series.pages) {
        const int resolution = page->page.resolution;
        const Tsl::CRect paper = ToPixels(Tsl::CRect::FromSize(size), resolution);
        const Tsl::CRect content = ToPixels(page->page.contentRect, resolution);
        const std::int64_t paperArea = paper.Area();
        TSL_ASSERT(paperArea > 0);
        // With a paper of 1000, content of 900 and 800 in common, 100 lies outside and 200 is
        // bare, so the page scores (200 + 2 * 100) * 100 / 1000 = 40.
        const std::int64_t common = paper.Intersection(content).Area();
        const std::int64_t outside = content.Area() - common;
        const std::int64_t bare = paperArea - common;
        TSL_ASSERT(outside >= 0 && bare >= 0);
        // At 600 dots per inch the areas pass 32 bits.
        sum += (bare + 2 * outside) * Percent / paperArea;
    }
    return static_cast<int>(sum / series.PageCount());
}

int CPageSizeFinderForCluster::AdjustScore(int score, CPaperSizeChoice choice, bool isMirrored) const
{
    // The derived size belongs to neither group, so it takes a fixed addition instead of the
    // factor.
    if (choice.id == PaperSizeId::FromContent) {
        score += FromContentPenalty;
    } else {
        const PageSizeAttribute group = IsAmerican(choice.id) ? PSA_UseAmericanSizes : PSA_UseInternationalSizes;
        if (!params.GetPageSizeAttributes().Has(group)) {
            // A paper of a group that is not enabled stays in the contest at a third more: 30
            // becomes 40, while 0 stays 0.
            score = score * 4 / 3;
        }
    }
    // Added after the factor, so the handicap of facing pages is the same for every paper.
    if (isMirrored) {
        score += MirroredPenalty;
    }
    return score;
}

// Of two equal scores the later one wins.
void CPageSizeFinderForCluster::Insert(Tsl::CPtrOwner<CPageSizeHypothesis> hypothesis)
{
    int position = 0;
    // The strict comparison stops before an equal score. FindSectionPageSize adds the derived size
    // last, so within one call it beats a standard paper with the same adjusted score.
    while (position < cluster.hypotheses.Size() && cluster.hypotheses[position]->score < hypothesis->score) {
        ++position;
    }
    cluster.hypotheses.InsertAt(std::move(hypothesis), position);
}

void CPageSizeFinderForCluster::WritePages(const CPageSizeHypothesis& best) const
{
    for (int i = 0; i < cluster.sections.Size(); ++i) {
        const CPageSizeClusterSection& series = *cluster.sections[i];
        const CSectionPageParams& params = best.entries[i].params;
        TSL_ASSERT(params.paperRects.Size() == series.PageCount());
        for (int j = 0; j < series.PageCount(); ++j) {
            CPageSectionsGeometry* page = series.pages[j];
            CSectionMargins margins = params.margins;
            // The calculator has already mirrored the paper rectangles by the same parity test, so
            // here the margins alone still need swapping. The two tests must stay in step.
            if (best.isMirrored && page->page.index % 2 != 0) {
                std::swap(margins.left, margins.right);
            }
            page->SetPaper({params.paperRects[j], static_cast<int>(best.choice.id), best.choice.isLandscape, margins});
        }
    }
}

} // namespace Lumora
