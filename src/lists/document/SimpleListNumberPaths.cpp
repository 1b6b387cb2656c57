/*
 * Gives the items of a numbered list their number paths, the values of the levels from the
 * outermost down to the item's own, such as 2, 3, 1. ComputeNumberPaths goes from the top down: it
 * votes on the number of levels, fills the paths of one list and passes each item's path on to its
 * sublist. Items with a complete marker take their path from it; the others get theirs from
 * running counters and the most frequent prefix. Marker types and numbering styles must be set
 * beforehand.
 */
#include "lists/document/FinderDataQueries.h"
#include "lists/document/SimpleListBuilder.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The number paths of the items of built lists.

namespace Lumora {

namespace {

// How often each prefix of the marked items was seen, in the order in which they were first seen.
using CPrefixTally = std::vector<std::pair<std::vector<int>, int>>;

// The initial count applies only to a prefix not seen yet; a known one gains 1. The search is
// linear to keep the order of first sight, which later decides ties.
void CountPrefix(CPrefixTally& tally, const std::vector<int>& prefix, int initialCount)
{
    const auto found =
        std::find_if(tally.begin(), tally.end(), [&](const auto& entry) { return entry.first == prefix; });
    if (found != tally.end()) {
        ++found->second;
    } else {
        tally.emplace_back(prefix, initialCount);
    }
}

// The path of an item whose marker has every level: a level that rises restarts the levels below it.
Tsl::CArray<int> MarkedPath(std::span<const int> components, Tsl::CArray<int>& counters)
{
    Tsl::CArray<int> path;
    const int levelCount = counters.Size();
    for (int level = 0; level < levelCount; ++level) {
        const int value = components[level];
        if (counters[level] < value) {
            for (int deeper = level + 1; deeper < levelCount; ++deeper) {
                counters[deeper] = 1;
            }
        }
        counters[level] = value;
        path.Add(value);
    }
    // The last counter moves on to the value an unmarked item would take next: after a marker 2, 4
    // the counters stand at 2, 5.
    ++counters[levelCount - 1];
    return path;
}

} // namespace

// Marker types are not compared, so lists of EP_abc and EP_FullWidth_abc, which share a numbering
// style, can still match.
bool CSimpleListBuilder::HaveSameNumberingFormat(const CSimpleList& first, const CSimpleList& second)
{
    return first.numberingStyle == second.numberingStyle && first.bullet == second.bullet &&
           first.prefix == second.prefix && first.numeratorPrefix == second.numeratorPrefix &&
           first.numeratorSuffix == second.numeratorSuffix;
}

void CSimpleListBuilder::ComputeNumberPaths(CSimpleList& list, std::span<const int> parentPath)
{
    if (list.items.IsEmpty()) {
        return;
    }
    const int levelCount = VoteLevelCount(list);
    // The parent's path is a prefix only if the markers have more levels than it. Under a parent
    // 2, markers like 2.1 have two levels and keep the prefix 2, while markers like a) have one
    // level and start afresh. It also keeps the prefix shorter than every path made from it.
    const std::span<const int> prefix = levelCount > std::ssize(parentPath) ? parentPath : std::span<const int>();
    AssignNumberPaths(list, prefix, levelCount);
    // Sublists come last because they take the finished paths of this list as their parent paths.
    for (CSimpleListItem* item : list.items.Span()) {
        ComputeNumberPaths(item->subList, item->numberPath.Span());
    }
}

int CSimpleListBuilder::VoteLevelCount(const CSimpleList& list)
{
    if (list.markerType == EP_Bullet || list.markerType == EP_Unknown) {
        return 0;
    }
    std::map<int, int> votes;
    for (const CSimpleListItem* item : list.items.Span()) {
        if (const TextLayout::IListMarkerEntry* marker = FindItemMarkerOfType(*item, list.markerType)) {
            ++votes[static_cast<int>(marker->GetComponents().size())];
        }
    }
    // The map walks the lengths upwards, so the first of equal counts is the smaller length.
    int best = 0;
    int bestVotes = 0;
    for (const auto& [length, count] : votes) {
        if (count > bestVotes) {
            best = length;
            bestVotes = count;
        }
    }
    return best;
}

const TextLayout::IListMarkerEntry* CSimpleListBuilder::FindItemMarkerOfType(const CSimpleListItem& item, int type)
{
    // An empty node has no line, so its item is treated as unmarked.
    if (item.lineInfo == nullptr) {
        return nullptr;
    }
    TSL_ASSERT(item.lineInfo->finderData != nullptr);
    return FindMarkerOfType(item.lineInfo->finderData.Get(), static_cast<TEnumerationParserType>(type));
}

void CSimpleListBuilder::AssignNumberPaths(CSimpleList& list, std::span<const int> prefix, int levelCount)
{
    TSL_ASSERT(list.numberingStyle != CSimpleList::UnknownStyle);
    if (list.numberingStyle == CSimpleList::BulletStyle || list.numberingStyle == CSimpleList::NoNumberingStyle) {
        return;
    }
    CPrefixTally tally;
    std::vector<int> current(prefix.begin(), prefix.end());
    if (!current.empty()) {
        // The parent's path enters first with a count of 1, while a prefix first read from a
        // marker enters with 2. One marked item is thus enough to outweigh a differing parent
        // path, but on equal counts the parent's path wins by its place.
        tally.emplace_back(current, 1);
    }
    Tsl::CArray<int> counters(levelCount, 1);
    std::vector<CSimpleListItem*> unresolved;
    for (CSimpleListItem* item : list.items.Span()) {
        const TextLayout::IListMarkerEntry* marker = FindItemMarkerOfType(*item, list.markerType);
        // A marker with another number of levels is ignored here, and its item is numbered like
        // one without a marker.
        if (marker != nullptr && std::ssize(marker->GetComponents()) == levelCount) {
            const std::span<const int> components = marker->GetComponents();
            item->numberPath = MarkedPath(components, counters);
            std::copy_n(components.begin(), current.size(), current.begin());
            CountPrefix(tally, current, 2);
        } else {
            // The leading values are only a placeholder, since later items may still change which
            // prefix wins.
            Tsl::CArray<int> path{std::span<const int>(current)};
            FillUnmarkedPath(counters, path, levelCount);
            item->numberPath = std::move(path);
            unresolved.push_back(item);
        }
    }
    std::vector<int> best(prefix.begin(), prefix.end());
    // Starting from 1 means that the parent's prefix, with its single vote, stays unless some
    // count is higher.
    int bestCount = 1;
    for (const auto& [seen, count] : tally) {
        if (count > bestCount) {
            best = seen;
            bestCount = count;
        }
    }
    for (CSimpleListItem* item : unresolved) {
        // Only the leading places are replaced. Under a parent 2, an unmarked item followed by 3.2
        // and 3.3 first gets 2, 1; the prefix 3 then wins with a count of 3, and the path becomes
        // 3, 1.
        std::copy(best.begin(), best.end(), item->numberPath.Span().begin());
    }
    list.commonNumberPrefix = Tsl::CArray<int>(std::span<const int>(best));
}

void CSimpleListBuilder::FillUnmarkedPath(Tsl::CArray<int>& counters, Tsl::CArray<int>& path, int levelCount)
{
    TSL_ASSERT(levelCount >= 1 && counters.Size() >= levelCount);
    // The path already holds the prefix, so only the levels after it are read from the counters.
    // Counters 2, 5 and a path 2 give 2, 5, and the last counter moves to 6 for the next item.
    for (int level = path.Size(); level < levelCount; ++level) {
        path.Add(counters[level]);
    }
    ++counters[levelCount - 1];
}

} // namespace Lumora
