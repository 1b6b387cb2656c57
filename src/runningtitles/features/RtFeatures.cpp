/*
 * Describes one running-title candidate by numbers and flags, and writes them out under fixed
 * names. Calculate drives the work: it copies the features of the page, then fills groups for
 * letters, punctuation, keywords, captions, position and surroundings in one shared record.
 * Distances are divided by the longer side of the page content, so that pages of different size
 * compare. Position and surroundings also look at the current candidates of the document
 * information, so their values hold for that set of candidates and must be calculated again when
 * it changes.
 */
#include "runningtitles/features/RtFeatures.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefSeparator.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtKeywords.h"
#include "runningtitles/position/BlockPositionDetector.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeSet.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Lumora {

namespace {

// The letters of the pages this far before the candidate's and this far less one after it make its document.
constexpr int FontWindowPages = 6;
// Any of these counts as a bad punctuator, wherever it stands in the text; CalcPunctuation tests
// separately whether the last one also ends the text.
constexpr std::u16string_view Punctuators = u".:,;";
constexpr std::u16string_view ListPunctuators = u".)";
constexpr std::u16string_view Bullets = u"\u2022*";
constexpr std::u16string_view WebPrefix = u"www.";
// A list mark counts fully within the first two characters, half at the third, and not from the fourth on.
constexpr int ListMarkFadePosition = 3;
constexpr float ListMarkFadeStep = -0.5F;
// The years that a running title may name.
constexpr std::int64_t FirstYear = 1980;
constexpr std::int64_t LastYear = 2030;
// A table or picture may own a caption when it is at least a fifth of the page wide; its caption lies within five
// heights of the candidate from it.
constexpr int MinCaptionOwnerWidthDivisor = 5;
constexpr int CaptionReachPerHeight = 5;
// Two paragraphs share a style when their sizes agree within a fortieth of their sum and their thicknesses within a
// twentieth, and their first lines line up within this much at some edge.
constexpr int StyleSizeTolerance = 40;
constexpr int StyleThicknessTolerance = 20;
constexpr int MaxEdgeDifference7200 = 300;
// Numbers of neighbouring list items differ by this much at most.
constexpr std::int64_t MaxListNumberStep = 2;
// Longer runs of digits are no numbers that the tests above care about.
constexpr int MaxNumberDigits = 18;

// Neither a blank nor a control character.
bool IsGraphical(char16_t character)
{
    constexpr char16_t FirstPrintable = u' ';
    constexpr char16_t Delete = u'\u007F';
    // The space test is still needed after the comparison, because Unicode has blanks above the
    // ASCII range.
    return character > FirstPrintable && character != Delete && !Tsl::IsSpace(character);
}

// Expects ASCII digits, which the callers have already picked out. No digits and more than 18
// digits both give no number; 18 nines still fit into 64 bits, so the sum cannot overflow. Leading
// zeros are accepted: 0042 gives 42.
std::optional<std::int64_t> ParseNumber(std::u16string_view digits)
{
    if (digits.empty() || static_cast<int>(digits.size()) > MaxNumberDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char16_t digit : digits) {
        value = value * 10 + (digit - u'0');
    }
    return value;
}

// Tests whole runs of digits, with both bounds included. In "2019-20" the first run is a year,
// while "12019" is one run of five digits and holds none.
bool HasYear(std::u16string_view text)
{
    for (std::size_t start = 0; start < text.size();) {
        if (!IsAsciiDigit(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && IsAsciiDigit(text[end])) {
            ++end;
        }
        const std::optional<std::int64_t> number = ParseNumber(text.substr(start, end - start));
        if (number && FirstYear <= *number && *number <= LastYear) {
            return true;
        }
        // Goes on behind the whole run; a step of one character would find the year 2019 inside
        // 12019.
        start = end;
    }
    return false;
}

// The nearer the keyword is to position 0, the higher the value: position 0 gives 1, position 1
// gives 0.5 and position 3 gives 0.25. No keyword gives 0, which no found position can give.
float KeywordCloseness(RtKeywordList list, std::u16string_view lowerCaseText)
{
    const int position = CRtKeywords::FindFirst(list, lowerCaseText);
    return position == Tsl::NotFound ? 0.F : 1.F / static_cast<float>(position + 1);
}

// Scaled by the resolution of the paragraph's own page, so that edges can be compared against one
// fixed tolerance.
Tsl::CRect FirstLineRect7200(const CBriefParagraph& paragraph)
{
    return ScaleRectTo7200(paragraph.GetLine(0).GetLetterRect(), paragraph.GetText().GetPage().GetResolution());
}

// The number that the paragraph's text begins with.
std::optional<std::int64_t> LeadingNumber(const CBriefParagraph& paragraph)
{
    const std::u16string_view chars = paragraph.GetText().GetChars();
    const int first = paragraph.GetLine(0).GetFirstLetter();
    const std::u16string_view own = chars.substr(first, paragraph.GetCharCount());
    std::size_t length = 0;
    while (length < own.size() && IsAsciiDigit(own[length])) {
        ++length;
    }
    return ParseNumber(own.substr(0, length));
}

// Joins the margins of two categories: the nearest content of either is the smaller distance, side
// by side.
CRectFeatures Lesser(const CRectFeatures& first, const CRectFeatures& second)
{
    CRectFeatures lesser;
    lesser.left = std::min(first.left, second.left);
    lesser.top = std::min(first.top, second.top);
    lesser.right = std::min(first.right, second.right);
    lesser.bottom = std::min(first.bottom, second.bottom);
    return lesser;
}

// Joins two categories cell by cell. Areas add up where margins take the lesser.
RtPositionFeatures::CAreas Sum(const RtPositionFeatures::CAreas& first, const RtPositionFeatures::CAreas& second)
{
    RtPositionFeatures::CAreas sum;
    for (std::size_t cell = 0; cell < sum.values.size(); ++cell) {
        sum.values[cell] = first.values[cell] + second.values[cell];
    }
    return sum;
}

// A value that does not apply leaves the maximum as it was, so a feature with no matching
// paragraph keeps its starting value.
void RaiseTo(float& maximum, float value, bool applies)
{
    if (applies) {
        maximum = std::max(maximum, value);
    }
}

} // namespace

// The nested groups need their prefixes because several of them write the same names: each of the
// margins has a Left, Top, Right and Bottom of its own.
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
    // The separated and overlapped contexts are two views of the same areas; CalcSurroundings
    // derives the second from the first.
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

// The first paragraph is null for a candidate without units, such as one of pictures alone, and
// the methods that need it depend on that check. The scale is computed from the content rectangle
// and that from the page, so the class must declare these three members in this order: members are
// initialised as declared, not as listed here.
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

// The target must be fresh. The punctuation flags are set here but not cleared, the digit prefix
// counts up from its present value, and the caption and style values keep the larger of old and
// new. A target used before would mix two candidates.
void CRtFeaturesCalculator::Calculate()
{
    // This asserts that the page was analysed, so a candidate on any other page stops here before
    // anything is computed.
    features.pageFeatures = documentInfo.GetPageFeatures(page.GetPageIndex());
    CalcScalars();
    CalcFontFeatures();
    CRtPatternChecker checker(hypothesis);
    checker.Check();
    features.patternCheck = checker.GetFeatures();
    CalcPunctuation();
    // CalcTextStart reads the first character and the first paragraph, and an empty text has no
    // first character.
    if (!text.IsEmpty()) {
        CalcTextStart();
    }
    CalcCharacterClasses();
    CalcKeywords();
    features.hasYear = HasYear(text);
    CalcCaptionProbabilities();
    features.isInSeparatorBox = IsInSeparatorBox(page.GetSeparators(), rect);
    features.positionScheme = CalcPositionScheme();
    CalcRectFeatures();
    CalcSurroundings();
    if (firstParagraph != nullptr) {
        CalcNeighbourStyle();
    }
}

// Fills `match` with the edges at which the two first lines meet and with whether they look like
// items of one list. It is cleared first, so after a false result none of its flags is set, even
// when the caller passes the same object again.
bool CRtFeaturesCalculator::SameParagraphStyle(const CBriefParagraph& first, const CBriefParagraph& second,
                                               CStyleMatch& match)
{
    match = {};
    if (!HaveAlikeLetters(first.GetFontSummary(), second.GetFontSummary(), StyleSizeTolerance,
                          StyleThicknessTolerance)) {
        return false;
    }
    const Tsl::CRect firstLine = FirstLineRect7200(first);
    const Tsl::CRect secondLine = FirstLineRect7200(second);
    // An empty rectangle has no edges to compare, and two of them would seem to line up.
    if (firstLine.IsEmpty() || secondLine.IsEmpty()) {
        return false;
    }
    // The difference must stay below the limit: left edges at 1000 and 1299 line up, at 1000 and
    // 1300 they do not. One matching edge of the three is enough.
    match.left = std::abs(firstLine.left - secondLine.left) < MaxEdgeDifference7200;
    match.right = std::abs(firstLine.right - secondLine.right) < MaxEdgeDifference7200;
    match.center = std::abs(firstLine.CenterPoint().x - secondLine.CenterPoint().x) < MaxEdgeDifference7200;
    if (!match.left && !match.right && !match.center) {
        return false;
    }
    const std::optional<std::int64_t> firstNumber = LeadingNumber(first);
    const std::optional<std::int64_t> secondNumber = LeadingNumber(second);
    // Both paragraphs must begin with a number: 3 and 5 are neighbours, 3 and 6 are not, and equal
    // numbers pass too. A match at the right edge alone does not make a list. It is one more flag
    // and does not decide the result.
    match.list = firstNumber && secondNumber && std::abs(*firstNumber - *secondNumber) <= MaxListNumberStep &&
                 (match.left || match.center);
    return true;
}

void CRtFeaturesCalculator::CalcScalars()
{
    features.isHeader = hypothesis.IsHeader();
    // The two types become features by their numeric value, so reordering or inserting enumerators
    // changes the features.
    features.contentType = static_cast<int>(hypothesis.GetContentType());
    features.linesType = static_cast<int>(hypothesis.GetLinesType());
    features.hasBlackSeparator = hypothesis.GetSeparatorIndex() != CRtHypothesis::NoSeparator;
    features.hasWhiteGap = hypothesis.HasWhiteGap();
    features.lineCount = hypothesis.GetLineTexts().Size();
    features.unitCount = hypothesis.GetUnits().Size();
    features.picturesCount = hypothesis.GetPictures().Size();
    features.isInverted = hypothesis.IsInverted();
    features.textLength = text.Length();
    // Uses the text length set on the line above, which counts blanks as well, against the letters
    // of the page.
    features.textLengthToPage = QuotientOrDividend(features.textLength, page.GetPreFontSummary().letterCount);
}

void CRtFeaturesCalculator::CalcFontFeatures()
{
    const CPreFontRecord& own = hypothesis.GetFontSummary().GetSummary();
    const CPreFontRecord& pageFont = page.GetPreFontSummary();
    const int pagePosition = page.GetPageIndex();
    // The window takes in the candidate's own page and excludes its end. Page index 10 in a batch
    // of 12 gives 4 to 11, as the upper bound of 16 is cut to 12; page index 2 gives 0 to 7.
    const CPreFontRecord window = documentInfo.GetPagesFontSummary(
        std::max(0, pagePosition - FontWindowPages),
        std::min(documentInfo.GetBatch().GetPageCount(), pagePosition + FontWindowPages));
    features.fontSizeToDocument = QuotientOrDividend(own.medianSize, window.medianSize);
    features.thicknessToDocument = QuotientOrDividend(own.medianThickness, window.medianThickness);
    features.fontSizeToPage = QuotientOrDividend(own.medianSize, pageFont.medianSize);
    // The largest letter is set against the page's median, not its maximum, so one large letter
    // shows even where the candidate's median is ordinary.
    features.fontSizeMaxToPage = QuotientOrDividend(own.maxSize, pageFont.medianSize);
    features.thicknessToPage = QuotientOrDividend(own.medianThickness, pageFont.medianThickness);
    // Does not depend on the candidate's letters: it tells whether the page itself is set larger
    // or smaller than its neighbours, which helps to weigh the two ratios above it.
    features.fontSizePageToDocument = QuotientOrDividend(pageFont.medianSize, window.medianSize);
    const CBriefFontAttributesSummary& attributes = hypothesis.GetFontAttributes();
    const int letters = attributes.letterCount;
    features.italicRatio = QuotientOrDividend(attributes.CountOf(BriefCharFlag::Italic), letters);
    features.underlineRatio = QuotientOrDividend(attributes.CountOf(BriefCharFlag::Underline), letters);
    // Subscript and superscript letters share one ratio, so their counts are added before the
    // division.
    features.subSuperscriptRatio = QuotientOrDividend(
        attributes.CountOf(BriefCharFlag::Subscript) + attributes.CountOf(BriefCharFlag::Superscript), letters);
    features.smallcapsRatio = QuotientOrDividend(attributes.CountOf(BriefCharFlag::SmallCapital), letters);
}

void CRtFeaturesCalculator::CalcPunctuation()
{
    const std::u16string_view view = text;
    features.hasColon = view.find(u':') != std::u16string_view::npos;
    features.hasPoint = view.find(u'.') != std::u16string_view::npos;
    const std::size_t lastPunctuator = view.find_last_of(Punctuators);
    // Without a punctuator both flags about bad punctuators keep their initial value.
    if (lastPunctuator == std::u16string_view::npos) {
        return;
    }
    features.hasBadPunctuator = true;
    std::size_t lastGraphical = view.size();
    // Trailing blanks and control characters do not count as the end. In "5. " the last graphical
    // character is the point at index 1, so the punctuator is at the end; in "No. 5 " it is the
    // digit at index 4, while the point is at index 2.
    while (lastGraphical > 0 && !IsGraphical(view[lastGraphical - 1])) {
        --lastGraphical;
    }
    features.hasBadPunctuatorAtEnd = lastGraphical > 0 && lastGraphical - 1 == lastPunctuator;
}

void CRtFeaturesCalculator::CalcTextStart()
{
    const std::u16string_view view = text;
    const std::size_t listMark = view.find_first_of(ListPunctuators);
    if (listMark != std::u16string_view::npos) {
        // The mark's index less 3, times -0.5, then held between 0 and 1: index 0 gives 1.5 and so
        // 1, index 1 gives 1, index 2 gives 0.5, and index 3 or more gives 0. "1) Text" thus has
        // the full value.
        const float value = static_cast<float>(static_cast<int>(listMark) - ListMarkFadePosition) * ListMarkFadeStep;
        features.hasListPunctuator = std::clamp(value, 0.F, 1.F);
    }
    const Tsl::CUnicodeSet& digits = DigitCharacters();
    // Counts straight into the feature, which must start at zero. A text of digits alone stops at
    // its length.
    while (features.digitPrefixLength < static_cast<int>(view.size()) && digits.Has(view[features.digitPrefixLength])) {
        ++features.digitPrefixLength;
    }
    features.firstSymbolIsBullet = IsAmong(view.front(), Bullets);
    // Text comes from units, so a candidate with text is expected to have a first paragraph as
    // well.
    TSL_ASSERT(firstParagraph != nullptr);
    const CBriefLine& firstLine = firstParagraph->GetLine(0);
    // A line without letters has no flags of its own at its first index, so the feature keeps its
    // initial value.
    if (firstLine.GetLetterCount() > 0) {
        features.firstSymbolIsSuperscript =
            firstLine.GetText().GetCharFlags()[firstLine.GetFirstLetter()].Has(BriefCharFlag::Superscript);
    }
}

// The shares are of the graphical characters, so spacing does not change them. "AB 12c" has five:
// digits give 0.4, letters 0.6 and capitals 0.4. Capitals are also divided by all five, not by the
// three letters.
void CRtFeaturesCalculator::CalcCharacterClasses()
{
    int graphical = 0;
    int digits = 0;
    int letters = 0;
    int capitals = 0;
    for (const char16_t character : std::u16string_view(text)) {
        if (!IsGraphical(character)) {
            continue;
        }
        ++graphical;
        if (IsDecimalDigit(character)) {
            ++digits;
        } else if (IsLetter(character)) {
            ++letters;
            capitals += IsUppercaseOrTitlecase(character) ? 1 : 0;
        }
    }
    features.digitsRatio = QuotientOrDividend(digits, graphical);
    features.lettersRatio = QuotientOrDividend(letters, graphical);
    features.capitalLettersRatio = QuotientOrDividend(capitals, graphical);
}

void CRtFeaturesCalculator::CalcKeywords()
{
    const Tsl::CUnicodeString lower = Tsl::ToLower(text);
    features.hasPagePrefix = KeywordCloseness(RtKeywordList::Page, lower);
    features.hasCaptionPrefix = KeywordCloseness(RtKeywordList::Caption, lower);
    features.hasNumericChapterPrefix = KeywordCloseness(RtKeywordList::Chapter, lower);
    features.hasCopyrightPrefix = KeywordCloseness(RtKeywordList::Copyright, lower);
    features.hasWww = std::u16string_view(lower).find(WebPrefix) != std::u16string_view::npos;
}

// How likely the candidate is the caption of a wide table or picture close above or below it.
void CRtFeaturesCalculator::CalcCaptionProbabilities()
{
    const int pageWidth = page.GetPageRect().Width();
    for (const CBriefPageElement* element : page.GetElements()) {
        const TextLayout::PageElementType type = element->GetType();
        const Tsl::CRect& other = element->GetRect();
        // On a page 1000 wide an element of 200 stays and one of 199 is passed over. The product
        // is 64-bit so that a wide element cannot overflow it.
        if ((type != TextLayout::PageElementType::Table && type != TextLayout::PageElementType::Picture) ||
            std::int64_t{MinCaptionOwnerWidthDivisor} * other.Width() < pageWidth) {
            continue;
        }
        const int overlap = rect.HorizontalOverlap(other);
        // One of the two differences is the distance when the rectangles stand apart vertically,
        // the first if the element is above and the second if it is below. Both are negative when
        // they overlap, and such elements are skipped; touching ones have a gap of 0 and count as
        // closest.
        const int gap = std::max(rect.top - other.bottom, other.top - rect.bottom);
        if (overlap <= 0 || gap < 0) {
            continue;
        }
        const float reach = static_cast<float>(CaptionReachPerHeight * rect.Height());
        // A candidate 20 high reaches 100. A gap of 25 gives a closeness of 0.75, and an overlap
        // of 80 on a width of 100 makes that 0.6. From a gap of 100 on the value is 0.
        const float closeness = std::clamp(QuotientOrDividend(reach - static_cast<float>(gap), reach), 0.F, 1.F);
        const float value = closeness * QuotientOrDividend(overlap, rect.Width());
        float& probability = type == TextLayout::PageElementType::Table ? features.tableCaptionProbability
                                                                        : features.pictureCaptionProbability;
        // Several tables or pictures may lie near; the best one decides and the others do not add
        // to it.
        probability = std::max(probability, value);
    }
}

// Gathers the lines of the current candidates on this page and asks the detector how the
// candidate's rectangle stands to them. Candidates of other pages are left out because the ranges
// are all handed over as belonging to this one page. The candidate itself is not left out if it is
// in the list.
int CRtFeaturesCalculator::CalcPositionScheme() const
{
    CRtTextRanges lines{&page, {}};
    for (const CRtHypothesis* candidate : documentInfo.GetHypotheses()) {
        if (&candidate->GetPage() != &page) {
            continue;
        }
        for (const CRtTextUnit& unit : candidate->GetUnits()) {
            lines.ranges.Add({unit.GetElement().GetText(), unit.GetFirstLineIndex(), unit.GetEndLineIndex()});
        }
    }
    const CBlockPositionContext context{&page, rect, hypothesis.IsHeader()};
    return CBlockPositionDetector::DetectPosition(context, std::span(&lines, 1)).rank;
}

// Both axes are divided by the same scale, so distances across and down can be compared. For
// content of 2000 by 3000 a candidate 300 below the content's top has a top distance of 0.1. Width
// and height are instead set against the content's own width and height.
void CRtFeaturesCalculator::CalcRectFeatures()
{
    const float reciprocal = Reciprocal();
    const Tsl::CRect& image = page.GetPageRect();
    features.rectToPageContent.SetDistances(rect, contentRect, reciprocal);
    features.rectToImage.SetDistances(rect, image, reciprocal);
    features.rectRatio = QuotientOrDividend(rect.Height(), rect.Width());
    features.widthToPageContent = QuotientOrDividend(rect.Width(), contentRect.Width());
    features.heightToPageContent = QuotientOrDividend(rect.Height(), contentRect.Height());
}

void CRtFeaturesCalculator::CalcSurroundings()
{
    using RtPositionFeatures::Category;
    RtPositionFeatures::CCalculator position(hypothesis, documentInfo.GetHypotheses(), contentRect, scale, rect);
    // Must run before the margins and areas below are fetched.
    position.Calculate();
    const auto margins = [&position](Category category) { return position.GetMargins(category); };
    features.marginsPictureOrTable = margins(Category::PictureOrTable);
    // The wider groups are built up in steps: text with pictures and tables first, then the other
    // candidates added to that. This line must therefore stay above the next, and the areas below
    // follow the same order.
    features.marginsExceptRt = Lesser(margins(Category::Text), margins(Category::PictureOrTable));
    features.marginsAny = Lesser(features.marginsExceptRt, margins(Category::OtherCandidates));
    features.marginsBodyText = margins(Category::BodyText);
    features.marginsWideBodyText = margins(Category::WideBodyText);
    features.marginsHorSeparator = margins(Category::HorizontalSeparator);
    features.marginsVertSeparator = margins(Category::VerticalSeparator);
    features.marginsWideHorSeparator = margins(Category::WideHorizontalSeparator);
    const auto areas = [&position](Category category) { return position.GetAreas(category); };
    features.contextSeparatedPictureOrTable = areas(Category::PictureOrTable);
    features.contextSeparatedExceptRt = Sum(areas(Category::Text), areas(Category::PictureOrTable));
    features.contextSeparatedAny = Sum(features.contextSeparatedExceptRt, areas(Category::OtherCandidates));
    features.contextSeparatedBodyText = areas(Category::BodyText);
    features.contextSeparatedWideBodyText = areas(Category::WideBodyText);
    // The overlapped areas are taken from the separated ones just stored, so these lines must come
    // after all the sums.
    features.contextOverlappedAny = features.contextSeparatedAny.GetOverlapped();
    features.contextOverlappedExceptRt = features.contextSeparatedExceptRt.GetOverlapped();
    features.contextOverlappedPictureOrTable = features.contextSeparatedPictureOrTable.GetOverlapped();
    features.contextOverlappedBodyText = features.contextSeparatedBodyText.GetOverlapped();
    features.contextOverlappedWideBodyText = features.contextSeparatedWideBodyText.GetOverlapped();
}

// How far from the candidate, towards the body, lines of its own style stand.
void CRtFeaturesCalculator::CalcNeighbourStyle()
{
    // Rectangles of turned text cannot be compared with those of upright text, so the candidate is
    // only flagged and the style features keep their initial values.
    if (!firstParagraph->GetText().GetImageToText().IsIdentity()) {
        features.isUnusualTextCoordinates = true;
        return;
    }
    features.isBodyTextFont = HaveAlikeLetters(firstParagraph->GetFontSummary(), page.GetPreFontSummary(),
                                               StyleSizeTolerance, StyleThicknessTolerance);
    // Together with the next line this bounds the strip where the body is expected: from a
    // header's bottom down to the content's bottom, or from the content's top down to a footer's
    // top. The minimum and maximum keep the strip from turning inside out when the candidate lies
    // outside the content.
    const int near = hypothesis.IsHeader() ? rect.bottom : std::min(rect.top, contentRect.top);
    const int far = hypothesis.IsHeader() ? std::max(rect.bottom, contentRect.bottom) : rect.top;
    const float reciprocal = Reciprocal();
    for (const CBriefPageElement* element : page.GetElements()) {
        if (element->GetType() != TextLayout::PageElementType::Text || element->GetText() == nullptr ||
            !element->GetText()->GetImageToText().IsIdentity()) {
            continue;
        }
        for (const CBriefParagraph* paragraph : element->GetText()->GetParagraphs()) {
            CStyleMatch match;
            // The paragraphs of the candidate itself are not skipped and match their own style,
            // but they lie outside the strip, so their distance below is 0 and raises nothing.
            if (paragraph->GetRect().IsEmpty() || !SameParagraphStyle(*firstParagraph, *paragraph, match)) {
                continue;
            }
            const Tsl::CRect& other = paragraph->GetRect();
            // The distance is to the nearer end of the strip, so a paragraph deep in the body
            // scores highest. For a strip from 200 to 3000 a paragraph at 1200 to 1300 gives the
            // lesser of 1000 and 1700, and one at 2800 to 2900 gives 100. With a scale of 3000
            // these become about 0.33 and 0.03.
            const float distance =
                static_cast<float>(std::max(0, std::min(other.top - near, far - other.bottom))) * reciprocal;
            // This maximum takes any match of style, while the four below it take the same
            // distance only where their own flag is set; none of them can exceed it.
            RaiseTo(features.sameParagraphStyleMaxDistance, distance, true);
            RaiseTo(features.sameParagraphStyleMaxDistanceLeftAligned, distance, match.left);
            RaiseTo(features.sameParagraphStyleMaxDistanceRightAligned, distance, match.right);
            RaiseTo(features.sameParagraphStyleMaxDistanceCenterAligned, distance, match.center);
            RaiseTo(features.sameParagraphStyleMaxDistanceList, distance, match.list);
        }
    }
}

// The factor that turns page units into shares of the longer content side. It divides as floating
// point, since a whole-number division of 1 by the scale would give 0 for any scale above 1.
float CRtFeaturesCalculator::Reciprocal() const
{
    return QuotientOrDividend(1.F, static_cast<float>(scale));
}

} // namespace Lumora
