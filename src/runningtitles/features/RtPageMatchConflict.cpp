/*
 * Rates how badly a running-title candidate would collide with the content of another page. For
 * one offset, CalcPageMatchConflict takes the worst conflict among the elements and paragraphs
 * that the moved rectangle touches; over repeated calls the context keeps the mildest of these
 * results. Both steps compare enumerators by value, so the order of RtPageMatchConflict is part of
 * the logic. The level only falls, so a new candidate or page needs a new context.
 */
#include "runningtitles/features/RtPageMatchConflict.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

using Conflict = RtPageMatchConflict;

// The candidate's letters fit a paragraph's when its smallest ones are at most 13/10 of the paragraph's size and its
// largest ones at least 4/5 of it.
constexpr int MaxLowerSizeNumerator = 13;
// The ratios are compared by cross-multiplying, so no fraction is rounded.
constexpr int MaxLowerSizeDenominator = 10;
constexpr int MinUpperSizeNumerator = 4;
constexpr int MinUpperSizeDenominator = 5;
// Stroke thicknesses are compared only where both sides have this many letters, within an eighth of their sum.
constexpr int MinLettersForThickness = 5;
constexpr int ThicknessTolerance = 8;
// A paragraph narrower than a tenth of the content is garbage; one wider than six tenths is wide text.
constexpr float MaxGarbageWidthShare = 0.1F;
constexpr float MinWideWidthShare = 0.6F;
// The page's body font, within a fortieth of the sum of sizes and a tenth of the sum of thicknesses.
constexpr int BodySizeTolerance = 40;
constexpr int BodyThicknessTolerance = 10;

// For a paragraph of median size 20 the candidate's smallest letters may be at most 26 and its
// largest must be at least 16, so a candidate mixing sizes 10 to 30 still fits. The 64-bit factor
// comes first so that each product is computed in 64 bits.
bool IsCompatibleFont(const CPreFontRecord& seed, const CPreFontRecord& paragraph)
{
    if (std::int64_t{MaxLowerSizeDenominator} * seed.minSize >
            std::int64_t{MaxLowerSizeNumerator} * paragraph.medianSize ||
        std::int64_t{MinUpperSizeDenominator} * seed.maxSize <
            std::int64_t{MinUpperSizeNumerator} * paragraph.medianSize) {
        return false;
    }
    // With fewer than 5 letters on either side the size alone decides. Otherwise thicknesses 8 and
    // 9 agree, as they differ by 1 and an eighth of their sum is about 2, while 6 and 10 do not.
    if (seed.letterCount >= MinLettersForThickness && paragraph.letterCount >= MinLettersForThickness) {
        return AgreeWithinShareOfSum(paragraph.medianThickness, seed.medianThickness, ThicknessTolerance);
    }
    return true;
}

// Much stricter than the fit above: sizes 20 and 21 still agree, 20 and 22 do not.
bool IsBodyFont(const CPreFontRecord& paragraph, const CPreFontRecord& page)
{
    return HaveAlikeLetters(paragraph, page, BodySizeTolerance, BodyThicknessTolerance);
}

// Relies on the enumerators running from mildest to worst; reordering them changes the results.
Conflict Worse(Conflict first, Conflict second)
{
    return std::max(first, second);
}

} // namespace

void CRtPageMatchConflictFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"None", (*this)[Conflict::None]);
    features.Add(u"IntersectsOtherCompatibleRt", (*this)[Conflict::IntersectsOtherCompatibleRt]);
    features.Add(u"IntersectsCompatibleGarbage", (*this)[Conflict::IntersectsCompatibleGarbage]);
    features.Add(u"IntersectsIncompatibleGarbage", (*this)[Conflict::IntersectsIncompatibleGarbage]);
    features.Add(u"IntersectsPicture", (*this)[Conflict::IntersectsPicture]);
    features.Add(u"IntersectsTable", (*this)[Conflict::IntersectsTable]);
    features.Add(u"IntersectsCompatibleText", (*this)[Conflict::IntersectsCompatibleText]);
    features.Add(u"IntersectsIncompatibleText", (*this)[Conflict::IntersectsIncompatibleText]);
    features.Add(u"IntersectsIncompatibleGoodText", (*this)[Conflict::IntersectsIncompatibleGoodText]);
    features.Add(u"IntersectsIncompatibleWideBodyText", (*this)[Conflict::IntersectsIncompatibleWideBodyText]);
}

// Suppose the first offset touches a table and garbage: the worst is IntersectsTable (5) and the
// level drops from 9 to 5. A second offset that touches a picture gives 4, and the level becomes
// 4. A third that touches nothing gives None, after which further calls return at once.
void CRtPageMatchContext::CalcPageMatchConflict(Tsl::CPoint offset)
{
    TSL_ASSERT(hypothesis != nullptr && page != nullptr && documentInfo != nullptr);
    if (level == Conflict::None) {
        return;
    }
    const Tsl::CRect& seed = hypothesis->GetRect();
    // The rectangle is moved but not resized, so both pages are taken to have the same pixel
    // scale.
    const Tsl::CRect placed{seed.left + offset.x, seed.top + offset.y, seed.right + offset.x, seed.bottom + offset.y};
    Conflict worst = Conflict::None;
    for (const CBriefPageElement* element : page->GetElements()) {
        if (element->GetRect().IsEmpty() || !element->GetRect().Intersects(placed)) {
            continue;
        }
        switch (element->GetType()) {
        case TextLayout::PageElementType::Text:
            if (element->GetText() == nullptr) {
                break;
            }
            // Paragraphs are tested one by one, so a place that falls into a gap between them is
            // no conflict even though the text element is touched.
            for (const CBriefParagraph* paragraph : element->GetText()->GetParagraphs()) {
                if (!paragraph->GetRect().IsEmpty() && paragraph->GetRect().Intersects(placed)) {
                    worst = Worse(worst, CalcParagraphConflict(*paragraph));
                }
            }
            break;
        case TextLayout::PageElementType::Table:
            worst = Worse(worst, Conflict::IntersectsTable);
            break;
        // Any type other than text and table is rated as a picture.
        default:
            worst = Worse(worst, Conflict::IntersectsPicture);
            break;
        }
    }
    level = std::min(level, worst);
}

// The order of the checks decides the result: a covered line comes before width, and width before
// the kind of text. With content 1000 pixels wide, an incompatible paragraph of 90 is garbage (3).
// In body font, one of 400 gives 8 and one of 700 gives 9; in another font they give 7 and 8.
RtPageMatchConflict CRtPageMatchContext::CalcParagraphConflict(const CBriefParagraph& paragraph) const
{
    const CPreFontRecord& seed = hypothesis->GetFontSummary().GetSummary();
    const CPreFontRecord& own = paragraph.GetFontSummary();
    const bool isCompatible = IsCompatibleFont(seed, own);
    // The first line stands for the whole paragraph, which must therefore have at least one line.
    // A covered paragraph whose letters don't fit gets no leniency and is rated below like other
    // text.
    if (isCompatible && documentInfo->IsCoveredLine(paragraph.GetLine(0))) {
        return Conflict::IntersectsOtherCompatibleRt;
    }
    const float widthShare = QuotientOrDividend(static_cast<float>(paragraph.GetRect().Width()),
                                                static_cast<float>(page->GetContentRect().Width()));
    if (widthShare < MaxGarbageWidthShare) {
        return isCompatible ? Conflict::IntersectsCompatibleGarbage : Conflict::IntersectsIncompatibleGarbage;
    }
    // Fitting letters give the same result at any width from a tenth of the content up, so wide
    // text is not rated worse here.
    if (isCompatible) {
        return Conflict::IntersectsCompatibleText;
    }
    const bool isWide = widthShare > MinWideWidthShare;
    if (IsBodyFont(own, page->GetPreFontSummary())) {
        return isWide ? Conflict::IntersectsIncompatibleWideBodyText : Conflict::IntersectsIncompatibleGoodText;
    }
    return isWide ? Conflict::IntersectsIncompatibleGoodText : Conflict::IntersectsIncompatibleText;
}

} // namespace Lumora
