#include "runningtitles/features/RtFeatures.h"

#include "pagemodel/BriefPage.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

void CRtFeatures::WriteFeatures(const CFeatureWriter& features) const
{
    features.Add(u"IsHeader", isHeader);
    features.Add(u"ContentType", contentType);
    features.Add(u"LinesType", linesType);
    features.Add(u"HasBlackSeparator", hasBlackSeparator);
    features.Add(u"HasWhiteGap", hasWhiteGap);
    features.Add(u"LineCount", lineCount);
    features.Add(u"UnitCount", unitCount);
    features.Add(u"PicturesCount", picturesCount);
    features.Add(u"IsInverted", isInverted);
    features.Add(u"TextLength", textLength);
    features.Add(u"TextLengthToPage", textLengthToPage);
    features.Add(u"FontSizeToDocument", fontSizeToDocument);
    features.Add(u"ThicknessToDocument", thicknessToDocument);
    features.Add(u"FontSizeToPage", fontSizeToPage);
    features.Add(u"FontSizeMaxToPage", fontSizeMaxToPage);
    features.Add(u"ThicknessToPage", thicknessToPage);
    features.Add(u"FontSizePageToDocument", fontSizePageToDocument);
    features.Add(u"ItalicRatio", italicRatio);
    features.Add(u"UnderlineRatio", underlineRatio);
    features.Add(u"SubSuperscriptRatio", subSuperscriptRatio);
    features.Add(u"SmallcapsRatio", smallcapsRatio);
    features.Add(u"HasSuperscriptAtBegin", hasSuperscriptAtBegin);
    patternCheck.WriteFeatures(features.WithPrefix(u"PatternCheck_"));
    features.Add(u"HasColon", hasColon);
    features.Add(u"HasPoint", hasPoint);
    features.Add(u"HasBadPunctuator", hasBadPunctuator);
    features.Add(u"HasBadPunctuatorAtEnd", hasBadPunctuatorAtEnd);
    features.Add(u"HasListPunctuator", hasListPunctuator);
    features.Add(u"DigitPrefixLength", digitPrefixLength);
    features.Add(u"FirstSymbolIsBullet", firstSymbolIsBullet);
    features.Add(u"FirstSymbolIsSuperscript", firstSymbolIsSuperscript);
    features.Add(u"DigitsRatio", digitsRatio);
    features.Add(u"LettersRatio", lettersRatio);
    features.Add(u"CapitalLettersRatio", capitalLettersRatio);
    features.Add(u"HasPagePrefix", hasPagePrefix);
    features.Add(u"HasCaptionPrefix", hasCaptionPrefix);
    features.Add(u"HasNumericChapterPrefix", hasNumericChapterPrefix);
    features.Add(u"HasCopyrightPrefix", hasCopyrightPrefix);
    features.Add(u"HasWww", hasWww);
    features.Add(u"HasYear", hasYear);
    features.Add(u"PictureCaptionProbability", pictureCaptionProbability);
    features.Add(u"TableCaptionProbability", tableCaptionProbability);
    features.Add(u"IsInSeparatorBox", isInSeparatorBox);
    features.Add(u"PositionScheme", positionScheme);
    rectToPageContent.WriteFeatures(features.WithPrefix(u"RectToPageContent_"));
    rectToImage.WriteFeatures(features.WithPrefix(u"RectToImage_"));
    features.Add(u"RectRatio", rectRatio);
    features.Add(u"WidthToPageContent", widthToPageContent);
    features.Add(u"HeightToPageContent", heightToPageContent);
    pageFeatures.WriteFeatures(features.WithPrefix(u"PageFeatures_"));
    marginsAny.WriteFeatures(features.WithPrefix(u"MarginsAny_"));
    marginsExceptRt.WriteFeatures(features.WithPrefix(u"MarginsExceptRt_"));
    marginsPictureOrTable.WriteFeatures(features.WithPrefix(u"MarginsPictureOrTable_"));
    marginsBodyText.WriteFeatures(features.WithPrefix(u"MarginsBodyText_"));
    marginsWideBodyText.WriteFeatures(features.WithPrefix(u"MarginsWideBodyText_"));
    marginsHorSeparator.WriteFeatures(features.WithPrefix(u"MarginsHorSeparator_"));
    marginsVertSeparator.WriteFeatures(features.WithPrefix(u"MarginsVertSeparator_"));
    marginsWideHorSeparator.WriteFeatures(features.WithPrefix(u"MarginsWideHorSeparator_"));
    contextSeparatedAny.WriteFeatures(features.WithPrefix(u"ContextSeparatedAny_"));
    contextSeparatedExceptRt.WriteFeatures(features.WithPrefix(u"ContextSeparatedExceptRt_"));
    contextSeparatedPictureOrTable.WriteFeatures(features.WithPrefix(u"ContextSeparatedPictureOrTable_"));
    contextSeparatedBodyText.WriteFeatures(features.WithPrefix(u"ContextSeparatedBodyText_"));
    contextSeparatedWideBodyText.WriteFeatures(features.WithPrefix(u"ContextSeparatedWideBodyText_"));
    contextOverlappedAny.WriteFeatures(features.WithPrefix(u"ContextOverlappedAny_"));
    contextOverlappedExceptRt.WriteFeatures(features.WithPrefix(u"ContextOverlappedExceptRt_"));
    contextOverlappedPictureOrTable.WriteFeatures(features.WithPrefix(u"ContextOverlappedPictureOrTable_"));
    contextOverlappedBodyText.WriteFeatures(features.WithPrefix(u"ContextOverlappedBodyText_"));
    contextOverlappedWideBodyText.WriteFeatures(features.WithPrefix(u"ContextOverlappedWideBodyText_"));
    features.Add(u"IsUnusualTextCoordinates", isUnusualTextCoordinates);
    features.Add(u"IsBodyTextFont", isBodyTextFont);
    features.Add(u"SameParagraphStyleMaxDistance", sameParagraphStyleMaxDistance);
    features.Add(u"SameParagraphStyleMaxDistance_LeftAligned", sameParagraphStyleMaxDistanceLeftAligned);
    features.Add(u"SameParagraphStyleMaxDistance_CenterAligned", sameParagraphStyleMaxDistanceCenterAligned);
    features.Add(u"SameParagraphStyleMaxDistance_RightAligned", sameParagraphStyleMaxDistanceRightAligned);
    features.Add(u"SameParagraphStyleMaxDistance_List", sameParagraphStyleMaxDistanceList);
}

CRtFeaturesCalculator::CRtFeaturesCalculator(const CRtHypothesis& hypothesis, const CRtDocumentInfo& documentInfo,
                                             CRtFeatures& target)
    : hypothesis(hypothesis),
      page(hypothesis.GetPage()),
      rect(hypothesis.GetRect()),
      text(hypothesis.GetText()),
      firstParagraph(hypothesis.GetUnits().IsEmpty() ? nullptr : &hypothesis.GetUnits()[0].GetLine(0)),
      documentInfo(documentInfo),
      contentRect(page.GetContentRect()),
      scale(std::max(contentRect.Width(), contentRect.Height())),
      features(target)
{
}

void CRtFeaturesCalculator::Calculate()
{
    // Not written yet.
    TSL_FAIL();
}

bool CRtFeaturesCalculator::SameParagraphStyle(const CBriefParagraph& /*first*/, const CBriefParagraph& /*second*/,
                                               CStyleMatch& /*match*/)
{
    // Not written yet.
    TSL_FAIL();
}

} // namespace Lumora
