/*
 * Presents two font-style clusters to a merge model as two numbered parts. The pair class checks
 * the part number and hands over to free functions, which walk from a cluster to its ranges and
 * from a range to single letters, or copy the counts of the cluster's stored record.
 */
#include "fontstyles/merge/FSClusterPairParts.h"

#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

void ForEachLetterBox(const CFSTextRange& range, const IClassifiedParts::CBoxVisitor& visit)
{
    const CBriefLine* line = range.line->briefLine;
    if (line == nullptr) {
        return;
    }
    const auto& letters = line->GetText().GetLetterGeometry();
    const int pageId = range.line->text->pageValue;
    for (int index = range.begin; index < range.end; ++index) {
        // Range positions count from the line's first letter and exclude the end: with a first
        // letter of 40, the range 2 to 5 visits letters 42, 43 and 44.
        const int letter = line->GetFirstLetter() + index;
        // A position past the recorded geometry or a letter of no width is passed over without a
        // box.
        if (letter < letters.Size() && letters[letter].Width() > 0) {
            const CBriefLetterGeometry& geometry = letters[letter];
            // The stored y is the larger vertical edge, so y 100 with height 30 spans 70 to 100.
            visit(pageId, {geometry.x, geometry.y - geometry.Height(), geometry.x + geometry.Width(), geometry.y});
        }
    }
}

void ForEachLetterBox(const CFSCluster& cluster, const IClassifiedParts::CBoxVisitor& visit)
{
    for (const CFSTextRange& range : cluster.ranges) {
        ForEachLetterBox(range, visit);
    }
}

std::optional<CStoredLetters> StoredLettersOf(const CFSCluster& cluster)
{
    const CFSSerializedCluster* record = cluster.storedRecord;
    if (record == nullptr) {
        return std::nullopt;
    }
    CStoredLetters letters{.key = record->id};
    for (const auto& [pageId, count] : record->pageSymbolCounts) {
        // Only the page numbers are passed on; the symbol counts per page are dropped.
        letters.pageIds.push_back(static_cast<std::int32_t>(pageId));
    }
    for (const auto& [code, count] : record->charCounts) {
        letters.charCounts.emplace_back(code, count);
    }
    return letters;
}

void CFSClusterPairParts::ForEachBox(int part, const CBoxVisitor& visit) const
{
    TSL_ASSERT(part >= 0 && part < PartCount);
    ForEachLetterBox(*clusters[part], visit);
}

std::optional<CStoredLetters> CFSClusterPairParts::StoredLetters(int part) const
{
    TSL_ASSERT(part >= 0 && part < PartCount);
    return StoredLettersOf(*clusters[part]);
}

} // namespace Lumora
