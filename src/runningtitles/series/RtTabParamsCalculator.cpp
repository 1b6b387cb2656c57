/*
 * Works out the tab alignment of a running title by comparing the same field across the pages of a
 * series. The first member leads: each of its non-empty tab fields is looked up in the other
 * members by overlap of the spans, which gives an array of character positions parallel to the
 * members. From those positions the edges of the fields are gathered, one alignment is chosen, and
 * it is written back to the members that have the field. A field that the first member lacks is
 * therefore not examined.
 */
#include "runningtitles/series/RtTabParamsCalculator.h"

#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

bool IsEmptyField(const CRtTabField& field)
{
    return field == CRtTabField();
}

// Values lie in line when they spread less than the tolerance; no values lie in line trivially.
bool IsAligned(const Tsl::CArray<int>& values, int tolerance)
{
    if (values.IsEmpty()) {
        return true;
    }
    // The spread must stay strictly below the tolerance: at 10, the values 100 and 109 are in
    // line, but 100 and 110 are not.
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    return *largest - *smallest < tolerance;
}

} // namespace

void CRtTabParamsCalculator::AssignSeriesTabAlignments(const Tsl::CPointerArray<CRtHypothesesSeries>& series)
{
    for (const CRtHypothesesSeries* one : series.Span()) {
        if (one->IsSeeded() || one->GetMembers().IsEmpty()) {
            continue;
        }
        const Tsl::CArray<CRtHypothesis*>& members = one->GetMembers();
        // The first member's fields are copied, since the calculation rewrites them.
        const Tsl::CRleArray<CRtTabField> fields = members[0]->GetTabFields();
        // Fields are addressed by the character at which their run begins, so empty runs must be
        // counted too: after an empty run of length 5 the next field has position 5.
        int start = 0;
        for (const auto& run : fields.Runs()) {
            if (!IsEmptyField(run.value)) {
                // The first member's own position comes first and each call below appends exactly
                // one more, which keeps positions[i] belonging to members[i].
                Tsl::CArray<int> positions{start};
                for (int index = 1; index < members.Size(); ++index) {
                    FindMatchingField(run.value, *members[index], positions);
                }
                Calculate(positions, members);
            }
            start += run.length;
        }
    }
}

void CRtTabParamsCalculator::FindMatchingField(const CRtTabField& field, const CRtHypothesis& member,
                                               Tsl::CArray<int>& positions)
{
    int start = 0;
    for (const auto& run : member.GetTabFields().Runs()) {
        const CRtTabField& other = run.value;
        // Spans that merely touch do not overlap, so 10 to 20 does not match 20 to 30, and a field
        // of no width is passed over.
        if (!IsEmptyField(other) && other.spanStart != other.spanEnd && other.spanStart < field.spanEnd &&
            other.spanEnd > field.spanStart) {
            positions.Add(start);
            return;
        }
        start += run.length;
    }
    positions.Add(NoField);
}

void CRtTabParamsCalculator::Calculate(const Tsl::CArray<int>& positions, const Tsl::CArray<CRtHypothesis*>& members)
{
    TSL_ASSERT(positions.Size() == members.Size());
    Tsl::CArray<int> lefts;
    Tsl::CArray<int> rights;
    Tsl::CArray<int> centres;
    // Members without the field add no edges, so they neither help nor hinder an alignment.
    for (int index = 0; index < members.Size(); ++index) {
        if (positions[index] != NoField) {
            const CRtTabField& field = members[index]->GetTabFields()[positions[index]];
            lefts.Add(field.spanStart);
            rights.Add(field.spanEnd);
            centres.Add((field.spanStart + field.spanEnd) / 2);
        }
    }
    // The line height of the first member is the measure; the other members' heights do not enter.
    const CRtHypothesis& first = *members[0];
    // A rectangle 600 high with two lines gives 300; the lower bound of 1 avoids a division by
    // zero when there are no line texts.
    const int tolerance = first.GetRect7200().Height() / std::max(first.GetLineTexts().Size(), 1);
    // Right is the first choice and also the fallback when neither the right edges, the left edges
    // nor the centres are in line.
    RtTabAlignment alignment = RtTabAlignment::Right;
    if (!IsAligned(rights, tolerance)) {
        if (IsAligned(lefts, tolerance)) {
            alignment = RtTabAlignment::Left;
        } else if (IsAligned(centres, tolerance)) {
            alignment = RtTabAlignment::Center;
        }
    }
    for (int index = 0; index < members.Size(); ++index) {
        if (positions[index] != NoField) {
            members[index]->SetTabAlignment(positions[index], alignment);
        }
    }
}

} // namespace Lumora
