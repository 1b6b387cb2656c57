#pragma once

#include "hostapi/textlayout/TabStops.h"
#include "tabs/ReadingAxis.h"
#include "tabs/stops/TabUnit.h"
#include "tessil/Array.h"

namespace Lumora {

class IPreOutLine;
class IPreOutText;
class IPreOutWord;

/// Fewer lines than this do not show how a column is aligned, nor even that it is one.
constexpr int MinLinesOfColumn = 3;

/// A place where a tab stop might stand: the start, the centre or the end of a run of words that follows a blank.
struct CTabAlignmentPoint {
    TextLayout::TabAlignment kind = TextLayout::TabAlignment::Start;
    /// In pixels along the reading axis.
    int position = 0;
    /// The widest and the narrowest blank in front of the run, over the lines that have the point.
    int maxBlankUnits = 0;
    int minBlankUnits = 0;
    /// The first word of the run. It serves only to tell the points of one run from those of another.
    const IPreOutWord* run = nullptr;
};

/// The whole positions, in units, that lie less than three units from a point. Both ends count.
struct CPointReach {
    int first = 0;
    int last = 0;
};

/// Lines of one text that are taken to share their tab stops, and the alignment points that they agree on.
class CCommonTabsLinesGroup {
public:
    /// A group of one line.
    CCommonTabsLinesGroup(const IPreOutText& text, int lineIndex, CTabUnit unit);

    /// Indexes in the text, ascending.
    const Tsl::CArray<int>& Lines() const { return lines; }
    bool HasLine(int lineIndex) const;
    int GetLineCount() const { return lines.Size(); }
    int GetWordCount() const { return wordCount; }
    const CReadingAxis& Axis() const { return axis; }
    const CTabUnit& Unit() const { return unit; }
    /// The width of the whole block, rounded up.
    int GetWidthInUnits() const { return widthInUnits; }
    /// From the earliest start of the lines to their latest end.
    CExtent GetExtent() const { return extent; }

    /// Ordered by position.
    const Tsl::CArray<CTabAlignmentPoint>& Points() const { return points; }
    void DeletePoint(int index) { points.DeleteAt(index); }
    CPointReach GetReach(const CTabAlignmentPoint& point) const;
    bool HasPointNear(int positionInUnits, TextLayout::TabAlignment kind) const;
    /// The two are of one kind and less than a unit apart.
    bool Coincide(const CTabAlignmentPoint& first, const CTabAlignmentPoint& second) const;

    /// Takes in the lines of a group that has a point in common with this one. Where the lines of the two overlap,
    /// only the points that both have survive.
    void Merge(const CCommonTabsLinesGroup& source);

private:
    CReadingAxis axis;
    CTabUnit unit;
    int widthInUnits;
    Tsl::CArray<int> lines;
    int wordCount;
    CExtent extent;
    Tsl::CArray<CTabAlignmentPoint> points;

    void CollectPoints(const IPreOutLine& line);
    void AddLines(const Tsl::CArray<int>& added);
    Tsl::CArray<CTabAlignmentPoint> MergePoints(const CCommonTabsLinesGroup& source) const;
};

} // namespace Lumora
