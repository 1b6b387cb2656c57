#pragma once

#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "tessil/Rational.h"
#include "util/SparseHistogram.h"

#include <map>
#include <optional>

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
struct CRtLineBreakMarks;

/// Cuts the header and footer candidates of one page out of its elements: runs of paragraphs at the top or bottom
/// edge of a text, whole blocks that the host marked as running titles, and small pictures near the edges when
/// `withPictures`. What counts as the edge is read from two envelopes of all the page's content, the topmost top and
/// the bottommost bottom over every x. Built for one page, which it borrows; it owns the candidates until they are
/// taken away.
class CRtPageHypothesesFinder {
public:
    CRtPageHypothesesFinder(CBriefPage& page, bool withPictures);

    /// The page must have been analysed in this batch.
    void Find();

    CBriefPage& GetPage() const { return page; }
    /// In the order of the page's elements; for each its headers, then its footers, from the edge inwards.
    Tsl::CPointerArray<CRtHypothesis>& GetHypotheses() { return hypotheses; }
    const Tsl::CArray<int>& GetTopSeparators() const { return topSeparators; }
    const Tsl::CArray<int>& GetBottomSeparators() const { return bottomSeparators; }

    /// The share of the element's width over which it comes nearest to the edge of that side; none when it never
    /// does or the page has no content.
    std::optional<Tsl::rational> CalcOutermostShare(const CBriefPageElement& element, bool isHeader) const;
    std::optional<Tsl::rational> CalcOutermostShare(const CBriefParagraph& paragraph, bool isHeader) const;
    bool IsOutermostElement(const CBriefPageElement& element, bool isHeader) const;
    bool IsNearEdgeElement(const CBriefPageElement& element, bool isHeader) const;
    bool IsEdgeParagraph(const CBriefPageElement& element, int paragraphIndex, bool isHeader) const;

    /// From the line index at which a rule crosses the text to the rule's index in the page's separators.
    using CLineSeparators = std::map<int, int>;
    CLineSeparators CollectLineSeparators(const CBriefPageElement& element, bool isHeader) const;

    void CreatePictureHypotheses(CBriefPageElement& element, bool isHeader);
    void CreateTextHypotheses(CBriefPageElement& element, bool isHeader);

private:
    struct CShare {
        const CBriefPageElement* element = nullptr;
        Tsl::rational share;
    };

    CBriefPage& page;
    bool withPictures;
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CArray<int> topSeparators;
    Tsl::CArray<int> bottomSeparators;
    CSparseHistogram topEnvelope;
    CSparseHistogram bottomEnvelope;
    Tsl::CArray<CShare> headerShares;
    Tsl::CArray<CShare> footerShares;

    void BuildEnvelopes();
    void AddSeparatorsToEnvelopes();
    void CollectShares();
    void CollectEdgeSeparators();
    void CreateHypotheses(CBriefPageElement& element);
    std::optional<Tsl::rational> CalcShare(std::span<const Tsl::CRect> rects, bool isHeader) const;
    const CShare* FindShare(const CBriefPageElement& element, bool isHeader) const;
    bool StartsNearEdge(int top, bool isHeader) const;
    bool IsBeyondSeparator(const CBriefPageElement& element, bool isHeader) const;
    bool IsOnItsSide(const CBriefPageElement& element, bool isHeader) const;
    void CutParagraphRanges(CBriefPageElement& element, bool isHeader, bool isBeyondSeparator);
    /// Appends the candidate that starts at paragraph `start`; gives the paragraph after it, or none when the search
    /// of the element ends.
    std::optional<int> CutRange(CBriefPageElement& element, bool isHeader, int start, const CLineSeparators& separators,
                                const CRtLineBreakMarks& marks);
    int ContentHeight() const;
};

/// The rectangles of an element: for a text with paragraphs its lines', then with `withRegion` its region's; for
/// any other element its region's; none for garbage.
Tsl::CArray<Tsl::CRect> CollectElementRects(const CBriefPageElement& element, bool withRegion);

} // namespace Lumora
