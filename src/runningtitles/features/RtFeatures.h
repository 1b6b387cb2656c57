#pragma once

#include "runningtitles/features/RectFeatures.h"
#include "runningtitles/features/RtPageFeatures.h"
#include "runningtitles/features/RtPositionFeatures.h"
#include "runningtitles/series/RtPatternChecker.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

class CBriefPage;
class CBriefParagraph;
class CRtDocumentInfo;
class CRtHypothesis;

/// What a trained model sees of one running-title candidate: its kind and size, its letters against its page and
/// the pages around it, what its text says, where it stands on the page, what surrounds it and how far, its page,
/// and whether lines of its style stand near it. Lengths are shares of the larger side of the page's content.
struct CRtFeatures : CFeaturesVector {
    bool isHeader = false;
    int contentType = 0;
    int linesType = 0;
    bool hasBlackSeparator = false;
    bool hasWhiteGap = false;
    int lineCount = 0;
    int unitCount = 0;
    int picturesCount = 0;
    bool isInverted = false;
    int textLength = 0;
    float textLengthToPage = 0;
    float fontSizeToDocument = 0;
    float thicknessToDocument = 0;
    float fontSizeToPage = 0;
    float fontSizeMaxToPage = 0;
    float thicknessToPage = 0;
    float fontSizePageToDocument = 0;
    float italicRatio = 0;
    float underlineRatio = 0;
    float subSuperscriptRatio = 0;
    float smallcapsRatio = 0;
    /// Never measured; kept for the models, which know it.
    bool hasSuperscriptAtBegin = false;
    CRtPatternCheckerFeatures patternCheck;
    bool hasColon = false;
    bool hasPoint = false;
    bool hasBadPunctuator = false;
    bool hasBadPunctuatorAtEnd = false;
    /// 1 for a list mark at the start, falling to 0 as it stands later.
    float hasListPunctuator = 0;
    int digitPrefixLength = 0;
    bool firstSymbolIsBullet = false;
    bool firstSymbolIsSuperscript = false;
    float digitsRatio = 0;
    float lettersRatio = 0;
    float capitalLettersRatio = 0;
    /// 1 / (1 + the place of the first keyword of the list), 0 without one.
    float hasPagePrefix = 0;
    float hasCaptionPrefix = 0;
    float hasNumericChapterPrefix = 0;
    float hasCopyrightPrefix = 0;
    bool hasWww = false;
    bool hasYear = false;
    float pictureCaptionProbability = 0;
    float tableCaptionProbability = 0;
    bool isInSeparatorBox = false;
    int positionScheme = 0;
    CRectFeatures rectToPageContent;
    CRectFeatures rectToImage;
    float rectRatio = 0;
    float widthToPageContent = 0;
    float heightToPageContent = 0;
    CRtPageFeatures pageFeatures;
    CRectFeatures marginsAny;
    CRectFeatures marginsExceptRt;
    CRectFeatures marginsPictureOrTable;
    CRectFeatures marginsBodyText;
    CRectFeatures marginsWideBodyText;
    CRectFeatures marginsHorSeparator;
    CRectFeatures marginsVertSeparator;
    CRectFeatures marginsWideHorSeparator;
    RtPositionFeatures::CAreas contextSeparatedAny;
    RtPositionFeatures::CAreas contextSeparatedExceptRt;
    RtPositionFeatures::CAreas contextSeparatedPictureOrTable;
    RtPositionFeatures::CAreas contextSeparatedBodyText;
    RtPositionFeatures::CAreas contextSeparatedWideBodyText;
    RtPositionFeatures::CAreas contextOverlappedAny;
    RtPositionFeatures::CAreas contextOverlappedExceptRt;
    RtPositionFeatures::CAreas contextOverlappedPictureOrTable;
    RtPositionFeatures::CAreas contextOverlappedBodyText;
    RtPositionFeatures::CAreas contextOverlappedWideBodyText;
    bool isUnusualTextCoordinates = false;
    bool isBodyTextFont = false;
    float sameParagraphStyleMaxDistance = 0;
    float sameParagraphStyleMaxDistanceLeftAligned = 0;
    float sameParagraphStyleMaxDistanceCenterAligned = 0;
    float sameParagraphStyleMaxDistanceRightAligned = 0;
    float sameParagraphStyleMaxDistanceList = 0;

    void WriteFeatures(const CFeatureWriter& features) const override;
};

/// Fills the features of one candidate against the batch of the document context. Built on the stack for one
/// candidate; it borrows the candidate, the context and the target, and writes only the target.
class CRtFeaturesCalculator {
public:
    CRtFeaturesCalculator(const CRtHypothesis& hypothesis, const CRtDocumentInfo& documentInfo, CRtFeatures& target);

    void Calculate();

    /// How two paragraphs' first lines line up, when their letters agree.
    struct CStyleMatch {
        bool left = false;
        bool right = false;
        bool center = false;
        /// Both begin with numbers close to each other.
        bool list = false;
    };
    /// Whether the two paragraphs have letters of one size and weight and first lines that line up at some edge;
    /// how they line up goes to `match`.
    static bool SameParagraphStyle(const CBriefParagraph& first, const CBriefParagraph& second, CStyleMatch& match);

private:
    const CRtHypothesis& hypothesis;
    const CBriefPage& page;
    Tsl::CRect rect;
    Tsl::CUnicodeString text;
    /// Of the first unit; null for a picture.
    const CBriefParagraph* firstParagraph;
    const CRtDocumentInfo& documentInfo;
    Tsl::CRect contentRect;
    int scale;
    CRtFeatures& features;

    void CalcScalars();
    void CalcFontFeatures();
    void CalcPunctuation();
    void CalcTextStart();
    void CalcCharacterClasses();
    void CalcKeywords();
    void CalcCaptionProbabilities();
    int CalcPositionScheme() const;
    void CalcRectFeatures();
    void CalcSurroundings();
    void CalcNeighbourStyle();
    /// Of the scale; 1 when it is 0.
    float Reciprocal() const;
};

} // namespace Lumora
