/*
 * Takes a candidate heading from one paragraph, through merging with the candidates that follow
 * it, to a stored record of its statistics and cluster index. Unbind strips a heading to that
 * record before Serialize writes it; loading yields the same bare state, and BindStored then gives
 * it a place. Whether a heading holds paragraphs is what tells a live one from a stored one.
 */
#include "pagemodel/results/HeadingHypothesis.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// Nothing older exists, so whatever version is stored is read as this one.
constexpr int HypothesisVersion = 0;

// The smallest stored heading: two versions of one byte, twenty 32-bit values with the cluster, and nine flags.
constexpr int MinStoredHeadingBytes = 2 + 21 * 4 + 9;

} // namespace

CHeadingHypothesis::CHeadingHypothesis(CBriefParagraph& paragraph, int pageIndex, int candidateIndex)
    : pageIndex(pageIndex), first(candidateIndex), end(candidateIndex + 1)
{
    paragraphs.Add(&paragraph);
}

void CHeadingHypothesis::BindStored(int page, int storedIndex)
{
    // IsSet stays false afterwards, so a stored heading never counts as adjoining another,
    // whatever its range says.
    TSL_ASSERT(!IsSet());
    pageIndex = page;
    first = storedIndex;
    end = storedIndex + 1;
}

void CHeadingHypothesis::Unbind(int cluster)
{
    paragraphs.DeleteAll();
    pageIndex = NoPage;
    first = 0;
    end = 0;
    clusterIndex = cluster;
}

bool CHeadingHypothesis::IsDirectlyAfter(const CHeadingHypothesis& other) const
{
    if (!IsSet() || !other.IsSet()) {
        return false;
    }
    TSL_ASSERT(first != end && other.first != other.end);
    // The ranges are half-open: on one page [4, 6) is directly after [3, 4), but [5, 6) is not.
    return first == other.end && pageIndex == other.pageIndex;
}

void CHeadingHypothesis::Merge(const CHeadingHypothesis& other)
{
    TSL_ASSERT(other.IsDirectlyAfter(*this));
    TSL_ASSERT(clusterIndex == NoCluster);
    TSL_ASSERT(other.clusterIndex == NoCluster);
    TSL_ASSERT(pageIndex == other.pageIndex);
    TSL_ASSERT(other.first == end);
    paragraphs.AddArray(other.paragraphs.Span());
    end = other.end;
    // The combined statistics again count as one paragraph, so a longer run can be merged one
    // heading at a time.
    statistics = CHeadingStatistics::CombineMerged(statistics, other.statistics);
}

void CHeadingHypothesis::Serialize(Tsl::CArchive& archive)
{
    if (archive.IsStoring()) {
        TSL_ASSERT(!IsSet() && pageIndex == NoPage && first == end && clusterIndex != NoCluster);
    } else {
        // An object used before drops its paragraphs and place here; the cluster index is then
        // overwritten from the archive.
        Unbind(clusterIndex);
    }
    int version = HypothesisVersion;
    archive.SerializeSmallValue(version);
    statistics.Serialize(archive);
    archive.Serialize(clusterIndex);
    // Only headings of a cluster are stored, so a record without one is damaged.
    archive.Check(archive.IsStoring() || clusterIndex >= 0);
}

void SerializeStoredHeadings(Tsl::CArchive& archive, CHeadingHypotheses& headings)
{
    // The smallest record is 2 + 84 + 9 = 95 bytes, so 200 bytes left can hold two headings at
    // most.
    const int count = archive.SerializeCount(headings.Size(), MinStoredHeadingBytes);
    if (archive.IsStoring()) {
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : headings) {
            heading->Serialize(archive);
        }
        return;
    }
    headings.DeleteAll();
    for (int i = 0; i < count; ++i) {
        auto heading = Tsl::MakeObject<CHeadingHypothesis>();
        heading->Serialize(archive);
        headings.Add(std::move(heading));
    }
}

} // namespace Lumora
