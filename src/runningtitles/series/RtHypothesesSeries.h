#pragma once

#include "hostapi/document/RunningTitles.h"
#include "pagemodel/BriefLetterGeometry.h"
#include "runningtitles/series/RtPattern.h"
#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/Geometry.h"
#include "tessil/Ptr.h"
#include "textmodel/letters/PreFontSummary.h"

#include <unordered_set>

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesis;

/// How strictly a candidate must fit a series: by height alone, also by place, or also by its left and right edges.
enum class RtSeriesMode { Loose = 1, Placed = 2, Strict = 3 };

/// What a series says of a candidate before it compares their texts.
enum class RtSeriesPlaceFit { Refused, Accepted, TextDecides };

/// A running title recognised across pages: candidates on different pages of the batch that stand at the same place,
/// have letters of one size and text of one pattern. It can continue a running title that the host document holds
/// from an earlier batch. It borrows its members, which the running-title finder owns, and the batch.
class CRtHypothesesSeries {
public:
    CRtHypothesesSeries(const CBriefLineAllocator& batch, bool isLost);
    /// Continues the text of one container of a host running title; `isFirstPair` chooses its pair of containers.
    CRtHypothesesSeries(const CBriefLineAllocator& batch, TextLayout::IRunningTitle& hostGroup,
                        const TextLayout::IText& hostText, bool isHeader, bool isFirstPair);
    /// Takes the source's members whose page positions are in `pages`, in their order; some must stay there.
    CRtHypothesesSeries(CRtHypothesesSeries& source, const Tsl::CDynamicBitSet& pages);
    CRtHypothesesSeries(const CRtHypothesesSeries&) = delete;
    CRtHypothesesSeries& operator=(const CRtHypothesesSeries&) = delete;

    /// Whether the candidate fits; the series stays as it was.
    bool Accept(const CRtHypothesis& candidate, RtSeriesMode mode);
    /// The tests of Accept before the text's: side, page, kind, letter size and place.
    RtSeriesPlaceFit FitsPlace(const CRtHypothesis& candidate, RtSeriesMode mode) const;
    /// The last test of Accept: whether the candidate's text fits the pattern of the texts so far. Its answer depends
    /// only on the candidate's text and letter size, the mode and the pattern, which changes only when the series
    /// gains or loses members.
    bool FitsText(const CRtHypothesis& candidate, RtSeriesMode mode);
    void Add(CRtHypothesis& candidate);
    /// Moves the members without the element mark, from the last to the first, to `taken`.
    void TakeUnmarked(Tsl::CArray<CRtHypothesis*>& taken);
    /// Every member of every series.
    static void CollectMembers(std::span<CRtHypothesesSeries* const> series,
                               std::unordered_set<const CRtHypothesis*>& members);

    const CRtPattern& GetPattern() const { return pattern; }
    CRtPattern& GetPattern() { return pattern; }
    bool IsHeader() const { return isHeader; }
    bool IsFirstPair() const { return isFirstPair; }
    const Tsl::CArray<CRtHypothesis*>& GetMembers() const { return members; }
    int GetMemberCount() const { return members.Size(); }
    /// Page positions in the batch.
    const Tsl::CDynamicBitSet& GetPages() const { return pages; }
    const CBriefLineAllocator& GetBatch() const { return batch; }
    const CPreFontRecord& GetFontSummary() const { return fontSummary.GetSummary(); }
    const CBriefFontAttributesSummary& GetFontAttributes() const { return fontAttributes; }
    int GetMarkedCount() const { return markedCount; }
    /// Recounts the members that carry the element mark.
    void RecountMarked();
    bool IsLost() const { return isLost; }
    bool IsInverted() const { return isInverted; }
    /// Null unless the series continues a host running title.
    TextLayout::IRunningTitle* GetHostGroup() const { return hostGroup.Get(); }
    bool IsSeeded() const { return hostGroup != nullptr; }

private:
    CRtPattern pattern;
    bool isHeader = false;
    bool isFirstPair = false;
    Tsl::CArray<CRtHypothesis*> members;
    Tsl::CDynamicBitSet pages;
    const CBriefLineAllocator& batch;
    CPreFontSummary fontSummary;
    CBriefFontAttributesSummary fontAttributes;
    int markedCount = 0;
    bool isLost = false;
    bool isInverted = false;
    Tsl::CPtr<TextLayout::IRunningTitle> hostGroup;
    const TextLayout::IText* hostText = nullptr;
    /// The host's container, moved to the frame of the candidates' relative rectangles; empty when not seeded.
    Tsl::CRect hostRect;

    void ReadHostLetters(const TextLayout::IText& text);
    void AddLetters(int height, int count);
    bool FitsHeight(const CRtHypothesis& candidate) const;
    bool OverlapsPlace(const CRtHypothesis& candidate) const;
    bool AgreesVertically(const CRtHypothesis& candidate, RtSeriesMode mode) const;
    bool AgreesHorizontally(const CRtHypothesis& candidate) const;
};

/// In 1/7200 inch from the top left corner of the content of the candidate's page.
Tsl::CRect RelativeRect(const CRtHypothesis& candidate);

} // namespace Lumora
