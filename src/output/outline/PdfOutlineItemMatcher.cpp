#include "output/outline/FastStringMatcher.h"
#include "output/outline/PdfOutlineExtractor.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <cstdlib>
#include <limits>

namespace Lumora {

namespace {

constexpr int UnknownDistance = std::numeric_limits<int>::max();
// Sideways offsets count a tenth as much as vertical ones, and anything above or left of the destination twice.
constexpr int SidewaysDivisor = 10;
constexpr int WrongSideFactor = 2;
// A title matches when at most a quarter of its length is edited.
constexpr int EditShareDivisor = 4;
// Titles shorter than this are not matched against the start of a longer text.
constexpr int MinPrefixTitleLength = 4;
// A matched candidate among the first few by distance is taken at once.
constexpr int NearCandidates = 3;

struct CMatchResult {
    int lineCount = 0;
    bool isPrefix = false;
    int similarity = 0;
    int editDistance = 0;
    bool isMatched = false;
};

struct CCandidate {
    const CBriefText* text = nullptr;
    int firstLine = 0;
    int distance = UnknownDistance;
    CMatchResult best;
};

Tsl::CUnicodeString Comparable(std::u16string_view text)
{
    Tsl::CUnicodeString result(text);
    result.MakeLower();
    result.ReplaceAll(u"\t", u" ");
    return result;
}

int DistanceTo(const Tsl::CRect& rect, Tsl::CPoint destination)
{
    if (destination.y == CPdfOutlineItem::NoCoordinate || rect.IsEmpty()) {
        return UnknownDistance;
    }
    int dx = rect.left - destination.x;
    int dy = rect.top - destination.y;
    dx = dx < 0 ? dx * WrongSideFactor : dx;
    dy = dy < 0 ? dy * WrongSideFactor : dy;
    return std::abs(dy) + std::abs(dx / SidewaysDivisor);
}

CMatchResult Compare(CFastStringMatcher& matcher, std::u16string_view title, std::u16string_view text, int lineCount,
                     bool isPrefix)
{
    CMatchResult result;
    result.lineCount = lineCount;
    result.isPrefix = isPrefix;
    result.similarity = matcher.GetSimilarity(title, Comparable(text));
    const int longer = std::max(static_cast<int>(title.size()), static_cast<int>(text.size()));
    result.editDistance = longer - result.similarity + (isPrefix ? 1 : 0);
    result.isMatched = result.editDistance - (isPrefix ? 1 : 0) <= static_cast<int>(title.size()) / EditShareDivisor;
    return result;
}

// The lines from the candidate's on, joined while they are shorter than the title, and the shorter readings.
CMatchResult MatchCandidate(CFastStringMatcher& matcher, const CCandidate& candidate, std::u16string_view title)
{
    const int titleLength = static_cast<int>(title.size());
    Tsl::CUnicodeString joined;
    Tsl::CUnicodeString before;
    int lineCount = 0;
    for (int i = candidate.firstLine; i < candidate.text->GetLineCount() && joined.Length() < titleLength; ++i) {
        before = joined;
        const CBriefLine& line = candidate.text->GetLine(i);
        if (lineCount > 0) {
            joined += u' ';
        }
        joined += candidate.text->GetChars().View(line.GetFirstLetter(), line.GetLetterCount());
        ++lineCount;
    }
    Tsl::CArray<CMatchResult> results{Compare(matcher, title, joined, lineCount, false)};
    if (!before.IsEmpty() && before.Length() < joined.Length() && joined.Length() > titleLength) {
        TSL_ASSERT(lineCount >= 2);
        results.Add(Compare(matcher, title, before, lineCount - 1, false));
    }
    if (titleLength >= MinPrefixTitleLength && joined.Length() > titleLength) {
        results.Add(Compare(matcher, title, joined.Left(titleLength), lineCount, true));
    }
    const CMatchResult* best = &results[0];
    for (const CMatchResult& result : results) {
        best = result.editDistance < best->editDistance ? &result : best;
    }
    return *best;
}

const CCandidate* ChooseCandidate(std::span<const CCandidate> candidates)
{
    const CCandidate* chosen = nullptr;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const CCandidate& candidate = candidates[i];
        if (!candidate.best.isMatched) {
            continue;
        }
        if (i < NearCandidates && candidate.distance != UnknownDistance) {
            return &candidate;
        }
        if (chosen == nullptr || candidate.best.editDistance < chosen->best.editDistance) {
            chosen = &candidate;
        }
    }
    if (chosen == nullptr && !candidates.empty() && candidates[0].distance != UnknownDistance) {
        chosen = &candidates[0];
    }
    return chosen;
}

} // namespace

void MatchOutlineItem(CPdfOutlineItem& item, const CBriefPage& page)
{
    const Tsl::CUnicodeString title = Comparable(item.title);
    if (title.IsEmpty()) {
        return;
    }
    Tsl::CArray<CCandidate> candidates;
    for (const CBriefPageElement* element : page.GetElements()) {
        const CBriefText* text = element->GetText();
        if (element->GetType() != TextLayout::PageElementType::Text || text == nullptr) {
            continue;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            candidates.Add({text, paragraph->GetFirstLine(), DistanceTo(paragraph->GetRect(), item.destination), {}});
        }
    }
    Tsl::QuickSort(candidates, [](const CCandidate& a, const CCandidate& b) { return a.distance < b.distance; });
    CFastStringMatcher matcher;
    for (CCandidate& candidate : candidates) {
        candidate.best = MatchCandidate(matcher, candidate, title);
    }
    const CCandidate* chosen = ChooseCandidate(candidates);
    if (chosen == nullptr) {
        return;
    }
    item.lines.DeleteAll();
    for (int i = 0; i < chosen->best.lineCount; ++i) {
        const CBriefLine* line = &chosen->text->GetLine(chosen->firstLine + i);
        if (item.lines.IsEmpty() || item.lines.Last() != line) {
            item.lines.Add(line);
        }
    }
    item.similarity = chosen->best.similarity;
    item.isMatched = chosen->best.isMatched;
}

} // namespace Lumora
