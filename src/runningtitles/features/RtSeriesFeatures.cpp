/*
 * Describes one candidate series by numbers, most of them measured from its first member, the
 * seed. The constructor fixes a window of pages around the seed, and the font, separator and page
 * statistics all use that window. Calculate then fills the caller's CRtSeriesFeatures step by
 * step, leaving the per-candidate values of the seed and the second member to
 * CRtFeaturesCalculator. Many fields are counters that are raised and not reset, so the target has
 * to be freshly constructed. WriteFeatures finally hands the values over in a fixed order.
 */
#include "runningtitles/features/RtSeriesFeatures.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtPattern.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// Pages belong to the seed's document when their body sizes agree within a fortieth of their sum and their
// thicknesses within a twentieth.
constexpr int SameDocumentSizeTolerance = 40;
constexpr int SameDocumentThicknessTolerance = 20;

// Kinds that are not listed count as changing, so a new kind of fixed part must be added here, or
// it will break up static runs in CalcPatternFeatures.
bool IsStatic(RtPatternPartKind kind)
{
    switch (kind) {
    case RtPatternPartKind::StaticChar:
    case RtPatternPartKind::StaticNumber:
    case RtPatternPartKind::Spaces:
    case RtPatternPartKind::LineBreak:
    case RtPatternPartKind::Spacing:
        return true;
    default:
        return false;
    }
}

// The comparison is with the seed's page and not with a neighbour, so a slow drift of letter sizes
// across the window does not carry over from page to page.
bool IsSameDocument(const CPreFontRecord& page, const CPreFontRecord& seedPage)
{
    return HaveAlikeLetters(page, seedPage, SameDocumentSizeTolerance, SameDocumentThicknessTolerance);
}

} // namespace

// The order of these calls is what matters to a trained model, not the order of the members in the
// struct. Inserting or moving a line shifts the values that follow it.
void CRtSeriesFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"IsHeader", isHeader);
    features.Add(u"ContentType", contentType);
    features.Add(u"IsFinalPass", isFinalPass);
    features.Add(u"HypothesesCount", hypothesesCount);
    features.Add(u"Pattern_IsOnlyPageNumber", patternIsOnlyPageNumber);
    features.Add(u"Pattern_Count_Static", patternCountStatic);
    features.Add(u"Pattern_Count_PageNumber", patternCountPageNumber);
    features.Add(u"Pattern_Count_SectionNumber", patternCountSectionNumber);
    features.Add(u"Pattern_Count_SectionName", patternCountSectionName);
    features.Add(u"Pattern_Count_Variable", patternCountVariable);
    features.Add(u"Pattern_Count_ExceptPageNumber", patternCountExceptPageNumber);
    features.Add(u"Pattern_Length_Static", patternLengthStatic);
    features.Add(u"Pattern_Length_Variable", patternLengthVariable);
    features.Add(u"FontSizeToDocument", fontSizeToDocument);
    features.Add(u"ThicknessToDocument", thicknessToDocument);
    features.Add(u"FontSizeHypothesisToSeries", fontSizeHypothesisToSeries);
    features.Add(u"ThicknessHypothesisToSeries", thicknessHypothesisToSeries);
    features.Add(u"ItalicRatio", italicRatio);
    features.Add(u"SmallcapsRatio", smallcapsRatio);
    features.Add(u"DocumentOppositeSeparators", documentOppositeSeparators);
    features.Add(u"ProcessedPageCount", processedPageCount);
    features.Add(u"DifferentDocumentPageCount", differentDocumentPageCount);
    features.Add(u"SameDocumentPagesBefore", sameDocumentPagesBefore);
    features.Add(u"SameDocumentPagesAfter", sameDocumentPagesAfter);
    features.Add(u"SameDocumentPageCount", sameDocumentPageCount);
    pageMatchConflicts.WriteFeatures(features.WithPrefix(u"PageMatchConflicts_"));
    pageMatchConflictsIntegral.WriteFeatures(features.WithPrefix(u"PageMatchConflictsIntegral_"));
    features.Add(u"Next_PageDistance", nextPageDistance);
    features.Add(u"Next_WidthDiff", nextWidthDiff);
    features.Add(u"Next_HeightDiff", nextHeightDiff);
    // Both members are written by the same type under the same names; the prefixes keep them
    // apart.
    seedFeatures.WriteFeatures(features.WithPrefix(u"Hyp1_"));
    nextFeatures.WriteFeatures(features.WithPrefix(u"Hyp2_"));
}

// An empty series leaves the seed null and the window empty, and Calculate then asserts. The
// series, the context and the target are held by reference and must outlive the calculator.
CRtSeriesFeaturesCalculator::CRtSeriesFeaturesCalculator(const CRtHypothesesSeries& series, bool isFinalPass,
                                                         const CRtDocumentInfo& documentInfo,
                                                         CRtSeriesFeatures& features)
    : series(series),
      isFinalPass(isFinalPass),
      seed(series.GetMembers().IsEmpty() ? nullptr : series.GetMembers()[0]),
      documentInfo(documentInfo),
      document(documentInfo.GetBatch()),
      firstPage(0),
      endPage(0),
      features(features)
{
    if (seed != nullptr) {
        const int page = seed->GetPage().GetPageIndex();
        // The end is exclusive: a seed on page 10 of a long document gets pages 4 to 15, six
        // before it and five after. On page 2 of five pages the window shrinks to 0 to 4.
        firstPage = std::max(page - CRtSeriesFeatures::WindowPages, 0);
        endPage = std::min(page + CRtSeriesFeatures::WindowPages, document.GetPageCount());
    }
}

void CRtSeriesFeaturesCalculator::Calculate()
{
    // The steps below dereference the seed without a further check.
    TSL_ASSERT(seed != nullptr);
    features.isHeader = series.IsHeader();
    features.contentType = static_cast<int>(seed->GetContentType());
    features.isFinalPass = isFinalPass ? 1 : 0;
    features.hypothesesCount = series.GetMemberCount();
    CalcPatternFeatures();
    CalcFontFeatures();
    features.documentOppositeSeparators = CalcOppositeSeparators();
    CRtFeaturesCalculator(*seed, documentInfo, features.seedFeatures).Calculate();
    CalcNextFeatures();
    CalcPageStatistics();
}

// Static parts are counted twice over, singly as length and by unbroken run as count. The parts
// StaticChar, StaticChar, PageNumber, Spaces, StaticChar give a static length of 4, a static count
// of 2 and one page number.
void CRtSeriesFeaturesCalculator::CalcPatternFeatures()
{
    const CRtPattern& pattern = series.GetPattern();
    features.patternIsOnlyPageNumber = pattern.IsOnlyPageNumber();
    bool afterStatic = false;
    for (const CRtPatternPart& part : pattern.GetParts()) {
        if (IsStatic(part.kind)) {
            ++features.patternLengthStatic;
            // Only the first part of a run raises the count; afterStatic stays set until a
            // changing part ends the run.
            features.patternCountStatic += afterStatic ? 0 : 1;
            afterStatic = true;
            continue;
        }
        afterStatic = false;
        switch (part.kind) {
        case RtPatternPartKind::PageNumber:
            ++features.patternCountPageNumber;
            break;
        case RtPatternPartKind::SectionNumber:
            ++features.patternCountSectionNumber;
            break;
        case RtPatternPartKind::SectionName:
            ++features.patternCountSectionName;
            break;
        case RtPatternPartKind::Variable:
            ++features.patternCountVariable;
            // Adds up the lengths of all ranges of the part; the division after the loop turns the
            // total into an average.
            for (const CRtPatternRange& range : part.ranges) {
                features.patternLengthVariable += range.Length();
            }
            break;
        default:
            break;
        }
    }
    // Takes static runs, not single static parts, so a long fixed text weighs no more than one
    // section number.
    features.patternCountExceptPageNumber = features.patternCountStatic + features.patternCountSectionNumber +
                                            features.patternCountSectionName + features.patternCountVariable;
    TSL_ASSERT(series.GetMemberCount() > 0);
    // Integer division drops the remainder: ranges of 17 characters in all over 3 members give 5.
    // The assertion above keeps the divisor from being zero.
    features.patternLengthVariable /= series.GetMemberCount();
}

// Compares on two levels: the series' median letters with those of the window's pages, then the
// seed's with those of the series, which shows whether the seed is typical of its own series.
void CRtSeriesFeaturesCalculator::CalcFontFeatures()
{
    const CPreFontRecord window = documentInfo.GetPagesFontSummary(firstPage, endPage);
    const CPreFontRecord& own = series.GetFontSummary();
    const CPreFontRecord& seedFont = seed->GetFontSummary().GetSummary();
    features.fontSizeToDocument = QuotientOrDividend(own.medianSize, window.medianSize);
    features.thicknessToDocument = QuotientOrDividend(own.medianThickness, window.medianThickness);
    features.fontSizeHypothesisToSeries = QuotientOrDividend(seedFont.medianSize, own.medianSize);
    features.thicknessHypothesisToSeries = QuotientOrDividend(seedFont.medianThickness, own.medianThickness);
    // The italic and small-capital shares come from the seed's letters alone, not from the whole
    // series.
    const CBriefFontAttributesSummary& attributes = seed->GetFontAttributes();
    features.italicRatio = QuotientOrDividend(attributes.CountOf(BriefCharFlag::Italic), attributes.letterCount);
    features.smallcapsRatio =
        QuotientOrDividend(attributes.CountOf(BriefCharFlag::SmallCapital), attributes.letterCount);
}

// A rule on the far side of a page, where the candidate has none of its own, tells of a document whose running
// titles stand on the other side.
float CRtSeriesFeaturesCalculator::CalcOppositeSeparators() const
{
    int inWindow = 0;
    int opposite = 0;
    // Goes over the candidates of the whole document, not just the members of this series. A page
    // with both a header and a footer candidate therefore counts twice.
    for (const CRtHypothesis* candidate : documentInfo.GetHypotheses()) {
        const int page = candidate->GetPage().GetPageIndex();
        if (page < firstPage || page >= endPage) {
            continue;
        }
        ++inWindow;
        const CRtPageFeatures& pageFeatures = documentInfo.GetPageFeatures(page);
        // A header looks for the rule at the bottom of its page, a footer for one at the top. If 2
        // of 8 candidates in the window have such a rule and none of their own, the share is 0.25.
        const bool hasOppositeRule =
            candidate->IsHeader() ? pageFeatures.hasHorSeparatorOnBottom : pageFeatures.hasHorSeparatorOnTop;
        if (candidate->GetSeparatorIndex() == CRtHypothesis::NoSeparator && hasOppositeRule) {
            ++opposite;
        }
    }
    return QuotientOrDividend(opposite, inWindow);
}

void CRtSeriesFeaturesCalculator::CalcNextFeatures()
{
    const Tsl::CArray<CRtHypothesis*>& members = series.GetMembers();
    TSL_ASSERT(!members.IsEmpty() && members[0] == seed);
    if (members.Size() < 2) {
        // Without a second member the distance gets the window size, so that it does not read as a
        // very near neighbour. The size ratios and nextFeatures keep their initial zeros.
        features.nextPageDistance = CRtSeriesFeatures::WindowPages;
        return;
    }
    const CRtHypothesis& next = *members[1];
    // The second member may stand before or after the seed, so the sign is dropped.
    features.nextPageDistance = std::abs(next.GetPage().GetPageIndex() - seed->GetPage().GetPageIndex());
    // Despite the names, these two hold ratios of the second member's size to the seed's, not
    // differences.
    features.nextWidthDiff = SafeRatio(next.GetRect().Width(), seed->GetRect().Width());
    features.nextHeightDiff = SafeRatio(next.GetRect().Height(), seed->GetRect().Height());
    CRtFeaturesCalculator(next, documentInfo, features.nextFeatures).Calculate();
}

// Each processed page ends up either in differentDocumentPageCount or in sameDocumentPageCount, so
// the two add up to processedPageCount. The seed's own page is in none of them.
void CRtSeriesFeaturesCalculator::CalcPageStatistics()
{
    const CBriefPage& seedPage = seed->GetPage();
    const int seedPosition = seedPage.GetPageIndex();
    for (int position = firstPage; position < endPage; ++position) {
        const CBriefPage& page = document.GetPage(position);
        if (position == seedPosition || !page.IsBuiltFromLoadedPage()) {
            continue;
        }
        ++features.processedPageCount;
        if (!IsSameDocument(page.GetPreFontSummary(), seedPage.GetPreFontSummary())) {
            ++features.differentDocumentPageCount;
            continue;
        }
        // Before and after hold the distance to the farthest matching page, not a number of pages.
        // With the seed on page 10 and matches on 7 and 9, before is 3 while the count is 2.
        if (position < seedPosition) {
            features.sameDocumentPagesBefore = std::max(features.sameDocumentPagesBefore, seedPosition - position);
        } else {
            features.sameDocumentPagesAfter = std::max(features.sameDocumentPagesAfter, position - seedPosition);
        }
        ++features.sameDocumentPageCount;
        // Conflicts matter only where the series has no member; pages it covers stop here.
        if (series.GetPages().Has(position)) {
            continue;
        }
        const auto conflict = static_cast<int>(LeastConflictOn(page));
        ++features.pageMatchConflicts.counts[conflict];
        // Raises each kind from 0 up to the page's own. Two missed pages with conflicts 0 and 2
        // give 1, 0, 1 in the plain counts and 2, 1, 1 here.
        for (int kind = 0; kind <= conflict; ++kind) {
            ++features.pageMatchConflictsIntegral.counts[kind];
        }
    }
}

// The seed laid where it stands, where it stands against the content's top left corner, against its bottom right
// corner, and with its top right corner on that of the content.
RtPageMatchConflict CRtSeriesFeaturesCalculator::LeastConflictOn(const CBriefPage& page) const
{
    const Tsl::CRect& seedContent = seed->GetPage().GetContentRect();
    const Tsl::CRect& content = page.GetContentRect();
    const Tsl::CRect& rect = seed->GetRect();
    // One context serves all four placements, and its level is read only after the last of them.
    CRtPageMatchContext context{seed, &page, &documentInfo};
    context.CalcPageMatchConflict({0, 0});
    // Each offset is the target point minus the seed's point. With the seed's content starting at
    // (100, 100) and this page's at (120, 90), the seed moves by (20, -10) and keeps its distance
    // from the content's corner.
    context.CalcPageMatchConflict(content.TopLeft() - seedContent.TopLeft());
    context.CalcPageMatchConflict(content.BottomRight() - seedContent.BottomRight());
    // Here the seed's own corner is moved, not that of its content, so the seed ends up flush with
    // the top right of this page's content.
    context.CalcPageMatchConflict({content.right - rect.right, content.top - rect.top});
    return context.level;
}

} // namespace Lumora
