#pragma once

#include "pagemodel/results/SimpleList.h"

#include "hostapi/document/Lists.h"
#include "lists/document/FinderDataQueries.h"

#include <span>
#include <string_view>
#include <utility>

namespace Lumora {

class CSimpleListNodeHypothesis;
class CSimpleListStructureHypothesis;

/// Turns the lists of the best reading of a sequence into list records: the lists that are strong enough become
/// records whose item lines begin paragraphs, with their marker type, numbering style and texts, the number of every
/// item at every level, and whether a nested list goes on from the numbering of an earlier one.
class CSimpleListBuilder {
public:
    /// Appends the records of the lists of the reading to `lists`, which must be empty, in the reading's order. The
    /// records copy the line records, which need to live only for the call. With `keepsOpenList`, the list still open
    /// at the end of the reading is built whatever it holds.
    static void BuildLists(CSimpleListStructureHypothesis& hypothesis, Tsl::CPointerArray<CSimpleList>& lists,
                           bool keepsOpenList = false);
    /// Cuts the paragraphs of the batch so that every item line of the reading begins one.
    static void SplitParagraphsAtItems(const CSimpleListStructureHypothesis& hypothesis);
    /// A record for each list of the reading, its items made from the nodes below the root.
    static void CreateLists(const CSimpleListStructureHypothesis& hypothesis, Tsl::CPointerArray<CSimpleList>& lists);
    /// Whether a nested list numbers on from the nearest earlier nested list of the same parent list.
    static bool IsContinuation(const CSimpleList& list);

    // The numbering of a list.

    /// Sets the marker type, numbering style, bullet and the texts around the numbers of the list and its sub-lists.
    static void ComputeListProperties(CSimpleList& list);
    /// The marker type read on enough items, or -1; the list must have items.
    static int VoteMarkerType(const CSimpleList& list);
    /// The most frequent text among the readings of the type; empty when there are none.
    static Tsl::CUnicodeString VoteMarkerText(const CSimpleList& list, int type, MarkerText text);
    /// Whether the list only looks numbered: no type, dates, or numbers that do not count up.
    static bool IsUnnumberedList(const CSimpleList& list, int type, std::u16string_view bullet,
                                 std::u16string_view prefix, std::u16string_view numeratorSuffix);
    /// Of the items with a marker of the type, how many there are and how many begin at one or follow on.
    static std::pair<int, int> CountRunningNumbers(const CSimpleList& list, int type);
    /// The item's line begins with a day, a month and a year.
    static bool StartsWithDate(const CSimpleListItem& item);
    /// The character that opens most lines of an unnumbered list before a space, when it may be a bullet.
    static Tsl::CUnicodeString FindCommonBullet(const CSimpleList& list);
    /// The grammar of most markers of the type.
    static int VoteGrammar(const CSimpleList& list, int type);
    /// Sets the marker type and the host's numbering style that goes with it and the grammar.
    static void SetMarkerType(CSimpleList& list, int type, int grammar);
    /// A type without a numbering style is an internal error.
    static TextLayout::ListNumbering NumberingOf(int type, int grammar);

    // The number paths of the items.

    /// Whether the two lists are numbered alike and their markers have the same texts around the numbers.
    static bool HaveSameNumberingFormat(const CSimpleList& first, const CSimpleList& second);

    /// Sets the number paths of the items and the list's common prefix, then those of the nested lists; the
    /// numbering style and marker type must be known. A top-level list has an empty parent path.
    static void ComputeNumberPaths(CSimpleList& list, std::span<const int> parentPath);
    /// The number of levels that the markers of the list's type have most often, the fewer on a tie.
    static int VoteLevelCount(const CSimpleList& list);
    /// Null when the item has no line or no marker of the type.
    static const TextLayout::IListMarkerEntry* FindItemMarkerOfType(const CSimpleListItem& item, int type);
    /// The paths of the items of a list of `levelCount` levels under the prefix.
    static void AssignNumberPaths(CSimpleList& list, std::span<const int> prefix, int levelCount);
    /// Appends the numbers that the counters expect for the levels that the path lacks, and counts the last level on.
    static void FillUnmarkedPath(Tsl::CArray<int>& counters, Tsl::CArray<int>& path, int levelCount);
};

} // namespace Lumora
