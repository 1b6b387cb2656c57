#pragma once

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
struct CColumnLayoutHypothesis;
struct CSectionHypothesis;

/// The competing divisions of a section into columns: one around each element that may seed a column, weak and
/// sparse columns taken away, duplicates and implausibly spaced layouts dropped, and the host's block numbers kept
/// in column order. A section that gets no division has all its elements in frames.
class CPageColumnHypothesesFinder {
public:
    static void FindForSection(const CBriefPage& page, CSectionHypothesis& section);
    /// `seed` may be null.
    static void BuildLayout(const CBriefPage& page, CSectionHypothesis& section, CBriefPageElement* seed);

    static void RefineLayout(const CBriefPage& page, const CSectionHypothesis& section,
                             CColumnLayoutHypothesis& layout);
    static void RemoveWeakColumns(const CBriefPage& page, CColumnLayoutHypothesis& layout);
    static bool IsColumnDense(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout, int index);
    static bool IsLayoutValid(const CColumnLayoutHypothesis& layout);
    static void ApplyOrderNumbers(const CSectionHypothesis& section, CColumnLayoutHypothesis& layout);
    static void ApplyFixedElementNumber(const CSectionHypothesis& section, CColumnLayoutHypothesis& layout, int column,
                                        int elementIndex);

private:
    static bool IsDuplicate(const CSectionHypothesis& section, const CColumnLayoutHypothesis& layout);
    // Every element of the column from `from` down to its first with a number greater than `number` goes to a frame.
    static void RemoveNumberedAfter(CColumnLayoutHypothesis& layout, int column, int from, int number);
};

} // namespace Lumora
