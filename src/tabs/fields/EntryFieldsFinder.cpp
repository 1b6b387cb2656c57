/*
 * Chooses among the candidates of a page those that are fields of a form, and has them written.
 * Find first takes the candidates with a label and enough room into found, and drops them all if
 * LooksLikeContents says so. With at least two left, it takes in unlabelled candidates through
 * added and joins rules that continue a field above; on a page that looks like columns of text it
 * writes nothing. ConvertCheckSquares relies on found, so it belongs after Find.
 */
#include "tabs/fields/EntryFieldsFinder.h"

#include "tabs/fields/CheckSquares.h"
#include "tabs/fields/EntryFieldsWriter.h"
#include "tabs/fields/FieldCandidates.h"
#include "tabs/fields/FieldLabels.h"
#include "tessil/Rational.h"
#include "tessil/UnicodeSet.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// How far above and below a rule its neighbours are looked for, in x-heights.
constexpr Tsl::rational NeighbourBelow(6, 5);
constexpr Tsl::rational NeighbourAbove(7, 5);

// A word may start on the rule, end on it or cover it, but a slight overlap at an end is not
// enough: at an x-height of 20, a word from 270 to 340 does not stand on a rule from 100 to 300.
bool StandsOnRule(const IPreOutWord& word, const Tsl::CRect& rule, int xHeight)
{
    const Tsl::CRect& rect = word.ImageRect();
    const bool startsWithin = rect.left >= rule.left && rect.left <= rule.right - 2 * xHeight;
    const bool endsWithin = rect.right >= rule.left + xHeight && rect.right <= rule.right;
    const bool covers = rect.left <= rule.left && rect.right >= rule.right;
    return word.IsOrdinary() && (startsWithin || endsWithin || covers) && word.GetString() != u"_";
}

// Whether a rule underlines or strikes out words of another line than the given one.
bool IsRuleUnderOtherText(const Tsl::CRect& rule, const Tsl::CRect& ownLine, const CFormPage& page)
{
    const Tsl::rational minDistance = -NeighbourBelow * page.XHeight();
    const Tsl::rational maxDistance = NeighbourAbove * page.XHeight();
    const auto standsOnRule = [&](const IPreOutWord& word) { return StandsOnRule(word, rule, page.XHeight()); };
    for (const IPreOutText* text : page.Texts()) {
        for (const IPreOutLine& line : text->Lines()) {
            // Positive where the rule lies below the line. At an x-height of 20, values from -23
            // to 28 count as near.
            const int distance = rule.top - line.ImageRect().bottom;
            if (line.ImageRect() != ownLine && minDistance < distance && distance <= maxDistance &&
                std::ranges::any_of(line.Words(), standsOnRule)) {
                return true;
            }
        }
    }
    return false;
}

template<class Test>
bool AnyRule(const CEntryField& field, Test test)
{
    // Without rules the answer is false, so the tests of rules raise no objection to a field that
    // is only a word.
    return std::ranges::any_of(field.separators,
                               [&](const auto* separator) { return test(GetSeparatorRect(*separator)); });
}

bool IsFreeOfOtherText(const CEntryField& field, const CFormPage& page)
{
    const Tsl::CRect ownLine = field.line != nullptr ? field.line->ImageRect() : Tsl::CRect();
    return !AnyRule(field, [&](const Tsl::CRect& rule) { return IsRuleUnderOtherText(rule, ownLine, page); });
}

// Such a rule is a part of a frame or of a grid.
bool IsCrossedByVerticalSeparator(const CEntryField& field, const CFormPage& page)
{
    const auto isCrossed = [&](const Tsl::CRect& rule) {
        return page.IsRectCrossedByVerticalSeparator(rule, page.XHeight());
    };
    return AnyRule(field, isCrossed) ||
           (field.line != nullptr && page.IsRectCrossedByVerticalSeparator(field.line->ImageRect(), 0));
}

bool IsInsideTable(const CEntryField& field, const CFormPage& page)
{
    return AnyRule(field, [&](const Tsl::CRect& rule) { return page.IsInsideTable(rule); }) ||
           (field.word != nullptr && page.IsInsideTable(field.word->ImageRect()));
}

// A rectangle that lies just below the field counts too: it is the other half of a double rule.
bool OverlapsField(const Tsl::CRect& rect, const CEntryField& field, int xHeight)
{
    if (!field.HasSeparators()) {
        const Tsl::CRect& word = field.word->ImageRect();
        return rect.top - word.bottom < xHeight / 3 && rect.bottom > word.top && rect.HorizontalOverlap(word) >= 0;
    }
    return AnyRule(field, [&](const Tsl::CRect& rule) {
        // A rectangle wholly above the rule does not count. Below it, at an x-height of 20, the
        // gap must be less than 24 pixels.
        return rect.bottom >= rule.top && rect.HorizontalOverlap(rule) >= 0 &&
               rect.top - rule.bottom < NeighbourBelow * xHeight;
    });
}

// The punctuation around the field leaves no doubt.
bool FollowsLabelMark(const CEntryField& field)
{
    constexpr std::u16string_view LabelMarks = u":;,()«»/\\#$№";
    // A straight quotation mark says nothing by itself; it counts only with a second one behind
    // the field.
    const bool isMarked =
        IsAmong(field.charBefore, LabelMarks) || (field.charBefore == u'"' && field.charAfter == u'"');
    return isMarked && !IsDecimalDigit(field.charAfter) && !field.HasDottedRule();
}

// Whether a rule is the next line of a field. The first line may start late, behind its label.
bool IsContinuedBy(const CEntryField& field, const Tsl::CRect& rule, int xHeight)
{
    constexpr int MaxLineDistanceInXHeights = 8;
    if (!field.HasSeparators()) {
        return false;
    }
    const Tsl::CRect last = GetSeparatorRect(*field.separators.Last());
    const int distance = rule.bottom - last.bottom;
    const int indent = last.left - rule.left;
    // A field of one rule may be continued by a rule that starts any distance further left: at an
    // x-height of 20, one from 250 can go on in one from 100. After that the left ends must agree
    // within 20 pixels.
    const bool startsAlike = field.separators.Size() == 1 ? indent > -xHeight : std::abs(indent) <= xHeight;
    return xHeight < distance && distance < MaxLineDistanceInXHeights * xHeight && startsAlike &&
           std::abs(last.right - rule.right) <= xHeight;
}

} // namespace

bool CEntryFieldsFinder::CanSearch() const
{
    // One right-to-left paragraph rules out the whole page.
    for (const IPreOutText* text : page.Texts()) {
        for (const IPreOutParagraph& paragraph : text->Paragraphs()) {
            if (paragraph.IsRightToLeft()) {
                return false;
            }
        }
    }
    return page.XHeight() != NoXHeight;
}

void CEntryFieldsFinder::Find()
{
    Tsl::CArray<CEntryField> unselected = SelectFields(FindCandidates(page));
    if (LooksLikeContents(found, page)) {
        // This also keeps the unlabelled candidates out, since found is then too small.
        found.DeleteAll();
    }
    if (found.Size() >= 2) {
        AddUnlabeledFields(std::move(unselected));
        MergeStackedFields();
    }
    // Nothing is written, but found keeps its fields, and ConvertCheckSquares still counts them.
    if (LooksLikeColumnsOfText()) {
        return;
    }
    for (const Tsl::CArray<CEntryField>* fields : {&found, &added}) {
        for (const CEntryField& field : *fields) {
            CEntryFieldsWriter::WriteField(page, field);
        }
    }
}

void CEntryFieldsFinder::ConvertCheckSquares() const
{
    constexpr int MinFieldsOfForm = 3;
    // At the start of a line, a square may be the bullet of a list.
    if (found.Size() >= MinFieldsOfForm || HasSquareInsideLine(page.Texts())) {
        ConvertSquaresToCheckBoxes(page.Texts());
    }
}

// Returns the candidates that it did not take.
Tsl::CArray<CEntryField> CEntryFieldsFinder::SelectFields(Tsl::CArray<CEntryField> candidates)
{
    Tsl::CArray<CEntryField> unselected;
    // Accepted candidates go into found at once, so HasRoom tests the next ones against them, and
    // a later one that overlaps them is refused.
    for (CEntryField& candidate : candidates) {
        const bool isField = HasRoom(candidate) && (FollowsLabelMark(candidate) || HasPlausibleLabel(candidate, page));
        (isField ? found : unselected).Add(std::move(candidate));
    }
    return unselected;
}

void CEntryFieldsFinder::AddUnlabeledFields(Tsl::CArray<CEntryField> candidates)
{
    for (CEntryField& candidate : candidates) {
        // Tested again, because found may have grown since, and each field added here takes up
        // room too.
        if (HasRoom(candidate)) {
            added.Add(std::move(candidate));
        }
    }
}

bool CEntryFieldsFinder::HasRoom(const CEntryField& field) const
{
    return IsFreeOfOtherText(field, page) && !IsCrossedByVerticalSeparator(field, page) && !OverlapsFoundField(field) &&
           !IsInsideTable(field, page);
}

// For a candidate, which has one rule at most.
bool CEntryFieldsFinder::OverlapsFoundField(const CEntryField& field) const
{
    const Tsl::CRect rect = field.GetMainRect();
    const auto overlaps = [&](const CEntryField& other) { return OverlapsField(rect, other, page.XHeight()); };
    return std::ranges::any_of(found, overlaps) || std::ranges::any_of(added, overlaps);
}

bool CEntryFieldsFinder::LooksLikeColumnsOfText() const
{
    constexpr Tsl::rational MaxStrayRulesPerColumn(3, 2);
    const int columnCount = page.CountColumns();
    // With two columns, up to 3 found fields are put down to stray rules, and 4 are not. Fields in
    // added do not count.
    return columnCount >= 2 && found.Size() <= MaxStrayRulesPerColumn * columnCount;
}

void CEntryFieldsFinder::MergeStackedFields()
{
    // A part whose rule was taken over must leave added, or the rule would be written twice.
    Tsl::CArray<CEntryField> unmerged;
    for (CEntryField& part : added) {
        CEntryField* upper = std::ranges::find_if(found, [&](const CEntryField& field) {
            return part.HasSeparators() && IsContinuedBy(field, part.GetSeparatorRect(0), page.XHeight());
        });
        if (upper != found.end()) {
            // The new rule becomes the last one, from which the next part is measured, so a stack
            // is joined step by step only if its parts come from the top down.
            upper->AddSeparator(*part.separators.First());
        } else {
            unmerged.Add(std::move(part));
        }
    }
    added = std::move(unmerged);
}

} // namespace Lumora
