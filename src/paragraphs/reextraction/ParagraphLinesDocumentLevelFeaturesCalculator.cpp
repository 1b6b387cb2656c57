/*
 * Turns a sequence of lines into one record of numbers per line, covering position, edge
 * characters, lettering, tabs, list markers and counts. Calculate first takes sizes from the whole
 * sequence: the median line height, the median gap and the width of the column run around each
 * line. It then has CalcLineFeatures write raw values through the Set helpers, and
 * NormalizeFeatures divides the lengths among them by those sizes. The wrap marks are written
 * earlier, as a side effect of CalcColumnWidths, so the records must be filled with UnsetValue
 * before that call. The sequence must not be empty.
 */
#include "paragraphs/reextraction/ParagraphLinesDocumentLevelFeaturesCalculator.h"

#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "hostapi/image/Region.h"
#include "lists/markers/EnumerationParsers.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Lumora {

namespace {

using CRecord = CParagraphLinesFeatures::CRecord;

// Size counts the closing null of the literal, so one character is dropped before the lookup.
// Being consteval, a misspelt name stops the build instead of giving a wrong index at run time.
template<std::size_t Size>
consteval int Feature(const char16_t (&name)[Size])
{
    return CParagraphLinesFeatures::IndexOf(std::u16string_view(name, Size - 1));
}

// Every value starts as this, so that one that no step sets shows.
constexpr float UnsetValue = -1024.0F;
// Stands for "no list marker" in the two numerator features, where 0 could be mistaken for a
// parsed value.
constexpr float NoValue = -1;

float Flag(bool value)
{
    return value ? 1.0F : 0.0F;
}

// Callers pass a count plus 1, or twice a count that starts at 1, because the logarithm of 0 is
// minus infinity. A count of 0 thus gives 0, and a count of 9 gives log(10), about 2.30, which
// keeps long lines from dwarfing short ones.
float LogOf(double value)
{
    return static_cast<float>(std::log(value));
}

// A share whose divisor is at least 1, so that a count of 0 or 1 divides by 1.
float ShareOf(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
}

// The result is a view into the text's own characters and holds only while these stay unchanged.
// Positions in it count from the line's start, so arrays kept for the whole text need
// GetFirstLetter() added to the position.
std::u16string_view StringOf(const CBriefLine& line)
{
    return std::u16string_view(line.GetText().GetChars()).substr(line.GetFirstLetter(), line.GetLetterCount());
}

// Gives the letter rectangle in text orientation, so that left, top and height mean the same for
// turned and upright texts. A line flagged UprightRect has its rectangle taken as it is;
// converting it as well would turn it twice.
Tsl::CRect OrientedRect(const CBriefLine& line)
{
    return line.Has(BriefLineFlag::UprightRect) ? line.GetLetterRect()
                                                : line.GetText().GetImageToText().ConvertRect(line.GetLetterRect());
}

// The direction comes from the paragraph's flag and not from the languages of the line, which
// HasRtlLanguage looks at. A line without a paragraph counts as left to right.
bool IsRightToLeft(const CBriefLine& line)
{
    return line.GetParagraph() != nullptr && line.GetParagraph()->GetFlags().Has(BriefParagraphFlag::RightToLeft);
}

// The slot counts from the line's start, unlike the index into the text's character flags. A
// letter without formatting counts as not bold.
bool IsBold(const CBriefLine& line, int slot)
{
    const CFSFormatting* formatting = line.GetLetterFormatting(slot);
    return formatting != nullptr && formatting->formatFlags.Has(FSFormattingFlag::Bold);
}

// Where a word begins and how long it is, in the line's string.
struct CWord {
    int start = 0;
    int length = 0;
};

// Skips leading spaces, then runs to the next space: "  ab c" gives start 2 and length 2. An empty
// or blank string gives length 0 with start at its end, which the callers accept.
CWord FirstWordOf(std::u16string_view chars)
{
    int start = 0;
    while (start < std::ssize(chars) && Tsl::IsSpace(chars[start])) {
        ++start;
    }
    int end = start;
    while (end < std::ssize(chars) && !Tsl::IsSpace(chars[end])) {
        ++end;
    }
    return {start, end - start};
}

// Mirrors FirstWordOf from the back: for "ab cd " the end moves from 6 to 5 and the start to 3,
// giving length 2. A line of one word gives the same word from both functions.
CWord LastWordOf(std::u16string_view chars)
{
    int end = static_cast<int>(chars.size());
    while (end > 0 && Tsl::IsSpace(chars[end - 1])) {
        --end;
    }
    int start = end;
    while (start > 0 && !Tsl::IsSpace(chars[start - 1])) {
        --start;
    }
    return {start, end - start};
}

// A word of length 0 leaves the loop unentered and gives 0, as ShareOf divides by at least 1.
float BoldShareOf(const CBriefLine& line, CWord word)
{
    int bold = 0;
    for (int slot = word.start; slot < word.start + word.length; ++slot) {
        bold += IsBold(line, slot) ? 1 : 0;
    }
    return ShareOf(bold, word.length);
}

// A full stop, semicolon or comma after a bracket leaves the bracket as what closes the line.
char16_t ClosingCharOf(std::u16string_view chars)
{
    // The string must not be empty, as back() has no defined result then; SetEdges checks this
    // first. For "}." the result is the bracket, while a lone "." is returned itself.
    const char16_t last = chars.back();
    if (chars.size() > 1 && IsAmong(last, u".;,")) {
        return chars[chars.size() - 2];
    }
    return last;
}

// The sentence marks of a line's end, which unlike those of a paragraph's end leave out the semicolon: it has a
// feature of its own.
bool EndsSentence(char16_t character)
{
    return character != u';' && IsSentenceEnd(character);
}

int CountWords(std::u16string_view chars)
{
    // The opening word is counted in advance, so even an empty string gives 1 and the doubled
    // count passed to LogOf is at least 2. A further word counts only at its first letter or
    // digit: "a - b" gives 2, as the dash alone starts no word.
    int count = 1;
    bool isInWord = true;
    for (const char16_t character : chars) {
        if (Tsl::IsSpace(character)) {
            isInWord = false;
        } else if (IsLetterOrDigit(character) && !isInWord) {
            ++count;
            isInWord = true;
        }
    }
    return count;
}

int CountDottedWords(std::u16string_view chars)
{
    int count = 0;
    bool isAfterDot = false;
    bool isCounted = false;
    for (const char16_t character : chars) {
        if (Tsl::IsSpace(character)) {
            isAfterDot = false;
            isCounted = false;
        } else if (IsLetterOrDigit(character)) {
            if (isAfterDot && !isCounted) {
                ++count;
            }
            isCounted = true;
        } else if (character == u'.') {
            isAfterDot = true;
        }
    }
    return count;
}

bool HasWordAfterDoubleBackslash(std::u16string_view chars)
{
    for (int position = 1; position + 1 < std::ssize(chars); ++position) {
        if (Tsl::IsSpace(chars[position - 1]) && chars[position] == u'\\' && chars[position + 1] == u'\\') {
            return true;
        }
    }
    return false;
}

// The first letters or digits of the line are raised above it.
bool StartsWithSuperscript(const CBriefLine& line, std::u16string_view chars)
{
    const Tsl::CRleArray<BriefCharFlags>& flags = line.GetText().GetCharFlags();
    bool hasLetter = false;
    bool isRaised = false;
    for (int position = 0; position < std::ssize(chars); ++position) {
        // Marks before the first letter or digit are skipped, and the first one after it ends the
        // search. In "(12) text" only 1 and 2 are looked at, and one raised character among them
        // is enough.
        if (!IsLetterOrDigit(chars[position])) {
            if (hasLetter) {
                break;
            }
            continue;
        }
        hasLetter = true;
        isRaised = isRaised || flags[line.GetFirstLetter() + position].Has(BriefCharFlag::Superscript);
    }
    return isRaised;
}

template<class Predicate>
int CountChars(std::u16string_view chars, Predicate predicate)
{
    return static_cast<int>(std::ranges::count_if(chars, predicate));
}

void SetGeometry(const CBriefLine& line, const CBriefLine* previous, CRecord& record)
{
    const Tsl::CRect oriented = OrientedRect(line);
    const Tsl::CRect textRect = line.GetText().GetImageToText().ConvertRect(line.GetText().GetRect());
    const bool isRightToLeft = IsRightToLeft(line);
    // Start and end follow the reading direction. With a text from 100 to 900 and a line from 150
    // to 800, the start indent is 50 and the end indent 100; for a right-to-left line the two
    // swap. The features named left and right therefore hold start and end.
    const int startIndent = isRightToLeft ? textRect.right - oriented.right : oriented.left - textRect.left;
    const int endIndent = isRightToLeft ? oriented.left - textRect.left : textRect.right - oriented.right;
    TSL_ASSERT(endIndent >= 0);
    const int gap = CParagraphLinesDocumentLevelFeaturesCalculator::CalcLinesVerticalGap(previous, line);
    // Where no gap can be measured, as for the first line of the sequence, the line's own height
    // stands in, so -1 never reaches the record as a length.
    const int spaceBefore = gap == -1 ? oriented.Height() : gap;
    const Tsl::CArray<int>& spaces = line.GetSpaceWidths();
    const int widest = spaces.IsEmpty() ? 0 : *std::ranges::max_element(spaces);
    int spaceSum = 0;
    for (const int width : spaces) {
        spaceSum += width;
    }
    record[Feature(u"PLF_LeftIndent")] = static_cast<float>(startIndent);
    record[Feature(u"PLF_RightIndent")] = static_cast<float>(endIndent);
    // The space before the line and both indents are stored twice with equal raw values. Calculate
    // later divides each copy by a different size, so the copies differ only after
    // NormalizeFeatures.
    record[Feature(u"PLF_VertSpaceBeforeNormalizedByLineHeight")] = static_cast<float>(spaceBefore);
    record[Feature(u"PLF_LineHeight")] = static_cast<float>(line.GetLetterRect().Height());
    record[Feature(u"PLF_LargestSpaceWidth")] = static_cast<float>(widest);
    record[Feature(u"PLF_AverageSpaceWidth")] = spaces.IsEmpty() ? 0.0F : ShareOf(spaceSum, spaces.Size());
    record[Feature(u"PLF_VertSpaceBeforeNormalizedByInterline")] = static_cast<float>(spaceBefore);
    record[Feature(u"PLF_LeftIndentDivColWidth")] = static_cast<float>(startIndent);
    record[Feature(u"PLF_RightIndentDivColWidth")] = static_cast<float>(endIndent);
    record[Feature(u"PLF_IsRTL")] = Flag(isRightToLeft);
}

void SetEdges(std::u16string_view chars, CRecord& record)
{
    // The zeros only keep front() and back() from being called on an empty string. Each flag below
    // tests for emptiness again, so an empty line gets 0 throughout.
    const char16_t first = chars.empty() ? 0 : chars.front();
    const char16_t last = chars.empty() ? 0 : chars.back();
    const char16_t closing = chars.empty() ? 0 : ClosingCharOf(chars);
    const auto& dashes = Glotta::LettersSets::DashPunctuationMarks();
    record[Feature(u"PLF_IsFirstLetterDigit")] = Flag(!chars.empty() && Glotta::Unicode::GetDigits().Has(first));
    record[Feature(u"PLF_IsFirstLetterCapital")] = Flag(!chars.empty() && IsUppercaseOrTitlecase(first));
    record[Feature(u"PLF_IsFirstLetterSmall")] =
        Flag(!chars.empty() && Glotta::LettersSets::LowercaseLetters().Has(first));
    record[Feature(u"PLF_IsFirstLetterDash")] = Flag(!chars.empty() && dashes.Has(first));
    record[Feature(u"PLF_IsLastLetterEndOfSentencePuntuator")] = Flag(!chars.empty() && EndsSentence(last));
    record[Feature(u"PLF_IsLastLetterSemicolon")] = Flag(!chars.empty() && last == u';');
    record[Feature(u"PLF_IsLastLetterComma")] = Flag(!chars.empty() && last == u',');
    record[Feature(u"PLF_IsLastLetterColon")] = Flag(!chars.empty() && last == u':');
    record[Feature(u"PLF_IsLastLetterDash")] = Flag(!chars.empty() && dashes.Has(last));
    record[Feature(u"PLF_IsFirstLetterOpenTriangleBracket")] = Flag(!chars.empty() && first == u'<');
    // Closing brackets are tested on `closing` and sentence marks on `last`, so one line can set
    // both kinds: "};" sets the semicolon flag and the curly bracket flag.
    record[Feature(u"PLF_IsLastLetterClosingTriangleBracket")] = Flag(!chars.empty() && closing == u'>');
    record[Feature(u"PLF_IsFirstLetterOpenCurlyBracket")] = Flag(!chars.empty() && first == u'{');
    record[Feature(u"PLF_IsLastLetterClosingCurlyBracket")] = Flag(!chars.empty() && closing == u'}');
    record[Feature(u"PLF_IsFirstLetterNumberSign")] = Flag(!chars.empty() && first == u'#');
    record[Feature(u"PLF_HasWordStartsWithDoubleSlash")] = Flag(HasWordAfterDoubleBackslash(chars));
}

// The colour of letters is not kept in the page model, so no letter counts as coloured.
void SetLettering(const CBriefLine& line, std::u16string_view chars, CRecord& record)
{
    const Tsl::CRleArray<int>& thicknesses = line.GetText().GetLetterThicknesses();
    int inked = 0;
    int bold = 0;
    int thickness = 0;
    for (int position = 0; position < std::ssize(chars); ++position) {
        // Spaces count neither as letters nor towards thickness, so wide gaps between words don't
        // water down the averages. A blank line leaves `inked` at 0, and ShareOf then gives 0.
        if (Tsl::IsSpace(chars[position])) {
            continue;
        }
        ++inked;
        bold += IsBold(line, position) ? 1 : 0;
        thickness += thicknesses[line.GetFirstLetter() + position];
    }
    const int coloured = 0;
    record[Feature(u"PLF_LetterThickness")] = ShareOf(thickness, inked);
    record[Feature(u"PLF_BoldPart")] = ShareOf(bold, inked);
    record[Feature(u"PLF_FirstWordBoldPart")] = BoldShareOf(line, FirstWordOf(chars));
    record[Feature(u"PLF_LastWordBoldPart")] = BoldShareOf(line, LastWordOf(chars));
    record[Feature(u"PLF_ColorPart")] = ShareOf(coloured, CountChars(chars, IsLetterOrDigit));
    // A line of a single character is left out, whatever its flags say.
    record[Feature(u"PLF_IsFirstLetterSuperscript")] = Flag(chars.size() > 1 && StartsWithSuperscript(line, chars));
}

bool HasDropCapital(const CBriefLine& line)
{
    // The line's flag alone isn't enough: the text must also hold a leading-characters entry that
    // begins at this line's index. An empty line has no drop capital even when flagged.
    const auto& marked = line.GetText().GetLeadingChars();
    return line.GetLetterCount() > 0 && line.Has(BriefLineFlag::DropCapStart) &&
           std::ranges::any_of(marked,
                               [&](const CBriefLeadingChars& entry) { return entry.firstLine == line.GetIndex(); });
}

void SetTabs(const CBriefLine& line, std::u16string_view chars, CRecord& record)
{
    // The tab kinds form a bit mask with one bit per leader, so a line with several kinds of tab
    // sets several flags at once. Dots and middle dots share one feature.
    constexpr std::uint32_t PlainTab = 1U << static_cast<unsigned>(TextLayout::TabLeader::None);
    constexpr std::uint32_t DottedTab = (1U << static_cast<unsigned>(TextLayout::TabLeader::Dots)) |
                                        (1U << static_cast<unsigned>(TextLayout::TabLeader::MiddleDots));
    constexpr std::uint32_t UnderlinedTab = 1U << static_cast<unsigned>(TextLayout::TabLeader::Underscores);
    const std::uint32_t kinds = line.GetTabKinds();
    record[Feature(u"PLF_HasTab")] = Flag(line.GetTabCount() > 0);
    record[Feature(u"PLF_HasSimpleTab")] = Flag((kinds & PlainTab) != 0);
    record[Feature(u"PLF_HasDotsTab")] = Flag((kinds & DottedTab) != 0);
    record[Feature(u"PLF_HasColonInside")] = Flag(chars.find(u':') != std::u16string_view::npos);
    record[Feature(u"PLF_HasUnderlineTab")] = Flag((kinds & UnderlinedTab) != 0);
    record[Feature(u"PLF_TabCountPerLine")] = LogOf(line.GetTabCount() + 1.0);
}

struct CLineMarker {
    TEnumerationParserType type = EP_Unknown;
    int value = 0;
    int componentCount = 0;
};

std::optional<CLineMarker> ParseLineMarker(std::u16string_view chars)
{
    // The first parser that accepts the start of the line wins, so the order of LineMarkerTypes
    // decides the kind, value and component count of a marker that several could read.
    for (const TEnumerationParserType type : LineMarkerTypes) {
        if (const auto marker = GetEnumerationParser(type).ParseMarker(chars, MarkerBoundary::Separator)) {
            return CLineMarker{type, marker->value, marker->components.Size()};
        }
    }
    return std::nullopt;
}

// Hebrew letters, chapter keywords and full-width digits are markers, but of no kind of their own here.
void SetListItem(std::u16string_view chars, CRecord& record)
{
    const std::optional<CLineMarker> marker = ParseLineMarker(chars);
    const TEnumerationParserType type = marker ? marker->type : EP_Unknown;
    record[Feature(u"PLF_CanBeParsedLikeListItem")] = Flag(marker.has_value());
    record[Feature(u"PLF_Is123ListItem")] = Flag(type == EP_Parser123);
    // The range tests here and for letters rely on the order of the TEnumerationParserType values.
    // An enumerator added or moved between the bounds changes which markers set these flags.
    record[Feature(u"PLF_IsGenericDigitListItem")] = Flag(EP_Burmese123 <= type && type <= EP_Circle123);
    record[Feature(u"PLF_IsLetterListItem")] =
        Flag((EP_abc <= type && type <= EP_abv) || type == EP_FullWidth_abc || type == EP_FullWidth_ABC_Capital);
    record[Feature(u"PLF_IsBulletListItem")] = Flag(type == EP_Bullet);
    record[Feature(u"PLF_IsRomanListItem")] = Flag(type == EP_ivx || type == EP_IVX_Capital);
    record[Feature(u"PLF_IsAsteriskListItem")] = Flag(type == EP_Asterisk || type == EP_AsteriskOnly);
    record[Feature(u"PLF_LastNumeratorPartValue")] = marker ? static_cast<float>(marker->value) : NoValue;
    record[Feature(u"PLF_NumeratorPartCount")] = marker ? static_cast<float>(marker->componentCount) : NoValue;
}

void SetCounts(const CBriefLine& line, std::u16string_view chars, int lineCount, CRecord& record)
{
    const auto& capitals = Glotta::Unicode::GetLettersWithCase(Glotta::TSymbolCase::Upper);
    const auto& digits = Glotta::Unicode::GetDigits();
    record[Feature(u"PLF_HasRTL")] = Flag(CParagraphLinesDocumentLevelFeaturesCalculator::HasRtlLanguage(line));
    record[Feature(u"PLF_HasCJK")] = Flag(CParagraphLinesDocumentLevelFeaturesCalculator::HasCjkLanguage(line));
    record[Feature(u"PLF_HasArabic")] = Flag(CParagraphLinesDocumentLevelFeaturesCalculator::HasArabicLanguage(line));
    // The count is that of the whole sequence passed to Calculate, so each line of it gets the
    // same value.
    record[Feature(u"PLF_ColumnLineCount")] = LogOf(lineCount + 1.0);
    record[Feature(u"PLF_TextWordCount")] = LogOf(2.0 * CountWords(chars));
    record[Feature(u"PLF_HasDropCap")] = Flag(HasDropCapital(line));
    record[Feature(u"PLF_FirstWordLength")] = LogOf(FirstWordOf(chars).length + 1.0);
    record[Feature(u"PLF_DotCount")] = LogOf(CountChars(chars, [](char16_t c) { return c == u'.'; }) + 1.0);
    record[Feature(u"PLF_DotInsideWordCount")] = LogOf(CountDottedWords(chars) + 1.0);
    record[Feature(u"PLF_DigitCount")] = LogOf(CountChars(chars, [&](char16_t c) { return digits.Has(c); }) + 1.0);
    record[Feature(u"PLF_LetterCount")] = LogOf(CountChars(chars, [](char16_t c) { return !Tsl::IsSpace(c); }) + 1.0);
    record[Feature(u"PLF_LastWordLength")] = LogOf(LastWordOf(chars).length + 1.0);
    record[Feature(u"PLF_CapitalLettersCount")] =
        LogOf(CountChars(chars, [&](char16_t c) { return capitals.Has(c); }) + 1.0);
    // A constant, but it must be written, since Calculate asserts that no UnsetValue is left in
    // the record.
    record[Feature(u"PLF_IsInTable")] = 0;
}

template<class Test>
bool HasLanguage(const CBriefLine& line, Test test)
{
    for (const Glotta::LanguageId language : line.GetLanguages()) {
        if (test(language)) {
            return true;
        }
    }
    return false;
}

} // namespace

Tsl::CPtr<CParagraphLinesFeatures>
CParagraphLinesDocumentLevelFeaturesCalculator::Calculate(std::span<const CBriefLine* const> lines)
{
    const int count = static_cast<int>(lines.size());
    auto features = Tsl::MakeObject<CParagraphLinesFeatures>(count);
    for (int i = 0; i < count; ++i) {
        features->GetRecord(i).fill(UnsetValue);
    }
    const int lineHeight = CalcMedianLineHeight(lines);
    const int interlineGap = CalcMedianInterlineGap(lines);
    // Without any measurable gap, as for a single line, the line height takes over as divisor.
    // Measured gaps are at least 1, so the divisor can't be 0 on that path.
    const int gapDivisor = interlineGap == -1 ? lineHeight : interlineGap;
    // This must follow the filling above, which would otherwise wipe out the wrap marks written
    // here, and come before the assertion at the end of the loop, which needs them set.
    const Tsl::CArray<int> widths = CalcColumnWidths(lines, *features);
    for (int i = 0; i < count; ++i) {
        CRecord& record = features->GetRecord(i);
        CalcLineFeatures(*lines[i], i > 0 ? lines[i - 1] : nullptr, count, record);
        // The three calls cover neighbouring ranges in the order of the names: seven values by
        // line height, one by the gap, two by column width. With a line height of 40, an indent of
        // 20 becomes 0.5. A feature moved in that order changes its divisor, and the flags from
        // PLF_IsRTL on must stay outside the ranges.
        NormalizeFeatures(record, Feature(u"PLF_LeftIndent"), Feature(u"PLF_VertSpaceBeforeNormalizedByInterline"),
                          lineHeight);
        NormalizeFeatures(record, Feature(u"PLF_VertSpaceBeforeNormalizedByInterline"),
                          Feature(u"PLF_LeftIndentDivColWidth"), gapDivisor);
        NormalizeFeatures(record, Feature(u"PLF_LeftIndentDivColWidth"), Feature(u"PLF_IsRTL"), widths[i]);
        TSL_ASSERT(std::ranges::find(record, UnsetValue) == record.end());
    }
    return features;
}

int CParagraphLinesDocumentLevelFeaturesCalculator::CalcMedianLineHeight(std::span<const CBriefLine* const> lines)
{
    TSL_ASSERT(!lines.empty());
    Tsl::CArray<int> heights;
    for (const CBriefLine* line : lines) {
        heights.Add(OrientedRect(*line).Height());
    }
    std::ranges::sort(heights);
    // Sorted heights 30, 32, 40 and 41 give index 2 and so 40. The median keeps a few very tall or
    // flat lines from shifting the scale of all records.
    return heights[heights.Size() / 2];
}

int CParagraphLinesDocumentLevelFeaturesCalculator::CalcMedianInterlineGap(std::span<const CBriefLine* const> lines)
{
    Tsl::CArray<int> gaps;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Pairs without a gap are left out, since their -1 would sort to the front and pull the
        // median down.
        if (const int gap = CalcLinesVerticalGap(lines[i - 1], *lines[i]); gap != -1) {
            gaps.Add(gap);
        }
    }
    if (gaps.IsEmpty()) {
        return -1;
    }
    std::ranges::sort(gaps);
    return gaps[gaps.Size() / 2];
}

// Within one text the next line always stands below; across texts only a line that the one before overlaps from
// above has a gap.
int CParagraphLinesDocumentLevelFeaturesCalculator::CalcLinesVerticalGap(const CBriefLine* previous,
                                                                         const CBriefLine& line)
{
    if (previous == nullptr) {
        return -1;
    }
    const Tsl::CRect current = OrientedRect(line);
    if (&previous->GetText() == &line.GetText()) {
        // Letters that reach up to or past the measure of the line above would give 0 or less; the
        // limit of 1 keeps the gap usable as a divisor and distinct from the -1 for no gap.
        return std::max(1, current.top - previous->GetMeanLetterMeasure());
    }
    if (&previous->GetText().GetPage() != &line.GetText().GetPage()) {
        return -1;
    }
    const Tsl::CRect above = OrientedRect(*previous);
    // Lines that only touch at a side don't overlap. The test of the bottoms rejects a line that
    // starts higher up, such as the top of the next column after the foot of the last one.
    if (above.right <= current.left || above.left >= current.right || above.bottom >= current.bottom) {
        return -1;
    }
    return std::max(1, current.top - previous->GetMeanLetterMeasure());
}

Tsl::CArray<int>
CParagraphLinesDocumentLevelFeaturesCalculator::CalcColumnWidths(std::span<const CBriefLine* const> lines,
                                                                 CParagraphLinesFeatures& features)
{
    Tsl::CArray<int> widths;
    int first = 0;
    // Needs at least one line. Calculate meets this by calling CalcMedianLineHeight first, which
    // asserts it.
    Tsl::CRect group = lines[0]->GetLetterRect();
    // Reads `first` and `group` by reference, so it must run before the loop resets them for the
    // next run. It adds one width for each line of the run, which keeps `widths` in step with
    // `lines`.
    const auto endGroup = [&](int end) {
        const CBriefText& text = lines[first]->GetText();
        SetWrapFlags(lines, first, end, group, text.GetPage(), features);
        const DocumentProcessing::Rotation rotation = text.GetImageToText().GetRotation();
        const bool isTurned = rotation == DocumentProcessing::Rotation::CounterClockwise ||
                              rotation == DocumentProcessing::Rotation::Clockwise;
        for (int i = first; i < end; ++i) {
            // The group is in image coordinates, where the lines of a text turned by a quarter run
            // vertically, so its height is the column's width.
            widths.Add(isTurned ? group.Height() : group.Width());
        }
    };
    for (int i = 1; i < std::ssize(lines); ++i) {
        const Tsl::CRect& rect = lines[i]->GetLetterRect();
        const bool isSameText = &lines[i]->GetText() == &lines[i - 1]->GetText();
        // A line of another text joins when it shares the run's page and overlaps it sideways.
        // Each joining line widens the group: 100 to 500 joined by 450 to 900 becomes 100 to 900,
        // so every line of the run gets the width 800.
        const bool isBelow = &lines[i]->GetText().GetPage() == &lines[first]->GetText().GetPage() && !rect.IsEmpty() &&
                             !group.IsEmpty() && group.left < rect.right && rect.left < group.right;
        if (isSameText || isBelow) {
            group = group.Union(rect);
            continue;
        }
        endGroup(i);
        first = i;
        group = rect;
    }
    endGroup(static_cast<int>(lines.size()));
    TSL_ASSERT(widths.Size() == std::ssize(lines));
    return widths;
}

void CParagraphLinesDocumentLevelFeaturesCalculator::SetWrapFlags(std::span<const CBriefLine* const> lines, int first,
                                                                  int end, const Tsl::CRect& group,
                                                                  const CBriefPage& page,
                                                                  CParagraphLinesFeatures& features)
{
    for (int i = first; i < end; ++i) {
        // Both marks are cleared once before the blocks are gone through, as several blocks may
        // mark the same line, even on both sides.
        features.GetRecord(i)[Feature(u"PLF_HasWrapOnLeft")] = 0;
        features.GetRecord(i)[Feature(u"PLF_HasWrapOnRight")] = 0;
    }
    for (const CBriefDaBlock* block : page.GetBlocks()) {
        const Tsl::CRect bounds = block->GetRegion().GetBoundingRect();
        // A block whose region holds the whole run surrounds it and so can't narrow it from one
        // side.
        if (group.IsEmpty() || bounds.IsEmpty() || !group.Intersects(bounds) || block->GetRegion().Contains(group)) {
            continue;
        }
        for (int i = first; i < end; ++i) {
            const Tsl::CRect& rect = lines[i]->GetLetterRect();
            if (rect.IsEmpty() || bounds.top >= rect.bottom || rect.top >= bounds.bottom) {
                continue;
            }
            // The line's middle decides the side: for a line from 100 to 300 it is 200, so a block
            // starting at 350 sets the right mark. A middle within the block's bounds sets
            // neither.
            const int middle = (rect.left + rect.right) / 2;
            if (middle < bounds.left) {
                features.GetRecord(i)[Feature(u"PLF_HasWrapOnRight")] = 1;
            } else if (middle > bounds.right) {
                features.GetRecord(i)[Feature(u"PLF_HasWrapOnLeft")] = 1;
            }
        }
    }
}

void CParagraphLinesDocumentLevelFeaturesCalculator::CalcLineFeatures(const CBriefLine& line,
                                                                      const CBriefLine* previous, int lineCount,
                                                                      CRecord& record)
{
    const std::u16string_view chars = StringOf(line);
    SetGeometry(line, previous, record);
    SetEdges(chars, record);
    SetLettering(line, chars, record);
    SetTabs(line, chars, record);
    SetListItem(chars, record);
    SetCounts(line, chars, lineCount, record);
}

void CParagraphLinesDocumentLevelFeaturesCalculator::NormalizeFeatures(CRecord& record, int first, int end, int divisor)
{
    TSL_ASSERT(divisor >= 1);
    // The range is half open, so the feature passed as `end` keeps its value. Calling this twice
    // for one range would scale its values twice.
    const float reciprocal = 1.0F / static_cast<float>(divisor);
    for (int index = first; index < end; ++index) {
        record[index] *= reciprocal;
    }
}

bool CParagraphLinesDocumentLevelFeaturesCalculator::HasRtlLanguage(const CBriefLine& line)
{
    return HasLanguage(line, Glotta::Languages::IsArabicFarsiOrHebrew);
}

bool CParagraphLinesDocumentLevelFeaturesCalculator::HasCjkLanguage(const CBriefLine& line)
{
    return HasLanguage(line, Glotta::Languages::IsCjk);
}

// Narrower than HasRtlLanguage: a line in Hebrew alone sets that feature but not this one.
bool CParagraphLinesDocumentLevelFeaturesCalculator::HasArabicLanguage(const CBriefLine& line)
{
    return HasLanguage(line, [](Glotta::LanguageId language) {
        return Glotta::Languages::IsVariantOf(language, Glotta::Languages::Arabic);
    });
}

} // namespace Lumora
