/*
 * Compares the rival divisions of each section in pairs and deletes all but the winner. Find scans
 * the layouts with IsBetter, which weighs the scores of GetLayoutScore first and falls back on
 * column counts and on IsWideDenseSingleColumn when the scores are close. After Find, a section
 * that had any layouts has exactly one.
 */
#include "layout/sections/MainColumnLayoutHypothesisFinder.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "textmodel/letters/PreFontSummary.h"

#include <cstdlib>

namespace Lumora {

namespace {

// A score wins outright when it is above 4/3 of the other.
constexpr double ClearWin = 4.0 / 3.0;
// Two sizes match when they differ by at most a twentieth of their sum.
constexpr int SizeMatchShare = 20;
// A single column is dense when its texts cover more than a fifth of it, and wide when six tenths of it exceed
// the other column.
constexpr int DenseShare = 5;
constexpr int WideTenths = 6;

// Sizes 38 and 42 match, as 4 * 20 equals their sum of 80. Sizes 37 and 42 do not, as 100 exceeds
// 79.
bool AreSizesMatching(int first, int second)
{
    return std::abs(first - second) * SizeMatchShare <= first + second;
}

bool HasPageLetters(const CBriefPage& page, const CBriefText& text)
{
    const CPreFontRecord& own = text.GetSummary();
    const CPreFontRecord& usual = page.GetPreFontSummary();
    return AreSizesMatching(own.medianSize, usual.medianSize) &&
           AreSizesMatching(own.medianThickness, usual.medianThickness);
}

} // namespace

void CMainColumnLayoutHypothesisFinder::Find(CPageStructureHypotheses& hypotheses)
{
    for (CSectionHypothesis* section : hypotheses.sections) {
        if (section->layouts.Size() <= 1) {
            continue;
        }
        // The scan replaces the best layout only by a better one, so the earliest wins among
        // equals.
        int best = 0;
        for (int i = 1; i < section->layouts.Size(); ++i) {
            if (IsBetter(*hypotheses.page, *section, *section->layouts[i], *section->layouts[best])) {
                best = i;
            }
        }
        // The winner is taken out of the list before the list is emptied, as DeleteAll would
        // destroy it with the others.
        Tsl::CPtrOwner<CColumnLayoutHypothesis> kept = section->layouts.ExtractAt(best);
        section->layouts.DeleteAll();
        section->layouts.Add(std::move(kept));
    }
}

// For an area of 10000, a text in the usual letters scores 20000, another text 10000 and a table
// 5000. Other types and all frame elements score nothing, so a division that pushes text into
// frames loses by it.
int CMainColumnLayoutHypothesisFinder::GetLayoutScore(const CBriefPage& page, const CColumnLayoutHypothesis& layout)
{
    int score = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        for (const CBriefPageElement* element : column->elements) {
            const int area = static_cast<int>(element->GetRect().Area());
            if (element->GetType() == TextLayout::PageElementType::Table) {
                score += area / 2;
            } else if (element->GetType() == TextLayout::PageElementType::Text) {
                score += area;
                if (element->GetText() != nullptr && HasPageLetters(page, *element->GetText())) {
                    score += area;
                }
            }
        }
    }
    return score;
}

bool CMainColumnLayoutHypothesisFinder::IsWideDenseSingleColumn(const CSectionHypothesis& section,
                                                                const CColumnLayoutHypothesis& first,
                                                                const CColumnLayoutHypothesis& second)
{
    if (first.columns.Size() != 1 || second.columns.Size() != 1) {
        return false;
    }
    const long long width = first.columns.First()->right - first.columns.First()->left;
    // A column of 500 in a section 1000 high needs texts of more than 100000 to be dense.
    if (CStructureHypotheses::GetColumnsArea(first) * DenseShare <= width * (section.bottom - section.top)) {
        return false;
    }
    // For a first column of 1000 the other must be narrower than 600.
    return width * WideTenths / 10 > second.columns.First()->right - second.columns.First()->left;
}

bool CMainColumnLayoutHypothesisFinder::IsBetter(const CBriefPage& page, const CSectionHypothesis& section,
                                                 const CColumnLayoutHypothesis& candidate,
                                                 const CColumnLayoutHypothesis& best)
{
    const double candidateScore = GetLayoutScore(page, candidate);
    const double bestScore = GetLayoutScore(page, best);
    // A score of 1400 beats 1000 outright, since the bar is about 1333. With 1300 against 1000
    // neither side wins here, and the shape of the columns decides.
    if (candidateScore > bestScore * ClearWin) {
        return true;
    }
    if (bestScore > candidateScore * ClearWin) {
        return false;
    }
    if (candidate.columns.Size() != best.columns.Size()) {
        return candidate.columns.Size() > best.columns.Size();
    }
    // The test has a direction, so it is asked both ways round before the bare scores decide.
    if (IsWideDenseSingleColumn(section, candidate, best)) {
        return true;
    }
    if (IsWideDenseSingleColumn(section, best, candidate)) {
        return false;
    }
    // The comparison is strict: on equal scores the candidate loses and the layout found earlier
    // stays.
    return candidateScore > bestScore;
}

} // namespace Lumora
