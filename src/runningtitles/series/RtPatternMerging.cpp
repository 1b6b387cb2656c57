// Judging the alignment of a candidate text with a running-title pattern, and merging an accepted candidate into it.

#include "runningtitles/series/RtPattern.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

using Kind = RtPatternPartKind;

// Stands in the pattern text for a part whose text differs between members.
constexpr char16_t VaryingPartChar = u'\u0001';

// Weights of the score of an alignment, per character of a part, out of MaxScore. A part is one-sided when the
// candidate or the pattern has nothing of it.
constexpr int MaxScore = 1000;
constexpr int OneSidedStaticWeight = 100;
constexpr int OneSidedLineBreakWeight = 0;
constexpr int OneSidedPageNumberWeight = 100;
constexpr int SpacingWeight = 700;
constexpr int OneSidedSpacingWeight = 300;
constexpr int SectionNumberWeight = 700;
constexpr int OneSidedSectionNumberWeight = 100;
constexpr int SectionNameWeight = 700;
constexpr int OneSidedSectionNameWeight = 300;
// A matched static stretch this short between two varying parts proves nothing.
constexpr int MaxIslandLength = 5;

// Verdicts on the score: strict modes want nearly everything matched; a loose one asks more of a candidate of
// several lines or of large letters, which are seldom running titles.
constexpr int StrictScore = 900;
constexpr int LooseScoreForLargeText = 361;
constexpr int LooseScore = 180;
constexpr int StrictMode = 2;
constexpr int LargeLettersNumerator = 6;
constexpr int LargeLettersDenominator = 5;

// Spaces that differ between members stand in the pattern text as one mark, like every varying part.
bool KeepsItsText(Kind kind)
{
    return kind == Kind::StaticChar || kind == Kind::StaticNumber || kind == Kind::Spaces || kind == Kind::LineBreak;
}

bool IsIslandKind(Kind kind)
{
    return kind == Kind::StaticChar || kind == Kind::StaticNumber || kind == Kind::Spaces;
}

int CoveredParts(const CRtPatternPart& merged)
{
    return merged.end - merged.start;
}

const CRtPatternRange& CandidateRange(const CRtPatternPart& merged)
{
    return merged.ranges.Last();
}

bool IsOneSided(const CRtPatternPart& merged)
{
    return CandidateRange(merged).IsEmpty() || CoveredParts(merged) == 0;
}

// Of a part standing alone; an island scores nothing.
int WeightOf(const CRtPatternPart& merged)
{
    const bool oneSided = IsOneSided(merged);
    switch (merged.kind) {
    case Kind::StaticChar:
    case Kind::StaticNumber:
    case Kind::Spaces:
        return oneSided ? OneSidedStaticWeight : MaxScore;
    case Kind::LineBreak:
        return oneSided ? OneSidedLineBreakWeight : MaxScore;
    case Kind::PageNumber:
        return oneSided ? OneSidedPageNumberWeight : MaxScore;
    case Kind::Spacing:
        return oneSided ? OneSidedSpacingWeight : SpacingWeight;
    case Kind::SectionNumber:
        return oneSided ? OneSidedSectionNumberWeight : SectionNumberWeight;
    case Kind::SectionName:
        return oneSided ? OneSidedSectionNameWeight : SectionNameWeight;
    case Kind::Variable:
        return 0;
    }
    return 0;
}

int LongestOf(const CRtPatternPart& merged)
{
    return merged.LongestRange();
}

} // namespace

bool CRtPattern::IsGoodAlignment(int strictness, int candidateSize, int referenceSize) const
{
    TSL_ASSERT(isCandidateReady);
    if (IsEmptyPattern()) {
        return true;
    }
    if (!HasGoodLines()) {
        return false;
    }
    if (HasPlainStructure()) {
        return true;
    }
    const int score = CalcScore();
    if (strictness >= StrictMode) {
        return score > StrictScore;
    }
    const bool isLarge =
        candidateLineBreaks > 1 || candidateSize * LargeLettersDenominator > referenceSize * LargeLettersNumerator;
    return isLarge ? score >= LooseScoreForLargeText : score > LooseScore;
}

// Every line must hold something that the pattern and the candidate share.
bool CRtPattern::HasGoodLines() const
{
    bool lineHasParts = false;
    bool lineIsAnchored = false;
    for (int index = mergedParts.Size() - 1; index >= -1; --index) {
        if (index == -1 || mergedParts[index].kind == Kind::LineBreak) {
            if (lineHasParts && !lineIsAnchored) {
                return false;
            }
            lineHasParts = false;
            lineIsAnchored = false;
            continue;
        }
        const CRtPatternPart& merged = mergedParts[index];
        lineHasParts = true;
        lineIsAnchored = lineIsAnchored || (merged.kind != Kind::Variable && CoveredParts(merged) > 0 &&
                                            !CandidateRange(merged).IsEmpty());
    }
    return true;
}

// The candidate falls into the parts of the pattern one by one.
bool CRtPattern::HasPlainStructure() const
{
    return std::all_of(mergedParts.begin(), mergedParts.end(), [this](const CRtPatternPart& merged) {
        if (merged.emptyCount != 0 || merged.variedCount != 0 || CoveredParts(merged) < 1) {
            return false;
        }
        const bool mustMatchOne =
            merged.kind == Kind::SectionNumber || merged.kind == Kind::SectionName || merged.kind == Kind::Variable;
        return !mustMatchOne || (CoveredParts(merged) == 1 && parts[merged.start].kind == merged.kind);
    });
}

// From 0 to MaxScore: the share of the characters that the candidate and the pattern share, weighted by kind.
int CRtPattern::CalcScore() const
{
    // In text order, without the last part, which is the closing line break of every text.
    Tsl::CArray<const CRtPatternPart*> ordered;
    for (int index = mergedParts.Size() - 1; index >= 1; --index) {
        ordered.Add(&mergedParts[index]);
    }
    long long weightedSum = 0;
    long long lengthSum = 0;
    for (int index = 0; index < ordered.Size();) {
        const CRtPatternPart& merged = *ordered[index];
        const auto inGroup = [&ordered](int at) {
            const CRtPatternPart& part = *ordered[at];
            return IsIslandKind(part.kind) && !CandidateRange(part).IsEmpty() && CoveredParts(part) > 0;
        };
        if (!inGroup(index)) {
            const int length = merged.kind == Kind::Spacing ? 1 : LongestOf(merged);
            weightedSum += static_cast<long long>(length) * WeightOf(merged);
            lengthSum += length;
            ++index;
            continue;
        }
        // Static parts that follow each other count as one stretch.
        int end = index + 1;
        while (end < ordered.Size() && inGroup(end)) {
            ++end;
        }
        int length = LongestOf(*ordered[end - 1]);
        for (int member = index; member < end - 1; ++member) {
            length += CandidateRange(*ordered[member]).Length();
        }
        const bool variableBefore = index > 0 && ordered[index - 1]->kind == Kind::Variable;
        const bool variableAfter = end < ordered.Size() && ordered[end]->kind == Kind::Variable;
        const bool spacesAtEdge = ordered[index]->kind == Kind::Spaces || ordered[end - 1]->kind == Kind::Spaces;
        const bool isIsland = length <= MaxIslandLength && variableBefore && variableAfter && !spacesAtEdge;
        weightedSum += static_cast<long long>(length) * (isIsland ? 0 : MaxScore);
        lengthSum += length;
        index = end;
    }
    return lengthSum == 0 ? 0 : static_cast<int>((weightedSum + lengthSum / 2) / lengthSum);
}

void CRtPattern::AddCandidate()
{
    TSL_ASSERT(isCandidateReady);
    if (IsEmptyPattern()) {
        text = candidateText;
        memberTexts.DeleteAll();
        memberTexts.Add(candidateText);
        parts.DeleteAll();
        for (const CRtPatternElement& element : candidateElements) {
            CRtPatternPart& part = parts.AddNew();
            part.kind = element.kind;
            part.start = element.start;
            part.end = element.end;
            part.ranges.Add({element.start, element.end});
            part.flags = element.flags;
            part.minValue = element.value;
            part.maxValue = element.value;
        }
        isOnlyPageNumber = candidateIsOnlyPageNumber;
    } else {
        memberTexts.Add(candidateText);
        MergeCandidate();
    }
    ClearCandidate();
}

void CRtPattern::MergeCandidate()
{
    isOnlyPageNumber = isOnlyPageNumber && candidateIsOnlyPageNumber;
    Tsl::CUnicodeString mergedText;
    Tsl::CArray<CRtPatternPart> mergedInOrder;
    for (int index = mergedParts.Size() - 1; index >= 0; --index) {
        CRtPatternPart merged = mergedParts[index];
        const int start = mergedText.Length();
        if (!KeepsItsText(merged.kind)) {
            mergedText += VaryingPartChar;
        } else if (CoveredParts(merged) > 0) {
            const int from = parts[merged.start].start;
            mergedText += text.View(from, parts[merged.end - 1].end - from);
        } else {
            const CRtPatternRange& range = CandidateRange(merged);
            mergedText += candidateText.View(range.start, range.Length());
        }
        merged.start = start;
        merged.end = mergedText.Length();
        const int presentIn = merged.ranges.Size() - merged.emptyCount;
        if ((merged.kind == Kind::StaticNumber && presentIn > 1) || merged.kind == Kind::SectionNumber) {
            isOnlyPageNumber = false;
        }
        mergedInOrder.Add(std::move(merged));
    }
    text = std::move(mergedText);
    parts = std::move(mergedInOrder);
}

void CRtPattern::RemoveMembers(const Tsl::CDynamicBitSet& kept)
{
    TSL_ASSERT(!isCandidateReady);
    for (int member = memberTexts.Size() - 1; member >= 0; --member) {
        if (kept.Has(member)) {
            continue;
        }
        memberTexts.DeleteAt(member);
        for (CRtPatternPart& part : parts) {
            TSL_ASSERT(part.ranges.IsValidIndex(member));
            if (part.ranges[member].IsEmpty()) {
                --part.emptyCount;
            }
            part.ranges.DeleteAt(member);
        }
    }
}

} // namespace Lumora
