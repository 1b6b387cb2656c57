#pragma once

#include "entry/patterns/FeaturesVector.h"
#include "runningtitles/features/RectFeatures.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"

#include <array>
#include <span>

namespace Lumora {

class CBriefPage;
class CBriefPageElement;
class CBriefParagraph;
class CRtHypothesis;
struct CBriefSeparator;

namespace RtPositionFeatures {

/// The cells of a three-by-three grid around a candidate, row by row from the top.
enum class Cell { TopLeft, Top, TopRight, Left, Intersect, Right, BottomLeft, Bottom, BottomRight, Count };

/// How much content of one kind lies in each cell of the grid around a candidate, as shares of the squared larger
/// side of the page's content.
struct CAreas : CFeaturesVector {
    std::array<float, static_cast<int>(Cell::Count)> values{};

    float& operator[](Cell cell) { return values[static_cast<int>(cell)]; }
    float operator[](Cell cell) const { return values[static_cast<int>(cell)]; }

    /// Each cell summed with the cells that lie between it and the centre.
    CAreas GetOverlapped() const;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// The kinds of content around a candidate.
enum class Category {
    /// Body text wider than half the content.
    WideBodyText,
    /// Text wider than a tenth of the content in the page's body font.
    BodyText,
    /// Text of no candidate of the page.
    Text,
    /// Pictures, tables and every other element that is no text.
    PictureOrTable,
    /// Text of another candidate of the page.
    OtherCandidates,
    HorizontalSeparator,
    VerticalSeparator,
    /// A horizontal rule longer than three quarters of the content's width.
    WideHorizontalSeparator,
    Count
};

/// Measures what surrounds one candidate: for each kind of content the nearest of it beyond each side (the
/// margins), and how much of it falls into each cell of a grid laid around the candidate (the areas). Margins are
/// shares of the content's larger side times 100; a side with nothing beyond it keeps 100. Built on the stack for one
/// candidate; it borrows the candidate, its page and the list of candidates.
class CCalculator {
public:
    /// `documentHypotheses` are the current candidates of the batch; those of the candidate's page count as other
    /// candidates. `maxContentSize` is the larger side of `contentRect`, in pixels like the rectangles.
    CCalculator(const CRtHypothesis& hypothesis, std::span<const CRtHypothesis* const> documentHypotheses,
                const Tsl::CRect& contentRect, int maxContentSize, const Tsl::CRect& hypothesisRect);

    void Calculate();

    const CRectFeatures& GetMargins(Category category) const { return margins[static_cast<int>(category)]; }
    const CAreas& GetAreas(Category category) const { return areas[static_cast<int>(category)]; }

    /// Lowers the margins of the category on each side of the candidate beyond which the rectangle reaches.
    void AddToMargins(const Tsl::CRect& rect, Category category);
    /// Adds the parts of a non-empty rectangle that fall into each cell.
    void AddToAreas(const Tsl::CRect& rect, Category category);
    /// A rule, or the four sides of a box, to the margins of the separator categories.
    void AddSeparator(const CBriefSeparator& separator);

private:
    static constexpr int CategoryCount = static_cast<int>(Category::Count);
    static constexpr int CellCount = static_cast<int>(Cell::Count);
    // What stands this close to the candidate, in 1/7200 inch, counts as beside it rather than around it.
    static constexpr int ContextWidth7200 = 2000;
    static constexpr int ContextHeight7200 = 600;
    // Body text is wider than a tenth of the content, wide body text wider than half of it.
    static constexpr double MinBodyTextWidthShare = 0.1;
    static constexpr double MinWideBodyTextWidthShare = 0.5;
    // Letters of the body font: sizes within a fortieth of their sum, thicknesses within a tenth.
    static constexpr int BodySizeTolerance = 40;
    static constexpr int BodyThicknessTolerance = 10;
    // A rule longer than three quarters of the content's width is wide.
    static constexpr int WideRuleNumerator = 3;
    static constexpr int WideRuleDenominator = 4;
    // Margins are hundredths of the content's larger side, areas thousandths of its square.
    static constexpr float MarginUnit = 100;
    static constexpr float AreaUnit = 1000;

    const CRtHypothesis& hypothesis;
    const CBriefPage& page;
    std::span<const CRtHypothesis* const> documentHypotheses;
    Tsl::CHashTable<const CBriefParagraph*> ownParagraphs;
    Tsl::CHashTable<const CBriefParagraph*> otherParagraphs;
    Tsl::CRect contentRect;
    int maxContentSize;
    Tsl::CRect hypothesisRect;
    std::array<CRectFeatures, CategoryCount> margins;
    std::array<Tsl::CRect, CellCount> cells;
    std::array<CAreas, CategoryCount> areas;

    void CollectParagraphs();
    static void AddParagraphsOf(const CRtHypothesis& candidate, Tsl::CHashTable<const CBriefParagraph*>& set);
    void LayCells();
    void AddTextElement(const CBriefPageElement& element);
    void AddToMarginsAndAreas(const Tsl::CRect& rect, Category category);
    void AddHorizontalRule(const Tsl::CRect& rect);
    void AddVerticalRule(const Tsl::CRect& rect);
    void Normalize();
};

} // namespace RtPositionFeatures

} // namespace Lumora
