#include "tabs/stops/MergeScore.h"

#include "tabs/stops/CommonTabsLinesGroup.h"

#include <algorithm>

namespace Lumora {

namespace {

// A narrower blank may well be the space between two words.
constexpr int MinGapUnits = 4;
constexpr int MinClearGapUnits = 5;
// Such a blank is a column gap even in a single line.
constexpr int MinCertainGapUnits = 9;
// So many lines do not agree on a point by chance.
constexpr int MinCertainLineCount = 4;

constexpr int MaxBlankScore = 20;
constexpr int ManyLinesBonus = 20;

// Words per line, blanks included, below which lines look like those of a table and above which like prose.
constexpr int TableWordsPerLine = 6;
constexpr int ProseWordsPerLine = 10;

// How far the points of one of the two groups have been compared.
struct CCursor {
    const CCommonTabsLinesGroup& group;
    int index = 0;
    const IPreOutWord* lastMatchedRun = nullptr;

    bool IsAtEnd() const { return index == group.Points().Size(); }
    const CTabAlignmentPoint& Point() const { return group.Points()[index]; }
    bool IsInMatchedRun() const { return Point().run == lastMatchedRun; }
};

bool IsSignificant(const CCursor& cursor)
{
    const int blankUnits = cursor.Point().minBlankUnits;
    const int lineCount = cursor.group.GetLineCount();
    return blankUnits >= MinCertainGapUnits || lineCount >= MinCertainLineCount ||
           (blankUnits >= MinClearGapUnits && lineCount >= MinLinesOfColumn);
}

bool IsLineApartFrom(const CCommonTabsLinesGroup& single, const CCommonTabsLinesGroup& other)
{
    const int line = single.Lines().First();
    return single.GetLineCount() == 1 && !other.HasLine(line - 1) && !other.HasLine(line + 1);
}

int ScoreBlank(const CTabAlignmentPoint& point)
{
    return std::min(point.maxBlankUnits + point.minBlankUnits, MaxBlankScore);
}

// A run scores once at most, for the first of its points that coincides with one of the other group.
int ScorePointPair(CCursor& first, CCursor& second)
{
    if (!first.group.Coincide(first.Point(), second.Point())) {
        return 0;
    }
    const bool isRunMatched = first.IsInMatchedRun() || second.IsInMatchedRun();
    first.lastMatchedRun = first.Point().run;
    second.lastMatchedRun = second.Point().run;
    if (isRunMatched) {
        return 0;
    }

    const int narrowerBlank = std::min(first.Point().maxBlankUnits, second.Point().maxBlankUnits);
    if (narrowerBlank < MinGapUnits &&
        (IsLineApartFrom(first.group, second.group) || IsLineApartFrom(second.group, first.group))) {
        return 0;
    }
    const bool hasManyLines = first.group.GetLineCount() + second.group.GetLineCount() >= MinCertainLineCount;
    const int score = ScoreBlank(first.Point()) + ScoreBlank(second.Point()) + (hasManyLines ? ManyLinesBonus : 0);
    const bool isWeakCenter =
        first.Point().kind == TextLayout::TabAlignment::Center && narrowerBlank < MinClearGapUnits;
    return isWeakCenter ? score / 2 : score;
}

bool LaterPointOfRunMatches(const CCursor& own, const CCursor& other)
{
    const auto& points = own.group.Points();
    const auto& candidates = other.group.Points();
    for (int index = own.index + 1, candidate = other.index;
         index < points.Size() && points[index].run == own.Point().run;) {
        if (own.group.Coincide(points[index], candidates[candidate])) {
            return true;
        }
        if (points[index].position >= candidates[candidate].position && candidate + 1 < candidates.Size()) {
            ++candidate;
        } else {
            ++index;
        }
    }
    return false;
}

bool EarlierPointOfRunMatches(const CCursor& own, const CCursor& other)
{
    const auto& points = own.group.Points();
    const auto& candidates = other.group.Points();
    for (int index = own.index - 1, candidate = other.index;
         index >= 0 && candidate >= 0 && points[index].run == own.Point().run;) {
        if (own.group.Coincide(points[index], candidates[candidate])) {
            return true;
        }
        if (points[index].position < candidates[candidate].position || index == 0) {
            --candidate;
        } else {
            --index;
        }
    }
    return false;
}

// Whether the current point, which found no twin, marks a column that the other group's lines run across.
bool IsPointContradicted(const CCursor& own, const CCursor& other)
{
    const int position = own.Point().position;
    const CExtent extent = other.group.GetExtent();
    const bool isInside = std::min(position - extent.start, extent.end - position) >= own.group.Unit().InPixels();
    return isInside && IsSignificant(own) && !LaterPointOfRunMatches(own, other) &&
           !EarlierPointOfRunMatches(own, other);
}

// The same for the points that are left when the other group has no more.
bool IsRestContradicted(CCursor own, const CCommonTabsLinesGroup& other)
{
    for (; !own.IsAtEnd() && own.Point().position <= other.GetExtent().end; ++own.index) {
        if (IsSignificant(own) && !own.IsInMatchedRun()) {
            return true;
        }
    }
    return false;
}

// Points coincide by chance in prose far more often than in a table.
int WeighByKindOfLines(int score, int matchCount, const CCommonTabsLinesGroup& first,
                       const CCommonTabsLinesGroup& second)
{
    const int wordCount = first.GetWordCount() + second.GetWordCount();
    const int lineCount = first.GetLineCount() + second.GetLineCount();
    if (wordCount < TableWordsPerLine * lineCount && matchCount >= 2) {
        return 2 * score;
    }
    return wordCount > ProseWordsPerLine * lineCount ? score / 2 : score;
}

} // namespace

int CalcMergeScore(const CCommonTabsLinesGroup& first, const CCommonTabsLinesGroup& second)
{
    if (first.Axis().IsRightToLeft() != second.Axis().IsRightToLeft()) {
        return 0;
    }

    CCursor a{first};
    CCursor b{second};
    int sum = 0;
    int matchCount = 0;
    while (!a.IsAtEnd() && !b.IsAtEnd()) {
        if (const int score = ScorePointPair(a, b); score > 0) {
            sum += score;
            ++matchCount;
            ++a.index;
            ++b.index;
            continue;
        }
        const bool isFirstBehind = a.Point().position < b.Point().position;
        CCursor& behind = isFirstBehind ? a : b;
        if (IsPointContradicted(behind, isFirstBehind ? b : a)) {
            return 0;
        }
        ++behind.index;
    }
    if (IsRestContradicted(a, second) || IsRestContradicted(b, first)) {
        return 0;
    }

    return WeighByKindOfLines(sum, matchCount, first, second);
}

} // namespace Lumora
