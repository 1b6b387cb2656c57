/*
 * Turns the lines of a footnote region into groups of bodies with rising values. CollectShortLines
 * gathers possible markers that stand apart, FindBodyMarkers reads at most one marker per region
 * line with a given parser, and BuildBodyGroup chains markers into one group and takes them out of
 * the list, so that a caller can repeat it until the list is empty. Each part of a group runs up
 * to the start of the next and the last one to the end of the column. Line ordinals, counted from
 * the region's start, decide which gaps in the numbering are plausible.
 */
#include "notes/footnotes/FootNoteBodyMarkers.h"

#include "lists/markers/EnumerationParser.h"
#include "notes/footnotes/FootNoteColumnLines.h"
#include "notes/footnotes/FootNoteRegion.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

namespace {

// Markers that stand apart are short: "1", "12)", "**".
constexpr int MaxShortLineLength = 3;
// A marker beside a line is less than half as tall again as the line.
constexpr int ShortLineHeightNumerator = 3;
constexpr int ShortLineHeightDenominator = 2;
// A marker read through several look-alike letters is trusted only where a paragraph begins.
constexpr int MaxLookAlikesInsideParagraph = 1;
// The next body may skip a few values, as far as the lines between allow.
constexpr int MinValueStep = 2;
constexpr int MaxValueStep = 8;
// Unmarked lines before the first body are taken for the end of a body of the page before when they are not
// many more than the lines that follow.
constexpr int LeadLinesFactor = 3;
constexpr int MinLinesAfterLead = 2;

// Positions in this view count from the line's first letter, which is why IsRaised adds that
// offset again before it looks up the flags.
std::u16string_view CharsOf(const CBriefLine& line)
{
    return line.GetText().GetChars().View().substr(line.GetFirstLetter(), line.GetLetterCount());
}

bool IsRaised(const CBriefLine& line, int position)
{
    return line.GetText().GetCharFlags()[line.GetFirstLetter() + position].Has(BriefCharFlag::Superscript);
}

// The line's opening run of marker characters: no space, one height of type, and no letter after an asterisk.
std::u16string_view PrefixOf(const CBriefLine& line)
{
    const std::u16string_view chars = CharsOf(line);
    bool hasAsterisk = false;
    std::size_t end = 0;
    for (; end < chars.size(); ++end) {
        const char16_t code = chars[end];
        if (IsFootNoteSpace(code)) {
            break;
        }
        const int position = static_cast<int>(end);
        // A change between raised and normal type ends the run: a raised "12" directly before a
        // normal "3" yields "12", not "123".
        if (end > 0 && IsRaised(line, position) != IsRaised(line, position - 1)) {
            break;
        }
        if (hasAsterisk && IsLetterOrDigit(code)) {
            break;
        }
        hasAsterisk = hasAsterisk || code == FootNoteMarks[0];
    }
    return chars.substr(0, end);
}

std::optional<CEnumerationMarker> ReadMarker(const CEnumerationParser& parser, std::u16string_view text)
{
    std::optional<CEnumerationMarker> marker = ParseFootNoteMarker(parser, text);
    // Composite markers and values below 1 are refused, so the steps and ranges worked out later
    // rest on single positive numbers.
    if (!marker || marker->isComposite || marker->value < 1) {
        return std::nullopt;
    }
    return marker;
}

// The first short line beside the line that is not much taller than it.
const CBriefLine* FindShortLineBeside(const CBriefLine& line, const std::vector<const CBriefLine*>& shortLines)
{
    const Tsl::CRect& rect = line.GetLetterRect();
    for (const CBriefLine* shortLine : shortLines) {
        const Tsl::CRect& shortRect = shortLine->GetLetterRect();
        if (shortRect.VerticalOverlap(rect) > 0 &&
            shortRect.Height() < rect.Height() * ShortLineHeightNumerator / ShortLineHeightDenominator) {
            return shortLine;
        }
    }
    return nullptr;
}

// The next marker of the group: the next value, or the nearest skip of a few values that the lines between allow.
int FindNextMarker(const std::vector<CFootNoteBodyMarker>& markers, int current)
{
    const CFootNoteBodyMarker& from = markers[current];
    int best = -1;
    int bestStep = 0;
    for (int index = current + 1; index < static_cast<int>(markers.size()); ++index) {
        const CFootNoteBodyMarker& candidate = markers[index];
        if (candidate.marker.grammar != from.marker.grammar) {
            continue;
        }
        const int step = candidate.marker.value - from.marker.value;
        if (step == 1) {
            return index;
        }
        const int distance = candidate.position.ordinal - from.position.ordinal;
        if (step >= MinValueStep && step <= MaxValueStep && step <= distance && (best < 0 || step < bestStep)) {
            best = index;
            bestStep = step;
        }
    }
    return best;
}

CFootNoteContentPart& AddPart(CFootNoteContentGroup& group, CLumoraColumn& column, const CFootNoteRegionStart& start)
{
    CFootNoteContentPart& part = group.parts.AddNew();
    part.page = &column.GetSection().GetPage();
    part.column = &column;
    part.isExplicit = start.isExplicit;
    part.hasSeparator = start.hasSeparator;
    return part;
}

// The part's column and start have to be set before this call, since the rectangle is worked out
// from them.
void SetEnd(CFootNoteContentPart& part, const CFootNoteTextPosition& end)
{
    part.end = end;
    UpdatePartRect(part);
}

} // namespace

std::vector<const CBriefLine*> CFootNoteBodyMarkers::CollectShortLines(const CLumoraColumn& column,
                                                                       const CFootNoteTextPosition& start)
{
    Tsl::CRect region;
    for (const CColumnLine& entry : CollectColumnLines(column, start)) {
        region |= entry.line->GetLetterRect();
    }
    std::vector<const CBriefLine*> lines;
    for (const CBriefPageElement* element : column.GetSection().GetPage().GetElements()) {
        const ElementRole role = element->GetLayout().role;
        // Elements of the whole page are looked through and only their vertical extent is compared
        // with the region, so a marker may stand in any horizontal place.
        const Tsl::CRect& rect = element->GetRect();
        if ((role != ElementRole::FrameMember && role != ElementRole::Garbage) ||
            std::max(rect.top, region.top) >= std::min(rect.bottom, region.bottom) || element->GetText() == nullptr) {
            continue;
        }
        for (const CBriefLine* line : element->GetText()->GetLines()) {
            if (line->GetLetterCount() <= MaxShortLineLength) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

std::vector<CFootNoteBodyMarker> CFootNoteBodyMarkers::FindBodyMarkers(const CLumoraColumn& column,
                                                                       const CFootNoteTextPosition& start,
                                                                       const CEnumerationParser& parser,
                                                                       const std::vector<const CBriefLine*>& shortLines)
{
    std::vector<CFootNoteBodyMarker> markers;
    for (const CColumnLine& entry : CollectColumnLines(column, start)) {
        const CBriefLine& line = *entry.line;
        const bool opensParagraph = entry.position.line == 0 || entry.position == start;
        const std::optional<CEnumerationMarker> marker = ReadMarker(parser, PrefixOf(line));
        // A refused or missing marker at the start of the line does not end the search: the line
        // may still take its marker from a short line beside it.
        if (marker && (marker->lookAlikeCount <= MaxLookAlikesInsideParagraph || opensParagraph)) {
            markers.push_back({*marker, entry.position, false});
            continue;
        }
        if (const CBriefLine* shortLine = FindShortLineBeside(line, shortLines)) {
            // Only the first suitable short line is tried; if the parser cannot read it, the line
            // gets no marker.
            if (const auto apart = ReadMarker(parser, TrimFootNoteSpaces(CharsOf(*shortLine)))) {
                markers.push_back({*apart, entry.position, true});
            }
        }
    }
    return markers;
}

Tsl::CPtrOwner<CFootNoteContentGroup> CFootNoteBodyMarkers::BuildBodyGroup(CLumoraColumn& column,
                                                                           const CFootNoteRegionStart& start,
                                                                           int regionLineCount, int parserIndex,
                                                                           std::vector<CFootNoteBodyMarker>& markers)
{
    TSL_ASSERT(start.position.ordinal == 0);
    TSL_ASSERT(!markers.empty());
    auto group = Tsl::MakeOwner<CFootNoteContentGroup>();
    std::vector<bool> isUsed(markers.size(), false);
    int current = 0;
    for (;;) {
        const CFootNoteBodyMarker& marker = markers[current];
        const int value = marker.marker.value;
        TSL_ASSERT(value != CEnumerationMarker::NoValue);
        const int firstPossible = value - marker.position.ordinal;
        if (group->parts.IsEmpty()) {
            group->firstValue = value;
            group->lowestValue = std::max(1, firstPossible);
        }
        group->lastValue = value;
        group->highestValue = firstPossible + regionLineCount - 1;
        CFootNoteContentPart& part = AddPart(*group, column, start);
        part.value = value;
        part.parserIndex = parserIndex;
        part.grammar = marker.marker.grammar;
        part.markerLength = marker.marker.end;
        part.start = marker.position;
        part.isMarkerApart = marker.isMarkerApart;
        isUsed[current] = true;
        const int next = FindNextMarker(markers, current);
        if (next < 0) {
            SetEnd(part, ColumnEnd(column, regionLineCount));
            break;
        }
        TSL_ASSERT(next > current);
        SetEnd(part, markers[next].position);
        current = next;
    }
    // Unused markers keep their order for the next group. The list is replaced before the lead
    // lines are judged, because ChooseColumnBodies loops until it is empty and would not end if a
    // null result left it unchanged.
    std::vector<CFootNoteBodyMarker> left;
    for (std::size_t index = 0; index < markers.size(); ++index) {
        if (!isUsed[index]) {
            left.push_back(std::move(markers[index]));
        }
    }
    markers = std::move(left);

    const CFootNoteContentPart& first = *group->parts[0];
    const int leadLines = first.start.ordinal;
    if (leadLines > 0) {
        // An explicit start accepts any number of lead lines; otherwise a separator is required
        // and the number is limited. In a region of 10 lines, 7 lead lines pass, as 7 <= 3 * 3,
        // and 8 do not, as 8 > 3 * 2. The minimum of 2 lets 6 lead lines pass before a single last
        // line.
        const bool isLeadLikely =
            start.isExplicit ||
            (start.hasSeparator &&
             leadLines <= LeadLinesFactor * std::max(MinLinesAfterLead, regionLineCount - leadLines));
        if (!isLeadLikely) {
            return nullptr;
        }
        auto lead = Tsl::MakeOwner<CFootNoteContentPart>();
        lead->page = first.page;
        lead->column = &column;
        // Parser and grammar are copied because the lead becomes parts[0], which ScoreAgainst
        // compares with the series. No value is set, and the group's firstValue stays that of the
        // first marker.
        lead->parserIndex = parserIndex;
        lead->grammar = first.grammar;
        lead->start = start.position;
        lead->isExplicit = start.isExplicit;
        lead->hasSeparator = start.hasSeparator;
        SetEnd(*lead, first.start);
        group->parts.InsertAt(std::move(lead), 0);
    }
    return group;
}

void UpdatePartRect(CFootNoteContentPart& part)
{
    TSL_ASSERT(part.column != nullptr);
    const CLumoraColumn& column = *part.column;
    const Tsl::CRect& firstLine = LineAt(column, part.start).GetLetterRect();
    int bottom = firstLine.bottom;
    // ColumnEnd positions have an element index equal to the element count and name no line, so
    // they must be caught before LineAt is called. For an end inside the column, a line with its
    // top at 160 gives a bottom of 159. A negative element leaves the part one line high.
    if (part.end.element >= column.GetElements().Size()) {
        bottom = column.GetRect().bottom;
    } else if (part.end.element >= 0) {
        bottom = LineAt(column, part.end).GetLetterRect().top - 1;
    }
    part.rect = {column.GetRect().left, firstLine.top, column.GetRect().right, bottom};
}

} // namespace Lumora
