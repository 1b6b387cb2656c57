/*
 * Measures what the list-item model is told about a line. The constructor goes over the page once
 * and keeps its totals and the rectangles of its pictures and tables. CalcLineFeatures then copies
 * the totals and adds what the paragraph, the position, the words and the characters of one line
 * show, through the free functions above it. Ratios that have nothing to divide by are left
 * without a value, which the model sees as different from zero.
 */
#include "lists/items/ListItemsFeaturesCalculator.h"

#include "glotta/Unicode.h"
#include "hostapi/blocks/TextBlock.h"
#include "lists/markers/EnumerationParsers.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/Traversal.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using namespace DocumentProcessing;

namespace {

template<class Predicate>
int CountIf(std::u16string_view text, Predicate predicate)
{
    return static_cast<int>(std::ranges::count_if(text, predicate));
}

int Count(std::u16string_view text, char16_t character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

bool IsQuote(char16_t character)
{
    static const Tsl::CUnicodeSet quotes(u"\"'`‘’“”′");
    return quotes.Has(character);
}

bool IsBracket(char16_t character)
{
    static const Tsl::CUnicodeSet brackets(u"(){}[]<>");
    return brackets.Has(character);
}

// Returns a view into the given text, which must outlive it. The view is empty when the text
// starts with white space, and is the whole text when there is none.
std::u16string_view LeadingWord(std::u16string_view text)
{
    return {text.begin(), std::ranges::find_if(text, IsWhitespace)};
}

// What follows the leading word and the white space after it.
std::u16string_view AfterLeadingWord(std::u16string_view text)
{
    const std::u16string_view rest = text.substr(LeadingWord(text).size());
    // Empty when nothing but white space follows the leading word.
    return {std::ranges::find_if_not(rest, IsWhitespace), rest.end()};
}

CListItemFeatures::CLeadingWord DescribeLeadingWord(std::u16string_view word)
{
    // Guards front() and the divisions by the length below.
    if (word.empty()) {
        return {};
    }
    const int length = static_cast<int>(word.size());
    const int letterOrDigitCount = CountIf(word, IsLetterOrDigit);
    // For "1a)" two of three characters are letters or digits, so letterOrDigitShare is about
    // 0.67; taking off the one digit leaves a letterShare of about 0.33.
    CListItemFeatures::CLeadingWord features{
        .startsWithDash = word.front() == u'-',
        .startsWithSmallLetter = IsLowercase(word.front()),
        .startsWithLetterOrDigit = IsLetterOrDigit(word.front()),
        .letterOrDigitShare = ShareOf(letterOrDigitCount, length),
        .letterShare = ShareOf(letterOrDigitCount - CountIf(word, IsDecimalDigit), length),
    };
    // A word such as "IV." has no small letters and so gets no value. "McDonald" has two capitals
    // to six small letters, about 0.33.
    if (const int smallCount = CountIf(word, IsLowercase); smallCount > 0) {
        features.capitalsPerSmallLetter = ShareOf(CountIf(word, IsUppercaseOrTitlecase), smallCount);
    }
    return features;
}

// Counts over the whole line, marker included. Only the hyphen character counts as a dash here,
// not the longer dashes. The checks for an empty text protect front() and back(); starts_with
// needs none.
CListItemFeatures::CCharacters DescribeCharacters(std::u16string_view text)
{
    return {
        .digitCount = CountIf(text, IsDecimalDigit),
        .dashCount = Count(text, u'-'),
        .commaCount = Count(text, u','),
        .dotCount = Count(text, u'.'),
        .quoteCount = CountIf(text, IsQuote),
        .exclamationMarkCount = Count(text, u'!'),
        .questionMarkCount = Count(text, u'?'),
        .bracketCount = CountIf(text, IsBracket),
        .startsWithI = text.starts_with(u'I'),
        .startsWithQuote = !text.empty() && IsQuote(text.front()),
        .endsWithDigit = !text.empty() && IsDecimalDigit(text.back()),
    };
}

// An indented line that opens with a long dash and a capital.
bool IsDialogue(const IPreOutLine& line, std::u16string_view text)
{
    // The indent must exceed a twentieth of the text's width: in a text 1000 wide, 50 is too
    // little and 51 is enough.
    constexpr int TextWidthPerMinIndent = 20;
    static const Tsl::CUnicodeString dash(Glotta::Unicode::GetSymbol("--"));
    const Tsl::CRect& textRect = line.GetText().TextRect();
    const std::u16string_view speech = AfterLeadingWord(text);
    // The dash must stand alone as the leading word, so one joined to the next word does not
    // count. Testing for empty speech here also keeps the letter index below within the line.
    if (dash != LeadingWord(text) || speech.empty() ||
        line.TextRect().left - textRect.left <= RoundDiv(textRect.Width(), TextWidthPerMinIndent)) {
        return false;
    }
    // The difference in sizes is the offset at which the speech begins: 2 for a dash, a space and
    // "Yes". This relies on the line's string having one character for each letter.
    const IPreOutLetter& opening = line.GetLetter(static_cast<int>(text.size() - speech.size()));
    return opening.GetBinding().Class() == CharacterClass::Uppercase;
}

void DescribeText(const IPreOutLine& line, CListItemFeatures& features)
{
    const Tsl::CUnicodeString text = line.GetString();
    features.leadingWord = DescribeLeadingWord(LeadingWord(text));
    // True for "1 - text" but not for "1 -text", where the second word is "-text".
    features.isSecondWordDash = LeadingWord(AfterLeadingWord(text)) == u"-";
    features.isDialogue = IsDialogue(line, text);
    features.characters = DescribeCharacters(text);
    for (const TEnumerationParserType type : LineMarkerTypes) {
        features.markers[type] = GetEnumerationParser(type).ParseMarker(text, MarkerBoundary::Separator);
    }
}

void DescribeWords(const IPreOutLine& line, CListItemFeatures& features)
{
    features.wordCount = line.GetWordCount();
    // The remaining word features stay without a value, while the word count has already been set.
    if (line.HasNoWords()) {
        return;
    }
    const IPreOutWord& word = line.GetFirstWord();
    features.firstWordLength = word.GetLetterCount();
    if (word.GetLetterCount() > 0) {
        features.startsWithSuperscript = word.GetFirstLetter().Has(LetterFlag::Superscript);
        features.firstLetterWidth = ShareOf(word.GetFirstLetter().ImageRect().Width(), line.ImageRect().Height());
    }
}

// Reads features.paragraph.isRightToLeft, so the paragraph must be described before this is
// called. Both indents are divided by the line's height: a line that begins 80 to the right of its
// text's left edge and is 40 high has an indent of 2.
void DescribeIndents(const IPreOutLine& line, CListItemFeatures& features)
{
    const Tsl::CRect& rect = line.ImageRect();
    const Tsl::CRect& textRect = line.GetText().ImageRect();
    features.startIndent = ShareOf(rect.left - textRect.left, rect.Height());
    features.endIndent = ShareOf(textRect.right - rect.right, rect.Height());
    if (features.paragraph.isRightToLeft) {
        // The start of a right-to-left line is its right side.
        std::swap(features.startIndent, features.endIndent);
    }
}

CListItemFeatures::CParagraph DescribeParagraph(const IPreOutParagraph& paragraph)
{
    CListItemFeatures::CParagraph features{.isRightToLeft = paragraph.IsRightToLeft(),
                                           .lineCount = paragraph.GetLineCount(),
                                           .dropCapLetterCount = paragraph.GetDropCapRecord().letterCount};
    // The very last letter is the line break.
    if (const auto letters = paragraph.Lines().Last().Letters(); letters.Size() >= 2) {
        features.endsWithSemicolon = letters[letters.Size() - 2].GetChar() == u';';
    }
    return features;
}

// Tests each block against the line and marks at most one side for it, trying right, left, bottom
// and top in that order; several blocks can mark several sides. A block must overlap the line in
// one direction and have its facing edge close in the other.
CListItemFeatures::CSides FindSidesWithBlocks(const Tsl::CRect& line, std::span<const Tsl::CRect> blocks)
{
    constexpr int MaxDistanceInLineHeights = 2;
    const auto areClose = [&](int a, int b) { return std::abs(a - b) <= MaxDistanceInLineHeights * line.Height(); };
    CListItemFeatures::CSides sides;
    for (const Tsl::CRect& block : blocks) {
        const bool isBeside = line.VerticalOverlap(block) > 0;
        const bool isAboveOrBelow = line.HorizontalOverlap(block) > 0;
        if (isBeside && areClose(block.left, line.right)) {
            sides.right = true;
        } else if (isBeside && areClose(block.right, line.left)) {
            sides.left = true;
        } else if (isAboveOrBelow && areClose(block.top, line.bottom)) {
            sides.bottom = true;
        } else if (isAboveOrBelow && areClose(block.bottom, line.top)) {
            sides.top = true;
        }
    }
    return sides;
}

} // namespace

// Completes the page totals here, since CalcLineFeatures only copies them.
CListItemsFeaturesCalculator::CListItemsFeaturesCalculator(std::span<IPreOutText* const> texts, BlockList blocks)
{
    CountBlocks(blocks);
    for (const IPreOutText* text : texts) {
        CountMarks(*text);
    }
}

CListItemFeatures CListItemsFeaturesCalculator::CalcLineFeatures(const IPreOutText& text, int lineIndex) const
{
    const IPreOutLine& line = text.GetLine(lineIndex);
    const IPreOutParagraph& paragraph = text.GetParagraphOfLine(lineIndex);
    CListItemFeatures features;
    features.page = page;
    features.textLineCount = text.GetLineCount();
    // Has to come before DescribeIndents, which swaps the indents by the paragraph's direction.
    features.paragraph = DescribeParagraph(paragraph);
    features.indexInParagraph = lineIndex - paragraph.GetFirstLineIndex();
    features.pictures = FindSidesWithBlocks(line.ImageRect(), pictures);
    features.tables = FindSidesWithBlocks(line.ImageRect(), tables);
    DescribeIndents(line, features);
    DescribeWords(line, features);
    DescribeText(line, features);
    return features;
}

// Only text, table and raster picture blocks matter; other types are passed over. Lines are
// counted from the recognition results of the blocks, not from the texts given to the constructor.
void CListItemsFeaturesCalculator::CountBlocks(BlockList blocks)
{
    int lineCount = 0;
    for (const Tsl::CPtr<IBlock>& block : blocks) {
        switch (block->GetType()) {
        case BlockType::Text:
            ++page.textCount;
            lineCount += Tsl::CheckCast<ITextBlock>(block.Get())->GetRecognitionResult().lines.Size();
            break;
        case BlockType::Table:
            tables.Add(block->GetRegion().GetBoundingRect());
            break;
        case BlockType::RasterPicture:
            pictures.Add(block->GetRegion().GetBoundingRect());
            break;
        default:
            break;
        }
    }
    page.pictureCount = pictures.Size();
    page.tableCount = tables.Size();
    // A page without text blocks keeps no value here, which also avoids dividing by zero. With 30
    // lines in 4 texts the value is 7.5.
    if (page.textCount > 0) {
        page.lineCountPerText = ShareOf(lineCount, page.textCount);
    }
}

// Adds to the totals, so it runs once for each text of the page.
void CListItemsFeaturesCalculator::CountMarks(const IPreOutText& text)
{
    ForEachLetter(text.Lines(), [this](const IPreOutLetter& letter) {
        const char16_t character = letter.GetChar();
        page.exclamationMarkCount += character == u'!' ? 1 : 0;
        page.questionMarkCount += character == u'?' ? 1 : 0;
    });
}

} // namespace Lumora
