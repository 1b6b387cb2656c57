/*
 * Turns one analysed page into shares and flags that describe its layout. CalcPageFeatures clears
 * the target and then runs three passes, each filling fields of its own: over the elements for
 * heights and coverage, over the texts for writing direction and italics, and over the separators
 * for wide rules near the edges. Sums are kept in whole pixels or characters and divided once at
 * the end. The passes don't read each other's results, so their order is free, but the clearing
 * has to come first.
 */
#include "runningtitles/features/RtPageFeatures.h"

#include "pagemodel/BriefLetterGeometry.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/SeparatorClass.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"
#include "util/PiecewiseFunction.h"

#include <cstdint>

namespace Lumora {

namespace {

// A paragraph wider than this share of the content counts as wide text.
constexpr int WideTextNumerator = 2;
constexpr int WideTextDenominator = 3;
// A printed rule as wide as half the page, or wider, may part running titles from the body; a strip of blank paper
// does not.
constexpr int MinRuleWidthDivisor = 2;
// A rule that parts a header lies within the top tenth of the page, one that parts a footer within the bottom fifth.
constexpr int TopRuleZoneDivisor = 10;
constexpr int BottomRuleZoneDivisor = 5;

// Adds up the stretches of the vertical axis where at least `threshold` rectangles lie side by
// side or over each other. The caller adds 1 at the top of a rectangle and takes it away at the
// bottom, so the coverage at a height is the number of rectangles there. Rectangles from 100 to
// 300 and from 200 to 400 give 300 for threshold 1 and 100 for threshold 2.
float ProjectionLength(const CPiecewiseFunction& coverage, int threshold)
{
    std::int64_t length = 0;
    for (const CPiecewiseFunction::CInterval& interval : coverage.GetIntervalsAtLeast(threshold)) {
        length += interval.to - interval.from;
    }
    return static_cast<float>(length);
}

// Measures that the elements give: their heights, how they cover the page from top to bottom, and turned text.
void CalcElementFeatures(const CBriefPage& page, const Tsl::CRect& contentRect, float scale, CRtPageFeatures& features)
{
    // The division rounds down and the comparison below is strict: with content 1000 pixels wide
    // the limit is 666, so a paragraph of 667 counts as wide and one of 666 does not.
    const int wideWidth = WideTextNumerator * contentRect.Width() / WideTextDenominator;
    CPiecewiseFunction blocks;
    CPiecewiseFunction texts;
    std::int64_t heightSum = 0;
    std::int64_t turnedArea = 0;
    std::int64_t wideHeightSum = 0;
    for (const CBriefPageElement* element : page.GetElements()) {
        const Tsl::CRect& rect = element->GetRect();
        // Taken before the text check, so elements without text count as well. Overlaps are
        // counted in full, unlike in the projection: 100 to 300 and 200 to 400 add up to 400 here.
        heightSum += rect.bottom - rect.top;
        blocks.AddPoint(rect.top, 1);
        blocks.AddPoint(rect.bottom, -1);
        if (!IsTextElement(*element)) {
            continue;
        }
        texts.AddPoint(rect.top, 1);
        texts.AddPoint(rect.bottom, -1);
        const CBriefText& text = *element->GetText();
        if (!text.GetImageToText().IsIdentity()) {
            // The whole rectangle of the text counts as soon as its transform is anything but the
            // identity.
            turnedArea += rect.Area();
        }
        for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
            if (paragraph->GetRect().Width() > wideWidth) {
                wideHeightSum += paragraph->GetRect().Height();
            }
        }
    }
    // The sums are 64-bit integers until this point, so adding many elements loses no precision;
    // the conversion to float comes last.
    features.blocksHeightSum = QuotientOrDividend(static_cast<float>(heightSum), scale);
    features.unusualOrientationAreaSum =
        QuotientOrDividend(static_cast<float>(turnedArea), static_cast<float>(contentRect.Area()));
    features.wideTextHeightSum = QuotientOrDividend(static_cast<float>(wideHeightSum), scale);
    features.blocksProjectionLength = QuotientOrDividend(ProjectionLength(blocks, 1), scale);
    features.blocksOverlapProjectionLength = QuotientOrDividend(ProjectionLength(blocks, 2), scale);
    features.textProjectionLength = QuotientOrDividend(ProjectionLength(texts, 1), scale);
    features.textOverlapProjectionLength = QuotientOrDividend(ProjectionLength(texts, 2), scale);
}

// The shares of the characters that run right to left, stand in vertical columns, or are italic.
void CalcWritingFeatures(const CBriefPage& page, CRtPageFeatures& features)
{
    std::int64_t total = 0;
    std::int64_t rightToLeft = 0;
    std::int64_t vertical = 0;
    CBriefFontAttributesSummary attributes;
    for (const CBriefText* text : page.GetTexts()) {
        const bool isVertical = text->GetOrientation().direction == DocumentProcessing::WritingDirection::Vertical;
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            // A closing mark is left out of the count, so a paragraph of 41 characters that ends
            // with one weighs 40. The same count goes into the total and into both partial sums,
            // which keeps the shares between 0 and 1.
            const int count =
                paragraph->GetCharCount() - (paragraph->GetFlags().Has(BriefParagraphFlag::EndsWithMark) ? 1 : 0);
            total += count;
            if (paragraph->GetFlags().Has(BriefParagraphFlag::RightToLeft)) {
                rightToLeft += count;
            }
            if (isVertical) {
                vertical += count;
            }
        }
        attributes.AddLetterRange(text->GetCharFlags(), 0, text->GetLetterCount());
    }
    // These two shares are of characters without closing marks, while the italic share below is of
    // the letters gathered in the attribute summary, so the denominators may differ.
    features.rtlRatio = QuotientOrDividend(static_cast<float>(rightToLeft), static_cast<float>(total));
    features.verticalCjkRatio = QuotientOrDividend(static_cast<float>(vertical), static_cast<float>(total));
    features.italicRatio = QuotientOrDividend(static_cast<float>(attributes.CountOf(BriefCharFlag::Italic)),
                                              static_cast<float>(attributes.letterCount));
}

// The width is doubled rather than the page width halved, so nothing is lost to rounding: on a
// page 1001 pixels wide a rule of 501 passes and one of 500 does not. A rule already given a class
// other than running title is left out.
bool MayPartRunningTitles(const CBriefSeparator& separator, const Tsl::CRect& pageRect)
{
    return separator.orientation == SeparatorOrientation::Horizontal && !separator.isWhite &&
           (separator.separatorClass == SC_None || separator.separatorClass == SC_RunningTitle) &&
           MinRuleWidthDivisor * separator.rect.Width() >= pageRect.Width();
}

// Measures against the image height, not the content height, and takes y to start at 0 at the top
// of the page. With a height of 3000 a rule sets the top flag when its top is at 300 or less, and
// the bottom flag when its bottom is at 2400 or more. The flags are only ever raised here, so one
// fitting rule is enough.
void CalcSeparatorFeatures(const CBriefPage& page, CRtPageFeatures& features)
{
    const Tsl::CRect& pageRect = page.GetPageRect();
    const int height = pageRect.Height();
    for (const CBriefSeparator* separator : page.GetSeparators()) {
        if (!MayPartRunningTitles(*separator, pageRect)) {
            continue;
        }
        if (separator->rect.top <= height / TopRuleZoneDivisor) {
            features.hasHorSeparatorOnTop = true;
        }
        if (height - separator->rect.bottom <= height / BottomRuleZoneDivisor) {
            features.hasHorSeparatorOnBottom = true;
        }
    }
}

} // namespace

// The parameter is the writer here, while in the functions around it `features` is the struct
// being filled. The prefix keeps the names of the nested margins apart from the page's own.
void CRtPageFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"ContentRectRatio", contentRectRatio);
    contentRectToImage.WriteFeatures(features.WithPrefix(u"ContentRectToImage_"));
    features.Add(u"BlocksHeightSum", blocksHeightSum);
    features.Add(u"UnusualOrientationAreaSum", unusualOrientationAreaSum);
    features.Add(u"WideTextHeightSum", wideTextHeightSum);
    features.Add(u"BlocksProjectionLength", blocksProjectionLength);
    features.Add(u"BlocksOverlapProjectionLength", blocksOverlapProjectionLength);
    features.Add(u"TextProjectionLength", textProjectionLength);
    features.Add(u"TextOverlapProjectionLength", textOverlapProjectionLength);
    features.Add(u"RtlRatio", rtlRatio);
    features.Add(u"VerticalCjkRatio", verticalCjkRatio);
    features.Add(u"ItalicRatio", italicRatio);
    features.Add(u"HasHorSeparatorOnTop", hasHorSeparatorOnTop);
    features.Add(u"HasHorSeparatorOnBottom", hasHorSeparatorOnBottom);
}

void CalcPageFeatures(const CBriefPage& page, const Tsl::CRect& contentRect, int scale, CRtPageFeatures& features)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    // Needed because the separator pass raises its flags but doesn't lower them; without it a
    // reused target would keep flags of an earlier page.
    features = CRtPageFeatures();
    features.contentRectRatio =
        QuotientOrDividend(static_cast<float>(contentRect.Height()), static_cast<float>(contentRect.Width()));
    features.contentRectToImage.SetDistances(contentRect, page.GetPageRect(),
                                             QuotientOrDividend(1.F, static_cast<float>(scale)));
    CalcElementFeatures(page, contentRect, static_cast<float>(scale), features);
    CalcWritingFeatures(page, features);
    CalcSeparatorFeatures(page, features);
}

} // namespace Lumora
