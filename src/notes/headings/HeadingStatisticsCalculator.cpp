/*
 * Measures one paragraph as a possible heading: its letters, lines, wording and numbering, its
 * place against the body text, its neighbours and its match with an outline item. Calculate fills
 * one statistics record step by step, and later steps read what earlier ones stored, such as the
 * line and character counts. Distances are brought to a common scale of 7200 by the page's
 * resolution, so pages scanned differently can be compared. Neighbours are sought first in the
 * paragraph's own text and then in the nearest text element of the page.
 */
#include "notes/headings/HeadingStatisticsCalculator.h"

#include "glotta/Unicode.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PdfOutline.h"
#include "util/NumberTools.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Lumora {

namespace {

// A text longer than this is no keyword heading, whatever it begins with.
constexpr int MaxKeywordTextLength = 30;
// A numbering part of more digits is a number of something else, a year say.
constexpr int MaxNumberingDigits = 2;
// The outline item names the paragraph when this share of the longer text matches.
constexpr double MinOutlineMatchShare = 0.7;
// A line whose centre strays further than a tenth of the paragraph's width from the paragraph's is not centred.
constexpr int CentreToleranceDivisor = 10;
// Against the body, a line narrower than half the body is centred within a sixteenth of the body's width.
constexpr int NarrowLineDivisor = 2;
constexpr int BodyCentreToleranceDivisor = 16;

// The allowance counts characters beyond the keyword itself; zero demands that the text be the
// keyword and nothing else.
struct CKeyword {
    std::string_view names;
    int allowance;
};

// The permanent headings, as character names, with the characters that may follow each.
constexpr CKeyword KeywordNames[] = {
    {"C h a p t e r", 20},
    {"A p p e n d i x", 5},
    {"C o n t e n t s", 0},
    {"I n t r o d u c t i o n", 0},
    {"_Г _л _а _в _а", 20},
    {"_П _р _и _л _о _ж _е _н _и _е", 5},
    {"_П _р _е _д _и _с _л _о _в _и _е", 0},
    {"_С _о _д _е _р _ж _а _н _и _е", 0},
    {"_О _б SPACE _а _в _т _о _р _е", 0},
    {"_Б _л _а _г _о _д _а _р _н _о _с _т _и", 0},
};

// Built once, on first use, in the order of the table. FindKeyword relies on equal row numbers in
// both, as it reads the allowance from the table and the text from here. The keywords are in
// capitals because the tested text is raised to capitals too.
const Tsl::CArray<Tsl::CUnicodeString>& GetKeywords()
{
    static const Tsl::CArray<Tsl::CUnicodeString> keywords = [] {
        Tsl::CArray<Tsl::CUnicodeString> built;
        for (const CKeyword& keyword : KeywordNames) {
            Tsl::CUnicodeString text = Glotta::Unicode::CreateStringFromNames(keyword.names);
            text.MakeUpper();
            built.Add(std::move(text));
        }
        return built;
    }();
    return keywords;
}

constexpr std::u16string_view KeywordSeparators = u" -\u2013\u2014\u2015";
constexpr std::u16string_view Digits = u"0123456789";
constexpr std::u16string_view NumberingSeparators = u". \t";

bool IsIn(std::u16string_view set, char16_t character)
{
    return set.find(character) != std::u16string_view::npos;
}

// Moves the start of the caller's view past the characters of the set and returns how many were
// passed; the characters themselves stay untouched.
int DeleteLeading(std::u16string_view& text, std::u16string_view set)
{
    int count = 0;
    while (!text.empty() && IsIn(set, text.front())) {
        text.remove_prefix(1);
        ++count;
    }
    return count;
}

// The measure serves as the line's height on the page and is scaled by the resolution of the
// line's own page.
int Baseline7200(const CBriefLine& line)
{
    return ScaleTo7200(line.GetMeanLetterMeasure(), line.GetText().GetPage().GetResolution());
}

const CBriefLine& LastLine(const CBriefParagraph& paragraph)
{
    return paragraph.GetLine(paragraph.GetLineCount() - 1);
}

int CentreX(const Tsl::CRect& rect)
{
    return (rect.left + rect.right) / 2;
}

// The boxes of tall letters may let the text right under a line reach a little into the line's element; an element
// that reaches less than half way into it still stands under it.
constexpr int MaxOverlapDivisor = 2;

// How far one rectangle stands to the side of the other; nothing when they share some width.
int SidewaysDistance(const Tsl::CRect& a, const Tsl::CRect& b)
{
    // A range of 100 to 300 beside one of 350 to 500 gives 50, in either order. At most one of the
    // two differences is positive.
    return std::max({0, a.left - b.right, b.left - a.right});
}

// The nearest text element above or below the paragraph's own, by its gap and by how far it stands to the side. The
// side is not taken from the centres: a short heading at the left of a column would otherwise stand nearer to the
// next short heading far below than to the wide text right under it.
const CBriefPageElement* FindNeighbourElement(const CBriefPageElement& own, bool isForward)
{
    const CBriefPageElement* best = nullptr;
    std::int64_t bestScore = std::numeric_limits<std::int64_t>::max();
    for (const CBriefPageElement* element : own.GetBlock().GetPage().GetElements()) {
        // Pictures, tables and barcodes carry no paragraph to stand beside.
        if (element == &own || element->GetType() != TextLayout::PageElementType::Text) {
            continue;
        }
        const CBriefText* text = element->GetText();
        TSL_ASSERT(text != nullptr);
        // Running titles are not neighbours, and neither are transformed texts, whose positions do
        // not compare. Skipping texts without paragraphs lets GetAdjacentParagraph take the first
        // or last one without a check.
        if (text->GetParagraphCount() == 0 || IsOutsideFlow(*text) ||
            element->GetLayout().role == ElementRole::RunningTitle) {
            continue;
        }
        const Tsl::CRect& rect = element->GetRect();
        const Tsl::CRect& ownRect = own.GetRect();
        // The gap is negative when the elements overlap in height.
        const int gap = isForward ? rect.top - ownRect.bottom : ownRect.top - rect.bottom;
        // The comparison is strict, so each step upwards reaches an element with a higher bottom
        // edge. The loop over the paragraphs above in MeasureNeighbours ends because of this; with
        // equal edges allowed, two elements could name each other for ever.
        const bool isBeyond = isForward ? rect.top > ownRect.top : rect.bottom < ownRect.bottom;
        // For an own height of 40, an overlap of 19 is accepted and one of 20 is not.
        if (!isBeyond || gap <= -ownRect.Height() / MaxOverlapDivisor) {
            continue;
        }
        // An overlap counts as a gap of zero and earns no advantage over touching. An element 10
        // below and in line scores 10 and beats one 5 below but 30 to the side, which scores 35.
        // On equal scores the first element found stays.
        const std::int64_t score = std::max(gap, 0) + SidewaysDistance(rect, ownRect);
        if (score < bestScore) {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

// Any transformation between image and text other than the identity, a rotation for example, puts
// a text outside the flow. Its paragraphs then have neighbours only within the text itself and get
// no position against the body.
bool IsOutsideFlow(const CBriefText& text)
{
    return !text.GetImageToText().IsIdentity();
}

CHeadingStatisticsCalculator::CHeadingStatisticsCalculator(const CBriefParagraph& paragraph,
                                                           const CPdfOutlineItem* outlineItem)
    : paragraph(paragraph), outlineItem(outlineItem)
{
}

// The counts are set before the Measure methods run: MeasureLines divides by the line count and
// MeasureLetters takes its majorities from the character count.
CHeadingStatistics CHeadingStatisticsCalculator::Calculate() const
{
    CHeadingStatistics statistics;
    const CPreFontRecord& summary = paragraph.GetFontSummary();
    statistics.fontSize = summary.medianSize;
    statistics.secondFontSize = summary.medianThickness;
    statistics.isFontSummaryConsistent = summary.isUniform;
    statistics.paragraphCount = 1;
    statistics.lineCount = paragraph.GetLineCount();
    const Tsl::CUnicodeString text = GetText();
    statistics.charCount = text.Length();
    statistics.longParagraphCount = statistics.lineCount >= CHeadingStatistics::LongHeadingLines ? 1 : 0;
    MeasureLines(statistics);
    const CPreFontRecord& body = paragraph.GetText().GetPage().GetPreFontSummary();
    statistics.bodyFontSize = body.medianSize;
    statistics.bodySecondFontSize = body.medianThickness;
    MeasureLetters(text, statistics);
    MeasureNeighbours(statistics);
    MeasurePosition(statistics);
    statistics.keywordIndex = FindKeyword(text);
    statistics.numberingDepth = CalcNumberingDepth(text);
    // Only a certain purpose marks the role. A merely possible one lets the paragraph become a
    // candidate but does not exempt it from the page's filters.
    statistics.isRoleMarked =
        paragraph.GetText().GetElement().GetBlock().GetCertainPurposes().Has(DocumentProcessing::TextPurpose::Heading);
    MatchOutline(text.Length(), statistics);
    return statistics;
}

// The characters from the first letter of the first line, without the paragraph break.
Tsl::CUnicodeString CHeadingStatisticsCalculator::GetText() const
{
    const CBriefText& text = paragraph.GetText();
    const CBriefLine& last = LastLine(paragraph);
    // A paragraph that consists of its mark alone yields an empty text.
    const int count = paragraph.GetCharCount() - (last.Has(BriefLineFlag::EndsWithMark) ? 1 : 0);
    return text.GetChars().Mid(paragraph.GetLine(0).GetFirstLetter(), std::max(count, 0));
}

void CHeadingStatisticsCalculator::MeasureLines(CHeadingStatistics& statistics) const
{
    std::int64_t heightSum = 0;
    for (int i = 0; i < paragraph.GetLineCount(); ++i) {
        heightSum += paragraph.GetLine(i).GetUprightLetterRect7200().Height();
    }
    // The mean height of the lines, rounded; the check keeps a paragraph without lines from
    // dividing by zero.
    statistics.lineHeight = statistics.lineCount > 0 ? RoundDiv(heightSum, statistics.lineCount) : 0;
}

void CHeadingStatisticsCalculator::MeasureLetters(const Tsl::CUnicodeString& text, CHeadingStatistics& statistics) const
{
    const Tsl::CRleArray<BriefCharFlags>& flags = paragraph.GetText().GetCharFlags();
    const int first = paragraph.GetLine(0).GetFirstLetter();
    int italic = 0;
    int smallCapitals = 0;
    for (int i = 0; i < text.Length(); ++i) {
        // The flags are indexed from the start of the whole text, so the paragraph's first letter
        // has to be added to the position in its own characters.
        const BriefCharFlags letter = flags[first + i];
        italic += letter.Has(BriefCharFlag::Italic) ? 1 : 0;
        smallCapitals += letter.Has(BriefCharFlag::SmallCapital) ? 1 : 0;
    }
    // More than half of the characters must carry the attribute, and spaces and punctuation count
    // in the total: of ten characters, six are needed.
    statistics.hasLetterAttribute1 = 2 * italic > statistics.charCount;
    statistics.hasLetterAttribute20 = 2 * smallCapitals > statistics.charCount;
    int lower = 0;
    int upper = 0;
    int digits = 0;
    for (const char16_t character : text) {
        const Glotta::TSymbolCase symbolCase = Glotta::Unicode::GetSymbolCase(character);
        lower += symbolCase == Glotta::TSymbolCase::Lower ? 1 : 0;
        upper += symbolCase == Glotta::TSymbolCase::Upper ? 1 : 0;
        digits += IsIn(Digits, character) ? 1 : 0;
    }
    // Capitals must outnumber small letters more than four to one and make up over half of the
    // text. "SECTION 12" has 7 capitals in 10 characters and passes; "A 2023" has 1 in 6 and does
    // not, though it holds no small letter.
    statistics.isUpperCase = 4 * lower < upper && 2 * upper > text.Length();
    statistics.isDigitsOnly = digits == text.Length();
}

void CHeadingStatisticsCalculator::MeasureNeighbours(CHeadingStatistics& statistics) const
{
    // Walks up paragraph by paragraph, across element borders, until nothing stands above, and
    // sums the lines passed.
    for (const CBriefParagraph* above = GetAdjacentParagraph(paragraph, false); above != nullptr;
         above = GetAdjacentParagraph(*above, false)) {
        statistics.linesAbove += above->GetLineCount();
    }
    if (const CBriefParagraph* prev = GetAdjacentParagraph(paragraph, false); prev != nullptr) {
        statistics.prevFontSize = prev->GetFontSummary().medianSize;
        // Measured from the last line of the paragraph above to the first line of this one. Where
        // the order on the page is reversed, the gap becomes zero instead of negative.
        statistics.gapBefore = std::max(0, Baseline7200(paragraph.GetLine(0)) - Baseline7200(LastLine(*prev)));
    }
    if (const CBriefParagraph* next = GetAdjacentParagraph(paragraph, true); next != nullptr) {
        statistics.nextFontSize = next->GetFontSummary().medianSize;
        statistics.nextSecondFontSize = next->GetFontSummary().medianThickness;
        statistics.gapAfter = std::max(0, Baseline7200(next->GetLine(0)) - Baseline7200(LastLine(paragraph)));
    }
}

// How the paragraph stands against the body text of its page, where that is known.
void CHeadingStatisticsCalculator::MeasurePosition(CHeadingStatistics& statistics) const
{
    const CBriefText& text = paragraph.GetText();
    const CBriefPage& page = text.GetPage();
    const CPreBodyText& bodyText = page.GetOwner().GetDocumentResults().GetPreBodyText();
    const CPreBodyPageInfo& bodyPage = bodyText.GetPageInfo(page.GetPageIndex());
    // A comparison needs one dominant body font, body paragraphs on this page and a single column.
    // Otherwise the method returns before hasBodyInfo is set, and the offsets are left as they
    // were.
    if (IsOutsideFlow(text) || !bodyText.isDominant || bodyPage.paragraphs.IsEmpty() || !bodyPage.isSingleColumn) {
        return;
    }
    const Tsl::CRect& body = bodyPage.rect;
    const int resolution = page.GetResolution();
    const Tsl::CRect own = ScaleRectTo7200(paragraph.GetRect(), resolution);
    statistics.hasBodyInfo = true;
    // The left offset is taken from the first line's letters, so it includes a first-line indent,
    // while the right offset is taken from the whole paragraph. The body rectangle is used as it
    // is, without scaling.
    statistics.leftOffset = ScaleRectTo7200(paragraph.GetLine(0).GetLetterRect(), resolution).left - body.left;
    statistics.rightOffset = own.right - body.right;
    const int middle = CentreX(own);
    const int tolerance = own.Width() / CentreToleranceDivisor;
    for (int i = 0; i < paragraph.GetLineCount(); ++i) {
        const Tsl::CRect line = ScaleRectTo7200(paragraph.GetLine(i).GetLetterRect(), resolution);
        const int centre = CentreX(line);
        // With a body 32000 wide, a line under 16000 is narrow and must lie less than 2000 from
        // the body's centre. In a paragraph 12000 wide, every line must also stay within 1200 of
        // the paragraph's own centre.
        const bool isOffCentre = std::abs(centre - middle) > tolerance ||
                                 (line.Width() < body.Width() / NarrowLineDivisor &&
                                  std::abs(centre - CentreX(body)) >= body.Width() / BodyCentreToleranceDivisor);
        // One stray line decides against centring and takes back what earlier lines suggested, so
        // the loop can stop.
        if (isOffCentre) {
            statistics.isCentred = false;
            statistics.isOffCentre = true;
            return;
        }
        // Only a narrow line is evidence of centring. A paragraph of wide lines that all pass ends
        // up neither centred nor off centre.
        if (line.Width() < body.Width() / NarrowLineDivisor) {
            statistics.isCentred = true;
        }
    }
}

void CHeadingStatisticsCalculator::MatchOutline(int textLength, CHeadingStatistics& statistics) const
{
    if (outlineItem == nullptr) {
        return;
    }
    // The lower bound of 1 keeps the division valid when title and text are both empty.
    const int longest = std::max({outlineItem->title.Length(), textLength, 1});
    // With a title of 20 characters and a text of 25, a similarity of 18 gives 0.72 and takes over
    // the item's level; 17 gives 0.68 and leaves the level unset. Dividing by the longer text
    // keeps a short title from matching a long paragraph that merely contains it.
    if (static_cast<double>(outlineItem->similarity) / longest >= MinOutlineMatchShare) {
        statistics.outlineLevel = outlineItem->level;
    }
}

const CBriefParagraph* CHeadingStatisticsCalculator::GetAdjacentParagraph(const CBriefParagraph& paragraph,
                                                                          bool isForward)
{
    const CBriefText& text = paragraph.GetText();
    const int index = paragraph.GetIndex() + (isForward ? 1 : -1);
    if (index >= 0 && index < text.GetParagraphCount()) {
        return &text.GetParagraph(index);
    }
    if (IsOutsideFlow(text)) {
        return nullptr;
    }
    const CBriefPageElement* neighbour = FindNeighbourElement(text.GetElement(), isForward);
    if (neighbour == nullptr) {
        return nullptr;
    }
    const CBriefText& neighbourText = *neighbour->GetText();
    // Going forward, the nearest paragraph of the other element is its first one; going back, it
    // is its last.
    return &neighbourText.GetParagraph(isForward ? 0 : neighbourText.GetParagraphCount() - 1);
}

// Returns the row of the first keyword that the text begins with and does not outgrow. "Appendix
// B" has 10 characters, within 8 + 5; "Appendix of maps" has 16 and is no match. The length limit
// is checked before separators are removed, so they count towards it.
int CHeadingStatisticsCalculator::FindKeyword(std::u16string_view text)
{
    if (static_cast<int>(text.size()) > MaxKeywordTextLength) {
        return CHeadingStatistics::NoKeyword;
    }
    DeleteLeading(text, KeywordSeparators);
    // Trailing separators go as well, so that "- Contents -" still meets an allowance of zero.
    while (!text.empty() && IsIn(KeywordSeparators, text.back())) {
        text.remove_suffix(1);
    }
    Tsl::CUnicodeString upper(text);
    upper.MakeUpper();
    const Tsl::CArray<Tsl::CUnicodeString>& keywords = GetKeywords();
    for (int row = 0; row < keywords.Size(); ++row) {
        if (upper.StartsWith(keywords[row]) && upper.Length() <= keywords[row].Length() + KeywordNames[row].allowance) {
            return row;
        }
    }
    return CHeadingStatistics::NoKeyword;
}

// Counts the numbers at the start that are joined by single dots. "2.1 Scope" gives 2: after the 1
// comes a space without a dot, which ends the numbering. "1. Scope" gives 1, because no digit
// follows the dot. "2023 results" gives 0, and "3.2021" gives 1, as a number of four digits is not
// counted.
int CHeadingStatisticsCalculator::CalcNumberingDepth(std::u16string_view text)
{
    int depth = 0;
    for (;;) {
        const int digits = DeleteLeading(text, Digits);
        if (digits == 0 || digits > MaxNumberingDigits) {
            return depth;
        }
        ++depth;
        if (text.empty()) {
            return depth;
        }
        int dots = 0;
        while (!text.empty() && IsIn(NumberingSeparators, text.front())) {
            dots += text.front() == u'.' ? 1 : 0;
            text.remove_prefix(1);
        }
        // Spaces and tabs around the dot are allowed, so "2. 1" has depth 2. No dot, or more than
        // one, ends the count with the depth reached so far.
        if (dots != 1 || text.empty()) {
            return depth;
        }
    }
}

} // namespace Lumora
