#pragma once

#include "runningtitles/features/RtFeatures.h"
#include "runningtitles/features/RtPageMatchConflict.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CRtDocumentInfo;
class CRtHypothesesSeries;
class CRtHypothesis;

/// What a series classifier sees of one candidate series, built around its first member, the seed: its text
/// pattern, its letters against the pages around it, how many of those pages look like the same document, what the
/// seed would run into on the pages that the series misses, the nearest other member, and the features of the seed
/// and of that member. The order is what the models were trained on.
struct CRtSeriesFeatures : CFeaturesVector {
    /// The seed's page and the pages this far before it and this far less one after it make its window.
    static constexpr int WindowPages = 6;

    bool isHeader = false;
    int contentType = 0;
    /// 0 in the first pass of the search, 1 in the second.
    int isFinalPass = 0;
    int hypothesesCount = 0;
    bool patternIsOnlyPageNumber = false;
    /// Runs of parts that stay the same in every member.
    int patternCountStatic = 0;
    int patternCountPageNumber = 0;
    int patternCountSectionNumber = 0;
    int patternCountSectionName = 0;
    int patternCountVariable = 0;
    int patternCountExceptPageNumber = 0;
    /// Parts that stay the same.
    int patternLengthStatic = 0;
    /// Characters of the varying parts, per member.
    int patternLengthVariable = 0;
    float fontSizeToDocument = 0;
    float thicknessToDocument = 0;
    float fontSizeHypothesisToSeries = 0;
    float thicknessHypothesisToSeries = 0;
    float italicRatio = 0;
    float smallcapsRatio = 0;
    /// The share of the window's candidates that have no rule while their page has one on the other side.
    float documentOppositeSeparators = 0;
    int processedPageCount = 0;
    int differentDocumentPageCount = 0;
    int sameDocumentPagesBefore = 0;
    int sameDocumentPagesAfter = 0;
    int sameDocumentPageCount = 0;
    /// For the pages of the same document that the series misses: how many had each least conflict.
    CRtPageMatchConflictFeatures pageMatchConflicts;
    /// The same, counting a page for each kind up to its own.
    CRtPageMatchConflictFeatures pageMatchConflictsIntegral;
    /// To the second member; WindowPages once calculated without one.
    int nextPageDistance = 0;
    float nextWidthDiff = 0;
    float nextHeightDiff = 0;
    CRtFeatures seedFeatures;
    /// All zero without a second member.
    CRtFeatures nextFeatures;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// Fills the features of one candidate series whose first member is its seed, against the document context of the
/// batch. Built on the stack for one classification; it borrows the series, the context and the target.
class CRtSeriesFeaturesCalculator {
public:
    CRtSeriesFeaturesCalculator(const CRtHypothesesSeries& series, bool isFinalPass,
                                const CRtDocumentInfo& documentInfo, CRtSeriesFeatures& features);

    /// A series without members is an internal error.
    void Calculate();

private:
    const CRtHypothesesSeries& series;
    bool isFinalPass;
    const CRtHypothesis* seed;
    const CRtDocumentInfo& documentInfo;
    const CBriefLineAllocator& document;
    int firstPage;
    int endPage;
    CRtSeriesFeatures& features;

    void CalcPatternFeatures();
    void CalcFontFeatures();
    float CalcOppositeSeparators() const;
    void CalcNextFeatures();
    void CalcPageStatistics();
    RtPageMatchConflict LeastConflictOn(const CBriefPage& page) const;
};

} // namespace Lumora
