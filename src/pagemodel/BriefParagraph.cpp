#include "pagemodel/BriefParagraph.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

/// floor((numerator + denominator / 2) / denominator) for a positive denominator: halves go up.
int RoundHalfUp(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t shifted = numerator + denominator / 2;
    return static_cast<int>(shifted >= 0 ? shifted / denominator : -((-shifted + denominator - 1) / denominator));
}

} // namespace

void CBriefParagraphParams::ReadFromHost(const TextLayout::IParagraph& host)
{
    const TextLayout::CLineSpacing& spacing = host.GetParams().lineSpacing;
    exactLineSpacing = spacing.distance;
    lineSpacingPercent =
        RoundHalfUp(std::int64_t{HundredPercent} * spacing.ratio.Numerator(), spacing.ratio.Denominator());
    isExact = spacing.isExact;
}

void CBriefParagraphParams::WriteToHost(TextLayout::IParagraph& host) const
{
    TextLayout::CLineSpacing& spacing = host.GetParams().lineSpacing;
    spacing.distance = exactLineSpacing;
    spacing.ratio = Tsl::rational(lineSpacingPercent, HundredPercent);
    spacing.isExact = isExact;
}

CBriefParagraph::CBriefParagraph(CBriefText& text, int index, int firstLine, int lineCount,
                                 const TextLayout::IParagraph& host)
    : text(&text), index(index), firstLine(firstLine), lineCount(lineCount)
{
    params.ReadFromHost(host);
    CalcRect();
    CheckAgainstHost(host);
}

CBriefParagraph::CBriefParagraph(const CBriefParagraph& source, int index, int firstLine, int lineCount)
    : text(source.text), index(index), firstLine(firstLine), lineCount(lineCount), params(source.params)
{
}

void CBriefParagraph::CheckAgainstHost(const TextLayout::IParagraph& host) const
{
    TSL_ASSERT(flags.Has(BriefParagraphFlag::RightToLeft) == host.GetParams().isRightToLeft);
    TSL_ASSERT(GetLine(0).Has(BriefLineFlag::DropCapStart) == (host.GetDropCapLength() > 0));
}

CBriefLine& CBriefParagraph::GetLine(int indexInParagraph) const
{
    TSL_ASSERT(indexInParagraph >= 0 && indexInParagraph < lineCount);
    return text->GetLine(firstLine + indexInParagraph);
}

int CBriefParagraph::GetFirstChar() const
{
    return GetLine(0).GetFirstLetter();
}

void CBriefParagraph::CalcRect()
{
    TSL_ASSERT(lineCount >= 1);
    TSL_ASSERT(firstLine >= 0 && firstLine + lineCount <= text->GetLineCount());
    flags = {};
    rect = {};
    for (int line = 0; line < lineCount; ++line) {
        CBriefLine& briefLine = GetLine(line);
        briefLine.paragraph = this;
        TSL_ASSERT(line == 0 || !briefLine.Has(BriefLineFlag::DropCapStart));
        if (briefLine.Has(BriefLineFlag::RightToLeft)) {
            flags.Set(BriefParagraphFlag::RightToLeft);
        }
        if (briefLine.Has(BriefLineFlag::HasFieldObject)) {
            flags.Set(BriefParagraphFlag::HasFieldObject);
        }
        rect |= briefLine.GetLetterRect();
    }
    const CBriefLine& last = GetLine(lineCount - 1);
    flags.Set(BriefParagraphFlag::EndsWithMark, last.Has(BriefLineFlag::EndsWithMark));
    charCount = last.GetFirstLetter() + last.GetSlotCount() - GetFirstChar();
    SummarizeLetters();
}

void CBriefParagraph::SummarizeLetters()
{
    CPreFontSummary summary;
    summary.AddLetterRange(text->GetLetterSizes(), GetFirstChar(), charCount, PreFontMeasure::Size);
    summary.AddLetterRange(text->GetLetterThicknesses(), GetFirstChar(), charCount, PreFontMeasure::Thickness);
    fontSummary = summary.GetSummary();
}

Tsl::CRect CBriefParagraph::CalcIndentRect() const
{
    const int resolution = text->GetPage().GetResolution();
    if (rect.IsEmpty() || (params.extentAbove < 1 && params.extentBelow < 1)) {
        return ScaleRectTo7200(rect, resolution);
    }
    Tsl::CRect result = ScaleRectTo7200(text->GetImageToText().ConvertRect(rect), resolution);
    const int top = ScaleTo7200(GetLine(0).GetMeanLetterMeasure(), resolution);
    if (top != 0) {
        result.top = std::min(result.top, top - params.extentAbove);
    }
    const int bottom = ScaleTo7200(GetLine(lineCount - 1).GetMeanLetterMeasure(), resolution);
    if (bottom != 0) {
        result.bottom = std::max(result.bottom, bottom + params.extentBelow);
    }
    if (text->GetTextToImage().IsIdentity()) {
        return result;
    }
    const Tsl::CSize imageSize = text->GetPage().GetImageSize();
    const Tsl::CSize imageSize7200{ScaleTo7200(imageSize.width, resolution), ScaleTo7200(imageSize.height, resolution)};
    return CCoordsConverter::InitFromOrientation(text->GetOrientation(), Conversion::TextToImage, imageSize7200)
        .ConvertRect(result);
}

Tsl::CRect CBriefParagraph::GetConvertedRect(bool inTextCoordinates) const
{
    const CCoordsConverter& toText = text->GetImageToText();
    if (rect.IsEmpty() || (params.extentAbove <= 0 && params.extentBelow <= 0)) {
        return inTextCoordinates ? toText.ConvertRect(rect) : rect;
    }
    const int resolution = text->GetPage().GetResolution();
    Tsl::CRect result = toText.ConvertRect(rect);
    const int top = GetLine(0).GetMeanLetterMeasure();
    if (top != 0) {
        result.top = std::min(result.top, top - ScaleFrom7200(params.extentAbove, resolution));
    }
    const int bottom = GetLine(lineCount - 1).GetMeanLetterMeasure();
    if (bottom != 0) {
        result.bottom = std::max(result.bottom, bottom + ScaleFrom7200(params.extentBelow, resolution));
    }
    return inTextCoordinates ? result : text->GetTextToImage().ConvertRect(result);
}

} // namespace Lumora
