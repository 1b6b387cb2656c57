/*
 * Measures one line of a text and fills in the features that the paragraph models read. The
 * description starts from zeros, and helpers then add what the edge letters, a list marker, the
 * words, the letters and the line's place show, each leaving its fields at zero where the line has
 * nothing to say. The comparison with the line above comes last because it needs the width of the
 * first word. Indents are measured from the edges of the text and swapped for right-to-left
 * paragraphs, so that start and end follow the reading direction.
 */
#include "paragraphs/extraction/RawParagraphFeaturesCalculator.h"

#include "entry/patterns/FeaturesVector.h"
#include "hostapi/recognition/RecognitionParams.h"
#include "lists/markers/EnumerationParsers.h"
#include "paragraphs/extraction/StrokeHeight.h"
#include "textmodel/BlockOverlap.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::TabLeader;

namespace {

// Lines are aligned when their indents differ by no more than this part of the line's height.
constexpr int LineHeightPerIndentTolerance = 3;

// What is kept of a parsed marker: the type that matched, its value and the number of its
// components.
struct CListMarker {
    TEnumerationParserType type;
    int value;
    int componentCount;
};

void DescribeEdgeLetters(const IPreOutLine& line, CRawParagraphFeatures& features)
{
    const int count = line.GetLetterCount();
    if (count == 0) {
        return;
    }
    const IPreOutLetter& first = line.GetFirstLetter();
    features.startsWithDigit = IsDecimalDigit(first.GetShapedChar());
    features.startsWithCapital = IsUppercaseOrTitlecase(first.GetShapedChar());
    features.startsWithDropCap = first.Has(LetterFlag::EdgeLetter);
    // A single letter can only be the line break, and the letter before it, at count - 2, would
    // have the index -1.
    if (count == 1) {
        return;
    }
    features.startsWithLetterOrDigit = IsLetterOrDigit(first.GetChar());
    features.startsWithDash = first.GetChar() == u'-';
    features.startsWithSuperscript = first.Has(LetterFlag::Superscript);

    // The very last letter is the line break.
    const IPreOutLetter& last = line.GetLetter(count - 2);
    features.endsSentence = IsSentenceEnd(last.GetShapedChar());
    features.endsWithSemicolon = last.GetChar() == u';' || last.GetChar() == u':';
    features.endsWithComma = last.GetChar() == u',';
    features.endsWithDash = last.GetChar() == u'-';
}

void DescribeMarkerType(TEnumerationParserType type, CRawParagraphFeatures& features)
{
    // The ranges rest on the order of the enumerators: a type inserted between two bounds joins
    // that group.
    features.isNumberMarker = (EP_Parser123 <= type && type <= EP_Circle123) || type == EP_Hebrew;
    features.isLetterMarker =
        (EP_abc <= type && type <= EP_abv) || type == EP_FullWidth_abc || type == EP_FullWidth_ABC_Capital;
    features.isBulletMarker = type == EP_Bullet;
    features.isRomanMarker = type == EP_ivx || type == EP_IVX_Capital;
    features.isAsteriskMarker = type == EP_Asterisk || type == EP_AsteriskOnly;
}

// The first reading of the line's first word as a marker. Without its space a lone "•" or "-" is no bullet, and
// "Chapter" no keyword; the models have learnt it so.
std::optional<CListMarker> ParseListMarker(const IPreOutLine& line)
{
    Tsl::CUnicodeString firstWord;
    // Only the letters before the first whitespace are taken, so a line that begins with
    // whitespace yields an empty word.
    for (const IPreOutLetter& letter : line.Letters()) {
        if (IsWhitespace(letter.GetChar())) {
            break;
        }
        firstWord += letter.GetChar();
    }
    // The order of LineMarkerTypes decides: a word that several parsers accept gets the type that
    // is listed first.
    for (const TEnumerationParserType type : LineMarkerTypes) {
        if (const auto marker = GetEnumerationParser(type).ParseMarker(firstWord, MarkerBoundary::Separator)) {
            return CListMarker{type, marker->value, marker->components.Size()};
        }
    }
    return std::nullopt;
}

// Without a marker, the value and the component count become NoFeatureValue, while hasMarker stays
// 0.
void DescribeMarker(const IPreOutLine& line, CRawParagraphFeatures& features)
{
    const std::optional<CListMarker> marker = ParseListMarker(line);
    features.hasMarker = marker.has_value();
    features.markerValue = static_cast<float>(marker ? marker->value : NoFeatureValue);
    features.markerComponentCount = static_cast<float>(marker ? marker->componentCount : NoFeatureValue);
    DescribeMarkerType(marker ? marker->type : EP_Unknown, features);
}

// "412" passes; "1024" is too long, and "12a" and "12." contain something other than a digit.
bool IsPageNumberLike(const IPreOutWord& word)
{
    constexpr int MaxDigitCount = 3;
    return word.GetLetterCount() <= MaxDigitCount &&
           std::ranges::all_of(word.Letters(), IsDecimalDigit, &IPreOutLetter::GetChar);
}

// Whether one of the last two words is a short number that stands apart from the text before it.
bool CanBeToc(const IPreOutLine& line)
{
    constexpr int MaxSpaceInLineHeights = 3;
    constexpr int MinWordCount = 4;
    const CElementRange<const IPreOutWord> words = line.Words();
    // Spaces and tabs are elements of the range too, so this is not a count of ordinary words. The
    // minimum also keeps the indices below in range: with four elements the first check looks at
    // elements 2 and 1.
    if (words.Size() < MinWordCount) {
        return false;
    }
    const int maxSpaceWidth = MaxSpaceInLineHeights * line.ImageRect().Height();
    const auto isNumberAfterGap = [&](int index) {
        const IPreOutWord& gap = words[index - 1];
        return (gap.IsTab() || (gap.IsSpace() && gap.ImageRect().Width() <= maxSpaceWidth)) &&
               IsPageNumberLike(words[index]);
    };
    return isNumberAfterGap(words.Size() - 2) || isNumberAfterGap(words.Size() - 1);
}

void DescribeTab(const IPreOutWord& tab, CRawParagraphFeatures& features)
{
    features.hasTab = 1;
    // For a single line this is a plain count; merging turns it into a mean. A line with two tabs
    // followed by one with none gives 1 per line.
    ++features.tabCountPerLine;
    switch (tab.GetLeaderKind()) {
    case TabLeader::None:
        features.hasPlainTab = 1;
        break;
    case TabLeader::Dots:
    case TabLeader::MiddleDots:
        features.hasDottedTab = 1;
        break;
    case TabLeader::Underscores:
        features.hasUnderlinedTab = 1;
        break;
    // Hyphens have no flag of their own; such a tab shows only in hasTab and in the count.
    case TabLeader::Hyphens:
        break;
    }
}

void DescribeWords(const IPreOutLine& line, CRawParagraphFeatures& features)
{
    int gapCount = 0;
    int totalGapWidth = 0;
    // Stays 1 on a line that has no ordinary word; otherwise the last ordinary word overwrites it.
    features.lastWordLength = 1;
    for (const IPreOutWord& word : line.Words()) {
        if (word.IsOrdinary()) {
            features.hasWords = 1;
            ++features.wordCount;
            features.lastWordLength = static_cast<float>(word.GetLetterCount());
            continue;
        }
        // Everything that is not an ordinary word counts as a gap here, tabs included, so a wide
        // tab raises the average space width.
        ++gapCount;
        totalGapWidth += word.GetLastLetter().ImageRect().right - word.GetFirstLetter().ImageRect().left;
        if (word.IsTab()) {
            DescribeTab(word, features);
        }
    }
    features.averageSpaceWidth = ShareOf(totalGapWidth, gapCount);
    features.endsLikeContentsEntry = CanBeToc(line);
    // A line without words has no first word to ask for. Its width then stays 0, which
    // CompareWithLineAbove allows for.
    if (!line.HasNoWords()) {
        features.firstWordWidth = static_cast<float>(line.GetFirstWord().TextRect().Width());
        features.firstWordLength = static_cast<float>(line.GetFirstWord().GetLetterCount());
    }
}

void CountDotsAndDigits(const IPreOutWord& word, CRawParagraphFeatures& features)
{
    const CElementRange<const IPreOutLetter> letters = word.Letters();
    int dotCount = 0;
    for (int index = 0; index < letters.Size(); ++index) {
        // Letters without a host word are not counted, but they still hold a position, so they
        // affect whether a dot is inside the word.
        if (!letters[index].HasHostWord()) {
            continue;
        }
        const char16_t shape = letters[index].GetShapedChar();
        if (shape == u'.') {
            ++dotCount;
            // Only a dot with a letter on both sides counts: the one in "3.14" does, the final one
            // in "etc." does not.
            features.dotInsideWordCount += 0 < index && index < letters.Size() - 1 ? 1 : 0;
        } else if (IsDecimalDigit(shape)) {
            ++features.digitCount;
        }
    }
    // A tab stands for all the dots of its leader.
    features.dotCount += static_cast<float>(word.IsTab() && dotCount > 0 ? word.GetLeaderCount() : dotCount);
}

bool HasCapitalLetters(const IPreOutLine& line)
{
    return std::ranges::any_of(line.Letters(), [](const IPreOutLetter& letter) {
        return letter.HasHostWord() && IsUppercaseOrTitlecase(letter.GetShapedChar());
    });
}

// Works on letters and digits of ordinary words, so punctuation has no say. A letter flagged both
// bold and not bold is left out altogether, and one with neither flag counts as not bold. Of ten
// letters, two with both flags and four only bold, the share is 4 of 8.
float CalcBoldPart(const IPreOutLine& line)
{
    int count = 0;
    int boldCount = 0;
    for (const IPreOutWord& word : line.Words()) {
        if (!word.IsOrdinary()) {
            continue;
        }
        for (const IPreOutLetter& letter : word.Letters()) {
            if (IsLetterOrDigit(letter.GetShapedChar()) &&
                !letter.HasAllFlags(LetterFlag::Bold | LetterFlag::NotBold)) {
                ++count;
                boldCount += letter.Has(LetterFlag::Bold) ? 1 : 0;
            }
        }
    }
    return ShareOf(boldCount, count);
}

void DescribeLetters(const IPreOutLine& line, CRawParagraphFeatures& features)
{
    features.strokeHeight = static_cast<float>(CalcStrokeHeight(line));
    features.boldPart = CalcBoldPart(line);
    features.hasCapitals = HasCapitalLetters(line);
    // Unlike the test for capitals, this one looks at all letters, with or without a host word.
    features.hasCjk = std::ranges::any_of(line.Letters(), IsCjkCharacter, &IPreOutLetter::GetShapedChar);
    for (const IPreOutWord& word : line.Words()) {
        CountDotsAndDigits(word, features);
    }
}

// Distance from the left edge of the whole text: with the text at 100 and the line at 140 it is
// 40.
int GetLeftIndent(const IPreOutLine& line)
{
    return line.TextRect().left - line.GetText().TextRect().left;
}

int GetRightIndent(const IPreOutLine& line)
{
    return line.GetText().TextRect().right - line.TextRect().right;
}

} // namespace

// Both flags describe the text as a whole and are found once, then copied into every line. Arabic
// is read from the name of the recognition language, in any case, and not from the letters.
CRawParagraphFeaturesCalculator::CRawParagraphFeaturesCalculator(const IPreOutText& text)
    : text(text),
      isArabic(text.GetRecognitionParams().languageName.FindNoCase(u"Arabic") != Tsl::NotFound),
      hasIntersectingBlock(TextBlockIntersectsOtherBlocks(text))
{
}

CRawParagraphFeatures CRawParagraphFeaturesCalculator::CalcLineFeatures(int lineIndex) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    CRawParagraphFeatures features;
    features.lineCount = 1;
    features.isArabic = isArabic;
    features.hasIntersectingBlock = hasIntersectingBlock;
    DescribeEdgeLetters(line, features);
    DescribeMarker(line, features);
    DescribeWords(line, features);
    DescribeLetters(line, features);
    // The place could be described earlier, but the comparison below has to follow DescribeWords,
    // which sets firstWordWidth.
    DescribePlace(lineIndex, features);
    CompareWithLineAbove(lineIndex, features);
    return features;
}

// The direction belongs to the paragraph that holds the line, so the text must have its paragraphs
// before features are calculated; Extract creates one where there is none.
bool CRawParagraphFeaturesCalculator::IsRightToLeft(int lineIndex) const
{
    return text.GetParagraphOfLine(lineIndex).IsRightToLeft();
}

int CRawParagraphFeaturesCalculator::GetStartIndent(int lineIndex) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    return IsRightToLeft(lineIndex) ? GetRightIndent(line) : GetLeftIndent(line);
}

int CRawParagraphFeaturesCalculator::GetEndIndent(int lineIndex) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    return IsRightToLeft(lineIndex) ? GetLeftIndent(line) : GetRightIndent(line);
}

void CRawParagraphFeaturesCalculator::DescribePlace(int lineIndex, CRawParagraphFeatures& features) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    const int start = GetStartIndent(lineIndex);
    const int end = GetEndIndent(lineIndex);
    // For one line the first, least and greatest indents are the same; they drift apart only as
    // lines are merged. The relative indents are left at 0, which is what MergeLine's formulas
    // would give here.
    features.firstLineIndent = features.minStartIndent = features.maxStartIndent = static_cast<float>(start);
    features.lastLineEndIndent = features.minEndIndent = features.maxEndIndent = static_cast<float>(end);
    // Indents of 100 and 90 give 10; a line that is exactly centred gives 0.
    features.indentDifference = static_cast<float>(std::abs(start - end));
    features.lineHeight = static_cast<float>(line.ImageRect().Height());
    features.isFirstInText = lineIndex == 0;
    features.isRightToLeft = IsRightToLeft(lineIndex);
    features.hasWrapOnLeft = line.Has(LineFlag::BesideLeftCutOut);
    features.hasWrapOnRight = line.Has(LineFlag::BesideRightCutOut);
}

void CRawParagraphFeaturesCalculator::CompareWithLineAbove(int lineIndex, CRawParagraphFeatures& features) const
{
    // The first line has nothing above it. Its two counts of equal indents stay 0, and its missing
    // gap gets no weight when a paragraph grows from this line.
    if (lineIndex == 0) {
        features.spaceBetweenLines = NoFeatureValue;
        features.roomForFirstWord = NoFeatureValue;
        return;
    }
    const Tsl::CRect& rect = text.GetLine(lineIndex).ImageRect();
    // Taken in the direction of the line above, which may belong to another paragraph than this
    // line.
    const int endIndentAbove = GetEndIndent(lineIndex - 1);
    const int tolerance = rect.Height() / LineHeightPerIndentTolerance;
    // Negative when the rectangles of the two lines overlap vertically.
    features.spaceBetweenLines = static_cast<float>(rect.top - text.GetLine(lineIndex - 1).ImageRect().bottom);
    features.equalStartIndentCount = std::abs(GetStartIndent(lineIndex) - GetStartIndent(lineIndex - 1)) <= tolerance;
    features.equalEndIndentCount = std::abs(GetEndIndent(lineIndex) - endIndentAbove) <= tolerance;
    // With 120 pixels free above and a first word 60 wide the result is 2: the word would have
    // fitted there, which speaks for a deliberate break. A result of 0.5 means that it had to
    // wrap. The floor of 1 covers a line without words.
    features.roomForFirstWord = static_cast<float>(endIndentAbove) / std::max(features.firstWordWidth, 1.F);
}

} // namespace Lumora
