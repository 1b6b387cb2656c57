#pragma once

#include "pagemodel/results/HeadingStatistics.h"
#include "pagemodel/results/StoredRecordList.h"
#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/Ptr.h"

namespace Tsl {
class CArchive;
}

namespace Lumora {

class CBriefParagraph;

/// A candidate heading on one page: one paragraph, or a run of paragraphs that read as one heading, with its
/// measurements. It covers the candidate paragraphs [first, end) of its page as the page's heading finder lists them.
/// A heading decided in an earlier batch comes back from the page's storage without paragraphs, and then only takes
/// part in the levels. It borrows its paragraphs; clusters and lists share it.
class CHeadingHypothesis : public Tsl::CFastObject {
public:
    static constexpr int NoPage = -1;
    static constexpr int NoCluster = -1;

    /// Unbound, as a stored heading is before it is read.
    CHeadingHypothesis() = default;
    /// The candidate paragraph at the index among its page's candidates; its statistics are still to be filled.
    CHeadingHypothesis(CBriefParagraph& paragraph, int pageIndex, int candidateIndex);
    CHeadingHypothesis(const CHeadingHypothesis&) = default;
    CHeadingHypothesis& operator=(const CHeadingHypothesis&) = delete;

    std::span<CBriefParagraph* const> GetParagraphs() const { return paragraphs.Span(); }
    bool IsSet() const { return !paragraphs.IsEmpty(); }
    int GetPageIndex() const { return pageIndex; }
    int GetFirst() const { return first; }
    int GetEnd() const { return end; }
    const CHeadingStatistics& GetStatistics() const { return statistics; }
    CHeadingStatistics& GetStatistics() { return statistics; }
    int GetClusterIndex() const { return clusterIndex; }

    /// Places a heading that was read back from its page's storage, at its index in the page's stored list.
    void BindStored(int page, int storedIndex);
    /// Leaves the copy that the page keeps: no paragraphs and no place, but the index of its cluster.
    void Unbind(int cluster);

    /// This heading is the candidate that follows the other one directly on the same page. Never so for a heading
    /// without paragraphs.
    bool IsDirectlyAfter(const CHeadingHypothesis& other) const;
    /// Absorbs the heading that follows this one directly; neither may belong to a cluster yet.
    void Merge(const CHeadingHypothesis& other);

    /// Only an unbound heading with its cluster is stored.
    void Serialize(Tsl::CArchive& archive);

private:
    Tsl::CFastArray<CBriefParagraph*, 1> paragraphs;
    int pageIndex = NoPage;
    int first = 0;
    int end = 0;
    CHeadingStatistics statistics;
    int clusterIndex = NoCluster;
};

using CHeadingHypotheses = Tsl::CArray<Tsl::CPtr<CHeadingHypothesis>>;

/// The decided headings of one kind with their level, and the numbering lines that stand right above some of them,
/// each in page order. It borrows both lists from the heading finder.
struct CHeadingKind {
    int level = 0;
    std::span<const Tsl::CPtr<CHeadingHypothesis>> headings;
    std::span<const Tsl::CPtr<CHeadingHypothesis>> numerators;
};

/// The decided headings that a page keeps: a plain 32-bit count, then each heading. A count that the bytes left
/// cannot hold is refused before anything is read.
void SerializeStoredHeadings(Tsl::CArchive& archive, CHeadingHypotheses& headings);

/// The decided headings that a page's storage keeps, in their stored form; the heading finder of each batch reads
/// them once.
using CStoredHeadings = CStoredRecordList<Tsl::CPtr<CHeadingHypothesis>, SerializeStoredHeadings>;

} // namespace Lumora
