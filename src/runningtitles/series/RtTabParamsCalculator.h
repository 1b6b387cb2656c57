#pragma once

#include "tessil/Array.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CRtHypothesesSeries;
class CRtHypothesis;
struct CRtTabField;

/// Decides how each field after a tab of a running title stands, by comparing it across the pages of its series:
/// right edges in line make a right-aligned field, else left edges a left-aligned one, else centres a centred one.
/// The alignment is written back into the tab fields of every member that has the field.
class CRtTabParamsCalculator {
public:
    /// For every series that the batch found itself; those that continue a host running title keep their fields.
    static void AssignSeriesTabAlignments(const Tsl::CPointerArray<CRtHypothesesSeries>& series);
    /// Appends the character position of the member's first field that overlaps `field`, or NoField.
    static void FindMatchingField(const CRtTabField& field, const CRtHypothesis& member, Tsl::CArray<int>& positions);
    /// One position per member, NoField for a member without the field.
    static void Calculate(const Tsl::CArray<int>& positions, const Tsl::CArray<CRtHypothesis*>& members);

    static constexpr int NoField = -1;
};

} // namespace Lumora
