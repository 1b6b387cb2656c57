/*
 * Turns one proposed move, a line as the next child of a node, into a flat row of numbers and
 * writes that row out under feature names. CalcFeatures fills the values of the line itself first,
 * then one block of pair values for each related node that RelatedNodes picks around the parent.
 * The pair values compare the marker types that both lines were read with, one entry per type,
 * through CTypedMarkers and ForEachCommonType. The pair block of the previous child also yields
 * the continuation value, which is stored among the line values. Names and values are matched by
 * position alone, so the enums, the name tables and the fill code must keep the same order.
 */
#include "lists/document/SimpleListHypothesisFeatures.h"

#include "lists/document/FinderDataQueries.h"
#include "lists/document/SimpleListNodeHypothesis.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Lumora {

namespace {

using TextLayout::ISimpleListFinderData;
using Features = CSimpleListHypothesisFeatures;
using LineValues = std::array<float, Features::LineFeatureCount>;
using PairValues = std::array<float, Features::PairFeatureCount>;

// By number.
constexpr std::array<std::u16string_view, Features::LineFeatureCount> LineFeatureNames = {
    u"ILLF_LineListProbability",
    u"ILLF_HasBulletParser",
    u"ILLF_Has123Parser",
    u"ILLF_MaxNumeratorPartCount",
    u"ILLF_WordCount",
    u"ILLF_IsLastComponentFirstNumber",
    u"ILLF_IsPreLastComponentFirstNumber",
    u"ILLF_AllComponentsFirstNumber",
    u"ILLF_LineLeftIndent",
    u"ILLF_LineRightIndent",
    u"ILLF_LineIndentsAbsDiff",
    u"ILLF_LineIndentsSignDiff",
    u"ILLF_ParagraphLineCount",
    u"ILLF_HasSameLevelItems",
    u"ILLF_ParsedByChapterParser",
    u"ILLF_HasPrefix",
    u"ILLF_HasNumeratorPrefix",
    u"ILLF_HasNumeratorSuffix",
    u"ILLF_HasIdealContinuationFromPrevious",
};

// The enumerators index the result of RelatedNodes, RelationNames and the pair blocks in the value
// row, so a new order here moves values under other names unless the table moves with it.
enum Relation { Parent, Previous, PreviousItemChild, Uncle, UncleChild };
constexpr std::array<std::u16string_view, Features::RelationCount> RelationNames = {
    u"Parent", u"Previous", u"PreviousItemChild", u"Uncle", u"UncleChild"};

// Each enumerator is both the offset within a pair block and the index into PairFeatureNames.
// "Reference" and "Ref" mean the related line, not the line being placed.
enum PairFeature {
    ReferenceListProbability,
    ReferenceChildrenCount,
    MaxNumeratorPartCount,
    PageIndexDiff,
    HasSameParser,
    HasSameGrammar,
    AreComponentCountEqual,
    AreComponentNumbersRefPlusOne,
    AreComponentNumbersRefMinusOne,
    IsNextByLastComponent,
    IsNextByLastMinus1Component,
    IsMinus1ComponentsEqual,
    IsLastLetterColon,
    LineLeftIndentsAbsDifference,
    LineRightIndentsAbsDifference,
    LineLeftIndentsSignedDifference,
    LineRightIndentsSignedDifference,
    ReferenceParagraphLineCount,
    MaxCommonPrefixLength,
    HasBulletParser,
    Has123Parser,
    IsPrefixSame,
    IsNumeratorPrefixSame,
    IsNumeratorSuffixSame,
};
// The array has a fixed size, so a name left out at the end compiles and gives an empty string,
// while one left out in the middle shifts those after it.
constexpr std::array<std::u16string_view, Features::PairFeatureCount> PairFeatureNames = {
    u"ReferenceListProbability",
    u"ReferenceChildrenCount",
    u"MaxNumeratorPartCount",
    u"PageIndexDiff",
    u"HasSameParser",
    u"HasSameGrammar",
    u"AreComponentCountEqual",
    u"AreComponentNumbersRefPlusOne",
    u"AreComponentNumbersRefMinusOne",
    u"IsNextByLastComponent",
    u"IsNextByLastMinus1Component",
    u"IsMinus1ComponentsEqual",
    u"IsLastLetterColon",
    u"LineLeftIndentsAbsDifference",
    u"LineRightIndentsAbsDifference",
    u"LineLeftIndentsSignedDifference",
    u"LineRightIndentsSignedDifference",
    u"ReferenceParagraphLineCount",
    u"MaxCommonPrefixLength",
    u"HasBulletParser",
    u"Has123Parser",
    u"IsPrefixSame",
    u"IsNumeratorPrefixSame",
    u"IsNumeratorSuffixSame",
};

// An indent difference of more than half a line height tells which side of the line stands further in.
constexpr float IndentSideBound = 0.5F;
// A continuation whose numbering breaks counts a quarter as much as one that runs on.
constexpr float BrokenContinuationWeight = 0.25F;

// The same marker type read in both lines: the line's levels and the related line's.
struct CTypePair {
    // Levels run from the outermost to the innermost, with -1 for an unnumbered one: 2.3 is read
    // as {2, 3}. The spans and the entry pointers are borrowed from the finder data of the two
    // lines.
    std::span<const int> line;
    std::span<const int> related;
    const TextLayout::IListMarkerEntry* lineEntry;
    const TextLayout::IListMarkerEntry* relatedEntry;
};

// The marker types of one line's finder data, each with its first entry: what the comparisons of a move ask of the
// entries again and again, read once, since telling an entry's type takes a look at its parser's name.
class CTypedMarkers {
public:
    explicit CTypedMarkers(const ISimpleListFinderData& data) : markerCount(data.GetMarkerCount())
    {
        for (int index = 0; index < markerCount; ++index) {
            const TextLayout::IListMarkerEntry& entry = data.GetMarker(index);
            const TEnumerationParserType type = GetMarkerParserType(&entry);
            // Entries of unknown type are passed over, and a second entry of a type already seen
            // is ignored, so comparisons use the first reading of each type.
            if (type != EP_Unknown && !types.test(type)) {
                types.set(type);
                firstEntries[type] = &entry;
            }
        }
    }

    // Counts the entries as stored, with unknown types and repeats included, so it can be larger
    // than the number of types.
    int MarkerCount() const { return markerCount; }
    const CParserTypeSet& Types() const { return types; }
    // Null for a type that is not in Types(). The pointer is valid only as long as the finder data
    // that the object was built from.
    const TextLayout::IListMarkerEntry* FirstOf(int type) const { return firstEntries[type]; }

private:
    int markerCount;
    CParserTypeSet types;
    // Sized from the type set, so that each type the set can hold has a slot; the braces start the
    // slots as null.
    std::array<const TextLayout::IListMarkerEntry*, CParserTypeSet().size()> firstEntries{};
};

CParserTypeSet AllTypesOf(const CTypedMarkers& line, const CTypedMarkers& related)
{
    return line.Types() | related.Types();
}

// Calls `visit` at most once per type, in ascending order of type, however many readings of that
// type a line has. With no common type it is not called, so callers must handle a count of zero.
template<class Visit>
void ForEachCommonType(const CTypedMarkers& line, const CTypedMarkers& related, Visit visit)
{
    const CParserTypeSet common = line.Types() & related.Types();
    for (int type = 0; type < static_cast<int>(common.size()); ++type) {
        if (common.test(type)) {
            const auto* lineEntry = line.FirstOf(type);
            const auto* relatedEntry = related.FirstOf(type);
            TSL_ASSERT(lineEntry != nullptr && relatedEntry != nullptr);
            visit(CTypePair{lineEntry->GetComponents(), relatedEntry->GetComponents(), lineEntry, relatedEntry});
        }
    }
}

// `classify` answers 1 for a type with the property, -1 for one with its opposite and 0 for neither.
template<class Classify>
float CommonTypeAgreement(const CTypedMarkers& line, const CTypedMarkers& related, bool overAllTypes, Classify classify)
{
    int withProperty = 0;
    int withOpposite = 0;
    int common = 0;
    ForEachCommonType(line, related, [&](const CTypePair& pair) {
        ++common;
        const int answer = classify(pair);
        withProperty += answer > 0 ? 1 : 0;
        withOpposite += answer < 0 ? 1 : 0;
    });
    // Without a common type there is nothing to compare: the answer is a neutral 0, and no zero
    // denominator is passed on.
    if (common == 0) {
        return 0;
    }
    // Over all types, a type that only one line has still enlarges the denominator. With types {A,
    // B} and {B, C} the one common type is set against 3 rather than 1.
    const int denominator = overAllTypes ? static_cast<int>(AllTypesOf(line, related).count()) : common;
    return AgreementOf(withProperty, withOpposite, denominator);
}

// The difference is the line's level count minus the related line's: 2.1 against 2 has difference
// 1. The signed sizes matter, since an unsigned 1 - 2 would wrap around and never equal -1. There
// is no neutral answer here.
int ComponentCountClass(const CTypePair& pair, int difference)
{
    return std::ssize(pair.line) - std::ssize(pair.related) == difference ? 1 : -1;
}

// Compares the levels before `last` for equality and level `last` for a step of one; a difference that involves
// an unnumbered level (-1) says nothing.
int NextAtLevelClass(const CTypePair& pair, int last)
{
    for (int index = 0; index <= last; ++index) {
        const int value = pair.line[index];
        const int reference = pair.related[index];
        if (index == last) {
            // A wrong step at the last level is neutral rather than opposite: 2.5 after 2.3 gives
            // 0, while 2.4 after 2.3 gives 1. Only a difference at an earlier level, as in 3.4
            // after 2.3, can give -1.
            return reference + 1 == value ? 1 : 0;
        }
        if (reference != value) {
            return reference != -1 && value != -1 ? -1 : 0;
        }
    }
    // The loop answers for any `last` of 0 or more, and both callers make sure of that.
    return 0;
}

int IsNextByLastClass(const CTypePair& pair)
{
    if (pair.line.empty() || pair.related.empty() || pair.related.size() < pair.line.size()) {
        return 0;
    }
    return NextAtLevelClass(pair, static_cast<int>(pair.line.size()) - 1);
}

// Whether the levels before the line's last one can be compared. The related line may be one level
// shorter: 2.1.1 can be held against 2.1 but not against 2. Adding 1 to the related size avoids
// subtracting from an unsigned one.
bool HasOuterLevels(const CTypePair& pair)
{
    return pair.line.size() >= 2 && !pair.related.empty() && pair.related.size() + 1 >= pair.line.size();
}

// Tests the step one level further out and ignores the line's own last level: 3.1 after 2.4 gives
// 1, and so does 3.7 after 2.4.
int IsNextByLastMinus1Class(const CTypePair& pair)
{
    return HasOuterLevels(pair) ? NextAtLevelClass(pair, static_cast<int>(pair.line.size()) - 2) : 0;
}

int OuterLevelsEqualClass(const CTypePair& pair)
{
    if (!HasOuterLevels(pair)) {
        return 0;
    }
    for (std::size_t index = 0; index + 1 < pair.line.size(); ++index) {
        if (pair.line[index] != pair.related[index]) {
            return pair.line[index] != -1 && pair.related[index] != -1 ? -1 : 0;
        }
    }
    return 1;
}

// Texts must match exactly, and two empty ones match, so each common type counts either for or
// against.
float TextAgreement(const CTypedMarkers& line, const CTypedMarkers& related, MarkerText text)
{
    return CommonTypeAgreement(line, related, false, [text](const CTypePair& pair) {
        return MarkerTextOf(*pair.lineEntry, text) == MarkerTextOf(*pair.relatedEntry, text) ? 1 : -1;
    });
}

// The best count of equal leading levels over the common types: 2.1.3 and 2.1.4 give 2, and so do
// 2.1 and 2.1.4. Two unnumbered levels in the same place count as equal.
float MaxCommonPrefix(const CTypedMarkers& line, const CTypedMarkers& related)
{
    std::size_t longest = 0;
    ForEachCommonType(line, related, [&](const CTypePair& pair) {
        const std::size_t shorter = std::min(pair.line.size(), pair.related.size());
        std::size_t length = 0;
        while (length < shorter && pair.line[length] == pair.related[length]) {
            ++length;
        }
        longest = std::max(longest, length);
    });
    return static_cast<float>(longest);
}

// Divides by the types of both lines together, so types found in one line only lower the share:
// {A, B} against {B, C} with the same grammar for B gives 1/3. The early return for no common type
// also covers two empty type sets, where the division would have a zero divisor.
float SameGrammarShare(const CTypedMarkers& line, const CTypedMarkers& related)
{
    int common = 0;
    int sameGrammar = 0;
    ForEachCommonType(line, related, [&](const CTypePair& pair) {
        ++common;
        sameGrammar += pair.lineEntry->GetGrammar() == pair.relatedEntry->GetGrammar() ? 1 : 0;
    });
    if (common == 0) {
        return 0;
    }
    return static_cast<float>(sameGrammar) / static_cast<float>(AllTypesOf(line, related).count());
}

float SameParserShare(const CTypedMarkers& line, const CTypedMarkers& related)
{
    if (line.MarkerCount() == 0 || related.MarkerCount() == 0) {
        return 0;
    }
    return static_cast<float>((line.Types() & related.Types()).count()) /
           static_cast<float>(AllTypesOf(line, related).count());
}

// The `pageIndex` of a line is a key to look the page up by, not a position to subtract; the page
// must be known to the context.
int PagePosition(const CBriefLineAllocator& context, int pageKey)
{
    const CBriefPage* page = context.FindBriefPage(pageKey);
    TSL_ASSERT(page != nullptr);
    return page->GetPageIndex();
}

// Positive when the line stands on the later page: positions 5 and 3 give 2. Lines with the same
// page key return before the context is touched, so the context may be null as long as the lines
// compared share a page.
float PageDistance(const CBriefLineAllocator* context, const CSimpleListLineInfo& line,
                   const CSimpleListLineInfo& related)
{
    if (line.pageIndex == related.pageIndex) {
        return 0;
    }
    TSL_ASSERT(context != nullptr);
    return static_cast<float>(PagePosition(*context, line.pageIndex) - PagePosition(*context, related.pageIndex));
}

// Indents are divided by this height to make them independent of text size; the lower bound of 1
// keeps a zero or negative height from dividing by zero or turning signs around.
float LineHeightOf(const ISimpleListFinderData& data)
{
    return static_cast<float>(std::max(1, data.GetLineHeight()));
}

// Gives 1 when the parent, or a node beside it, already has children; 0 when the parent has
// siblings' level above it but none there has children; -1 when a childless parent is itself the
// root. The parent is childless by the time the siblings are searched, so it cannot cause the 1
// there.
float HasSameLevelItems(const CSimpleListNodeHypothesis& parent)
{
    if (!parent.GetChildren().IsEmpty()) {
        return 1;
    }
    const CSimpleListNodeHypothesis* grandParent = parent.GetParent();
    if (grandParent == nullptr) {
        return -1;
    }
    const auto& siblings = grandParent->GetChildren();
    return std::any_of(siblings.begin(), siblings.end(),
                       [](const auto& sibling) { return !sibling->GetChildren().IsEmpty(); })
               ? 1
               : 0;
}

// Passes null through, so that calls can be chained down the tree without checks in between.
const CSimpleListNodeHypothesis* LastChildOf(const CSimpleListNodeHypothesis* node)
{
    return node != nullptr && !node->GetChildren().IsEmpty() ? &node->GetLastChild() : nullptr;
}

// With items 1 and 2 under the root, and the line proposed under 2 after 2.1 and 2.2: Parent is 2,
// Previous is 2.2, PreviousItemChild is the last child of 2.2, Uncle is 1 and UncleChild is the
// last child of 1. A relation that does not exist stays null.
std::array<const CSimpleListNodeHypothesis*, Features::RelationCount>
RelatedNodes(const CSimpleListNodeHypothesis& parent)
{
    std::array<const CSimpleListNodeHypothesis*, Features::RelationCount> nodes{};
    nodes[Parent] = &parent;
    nodes[Previous] = LastChildOf(&parent);
    nodes[PreviousItemChild] = LastChildOf(nodes[Previous]);
    const CSimpleListNodeHypothesis* grandParent = parent.GetParent();
    if (grandParent != nullptr && grandParent->GetChildren().Size() >= 2) {
        const auto& siblings = grandParent->GetChildren();
        // Takes the last child but one of the grandparent, which is the node before the parent as
        // long as the parent is the last child there.
        nodes[Uncle] = siblings[siblings.Size() - 2].Get();
    }
    nodes[UncleChild] = LastChildOf(nodes[Uncle]);
    return nodes;
}

// How well the line runs on from the item before it: fully when the numbering steps by one in every respect.
float ContinuationFromPrevious(const PairValues& previous)
{
    // The level counts must agree outright, but outer levels and prefix only must not disagree.
    // Single-level markers, such as 3 after 2, give 0 for the outer levels and would never
    // continue a list if a positive value were asked for. A missing previous line has 0 for the
    // level counts and so ends here too.
    if (previous[AreComponentCountEqual] <= 0 || previous[IsMinus1ComponentsEqual] < 0 || previous[IsPrefixSame] < 0) {
        return 0;
    }
    float value = 0;
    const float next = previous[IsNextByLastComponent];
    if (next < 0) {
        value = BrokenContinuationWeight * next;
    } else if (next > 0) {
        value = next;
    }
    for (const float agreement : {previous[IsNumeratorPrefixSame], previous[IsNumeratorSuffixSame]}) {
        if (agreement < 0) {
            // A disagreement scales a value of 0 or more down towards 0 but pushes a negative one
            // further down. With 1 for the numbering and -0.5 for the suffix the result is 1 * 0.5
            // = 0.5; with -1 for both it is -0.25 - 0.25 = -0.5.
            value = value >= 0 ? value * (agreement + 1) : value + BrokenContinuationWeight * agreement;
        }
    }
    return value;
}

void CalcRelatedLineFeatures(const CBriefLineAllocator* context, const CSimpleListLineInfo& line,
                             const CTypedMarkers& lineMarkers, const CSimpleListLineInfo& related, PairValues& values)
{
    const ISimpleListFinderData& data = *line.finderData;
    const ISimpleListFinderData& other = *related.finderData;
    const CTypedMarkers otherMarkers(other);
    const float height = LineHeightOf(data);
    // Related line minus line, in heights of the line being placed: left indents of 40 and 70 with
    // a height of 20 give -1.5, so a negative value means that the line stands further in.
    const float leftDifference = static_cast<float>(other.GetLeftIndent() - data.GetLeftIndent()) / height;
    const float rightDifference = static_cast<float>(other.GetRightIndent() - data.GetRightIndent()) / height;
    const auto agreement = [&](bool overAllTypes, auto classify) {
        return CommonTypeAgreement(lineMarkers, otherMarkers, overAllTypes, classify);
    };
    values[ReferenceListProbability] = other.GetListProbability();
    values[MaxNumeratorPartCount] = MaxComponentCount(&other);
    values[PageIndexDiff] = PageDistance(context, line, related);
    values[HasSameParser] = SameParserShare(lineMarkers, otherMarkers);
    values[HasSameGrammar] = SameGrammarShare(lineMarkers, otherMarkers);
    values[AreComponentCountEqual] =
        agreement(true, [](const CTypePair& pair) { return ComponentCountClass(pair, 0); });
    values[AreComponentNumbersRefPlusOne] =
        agreement(true, [](const CTypePair& pair) { return ComponentCountClass(pair, 1); });
    values[AreComponentNumbersRefMinusOne] =
        agreement(true, [](const CTypePair& pair) { return ComponentCountClass(pair, -1); });
    values[IsNextByLastComponent] = agreement(false, IsNextByLastClass);
    values[IsNextByLastMinus1Component] = agreement(false, IsNextByLastMinus1Class);
    values[IsMinus1ComponentsEqual] = agreement(false, OuterLevelsEqualClass);
    values[IsLastLetterColon] = other.IsLastLetterColon() ? 1 : 0;
    values[LineLeftIndentsAbsDifference] = std::abs(leftDifference);
    values[LineRightIndentsAbsDifference] = std::abs(rightDifference);
    values[LineLeftIndentsSignedDifference] = leftDifference;
    values[LineRightIndentsSignedDifference] = rightDifference;
    values[ReferenceParagraphLineCount] = static_cast<float>(other.GetParagraphLineCount());
    values[MaxCommonPrefixLength] = MaxCommonPrefix(lineMarkers, otherMarkers);
    // This share comes from the related line, whereas Has123Parser in the same block describes the
    // line being placed and is set by FillPairFeatures.
    values[HasBulletParser] = ShareOfBulletMarkers(&other);
    values[IsPrefixSame] = TextAgreement(lineMarkers, otherMarkers, MarkerText::Prefix);
    values[IsNumeratorPrefixSame] = TextAgreement(lineMarkers, otherMarkers, MarkerText::NumeratorPrefix);
    values[IsNumeratorSuffixSame] = TextAgreement(lineMarkers, otherMarkers, MarkerText::NumeratorSuffix);
}

// The pair features of the line, whose marker types and share of number markers are given, with the related node.
void FillPairFeatures(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis* related,
                      const CSimpleListLineInfo& line, const CTypedMarkers& lineMarkers, float lineNumberShare,
                      PairValues& values)
{
    const CSimpleListLineInfo* relatedLine = related != nullptr ? related->GetLineInfo() : nullptr;
    // The child count and the line's number share are set before the check below, as both have a
    // meaning even when the related node has no line of its own.
    values[ReferenceChildrenCount] = related != nullptr ? static_cast<float>(related->GetChildren().Size()) : 0.0F;
    values[Has123Parser] = lineNumberShare;
    // Without a related line the comparisons are set to a neutral 0. The four indent differences
    // are left out on purpose of the list, so they keep what the caller put there, which is -1
    // from CalcFeatures.
    if (relatedLine == nullptr || relatedLine->finderData == nullptr) {
        for (const int number :
             {ReferenceListProbability, MaxNumeratorPartCount, PageIndexDiff, HasSameParser, HasSameGrammar,
              AreComponentCountEqual, AreComponentNumbersRefPlusOne, AreComponentNumbersRefMinusOne,
              IsNextByLastComponent, IsNextByLastMinus1Component, IsMinus1ComponentsEqual, IsLastLetterColon,
              ReferenceParagraphLineCount, MaxCommonPrefixLength, HasBulletParser, IsPrefixSame, IsNumeratorPrefixSame,
              IsNumeratorSuffixSame}) {
            values[number] = 0;
        }
        return;
    }
    CalcRelatedLineFeatures(context, line, lineMarkers, *relatedLine, values);
}

} // namespace

std::u16string CSimpleListHypothesisFeatures::MakePairFeatureName(int relation, int pairFeature)
{
    TSL_ASSERT(0 <= relation && relation < RelationCount && 0 <= pairFeature && pairFeature < PairFeatureCount);
    std::u16string name(u"ILL_");
    name += RelationNames[relation];
    name += u"_";
    name += PairFeatureNames[pairFeature];
    return name;
}

void CSimpleListHypothesisFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    // The search asks the model about every move, so the names are made once rather than for every value written.
    static const auto pairNames = [] {
        std::array<std::u16string, RelationCount * PairFeatureCount> names;
        for (int relation = 0; relation < RelationCount; ++relation) {
            for (int pairFeature = 0; pairFeature < PairFeatureCount; ++pairFeature) {
                // The same relation-by-relation layout as in CalcFeatures, where each block starts
                // at relation * PairFeatureCount after the line values.
                names[relation * PairFeatureCount + pairFeature] = MakePairFeatureName(relation, pairFeature);
            }
        }
        return names;
    }();
    for (int number = 0; number < LineFeatureCount; ++number) {
        features.Add(LineFeatureNames[number], values[number]);
    }
    for (int pair = 0; pair < RelationCount * PairFeatureCount; ++pair) {
        features.Add(pairNames[pair], values[LineFeatureCount + pair]);
    }
}

CSimpleListHypothesisFeatures CSimpleListHypothesisFeaturesCalculator::CalcFeatures(
    const CBriefLineAllocator* context, const CSimpleListNodeHypothesis& parent, const CSimpleListLineInfo& line)
{
    CSimpleListHypothesisFeatures features;
    LineValues lineValues;
    lineValues.fill(-1);
    lineValues[Features::ContinuationPosition] = 0;
    CalcLineFeatures(parent, line, lineValues);
    // Must come before the loop over the relations: the loop overwrites the continuation value in
    // the row, and a later copy would put the starting 0 back.
    std::copy(lineValues.begin(), lineValues.end(), features.values.begin());
    TSL_ASSERT(line.finderData != nullptr);
    const CTypedMarkers lineMarkers(*line.finderData);
    const float lineNumberShare = ShareOfNumberMarkers(line.finderData.Get());
    const auto nodes = RelatedNodes(parent);
    for (int relation = 0; relation < Features::RelationCount; ++relation) {
        PairValues pairValues;
        pairValues.fill(-1);
        FillPairFeatures(context, nodes[relation], line, lineMarkers, lineNumberShare, pairValues);
        if (relation == Previous) {
            // The continuation is a line value but needs the pair values of the previous child, so
            // it can be set only once that block is filled.
            features.values[Features::ContinuationPosition] = ContinuationFromPrevious(pairValues);
        }
        std::copy(pairValues.begin(), pairValues.end(),
                  features.values.begin() + Features::LineFeatureCount + relation * Features::PairFeatureCount);
    }
    return features;
}

// Fills positions 0 to 17 in the order of LineFeatureNames and leaves the continuation to
// CalcFeatures. Only position 13 depends on the parent; the others describe the line alone.
void CSimpleListHypothesisFeaturesCalculator::CalcLineFeatures(const CSimpleListNodeHypothesis& parent,
                                                               const CSimpleListLineInfo& line, LineValues& values)
{
    TSL_ASSERT(line.finderData != nullptr);
    const ISimpleListFinderData& data = *line.finderData;
    const float height = LineHeightOf(data);
    const float left = static_cast<float>(data.GetLeftIndent()) / height;
    const float right = static_cast<float>(data.GetRightIndent()) / height;
    const float sides = left - right;
    values[0] = data.GetListProbability();
    values[1] = ShareOfBulletMarkers(&data);
    values[2] = ShareOfNumberMarkers(&data);
    values[3] = MaxComponentCount(&data);
    values[4] = static_cast<float>(data.GetWordCount());
    values[5] = LastComponentFirstNumber(&data);
    values[6] = PreLastComponentFirstNumber(&data);
    values[7] = AllComponentsFirstNumber(&data);
    values[8] = left;
    values[9] = right;
    values[10] = static_cast<float>(std::abs(data.GetLeftIndent() - data.GetRightIndent())) / height;
    values[11] = sides > IndentSideBound ? 2.0F : (sides < -IndentSideBound ? 0.0F : 1.0F);
    // 2 when the left indent is larger by more than half a line height, 0 when the right one is, 1
    // in between. Indents of 30 and 10 with a height of 20 differ by 1 and give 2; 20 and 10
    // differ by exactly 0.5 and give 1.
    values[12] = static_cast<float>(data.GetParagraphLineCount());
    values[13] = HasSameLevelItems(parent);
    values[14] = ShareOfChapterMarkers(&data);
    values[15] = MarkerTextAgreement(&data, MarkerText::Prefix);
    values[16] = MarkerTextAgreement(&data, MarkerText::NumeratorPrefix);
    values[17] = MarkerTextAgreement(&data, MarkerText::NumeratorSuffix);
}

// Computes the block for one related node on its own. `values` must be filled beforehand, since
// the indent differences are not written when the node is null or has no line data.
void CSimpleListHypothesisFeaturesCalculator::CalcPairFeatures(const CBriefLineAllocator* context,
                                                               const CSimpleListNodeHypothesis* related,
                                                               const CSimpleListLineInfo& line, PairValues& values)
{
    TSL_ASSERT(line.finderData != nullptr);
    FillPairFeatures(context, related, line, CTypedMarkers(*line.finderData),
                     ShareOfNumberMarkers(line.finderData.Get()), values);
}

} // namespace Lumora
