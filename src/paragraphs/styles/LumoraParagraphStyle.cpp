/*
 * Builds a paragraph style from one paragraph or from a stored record with its host style, lets
 * further styles merge into it, and writes the result to the host. Construction and Merge add up
 * pages, lines and characters per font, and both end by choosing the main font anew. Font ids
 * index the shared formatting set, so styles that are compared or merged must use the same set.
 * WriteToHost has to run before AssignToParagraphs and MakeRecord, which need a host style.
 */
#include "paragraphs/styles/LumoraParagraphStyle.h"

#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "paragraphs/styles/ParagraphStylePrivateInfo.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "util/NumberTools.h"
#include "util/Units.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

// Characters of one page, and of one font on one page.
const TextLayout::CCharParamsMask PageMask{.fields = TextLayout::CharField::Page};
const TextLayout::CCharParamsMask FormattingMask{.fields = TextLayout::CharField::FontFormatting |
                                                           TextLayout::CharField::Page};

// CalcParamStatistics indexes an array of this size by the alignment's enum value, so the values
// must stay within 0 to 2.
constexpr int AlignmentCount = 3;

int MedianOrDefault(const CValueDistribution& values, int fallback)
{
    return values.IsEmpty() ? fallback : values.Median();
}

} // namespace

CLumoraParagraphStyle::CLumoraParagraphStyle(TextLayout::IParagraph& paragraph, CFontFormattingSet& formattings)
    : formattings(&formattings), lineCount(paragraph.GetLineCount()), charCount(paragraph.GetLength())
{
    // The kind and level are read from the paragraph's style, so the caller must have given it
    // one; the finder sets the default style where there is none.
    const TextLayout::IParagraphStyle* style = paragraph.GetStyle();
    TSL_ASSERT(style != nullptr);
    key = {static_cast<int>(style->GetKind()), style->GetLevel(), paragraph.GetParams().isRightToLeft,
           paragraph.IsSpecial()};
    paragraphs.Add(&paragraph);
    CollectPageIds(paragraph);
    CollectFormattings(paragraph);
    UpdateMainFormatting();
}

CLumoraParagraphStyle::CLumoraParagraphStyle(const CParagraphStylePrivateInfo& record,
                                             TextLayout::IParagraphStyle& hostStyle, CFontFormattingSet& formattings)
    : hostStyle(&hostStyle),
      formattings(&formattings),
      key{static_cast<int>(hostStyle.GetKind()), hostStyle.GetLevel(), hostStyle.GetParams().isRightToLeft,
          record.isSpecial},
      pageIds(record.pageIds),
      lineCount(record.lineCount),
      charCount(record.charCount)
{
    // A record holds no fonts, so its whole character count goes to the host style's font. Even a
    // count of 0 marks that font as present, and it stays the main one until merged text outweighs
    // it.
    AddFormattingCount(formattings.Add(hostStyle.GetFontFormatting()), record.charCount);
    UpdateMainFormatting();
}

// Changes only the key. The host style learns of it in WriteToHost, and styles whose keys now
// agree are not joined here.
void CLumoraParagraphStyle::SetKind(int kind, int level)
{
    key.kind = kind;
    key.level = level;
}

void CLumoraParagraphStyle::CollectPageIds(const TextLayout::IParagraph& paragraph)
{
    for (int start = 0; start < paragraph.GetLength(); start = paragraph.FindRunEnd(start, PageMask)) {
        pageIds.Add(paragraph.GetPageId(start));
    }
}

// A character without a font of its own has its style's, which says nothing of the paragraph's look.
void CLumoraParagraphStyle::CollectFormattings(const TextLayout::IParagraph& paragraph)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    // Each run has one font and one page, so one lookup serves all its characters. An empty
    // paragraph has no runs and leaves the main formatting unset.
    for (int start = 0; start < paragraph.GetLength();) {
        const int end = paragraph.FindRunEnd(start, FormattingMask);
        paragraph.GetCharParams(start, *params);
        // Characters skipped here are still in charCount, so the counts per font may add up to
        // less than it.
        if (const TextLayout::IFontFormatting* formatting = params->GetFontFormatting()) {
            AddFormattingCount(formattings->Add(*formatting), end - start);
        }
        pageIds.Add(paragraph.GetPageId(start));
        start = end;
    }
}

void CLumoraParagraphStyle::AddFormattingCount(int id, int count)
{
    // Ids are given across all styles, so this one may meet id 4 first: its empty array then grows
    // to five slots, all absent but the last.
    while (formattingCounts.Size() <= id) {
        formattingCounts.Add(AbsentFormatting);
    }
    // The absent mark is -1 and must not enter the sum: a first run of 15 characters gives 15, not
    // 14.
    formattingCounts[id] = std::max(formattingCounts[id], 0) + count;
}

void CLumoraParagraphStyle::UpdateMainFormatting()
{
    mainFormatting = NoFormatting;
    for (int id = 0; id < formattingCounts.Size(); ++id) {
        // On equal counts the lower id wins: counts of -1, 40, 40 give id 1. The test for
        // NoFormatting comes first so that -1 is never used as an index.
        if (formattingCounts[id] != AbsentFormatting &&
            (mainFormatting == NoFormatting || formattingCounts[id] > formattingCounts[mainFormatting])) {
            mainFormatting = id;
        }
    }
}

// Headings and other kinds merge whenever their keys agree; body text only when its main fonts are alike.
bool CLumoraParagraphStyle::CanMerge(const CLumoraParagraphStyle& existing, const CLumoraParagraphStyle& added)
{
    // A style that has a host style may receive others but is never merged away, as Merge does not
    // carry a host style over.
    if (added.hostStyle != nullptr || &existing == &added || !(existing.key == added.key)) {
        return false;
    }
    if (existing.key.kind != static_cast<int>(TextLayout::ParagraphStyleKind::Body) ||
        existing.mainFormatting == NoFormatting || added.mainFormatting == NoFormatting ||
        existing.mainFormatting == added.mainFormatting) {
        return true;
    }
    const TextLayout::IFontFormatting& first = existing.formattings->Get(existing.mainFormatting);
    const TextLayout::IFontFormatting& second = added.formattings->Get(added.mainFormatting);
    // A host's text may carry any size, so the sum and the difference are taken beyond an int.
    const std::int64_t firstSize = first.GetSize(TextLayout::FontSlot::All);
    const std::int64_t secondSize = second.GetSize(TextLayout::FontSlot::All);
    // Sizes 1000 and 1100 merge, as 2100 is at least 20 * 100; 1000 and 1110 do not, as 2110 is
    // less than 20 * 110. A merge can change the receiver's main font, so the outcome depends on
    // the order of merging.
    return firstSize + secondSize >= MergeSizeRatio * std::abs(firstSize - secondSize) &&
           first.GetFamilyName(TextLayout::FontSlot::All) == second.GetFamilyName(TextLayout::FontSlot::All);
}

void CLumoraParagraphStyle::Merge(const CLumoraParagraphStyle& other)
{
    // Kind and level are not checked; the receiver keeps its own. The other style is left
    // unchanged, and removing it is up to the caller.
    TSL_ASSERT(other.hostStyle == nullptr && other.key.isRightToLeft == key.isRightToLeft &&
               other.key.isSpecial == key.isSpecial);
    for (const int pageId : other.pageIds) {
        pageIds.Add(pageId);
    }
    for (TextLayout::IParagraph* paragraph : other.paragraphs) {
        paragraphs.Add(paragraph);
    }
    lineCount += other.lineCount;
    charCount += other.charCount;
    for (int id = 0; id < other.formattingCounts.Size(); ++id) {
        // An absent entry passed on would take one character off a font that this style does have.
        if (other.formattingCounts[id] != AbsentFormatting) {
            AddFormattingCount(id, other.formattingCounts[id]);
        }
    }
    UpdateMainFormatting();
}

CStyleParamStatistics CLumoraParagraphStyle::CalcParamStatistics() const
{
    // Each parameter is weighed on its own, so the resulting combination need not occur in any
    // single paragraph.
    std::array<int, AlignmentCount> alignments{};
    CValueDistribution spacesBefore, spacesAfter, firstLineIndents, leftIndents, rightIndents, exactSpacings, percents;
    int exactWeight = 0;
    int otherWeight = 0;
    for (const TextLayout::IParagraph* paragraph : paragraphs) {
        const int weight = paragraph->GetLineCount();
        if (weight <= 0) {
            continue;
        }
        const TextLayout::CParagraphParams& params = paragraph->GetParams();
        alignments[static_cast<int>(params.alignment)] += weight;
        spacesBefore.Add(params.spaceBefore, weight);
        spacesAfter.Add(params.spaceAfter, weight);
        firstLineIndents.Add(params.firstLineIndent, weight);
        leftIndents.Add(params.leftIndent, weight);
        rightIndents.Add(params.rightIndent, weight);
        exactSpacings.Add(params.lineSpacing.distance, weight);
        const Tsl::rational& ratio = params.lineSpacing.ratio;
        // A ratio of 3/2 counts as 150 percent. Distance and ratio are both collected from each
        // weighed paragraph, whichever of them its spacing uses.
        percents.Add(RoundDiv(std::int64_t{HundredPercent} * ratio.Numerator(), ratio.Denominator()), weight);
        (params.lineSpacing.isExact ? exactWeight : otherWeight) += weight;
    }
    CStyleParamStatistics result;
    int best = 0;
    // Only a strictly greater weight replaces the best, so ties go to the lower enum value:
    // weights 5, 5, 2 give 0.
    for (int alignment = 1; alignment < AlignmentCount; ++alignment) {
        if (alignments[alignment] > alignments[best]) {
            best = alignment;
        }
    }
    result.alignment = static_cast<TextLayout::ParagraphAlignment>(best);
    result.spaceBefore = MedianOrDefault(spacesBefore, 0);
    result.spaceAfter = MedianOrDefault(spacesAfter, 0);
    result.firstLineIndent = MedianOrDefault(firstLineIndents, 0);
    result.leftIndent = MedianOrDefault(leftIndents, 0);
    result.rightIndent = MedianOrDefault(rightIndents, 0);
    result.exactLineSpacing = MedianOrDefault(exactSpacings, 0);
    result.lineSpacingPercent = MedianOrDefault(percents, HundredPercent);
    // With equal weights, or none at all, the spacing is not exact.
    result.isExact = exactWeight > otherWeight;
    return result;
}

void CLumoraParagraphStyle::WriteToHost(TextLayout::IStyleCollection& collection, const CLumoraParagraphStyle* base)
{
    // Must be noted before the style is created, since hostStyle is set from then on.
    const bool isNew = hostStyle == nullptr;
    if (isNew) {
        hostStyle = collection.CreateStyle();
        TSL_ASSERT(hostStyle != nullptr);
    }
    const auto kind = static_cast<TextLayout::ParagraphStyleKind>(key.kind);
    hostStyle->SetKind(kind, key.level);
    if (isDefault) {
        collection.AddStyle(kind, key.level, *hostStyle);
    }
    // A host style from an earlier batch keeps its parameters and font, whatever paragraphs have
    // joined it; only its kind, level and default place are written.
    if (!isNew) {
        return;
    }
    // The key's text direction is not written on this path, so the base must have the same one. A
    // base that has no host style yet is passed over, and the style's own paragraphs decide.
    if (base != nullptr && base->hostStyle != nullptr) {
        TextLayout::CopyParams(base->hostStyle->GetParams(), hostStyle->GetParams(),
                               TextLayout::AllParagraphParamsFields);
        hostStyle->GetFontFormatting().Assign(base->hostStyle->GetFontFormatting());
        return;
    }
    WriteParams();
    if (mainFormatting != NoFormatting) {
        hostStyle->GetFontFormatting().Assign(formattings->Get(mainFormatting));
    } else {
        // No character had a font of its own, so a newly created formatting is assigned.
        hostStyle->GetFontFormatting().Assign(
            *Tsl::CreateObject<TextLayout::IFontFormatting>(TextLayout::IFontFormatting::ClassName));
    }
}

// The default body style is what plain text falls back to, so it keeps to the look of plain text.
void CLumoraParagraphStyle::WriteParams() const
{
    // Only new styles get here, and these were made from at least one paragraph.
    TSL_ASSERT(hostStyle != nullptr && !paragraphs.IsEmpty());
    TextLayout::CParagraphParams& params = hostStyle->GetParams();
    params.isRightToLeft = key.isRightToLeft;
    params.backgroundColor = Image::NoColor;
    const CStyleParamStatistics statistics = CalcParamStatistics();
    params.alignment = statistics.alignment;
    int percent = statistics.lineSpacingPercent;
    bool isExact = statistics.isExact;
    if (isDefault && key.kind == static_cast<int>(TextLayout::ParagraphStyleKind::Body)) {
        // Spaces are capped from above only. At 7200 units to the inch the limit of 3000 is 30
        // points, so 3600 becomes 3000.
        params.spaceBefore = std::min(statistics.spaceBefore, MaxBodySpace);
        params.spaceAfter = std::min(statistics.spaceAfter, MaxBodySpace);
        // A hanging indent of -300 becomes 0, and 2600 becomes 2000.
        params.firstLineIndent = std::clamp(statistics.firstLineIndent, 0, MaxBodyFirstLineIndent);
        params.leftIndent = 0;
        params.rightIndent = 0;
        // 90 percent becomes 100 and 240 becomes 200. Since exact spacing is switched off as well,
        // this ratio is what counts.
        percent = std::clamp(percent, MinBodyPercent, MaxBodyPercent);
        isExact = false;
    } else {
        params.spaceBefore = statistics.spaceBefore;
        params.spaceAfter = statistics.spaceAfter;
        params.firstLineIndent = statistics.firstLineIndent;
        params.leftIndent = statistics.leftIndent;
        params.rightIndent = statistics.rightIndent;
    }
    params.lineSpacing = {statistics.exactLineSpacing, Tsl::rational(percent, HundredPercent), isExact};
}

// A paragraph that has the style already is let go of it first, so that the host sees the style given anew.
void CLumoraParagraphStyle::AssignToParagraphs() const
{
    TSL_ASSERT(hostStyle != nullptr);
    for (TextLayout::IParagraph* paragraph : paragraphs) {
        if (paragraph->GetStyle() == hostStyle.Get()) {
            paragraph->SetStyle(nullptr);
        }
        paragraph->SetStyle(hostStyle.Get());
    }
}

CParagraphStylePrivateInfo CLumoraParagraphStyle::MakeRecord() const
{
    TSL_ASSERT(hostStyle != nullptr);
    // The order follows the record's fields, characters before lines; both are ints, so a swap
    // would compile unnoticed. Kind, level, direction and font are left out because the
    // constructor reads them back from the host style.
    return {hostStyle->GetId(), pageIds, key.isSpecial, charCount, lineCount};
}

} // namespace Lumora
