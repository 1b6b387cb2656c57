#pragma once

namespace Lumora {

class CBriefPage;
struct CColumnLayoutHypothesis;
struct CPageStructureHypotheses;
struct CSectionHypothesis;

/// Keeps one division into columns for every section: the one whose columns hold clearly the most text, or, where
/// the texts are close, the one with more columns or a single wide and dense column.
class CMainColumnLayoutHypothesisFinder {
public:
    static void Find(CPageStructureHypotheses& hypotheses);

    /// The area of the column texts and half that of the column tables; a text in the page's usual letters counts
    /// twice.
    static int GetLayoutScore(const CBriefPage& page, const CColumnLayoutHypothesis& layout);
    /// Whether `first` has one column, densely filled and so much wider than the one column of `second` that it
    /// reads better.
    static bool IsWideDenseSingleColumn(const CSectionHypothesis& section, const CColumnLayoutHypothesis& first,
                                        const CColumnLayoutHypothesis& second);

private:
    static bool IsBetter(const CBriefPage& page, const CSectionHypothesis& section,
                         const CColumnLayoutHypothesis& candidate, const CColumnLayoutHypothesis& best);
};

} // namespace Lumora
