#include "runningtitles/features/RtSeriesFeatures.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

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
    seedFeatures.WriteFeatures(features.WithPrefix(u"Hyp1_"));
    nextFeatures.WriteFeatures(features.WithPrefix(u"Hyp2_"));
}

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
        firstPage = std::max(page - CRtSeriesFeatures::WindowPages, 0);
        endPage = std::min(page + CRtSeriesFeatures::WindowPages, document.GetPageCount());
    }
}

void CRtSeriesFeaturesCalculator::Calculate()
{
    // Not written yet.
    TSL_FAIL();
}

} // namespace Lumora
