/*
 * Builds the footnote candidates of one anchor series out of registered body groups. MatchSeries
 * runs the stages in a fixed order: it sorts the series' groups, walks them to settle value ranges
 * and split parts, gives leftover groups to gaps in a continuous numbering, and attaches anchors
 * last. The stages share the current series and the candidate list, and they edit the groups in
 * place. Groups must be registered first; an entry with a null series marks a lost group, which a
 * stage can claim through Reassign.
 */
#include "notes/footnotes/FootNoteAssembly.h"

#include "notes/footnotes/FootNoteAnchorSeries.h"
#include "notes/footnotes/FootNoteBodyMarkers.h"
#include "notes/footnotes/FootNoteColumnLines.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/LumoraColumn.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

namespace Lumora {

namespace {

using CGroupList = std::vector<CFootNoteContentGroup*>;

// The smallest value of the series' anchors on the page, or -1.
int LowestAnchorOn(const CFootNoteAnchorSeries& series, const CBriefPage* page)
{
    // Null is accepted because callers pass the results of PageAfter and PageBefore directly, and
    // those are null at the ends of the batch.
    return page == nullptr ? -1 : series.ValueRangeOnPage(page).first;
}

// The sort in PagesWithLostGroups and the binary searches in the lost-group walks share this
// order; if they differed, the searches would start at wrong pages.
bool IsEarlierPage(const CBriefPage* a, const CBriefPage* b)
{
    return a->GetPageIndex() < b->GetPageIndex();
}

// Lines are compared by address, so the anchor and the columns must refer to the same line
// objects.
bool LiesInParts(const CBriefLine& line, const CFootNoteContentGroup& group)
{
    for (const CFootNoteContentPart* part : group.parts) {
        for (const CColumnLine& entry : CollectColumnLines(*part->column, part->start, part->end)) {
            if (entry.line == &line) {
                return true;
            }
        }
    }
    return false;
}

// The line's distance from the reference edge; an empty rectangle is farther than any.
bool IsCloser(const Tsl::CRect& rect, const Tsl::CRect& best, int reference)
{
    // While the best so far is empty, whatever comes next replaces it. After that only a strictly
    // smaller distance wins, so the earlier line stays on a tie: with reference 100 and a best
    // left of 110, a left of 92 wins (8 against 10) but 90 does not.
    if (best.IsEmpty()) {
        return true;
    }
    return !rect.IsEmpty() && std::abs(rect.left - reference) < std::abs(best.left - reference);
}

// The left edge that the bodies of a group start at: of the part's own first line when it is numbered, else of the
// first numbered part's; the column's right edge when no line tells.
int ReferenceEdge(const CFootNoteContentGroup& group, const CFootNoteContentPart& part)
{
    const auto firstLineRect = [](const CFootNoteContentPart& other) {
        return LineAt(*other.column, other.start).GetLetterRect();
    };
    // A value of -1 means that the part does not open with a marker of its own, so its first line
    // is no evidence of where bodies start.
    if (part.value != -1 && !firstLineRect(part).IsEmpty()) {
        return firstLineRect(part).left;
    }
    for (const CFootNoteContentPart* other : group.parts) {
        if (other->value != -1 && !firstLineRect(*other).IsEmpty()) {
            return firstLineRect(*other).left;
        }
    }
    // With the right edge as reference, the line with the left edge nearest to it, usually the
    // most indented one, counts as nearest.
    return part.column->GetRect().right;
}

// A paragraph start without a rectangle goes first, then the one that starts farthest from the edge.
void DropFarthest(std::vector<CColumnLine>& chosen, int reference)
{
    // The list must not be empty, since the iterator found here is erased. SplitPositions calls
    // this only while it holds more than the wanted count, which is at least 1.
    auto worst = std::find_if(chosen.begin(), chosen.end(),
                              [](const CColumnLine& entry) { return entry.line->GetLetterRect().IsEmpty(); });
    if (worst == chosen.end()) {
        // No rectangle is empty at this point, so the distances are comparable. With reference 50
        // and left edges 52, 80 and 55, the line at 80 is dropped.
        worst = std::max_element(chosen.begin(), chosen.end(), [&](const auto& a, const auto& b) {
            return std::abs(a.line->GetLetterRect().left - reference) <
                   std::abs(b.line->GetLetterRect().left - reference);
        });
    }
    chosen.erase(worst);
}

// The line after the first that starts nearest the edge and is not chosen yet, at its place in reading order.
void AddNearest(const std::vector<CColumnLine>& lines, std::vector<CColumnLine>& chosen, int reference)
{
    const CColumnLine* best = nullptr;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const bool isTaken = std::any_of(chosen.begin(), chosen.end(), [&](const CColumnLine& entry) {
            return entry.position.ordinal == lines[line].position.ordinal;
        });
        if (!isTaken &&
            (best == nullptr || IsCloser(lines[line].line->GetLetterRect(), best->line->GetLetterRect(), reference))) {
            best = &lines[line];
        }
    }
    // Holds because a part has more lines than splits, so some line after the first is still free
    // while the list is short.
    TSL_ASSERT(best != nullptr);
    // Inserting before the first later ordinal keeps the list in reading order, which AssignValues
    // relies on when it ends one body where the next begins.
    const auto place = std::find_if(chosen.begin(), chosen.end(), [&](const CColumnLine& entry) {
        return entry.position.ordinal > best->position.ordinal;
    });
    chosen.insert(place, *best);
}

} // namespace

// The batch is held by reference and must outlive this object.
CFootNoteAssembly::CFootNoteAssembly(const CBriefLineAllocator& batch) : batch(batch) {}

void CFootNoteAssembly::Register(CFootNoteContentGroup& group)
{
    // The entry copies the group's series and page, so a later change to the group's series has to
    // go through Reassign. A direct write would trip the assertions in Reassign or GroupsOfSeries.
    entries.push_back({&group, group.score.series, &group.GetPage()});
}

void CFootNoteAssembly::Reassign(CFootNoteContentGroup& group, CFootNoteAnchorSeries* newSeries)
{
    const CFootNoteAnchorSeries* oldSeries = group.score.series;
    if (oldSeries == newSeries) {
        return;
    }
    // The entry is looked up under the old series, so the group's own field may be overwritten
    // only after the search.
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const CEntry& candidate) {
        return candidate.group == &group && candidate.series == oldSeries;
    });
    TSL_ASSERT(entry != entries.end());
    entries.erase(entry);
    group.score.series = newSeries;
    // The entry goes to the back, so a moved group comes after the groups with an equal sort key
    // that were there before it.
    entries.push_back({&group, newSeries, &group.GetPage()});
}

// Returns a snapshot: a group that is reassigned while a caller walks the list neither joins it
// nor shifts its indices.
CGroupList CFootNoteAssembly::GroupsOfSeries(const CFootNoteAnchorSeries& key) const
{
    CGroupList groups;
    const auto sortKey = [](const CFootNoteContentGroup* group) {
        return std::pair{group->GetPage().GetPageIndex(), group->lastValue};
    };
    for (const CEntry& entry : entries) {
        if (entry.series != &key) {
            continue;
        }
        TSL_ASSERT(entry.group->score.series == &key);
        // Inserting at the upper bound keeps equal keys in entry order. A group on page 2 with
        // last value 9 comes before one on page 3 with last value 1, because the page is compared
        // first.
        const auto place = std::upper_bound(groups.begin(), groups.end(), entry.group,
                                            [&](const auto* a, const auto* b) { return sortKey(a) < sortKey(b); });
        groups.insert(place, entry.group);
    }
    return groups;
}

std::vector<CFootNoteCandidate> CFootNoteAssembly::MatchSeries(CFootNoteAnchorSeries& target)
{
    series = &target;
    candidates.clear();
    const CGroupList groups = GroupsOfSeries(target);
    if (groups.empty()) {
        return {};
    }
    // The lost-group walks read the part values set here, so this has to run before them.
    BuildContents(groups);
    if (target.IsContinuous()) {
        AssignLostBefore(groups);
        AssignLostAfter(groups);
        AssignLostBetween(groups);
    }
    // Anchors come last because the candidate list must be complete: MatchAnchors keeps pointers
    // into it.
    MatchAnchors();
    const bool hasFootnote = std::any_of(candidates.begin(), candidates.end(), [](const CFootNoteCandidate& c) {
        return !c.anchors.IsEmpty() && !c.parts.IsEmpty();
    });
    // One footnote with both an anchor and a part keeps the whole list, including candidates that
    // have only parts. Clearing the list does not undo the splits, values and series already given
    // to the groups.
    if (!hasFootnote) {
        candidates.clear();
    }
    // The member is left moved-from, which is why the next call clears it before use.
    return std::move(candidates);
}

void CFootNoteAssembly::BuildContents(const CGroupList& groups)
{
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        CFootNoteContentGroup& group = *groups[i];
        // The range must be fixed first, as the steps below read the group's first and last value.
        // The next group's first value is still the unfixed one at this point.
        const bool continues = FixGroupRange(groups, i);
        const bool hasNextOnPage =
            i + 1 < static_cast<int>(groups.size()) && &groups[i + 1]->GetPage() == &group.GetPage();
        const int nextFirst = hasNextOnPage ? groups[i + 1]->firstValue : -1;
        // The first part may already have been taken as the continuation of an earlier group's
        // last body; it has its value and candidate then and must not be numbered again.
        const int usedParts = group.parts[0]->isUsed ? 1 : 0;
        int numbered = usedParts;
        while (numbered < group.parts.Size() && group.parts[numbered]->value == -1) {
            ++numbered;
        }
        if (numbered > usedParts) {
            NumberLeadPart(group, usedParts, numbered);
        }
        // Each part covers the values up to the one before the next part's. With parts valued 3
        // and 6 and a last value of 7, the first is split into 3, 4 and 5, j moves on by three,
        // and the second becomes 6 and 7.
        for (int j = numbered; j < group.parts.Size();) {
            const int low = group.parts[j]->value;
            int high = j + 1 < group.parts.Size() ? group.parts[j + 1]->value - 1 : group.lastValue;
            if (j + 1 == group.parts.Size() && nextFirst != -1) {
                high = nextFirst - 1;
            }
            // Two groups of one series that overlap in value on a page must not stop the walk.
            high = std::max(high, low);
            AssignValues(group, j, low, high);
            j += 1 + (high - low);
        }
        // Must follow directly on the walk over the parts, because the continuation is added to
        // the newest candidate.
        if (continues) {
            ContinueOnLaterPages(groups, i);
        }
    }
}

// The unmarked lines before the first numbered body hold the bodies below the first value, or belong to none.
void CFootNoteAssembly::NumberLeadPart(CFootNoteContentGroup& group, int usedParts, int& numbered)
{
    // At most one unnumbered part may stand before the first numbered one, and a numbered one must
    // follow it.
    TSL_ASSERT(numbered == usedParts + 1 && numbered < group.parts.Size());
    const int highest = group.parts[numbered]->value - 1;
    // No value is free below the first numbered body. An explicit lead part still gets a
    // candidate, with value -1, which MatchAnchors passes over.
    if (highest < group.firstValue) {
        if (group.parts[usedParts]->isExplicit) {
            AssignValues(group, usedParts, -1, -1);
        }
        return;
    }
    AssignValues(group, usedParts, group.firstValue, highest);
    // The split adds parts in front of the numbered one, so its index moves too. With a first
    // value of 1 and a numbered body 4, the lead part becomes 1, 2 and 3, and the index goes from
    // 1 to 3.
    numbered += highest - group.firstValue;
}

// Returns whether the last body may go on to later pages. Although const, it writes the first and
// last value back into the group. The groups are handled in order, so the previous group's last
// value is already final here.
bool CFootNoteAssembly::FixGroupRange(const CGroupList& groups, int index) const
{
    CFootNoteContentGroup& group = *groups[index];
    CRangeFix fix{group.firstValue, group.lastValue, group.lowestValue, group.highestValue};
    const CBriefPage& page = group.GetPage();
    const CBriefPage* after = PageAfter(page);
    fix.prevLast = index > 0 ? groups[index - 1]->lastValue : -1;
    const CFootNoteContentGroup* next = index + 1 < static_cast<int>(groups.size()) ? groups[index + 1] : nullptr;
    fix.nextFirst = next != nullptr ? next->firstValue : -1;
    // The lower limit may not reach into the previous group's values, unless the numbering has
    // dropped back, as when it starts again.
    if (index > 0 && fix.prevLast < fix.first) {
        fix.lowest = std::max(fix.lowest, fix.prevLast + 1);
    }
    if (next != nullptr && &next->GetPage() == after) {
        ReachNextPage(fix, next->parts[0]->value != -1);
    }
    const auto [min, max] = series->ValueRangeOnPage(&page);
    // Returning here leaves the group's stored range untouched; whatever ReachNextPage raised in
    // the local copy is dropped, apart from the continuation flag.
    if (group.parts[0]->value == -1 && group.parts.Size() == 2 && !IsLeadRangeVouched(fix, page, min, max)) {
        return fix.continues;
    }
    // The last value grows only as far as the page's anchors show. With last 4, highest 8, a next
    // group starting at 7 and a largest anchor of 5, the limit drops to 6 and the last value
    // becomes 5.
    if (fix.highest > fix.last) {
        if (fix.nextFirst != -1 && fix.nextFirst > fix.last && series->IsContinuous()) {
            fix.highest = std::min(fix.highest, fix.nextFirst - 1);
        }
        if (fix.highest > fix.last && max != -1 && max > fix.last) {
            fix.last = std::min(max, fix.highest);
        }
    }
    if (fix.lowest < fix.first) {
        LowerFirst(fix, min);
    }
    fix.continues = fix.continues || (after != nullptr && FindLostGroup(*after) != nullptr);
    // In a continuous numbering a body goes on only when no value is missing before the next
    // group. Without a next group nextFirst is -1, so the flag ends up false.
    if (series->IsContinuous()) {
        fix.continues = fix.continues && fix.nextFirst == fix.last + 1;
    }
    group.firstValue = fix.first;
    group.lastValue = fix.last;
    return fix.continues;
}

// The next group stands on the next page: the range reaches up to it, and a body may go on there.
void CFootNoteAssembly::ReachNextPage(CRangeFix& fix, bool isNextNumbered) const
{
    if (isNextNumbered) {
        if (series->IsContinuous()) {
            fix.last = std::max(fix.last, std::min(fix.highest, fix.nextFirst - 1));
        }
    } else if (series->IsContinuous()) {
        fix.continues = true;
        // Stopping at nextFirst - 2 leaves one value for the unmarked lines that open the next
        // page. If the last value is already nextFirst - 1, none is left, and those lines can only
        // continue this body.
        fix.last = std::max(fix.last, std::min(fix.highest, fix.nextFirst - 2));
    } else {
        fix.continues = fix.nextFirst == 1;
    }
}

// A lead part and one body keep their range unless the anchors of the page, or of the pages around, vouch for it.
bool CFootNoteAssembly::IsLeadRangeVouched(const CRangeFix& fix, const CBriefPage& page, int min, int max) const
{
    // A missing next group gives nextFirst -1, which passes the first comparison as well, so such
    // a group also needs anchors on its own page that overlap its range.
    if ((fix.nextFirst <= fix.last || fix.prevLast >= fix.first) && (min == -1 || max < fix.first || min > fix.last)) {
        return false;
    }
    const CBriefPage* after = PageAfter(page);
    // A page without anchors has max -1 and lands here too; the next page must then have anchors,
    // none of them below the first value.
    if (max < fix.first && (after == nullptr || LowestAnchorOn(*series, after) < fix.first)) {
        return false;
    }
    const CBriefPage* before = PageBefore(page);
    const int lowestBefore = LowestAnchorOn(*series, before);
    return min <= fix.last || (lowestBefore != -1 && lowestBefore <= fix.last);
}

void CFootNoteAssembly::LowerFirst(CRangeFix& fix, int min) const
{
    if (!series->IsContinuous()) {
        fix.first = fix.lowest;
        return;
    }
    // Without a restart the group has to stay above the previous one, even where the earlier limit
    // was not applied because the values overlap.
    fix.lowest = std::max(fix.lowest, fix.prevLast + 1);
    // Exactly one value is missing between the groups, so it goes to this one without an anchor.
    // With prevLast 4, first 6 and lowest 3, the limit becomes 5 and so does the first value.
    if (fix.prevLast == fix.first - 2) {
        fix.first = std::min(fix.first, fix.lowest);
    }
    // A wider gap is closed only down to the smallest anchor on the page: with first 7, a limit of
    // 4 and a smallest anchor of 5, the group starts at 5.
    if (fix.lowest < fix.first && min != -1 && min < fix.first) {
        fix.first = std::max(min, fix.lowest);
    }
}

void CFootNoteAssembly::ContinueOnLaterPages(const CGroupList& groups, int index)
{
    const CFootNoteContentGroup& group = *groups[index];
    const CFootNoteContentPart& last = *group.parts.Last();
    const CFootNoteContentGroup* next = index + 1 < static_cast<int>(groups.size()) ? groups[index + 1] : nullptr;
    const auto carryOn = [&](CFootNoteContentPart& part) {
        part.value = last.value;
        part.parserIndex = last.parserIndex;
        part.grammar = last.grammar;
        TSL_ASSERT(!candidates.empty() && candidates.back().value == last.value);
        candidates.back().parts.Add(&part);
        // The flag keeps BuildContents from numbering the part again and MatchAnchors from looking
        // for a candidate that starts with it.
        part.isUsed = true;
    };
    for (const CBriefPage* page = PageAfter(group.GetPage()); page != nullptr; page = PageAfter(*page)) {
        // The walk ends at the next group's page in either case; only an unnumbered first part
        // there can belong to this body.
        if (next != nullptr && &next->GetPage() == page) {
            CFootNoteContentPart& part = *next->parts[0];
            if (part.value == -1) {
                TSL_ASSERT(part.LineCount() >= 1);
                carryOn(part);
            }
            return;
        }
        CFootNoteContentGroup* lost = FindLostGroup(*page);
        if (lost == nullptr) {
            return;
        }
        carryOn(*lost->parts[0]);
        // Once it has the series, the group is no longer found as lost, so the later walks cannot
        // give it other values.
        Reassign(*lost, series);
    }
}

// Only the pages that hold a lost group can take values, so the walks to the first and the last page of the document
// pass over the others, which change neither the value nor where the walk stops.
void CFootNoteAssembly::AssignLostBefore(const CGroupList& groups)
{
    const CFootNoteContentGroup& reference = *groups[0];
    int value = reference.parts[0]->value;
    if (value == -1 || value <= series->GetFirstValue()) {
        return;
    }
    const std::vector<const CBriefPage*> pages = PagesWithLostGroups();
    // The upper bound lies past the reference page, so the backward walk begins with a lost group
    // on that page itself, if there is one.
    const auto from = std::upper_bound(pages.begin(), pages.end(), &reference.GetPage(), IsEarlierPage);
    for (auto page = std::make_reverse_iterator(from); page != pages.rend(); ++page) {
        CFootNoteContentGroup* lost = FindLostGroup(**page);
        const auto [min, max] = series->ValueRangeOnPage(*page);
        if (lost != nullptr && min != -1) {
            // The anchors must lie wholly below the lowest value reached, and the group needs a
            // line for each value: anchors 2 to 4 take at least three lines. A failure ends the
            // walk rather than skipping the page.
            if (max >= value || lost->parts[0]->LineCount() <= max - min) {
                return;
            }
            Adopt(*lost, min, max, reference);
            value = min;
        }
        if (value == series->GetFirstValue()) {
            return;
        }
    }
}

void CFootNoteAssembly::AssignLostAfter(const CGroupList& groups)
{
    const CFootNoteContentGroup& reference = *groups.back();
    int value = reference.parts.Last()->value;
    TSL_ASSERT(value != -1);
    if (value >= series->GetLastValue()) {
        return;
    }
    const std::vector<const CBriefPage*> pages = PagesWithLostGroups();
    // Starts at the reference page itself, since a lost group may stand on it as well. Each
    // adoption raises value, so later pages must go beyond it.
    for (auto page = std::lower_bound(pages.begin(), pages.end(), &reference.GetPage(), IsEarlierPage);
         page != pages.end(); ++page) {
        if (!AssignLostOnPage(**page, value, -1, false, reference) || value == series->GetLastValue()) {
            return;
        }
    }
}

void CFootNoteAssembly::AssignLostBetween(const CGroupList& groups)
{
    const std::vector<const CBriefPage*> pages = PagesWithLostGroups();
    for (std::size_t j = 1; j < groups.size(); ++j) {
        const CFootNoteContentGroup& before = *groups[j - 1];
        const CFootNoteContentGroup& after = *groups[j];
        TSL_ASSERT(!before.parts.IsEmpty() && !after.parts.IsEmpty());
        int low = before.parts.Last()->value;
        const int high = after.parts[0]->value;
        if (high == -1) {
            continue;
        }
        TSL_ASSERT(low != -1);
        const CBriefPage* between = PageAfter(before.GetPage());
        // For low 3 and high 6 the values 4 and 5 are missing. A gap without missing values, or
        // within one page, has nothing to give away.
        if (low >= high - 1 || &before.GetPage() == &after.GetPage() || between == nullptr) {
            continue;
        }
        // With a single page in between, its lost group gets the whole gap, whether or not the
        // page has anchors. For adjacent pages this test fails and the loop below has no page to
        // visit.
        if (PageAfter(*between) == &after.GetPage()) {
            AssignLostOnPage(*between, low, high, true, before);
            continue;
        }
        for (auto page = std::lower_bound(pages.begin(), pages.end(), between, IsEarlierPage);
             page != pages.end() && IsEarlierPage(*page, &after.GetPage()); ++page) {
            if (!AssignLostOnPage(**page, low, high, false, before)) {
                break;
            }
        }
    }
}

// Returns false to end the caller's walk and true to go on, even when nothing was assigned. The
// parameter low moves up to the last value given out; a bound of -1 means no limit.
bool CFootNoteAssembly::AssignLostOnPage(const CBriefPage& page, int& low, int high, bool isExact,
                                         const CFootNoteContentGroup& reference)
{
    CFootNoteContentGroup* lost = FindLostGroup(page);
    if (lost == nullptr) {
        return true;
    }
    auto [min, max] = series->ValueRangeOnPage(&page);
    if (min != -1 && !isExact && ((low != -1 && min <= low) || (high != -1 && max >= high))) {
        return false;
    }
    if (min == -1 && !isExact) {
        return true;
    }
    if (isExact) {
        min = low + 1;
        max = high - 1;
    }
    TSL_ASSERT(min <= max);
    // Each body needs at least one line, which SplitPositions asserts, so a group that is too
    // short is refused before anything in it changes.
    if (lost->parts[0]->LineCount() <= max - min) {
        return false;
    }
    Adopt(*lost, min, max, reference);
    low = max;
    return true;
}

void CFootNoteAssembly::Adopt(CFootNoteContentGroup& lost, int low, int high, const CFootNoteContentGroup& reference)
{
    CFootNoteContentPart& first = *lost.parts[0];
    // Any earlier value is wiped because AssignValues accepts only a part that has no value or
    // already has the lowest one.
    first.value = -1;
    first.parserIndex = reference.parts[0]->parserIndex;
    first.grammar = reference.parts[0]->grammar;
    Reassign(lost, series);
    AssignValues(lost, 0, low, high);
    // The last value is also the sort key in GroupsOfSeries, so it has to be right before
    // MatchAnchors asks for the groups again.
    lost.firstValue = lost.lowestValue = low;
    lost.lastValue = lost.highestValue = high;
}

// Gives the values low to high to one part, one candidate for each, and inserts the split-off
// parts right behind it. Callers that hold an index past this part must move it by high - low.
void CFootNoteAssembly::AssignValues(CFootNoteContentGroup& group, int index, int low, int high)
{
    TSL_ASSERT(group.parts.IsValidIndex(index));
    CFootNoteContentPart* part = group.parts[index];
    TSL_ASSERT(part->value == -1 || part->value == low);
    // The part is stretched or cut to where its neighbour starts, so no line between the two is
    // lost or counted twice.
    const CFootNoteTextPosition end = index + 1 < group.parts.Size() ? group.parts[index + 1]->start : part->end;
    part->end = end;
    UpdatePartRect(*part);
    TSL_ASSERT(part->LineCount() >= 1);
    candidates.push_back({low, {}, {}});
    candidates.back().parts.Add(part);
    if (low >= high) {
        if (part->value == -1) {
            part->value = low;
        }
        return;
    }
    const std::vector<CFootNoteTextPosition> positions = SplitPositions(group, index, high - low);
    TSL_ASSERT(static_cast<int>(positions.size()) == high - low);
    // Set only after the split positions are chosen: ReferenceEdge takes a value other than -1 as
    // a sign that the part opens with its own marker.
    part->value = low;
    int value = low;
    for (const CFootNoteTextPosition& position : positions) {
        ++value;
        part->end = position;
        UpdatePartRect(*part);
        // The copy takes over the column, parser and grammar. Its end and rectangle are settled on
        // the next turn, or after the loop for the last one.
        auto split = Tsl::MakeOwner<CFootNoteContentPart>(*part);
        split->value = value;
        split->start = position;
        split->markerLength = 0;
        split->isUsed = false;
        ++index;
        part = group.parts.InsertAt(std::move(split), index);
        candidates.push_back({value, {}, {}});
        candidates.back().parts.Add(part);
    }
    part->end = end;
    UpdatePartRect(*part);
    TSL_ASSERT(value == high);
}

std::vector<CFootNoteTextPosition> CFootNoteAssembly::SplitPositions(const CFootNoteContentGroup& group, int index,
                                                                     int count) const
{
    const CFootNoteContentPart& part = *group.parts[index];
    TSL_ASSERT(count >= 1 && part.LineCount() > count);
    const std::vector<CColumnLine> lines = CollectColumnLines(*part.column, part.start, part.end);
    std::vector<CColumnLine> chosen;
    // With one line for each body no choice is left, so paragraph starts and edges do not matter.
    if (part.LineCount() == count + 1) {
        chosen.assign(lines.begin() + 1, lines.end());
    } else {
        const int reference = ReferenceEdge(group, part);
        for (std::size_t line = 1; line < lines.size(); ++line) {
            // Lines that open a paragraph are the first choice. The list is then trimmed or filled
            // to the exact count, since the caller needs one position for each further value.
            if (lines[line].position.line == 0) {
                chosen.push_back(lines[line]);
            }
        }
        while (static_cast<int>(chosen.size()) > count) {
            DropFarthest(chosen, reference);
        }
        while (static_cast<int>(chosen.size()) < count) {
            AddNearest(lines, chosen, reference);
        }
    }
    std::vector<CFootNoteTextPosition> positions;
    positions.reserve(chosen.size());
    for (const CColumnLine& entry : chosen) {
        positions.push_back(entry.position);
    }
    return positions;
}

void CFootNoteAssembly::MatchAnchors()
{
    std::map<const CFootNoteContentPart*, CFootNoteCandidate*> byFirstPart;
    for (CFootNoteCandidate& candidate : candidates) {
        TSL_ASSERT(!candidate.parts.IsEmpty());
        // The pointers stay valid only while the candidate list does not grow. The lookup by first
        // part also makes the order of the candidates irrelevant, as adopted groups are appended
        // out of value order.
        byFirstPart.emplace(candidate.parts[0], &candidate);
    }
    CUsedAnchors used;
    // The groups are fetched anew so that those adopted in the meantime take part. Earlier pages
    // come first and so have the first claim on an anchor.
    for (const CFootNoteContentGroup* group : GroupsOfSeries(*series)) {
        for (const CFootNoteContentPart* part : group->parts) {
            if (part->value == -1 || part->isUsed) {
                continue;
            }
            const auto found = byFirstPart.find(part);
            TSL_ASSERT(found != byFirstPart.end());
            AttachAnchors(*group, part->value, *found->second, used);
        }
    }
}

// The anchors of the value on the group's page, and those on the pages beside it that lie beyond the values that the
// group's page has anchors for.
void CFootNoteAssembly::AttachAnchors(const CFootNoteContentGroup& group, int value, CFootNoteCandidate& candidate,
                                      CUsedAnchors& used) const
{
    const CBriefPage& page = group.GetPage();
    const auto [min, max] = series->ValueRangeOnPage(&page);
    for (const CFootNoteAnchorHypothesis* anchor : series->GetAnchorsOfValue(value)) {
        if (used.contains(anchor)) {
            continue;
        }
        const CBriefPage& anchorPage = anchor->GetPage();
        if (&anchorPage == &page) {
            // Marked as used even when it is not attached, so that no other group can claim a
            // marker that stands inside a body.
            used.insert(anchor);
            // A marker inside the bodies themselves refers to nothing.
            if (!LiesInParts(anchor->GetLine(), group)) {
                candidate.anchors.Add(anchor);
            }
        } else if ((&anchorPage == PageBefore(page) && (min == -1 || anchor->GetValue() < min)) ||
                   (&anchorPage == PageAfter(page) && (max == -1 || anchor->GetValue() > max))) {
            used.insert(anchor);
            candidate.anchors.Add(anchor);
        }
    }
}

// Pages keep their groups while the walks run, and lose them only when a walk adopts them; a page that has lost all
// of them in between finds none.
std::vector<const CBriefPage*> CFootNoteAssembly::PagesWithLostGroups() const
{
    std::vector<const CBriefPage*> pages;
    for (const CEntry& entry : entries) {
        if (entry.series == nullptr) {
            pages.push_back(entry.page);
        }
    }
    std::sort(pages.begin(), pages.end(), IsEarlierPage);
    // Duplicates stand side by side after the sort, and equal pages are recognised by address.
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

// Returns the first match in entry order, so of several lost groups on a page the next one turns
// up only after this one has been reassigned.
CFootNoteContentGroup* CFootNoteAssembly::FindLostGroup(const CBriefPage& page) const
{
    for (const CEntry& entry : entries) {
        if (entry.series == nullptr && entry.page == &page) {
            return entry.group;
        }
    }
    return nullptr;
}

const CBriefPage* CFootNoteAssembly::PageAfter(const CBriefPage& page) const
{
    const int index = page.GetPageIndex() + 1;
    return index < batch.GetPageCount() ? &batch.GetPage(index) : nullptr;
}

const CBriefPage* CFootNoteAssembly::PageBefore(const CBriefPage& page) const
{
    return page.GetPageIndex() > 0 ? &batch.GetPage(page.GetPageIndex() - 1) : nullptr;
}

} // namespace Lumora
