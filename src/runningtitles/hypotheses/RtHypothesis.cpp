/*
 * Builds a header or footer candidate from a text unit or a picture, and lets text candidates grow
 * by taking in others of the same page. The text constructor copies line texts, rectangles and
 * tabs out of the page model, with tab fields and character marks as run-length arrays parallel to
 * GetText, line ends included. MergeHorizontally and AttachVertically first ask their Can method,
 * then splice these arrays so that they stay in step. A joined line cannot be stacked, nor a stack
 * of lines joined. The lines type tells LocateTextPosition and CountUnitLines how to read the
 * stored offsets.
 */
#include "runningtitles/hypotheses/RtHypothesis.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/RleArrayUtils.h"

#include <algorithm>
#include <atomic>
#include <ranges>
#include <vector>

namespace Lumora {

namespace {

// Only the order matters, and within one batch candidates are made on one thread.
std::atomic<std::uint64_t> NextCreationNumber{0};

} // namespace

CRtCreationOrder::CRtCreationOrder() : number(NextCreationNumber.fetch_add(1, std::memory_order_relaxed)) {}

// A copy draws a new number instead of taking over the source's, so it sorts after the candidate
// it was copied from.
CRtCreationOrder::CRtCreationOrder(const CRtCreationOrder&) : CRtCreationOrder() {}

namespace {

constexpr char16_t LineEnd = u'\n';
constexpr char16_t JoiningTab = u'\t';

// Two lines stand side by side when they share at least this much of the height of one of them.
constexpr Tsl::rational MinSideBySideOverlap(3, 7);
// A line is attached to a candidate across a gap of at most two and a half of its heights.
constexpr Tsl::rational MaxAttachGapPerHeight(5, 2);

// Requires a unit whose element holds text.
const CBriefText& TextOf(const CRtTextUnit& unit)
{
    return *unit.GetElement().GetText();
}

// Appends the values [from, from + count) of `source`, with every tab moved right by `shift`.
void AppendShifted(Tsl::CRleArray<CRtTabField>& target, const Tsl::CRleArray<CRtTabField>& source, int from, int count,
                   int shift)
{
    // Works run by run, not value by value: for a run over [4, 14), position 6 and an end of 12,
    // the step covers min(14, 12) - 6 = 6 values.
    for (int position = from; position < from + count;) {
        const auto [index, start] = source.FindRun(position);
        const auto& run = source.Runs()[index];
        const int length = std::min(start + run.length, from + count) - position;
        CRtTabField field = run.value;
        if (field.IsTab()) {
            field.tabPosition += shift;
            field.spanStart += shift;
            field.spanEnd += shift;
        }
        target.Append(field, length);
        position += length;
    }
}

void AppendMarks(Tsl::CRleArray<int>& target, const Tsl::CRleArray<int>& source, int from, int count)
{
    if (count > 0) {
        target.CopyRange(source, from, count);
    }
}

// The first tab of a part, or none.
const CRtTabField* FirstTab(const Tsl::CRleArray<CRtTabField>& fields)
{
    for (const auto& run : fields.Runs()) {
        if (run.value.IsTab()) {
            return &run.value;
        }
    }
    return nullptr;
}

// The tab that joins a left part to the right part beside it; all in 1/7200 inch from the joined left edge.
CRtTabField JoiningField(const Tsl::CRect& left, const Tsl::CRect& right,
                         const Tsl::CRleArray<CRtTabField>& rightFields, int joinedLeft)
{
    // When the right part has tabs of its own, the joining tab governs the text up to the first of
    // them, not the whole part.
    const CRtTabField* rightTab = FirstTab(rightFields);
    const int textEnd = rightTab != nullptr ? right.left + rightTab->tabPosition : right.right;
    // The minimum keeps the tab from starting beyond the right part's left edge when the two
    // overlap. For parts from 1000 to 3000 and from 5000 to 6000 with the joined edge at 1000, the
    // tab is at 2000 and its span runs from 4000 to 5000.
    return {std::min(left.right, right.left) - joinedLeft, right.left - joinedLeft, textEnd - joinedLeft,
            RtTabAlignment::Right};
}

void SetValue(Tsl::CRleArray<CRtTabField>& fields, int position, const CRtTabField& value)
{
    // Taking out one value and inserting one leaves the length unchanged, so the array stays
    // parallel to the text.
    fields.RemoveRange(position, 1);
    fields.InsertValue(position, value);
}

} // namespace

CRtHypothesis::CRtHypothesis(const CRtTextUnit& unit, bool isHeader, int separatorIndex, bool hasWhiteGap,
                             bool isPredefined)
    : page(&TextOf(unit).GetPage()),
      isHeader(isHeader),
      separatorIndex(separatorIndex),
      hasWhiteGap(hasWhiteGap),
      isPredefined(isPredefined)
{
    const CBriefText& text = TextOf(unit);
    for (int i = 0; i < unit.GetParagraphCount(); ++i) {
        rect |= unit.GetLine(i).GetRect();
    }
    // When no paragraph contributed an area, a unit that covers the whole text falls back on its
    // element's rectangle. A unit of part of the text keeps the empty one, as the element would be
    // too large for it.
    if (rect.IsEmpty() && unit.GetFirst() == 0 && unit.GetEnd() == text.GetParagraphCount()) {
        rect = unit.GetElement().GetRect();
    }
    isInverted = text.HasBlockBackground();
    unitStarts.Add(0);
    // Must come before ReadTabFields, which replaces values in the array that this call fills.
    ReadLines(unit);
    rect7200 = ScaleRectTo7200(rect, page->GetResolution());
    // CalcFontSummary walks the stored units, so the unit has to be added first.
    units.Add(unit);
    CalcFontSummary();
    ReadTabFields(unit);
    TSL_ASSERT(lineStarts.IsEmpty() || lineStarts[0] == 0);
    TSL_ASSERT(unitStarts.Size() == 1);
}

// A picture gets no units, lines or marks, so its GetText is empty and its separator index stays
// NoSeparator. Its content type bars it from merging and attaching.
CRtHypothesis::CRtHypothesis(CBriefPageElement& picture, bool isHeader, bool hasWhiteGap, bool isPredefined)
    : page(&picture.GetBlock().GetPage()),
      rect(picture.GetRect()),
      isHeader(isHeader),
      hasWhiteGap(hasWhiteGap),
      isPredefined(isPredefined),
      contentType(RtContentType::Picture)
{
    TSL_ASSERT(picture.GetType() == TextLayout::PageElementType::Picture);
    rect7200 = ScaleRectTo7200(rect, page->GetResolution());
    pictures.Add(&picture);
}

void CRtHypothesis::ReadLines(const CRtTextUnit& unit)
{
    const CBriefText& text = TextOf(unit);
    int offset = 0;
    for (int i = unit.GetFirstLineIndex(); i < unit.GetEndLineIndex(); ++i) {
        const CBriefLine& line = text.GetLine(i);
        lineRects.Add(line.GetLetterRect());
        lineStarts.Add(offset);
        lineTexts.Add(text.GetChars().Mid(line.GetFirstLetter(), line.GetLetterCount()));
        // The extra one stands for the line end: lines of 5 and 3 letters start at 0 and 6 and
        // give 10 values. It also moves the next start past 0 after an empty line, so within a
        // unit just the first line starts at 0, which the lookups in stacked units rely on.
        offset += line.GetLetterCount() + 1;
    }
    if (offset >= 1) {
        tabFields.Append({}, offset);
        charMarks.Append(0, offset);
    }
}

namespace {

// The width of the text after tab `index` of a line: up to the next tab, or to the line's far edge after the last.
int WidthAfterTab(const CBriefLine& line, const Tsl::CArray<CBriefTab>& tabs, int index)
{
    // The result is signed: in a left-to-right line, a tab that ends at 100 before one that starts
    // at 160 gives -60. ReadTabFields therefore takes the absolute value.
    const bool isRightToLeft = line.Has(BriefLineFlag::RightToLeft);
    const CBriefTab& tab = tabs[index];
    if (index + 1 < tabs.Size()) {
        const CBriefTab& next = tabs[index + 1];
        return isRightToLeft ? tab.left - next.right : tab.right - next.left;
    }
    // The letter rectangle of a line without the upright flag is first converted from image to
    // text coordinates, so that its edges can be compared with the tab's.
    const Tsl::CRect lineRect = line.Has(BriefLineFlag::UprightRect)
                                    ? line.GetLetterRect()
                                    : line.GetText().GetImageToText().ConvertRect(line.GetLetterRect());
    return isRightToLeft ? tab.left - lineRect.left : lineRect.right - tab.right;
}

CRtTabField FieldOfTab(const CBriefLine& line, const CBriefTab& tab, int width)
{
    const bool isRightToLeft = line.Has(BriefLineFlag::RightToLeft);
    const int stop = tab.stop.position;
    const auto alignment = static_cast<RtTabAlignment>(tab.stop.alignment);
    CRtTabField field{tab.tabOffset, stop, stop, alignment};
    switch (tab.stop.alignment) {
    case TextLayout::TabAlignment::Center:
        // A centred stop at 3600 with a width of 1000 spans 3100 to 4100.
        field.spanStart = stop - width / 2;
        field.spanEnd = stop + width / 2;
        break;
    case TextLayout::TabAlignment::Start:
    case TextLayout::TabAlignment::End:
        // The text ends at a left stop of a right-to-left line and at a right stop of a left-to-right one.
        if ((tab.stop.alignment == TextLayout::TabAlignment::End) != isRightToLeft) {
            // For a stop at 9000 and a width of 600 this gives the span 8400 to 9000; the other
            // branch gives 9000 to 9600.
            field.spanStart = stop - width;
        } else {
            field.spanEnd = stop + width;
        }
        break;
    default:
        TSL_ASSERT(false);
    }
    return field;
}

} // namespace

void CRtHypothesis::ReadTabFields(const CRtTextUnit& unit)
{
    const CBriefText& text = TextOf(unit);
    Tsl::CArray<CBriefTab> tabs;
    int offset = 0;
    for (int i = unit.GetFirstLineIndex(); i < unit.GetEndLineIndex(); ++i) {
        const CBriefLine& line = text.GetLine(i);
        line.CollectTabs(tabs);
        for (int k = 0; k < tabs.Size(); ++k) {
            // Scales pixels to layout units, so that the width can be added to a stop position.
            const int width =
                Tsl::MulDiv(std::abs(WidthAfterTab(line, tabs, k)), TextLayout::UnitsPerInch, page->GetResolution());
            TSL_ASSERT(width >= 0);
            SetValue(tabFields, offset + tabs[k].offsetInLine, FieldOfTab(line, tabs[k], width));
        }
        // Has to advance exactly as ReadLines does, or the tabs of later lines would land on the
        // wrong characters.
        offset += line.GetLetterCount() + 1;
    }
}

Tsl::CUnicodeString CRtHypothesis::GetText() const
{
    Tsl::CUnicodeString text;
    for (const Tsl::CUnicodeString& line : lineTexts) {
        text += line;
        // The last line gets its line end too, which makes the text as long as the tab fields and
        // the marks.
        text += LineEnd;
    }
    return text;
}

void CRtHypothesis::GetElements(Tsl::CArray<CBriefPageElement*>& elements) const
{
    elements.DeleteAll();
    if (contentType == RtContentType::Picture) {
        elements.AddArray(pictures.Span());
        return;
    }
    // An element that holds several of the units is listed once for each of them.
    for (const CRtTextUnit& unit : units) {
        elements.Add(&unit.GetElement());
    }
}

void CRtHypothesis::CalcFontSummary()
{
    // Starting from empty lets a repeated call replace the figures that merging had combined,
    // instead of counting letters twice.
    fontSummary = {};
    fontAttributes = {};
    for (const CRtTextUnit& unit : units) {
        const CBriefText& text = TextOf(unit);
        for (int i = unit.GetFirstLineIndex(); i < unit.GetEndLineIndex(); ++i) {
            const CBriefLine& line = text.GetLine(i);
            const int first = line.GetFirstLetter();
            const int count = line.GetSlotCount();
            fontSummary.AddLetterRange(text.GetLetterSizes(), first, count, PreFontMeasure::Size);
            fontSummary.AddLetterRange(text.GetLetterThicknesses(), first, count, PreFontMeasure::Thickness);
            fontAttributes.AddLetterRange(text.GetCharFlags(), first, count);
        }
    }
}

// The font summary is left to the callers, because a merge and an attachment combine it
// differently.
void CRtHypothesis::AddCounts(const CRtHypothesis& other)
{
    fontAttributes.letterCount += other.fontAttributes.letterCount;
    for (int i = 0; i < CBriefFontAttributesSummary::AttributeCount; ++i) {
        fontAttributes.attributeCounts[i] += other.fontAttributes.attributeCounts[i];
    }
    // Taking the better score rather than the sum keeps the result within MaxPositionScore when
    // both scores are.
    positionScore = std::max(positionScore, other.positionScore);
}

namespace {

bool StandSideBySide(const Tsl::CRect& first, const Tsl::CRect& second)
{
    // A negative overlap counts as 0. Either height may satisfy the test, so the smaller one
    // decides: with heights of 70 and 30, an overlap of 13 passes, since 3/7 of 30 is about 12.9.
    const Tsl::rational overlap(std::max(first.VerticalOverlap(second), 0));
    return overlap >= MinSideBySideOverlap * first.Height() || overlap >= MinSideBySideOverlap * second.Height();
}

} // namespace

bool CRtHypothesis::CanMergeHorizontally(const CRtHypothesis& other) const
{
    TSL_ASSERT(page == other.page);
    if (contentType != RtContentType::Text || other.contentType != RtContentType::Text || lineTexts.Size() > 1 ||
        other.lineTexts.Size() > 1) {
        return false;
    }
    TSL_ASSERT(linesType != RtLinesType::Stacked && other.linesType != RtLinesType::Stacked);
    if (isHeader != other.isHeader || rect7200.IsEmpty() || other.rect7200.IsEmpty() ||
        !StandSideBySide(rect, other.rect)) {
        return false;
    }
    const Tsl::CRect joined = rect | other.rect;
    Tsl::CArray<CBriefPageElement*> own;
    Tsl::CArray<CBriefPageElement*> others;
    GetElements(own);
    other.GetElements(others);
    own.AddArray(others.Span());
    for (const CBriefPageElement* element : page->GetElements()) {
        // The candidates' own elements may reach beyond them into the body, and an element that
        // encloses a candidate must touch the joined rectangle. Without this exception such
        // elements would block the join.
        if (own.Has(element) || element->GetRect().Contains(rect) || element->GetRect().Contains(other.rect)) {
            continue;
        }
        if (element->GetRect().Intersects(joined)) {
            return false;
        }
    }
    return true;
}

bool CRtHypothesis::MergeHorizontally(const CRtHypothesis& other)
{
    if (!CanMergeHorizontally(other)) {
        return false;
    }
    // Saved before the union below, because the tab positions were measured from this old left
    // edge and are shifted by its distance from the new one.
    const Tsl::CRect oldRect7200 = rect7200;
    linesType = RtLinesType::SideBySide;
    rect |= other.rect;
    rect7200 |= other.rect7200;
    lineRects[0] |= other.lineRects[0];
    // Comparing centres gives an order even to parts that overlap; with equal centres the other
    // part goes first.
    if (oldRect7200.CenterPoint().x < other.rect7200.CenterPoint().x) {
        AppendSideBySide(other, oldRect7200);
    } else {
        PrependSideBySide(other, oldRect7200);
    }
    // Has to follow the splice, since a tab's alignment depends on how many tabs come after it in
    // the joined line.
    ReassignTabAlignments();
    CheckSideBySide();
    fontSummary.Merge(other.fontSummary);
    AddCounts(other);
    isPredefined |= other.isPredefined;
    return true;
}

void CRtHypothesis::AppendSideBySide(const CRtHypothesis& other, const Tsl::CRect& oldRect7200)
{
    const int joinedLeft = rect7200.left;
    const int ownLength = lineTexts[0].Length();
    for (int i = 0; i < other.units.Size(); ++i) {
        units.Add(other.units[i]);
        // Joining "Report" and "12" by a tab gives 9 characters, and the second unit starts at 6 +
        // 1 + 0 = 7.
        unitStarts.Add(ownLength + 1 + other.unitStarts[i]);
    }
    lineTexts[0] += JoiningTab;
    lineTexts[0] += other.lineTexts[0];

    // The joining tab takes the place of the old line end, and the other's line end closes the
    // joined line. For "Report" and "12", 7 values lose one, gain one and take in 3, which makes
    // 10: nine characters and a line end.
    charMarks.RemoveRange(charMarks.Size() - 1, 1);
    charMarks.Append(0);
    AppendMarks(charMarks, other.charMarks, 0, other.charMarks.Size());

    Tsl::CRleArray<CRtTabField> fields;
    // The old line end is left out here too. Tab positions count from their own part's left edge,
    // so both parts move by their distance from the joined edge.
    AppendShifted(fields, tabFields, 0, tabFields.Size() - 1, oldRect7200.left - joinedLeft);
    fields.Append(JoiningField(oldRect7200, other.rect7200, other.tabFields, joinedLeft));
    AppendShifted(fields, other.tabFields, 0, other.tabFields.Size(), other.rect7200.left - joinedLeft);
    tabFields = std::move(fields);
}

void CRtHypothesis::PrependSideBySide(const CRtHypothesis& other, const Tsl::CRect& oldRect7200)
{
    const int joinedLeft = rect7200.left;
    const int otherLength = other.lineTexts[0].Length();
    // The own starts move before the other's are inserted, as those need no shift. With "12" set
    // before "Report", the own start goes from 0 to 3.
    for (int& start : unitStarts) {
        start += otherLength + 1;
    }
    // Going backwards while inserting at the front keeps the other's units in their order.
    for (int i = other.units.Size() - 1; i >= 0; --i) {
        units.InsertAt(other.units[i], 0);
        unitStarts.InsertAt(other.unitStarts[i], 0);
    }
    Tsl::CUnicodeString line = other.lineTexts[0];
    line += JoiningTab;
    line += lineTexts[0];
    lineTexts[0] = line;

    Tsl::CRleArray<int> marks;
    AppendMarks(marks, other.charMarks, 0, other.charMarks.Size() - 1);
    marks.Append(0);
    AppendMarks(marks, charMarks, 0, charMarks.Size());
    charMarks = std::move(marks);

    // Built apart, because the joining field and the last copy still read the old tabFields.
    Tsl::CRleArray<CRtTabField> fields;
    AppendShifted(fields, other.tabFields, 0, other.tabFields.Size() - 1, other.rect7200.left - joinedLeft);
    fields.Append(JoiningField(other.rect7200, oldRect7200, tabFields, joinedLeft));
    AppendShifted(fields, tabFields, 0, tabFields.Size(), oldRect7200.left - joinedLeft);
    tabFields = std::move(fields);
}

// The last tab of the line stands at the right, the one before it at the centre, and every earlier one at the left.
void CRtHypothesis::ReassignTabAlignments()
{
    // Runs are expanded to one value per character, so that equal neighbouring tabs held in one
    // run still count separately.
    std::vector<CRtTabField> fields;
    fields.reserve(static_cast<std::size_t>(tabFields.Size()));
    for (const auto& run : tabFields.Runs()) {
        fields.insert(fields.end(), static_cast<std::size_t>(run.length), run.value);
    }
    int tabsAfter = 0;
    for (CRtTabField& field : std::ranges::reverse_view(fields)) {
        if (!field.IsTab()) {
            continue;
        }
        // Three tabs become left, centre and right, and a single tab becomes right. The positions
        // and spans keep their values.
        field.alignment = tabsAfter == 0   ? RtTabAlignment::Right
                          : tabsAfter == 1 ? RtTabAlignment::Center
                                           : RtTabAlignment::Left;
        ++tabsAfter;
    }
    tabFields.DeleteAll();
    for (const CRtTabField& field : fields) {
        tabFields.Append(field);
    }
}

void CRtHypothesis::CheckSideBySide() const
{
    TSL_ASSERT(tabFields.Size() == charMarks.Size());
    TSL_ASSERT(lineTexts.Size() == 1 && lineRects.Size() == 1 && lineStarts.Size() == 1);
    // The line text leaves out the line end for which the marks hold a value, hence the difference
    // of one.
    TSL_ASSERT(lineTexts[0].Length() == charMarks.Size() - 1);
    TSL_ASSERT(units.Size() == unitStarts.Size());
}

bool CRtHypothesis::CanAttachVertically(const CRtHypothesis& other) const
{
    TSL_ASSERT(page == other.page);
    const auto canGrow = [](const CRtHypothesis& hypothesis) {
        return hypothesis.contentType == RtContentType::Text && hypothesis.linesType != RtLinesType::SideBySide &&
               !hypothesis.rect7200.IsEmpty();
    };
    if (!canGrow(*this) || !canGrow(other) || isHeader != other.isHeader) {
        return false;
    }
    const bool isOnBodySide = isHeader ? other.rect7200.top >= rect7200.bottom : rect7200.top >= other.rect7200.bottom;
    // A candidate with a separator takes in another only if that one has a separator too;
    // otherwise taking over the other's index would lose it.
    if (!isOnBodySide || (separatorIndex != NoSeparator && other.separatorIndex == NoSeparator)) {
        return false;
    }
    const int gap = isHeader ? other.rect7200.top - rect7200.bottom : rect7200.top - other.rect7200.bottom;
    TSL_ASSERT(gap >= 0);
    // The height is that of the other candidate's whole rectangle, however many lines it has: at a
    // height of 200, a gap of up to 500 is accepted.
    return Tsl::rational(gap) <= MaxAttachGapPerHeight * other.rect7200.Height();
}

bool CRtHypothesis::AttachVertically(const CRtHypothesis& other)
{
    if (!CanAttachVertically(other)) {
        return false;
    }
    linesType = RtLinesType::Stacked;
    // The other candidate now stands on the side of the body, so its separator is the one that
    // borders the whole.
    separatorIndex = other.separatorIndex;
    fontSummary.AddLetterSample(other.fontSummary.GetSummary());
    AddCounts(other);
    // A header grows downwards and a footer upwards, so the other's lines go after a header's and before a footer's.
    const int at = isHeader ? units.Size() : 0;
    // Lines need an index of their own, because one unit may hold several of them.
    const int lineAt = isHeader ? lineTexts.Size() : 0;
    units.InsertArrayAt(other.units.Span(), at);
    unitStarts.InsertArrayAt(other.unitStarts.Span(), at);
    lineTexts.InsertArrayAt(other.lineTexts.Span(), lineAt);
    lineRects.InsertArrayAt(other.lineRects.Span(), lineAt);
    // The starts go in unshifted: a start of 0 is how LocateInStackedUnits and CountUnitLines
    // recognise a new unit.
    lineStarts.InsertArrayAt(other.lineStarts.Span(), lineAt);
    if (isHeader) {
        AppendMarks(charMarks, other.charMarks, 0, other.charMarks.Size());
        // Stacked parts get no common left edge, so the shift is 0 and the tabs keep the origin
        // they were measured from.
        AppendShifted(tabFields, other.tabFields, 0, other.tabFields.Size(), 0);
    } else {
        // Starting from a copy of the other's values and appending the own ones matches the order
        // of a footer's lines.
        Tsl::CRleArray<int> marks = other.charMarks;
        AppendMarks(marks, charMarks, 0, charMarks.Size());
        charMarks = std::move(marks);
        Tsl::CRleArray<CRtTabField> fields = other.tabFields;
        AppendShifted(fields, tabFields, 0, tabFields.Size(), 0);
        tabFields = std::move(fields);
    }
    rect |= other.rect;
    rect7200 |= other.rect7200;
    return true;
}

CRtHypothesis::CTextPosition CRtHypothesis::LocateTextPosition(int position) const
{
    TSL_ASSERT(lineStarts.Size() == lineTexts.Size() && unitStarts.Size() == units.Size());
    CTextPosition found;
    if (units.Size() == 1) {
        TSL_ASSERT(linesType == RtLinesType::OneUnit);
        // With line starts 0 and 6, position 7 is offset 1 of the second line, and position 5 is
        // the line end of the first.
        while (found.lineIndex + 1 < lineStarts.Size() && lineStarts[found.lineIndex + 1] <= position) {
            ++found.lineIndex;
        }
        found.offset = position - lineStarts[found.lineIndex];
    } else if (linesType == RtLinesType::Stacked) {
        found = LocateInStackedUnits(position);
    } else {
        TSL_ASSERT(linesType == RtLinesType::SideBySide && lineTexts.Size() == 1);
        // The joining tab counts to the unit before it: with unit starts 0 and 7, position 6 gives
        // unit 0 at offset 6, just past its last letter, and position 8 gives unit 1 at offset 1.
        while (found.unitIndex + 1 < unitStarts.Size() && unitStarts[found.unitIndex + 1] <= position) {
            ++found.unitIndex;
        }
        found.offset = position - unitStarts[found.unitIndex];
    }
    CheckTextPosition(found);
    return found;
}

// The line starts of stacked units restart at 0 with each unit.
CRtHypothesis::CTextPosition CRtHypothesis::LocateInStackedUnits(int position) const
{
    TSL_ASSERT(!lineStarts.IsEmpty() && lineStarts[0] == 0);
    CTextPosition found;
    int base = 0;
    for (int i = 0; i < lineTexts.Size(); ++i) {
        if (i > 0 && lineStarts[i] == 0) {
            // The base is where the current unit starts in the whole text. After a unit with the
            // lines "AB" and "CDE" it becomes 3 + 3 + 1 = 7, so position 7 is offset 0 of the
            // second unit.
            base += lineTexts[i - 1].Length() + lineStarts[i - 1] + 1;
            ++found.unitIndex;
            found.lineIndex = 0;
        }
        // Equality is let through so that a line end counts to the line it closes.
        if (position - base <= lineStarts[i] + lineTexts[i].Length()) {
            found.offset = position - base - lineStarts[i];
            return found;
        }
        ++found.lineIndex;
    }
    // Reached by a position past the last line end. The line index then lies beyond the unit's
    // lines, which CheckTextPosition asserts against.
    return found;
}

void CRtHypothesis::CheckTextPosition(const CTextPosition& found) const
{
    TSL_ASSERT(units.IsValidIndex(found.unitIndex));
    const CRtTextUnit& unit = units[found.unitIndex];
    const int lineCount = unit.GetEndLineIndex() - unit.GetFirstLineIndex();
    TSL_ASSERT(found.lineIndex >= 0 && found.lineIndex < lineCount);
    const CBriefLine& line = TextOf(unit).GetLine(unit.GetFirstLineIndex() + found.lineIndex);
    // The offset may equal the letter count, as it does for a line end or a joining tab.
    TSL_ASSERT(found.offset >= 0 && found.offset <= line.GetLetterCount());
}

void CRtHypothesis::SetTabAlignment(int position, RtTabAlignment alignment)
{
    // The field is altered as a copy and then swapped in, which leaves the array's length and the
    // tab's span as they were.
    CRtTabField field = tabFields[position];
    TSL_ASSERT(field.IsTab());
    field.alignment = alignment;
    tabFields.RemoveRange(position, 1);
    tabFields.InsertValue(position, field);
}

void CRtHypothesis::MarkChars(int start, int end, int mark)
{
    // The end is exclusive: to mark "12" in "Report", a tab and "12", the range is 7 to 9, while
    // the array holds 10 values.
    TSL_ASSERT(0 <= start && start <= end && end <= charMarks.Size());
    FillRleArrayRange(charMarks, mark, start, end);
}

// The element of the old unit may already have been cut, so its lines are counted from what the candidate read.
void CRtHypothesis::ReplaceUnit(int index, const CRtTextUnit& unit)
{
    TSL_ASSERT(units.IsValidIndex(index));
    TSL_ASSERT(unit.GetEndLineIndex() - unit.GetFirstLineIndex() == CountUnitLines(index));
    // Texts, rectangles, tabs and marks stay as they were read. With a different number of lines,
    // LocateTextPosition could name a line that the new unit does not have.
    units[index] = unit;
}

int CRtHypothesis::CountUnitLines(int index) const
{
    switch (linesType) {
    case RtLinesType::OneUnit:
        return lineTexts.Size();
    case RtLinesType::SideBySide:
        return 1;
    case RtLinesType::Stacked:
        break;
    }
    // Each unit's lines start again at offset 0.
    int unit = -1;
    // For the starts 0, 3 and 0 the running unit goes from -1 to 0, stays there and then reaches
    // 1, so unit 0 has two lines and unit 1 has one.
    int count = 0;
    for (const int start : lineStarts) {
        unit += start == 0 ? 1 : 0;
        count += unit == index ? 1 : 0;
    }
    return count;
}

} // namespace Lumora
