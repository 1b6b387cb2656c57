/*
 * Judges fields by the text on their two sides. GetLabelTexts takes that text from the field's own
 * line or, for a side that is empty there, from a line beside its rules, and strips the marks that
 * carry no meaning. HasPlausibleLabel decides on these texts for one candidate, while
 * LooksLikeContents counts over several fields how many have a title before and a page number
 * after them. Neither changes the field or the page.
 */
#include "tabs/fields/FieldLabels.h"

#include "tabs/fields/EntryField.h"
#include "tabs/fields/FormPage.h"
#include "tessil/UnicodeSet.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

using Tsl::CUnicodeString;

namespace {

constexpr std::u16string_view LeaderMarks = u".,";
constexpr std::u16string_view MeaninglessMarks = u"\t ,_'\"\\/";
// In HasPlausibleLabel this limits the length of the whole text after the field, in
// LooksLikeContents only the count of its digits.
constexpr int MaxPageNumberDigits = 3;

struct CLabelTexts {
    CUnicodeString before;
    CUnicodeString after;
    // The text after the field comes from the field's own line.
    bool isAfterOnSameLine = false;
};

CUnicodeString Without(std::u16string_view unwanted, const CUnicodeString& text)
{
    CUnicodeString rest;
    for (const char16_t character : text) {
        if (!IsAmong(character, unwanted)) {
            rest += character;
        }
    }
    return rest;
}

int CountDigits(const CUnicodeString& text)
{
    return static_cast<int>(std::ranges::count_if(text, IsDecimalDigit));
}

// The words of the first line that stands on the level of the field's rules, where the test wants it, and is not
// parted from them by a vertical rule.
template<class IsBeside>
CUnicodeString GetTextOfLineBeside(const CEntryField& field, const CFormPage& page, IsBeside isBeside)
{
    // Without rules there is no level to compare lines with, so such a field knows only the text
    // of its own line.
    if (!field.HasSeparators()) {
        return {};
    }
    const int xHeight = page.XHeight();
    Tsl::CRect reach = field.UniteSeparatorRects();
    for (const IPreOutText* text : page.Texts()) {
        for (const IPreOutLine& line : text->Lines()) {
            const Tsl::CRect& rect = line.ImageRect();
            const int descent = rect.bottom - reach.bottom;
            // With an x-height of 20 and rules that end at 500, the line's bottom may lie from 461
            // to 509. The top must be clearly above the rules, which keeps out specks and other
            // flat lines.
            const bool isLevel = rect.top < reach.top - xHeight / 3 && -2 * xHeight < descent && descent < xHeight / 2;
            if (!isLevel || !isBeside(rect, reach)) {
                continue;
            }
            // The rectangle has to span both the line and the rules, or a vertical rule between
            // them would go unnoticed.
            reach |= rect;
            if (!page.IsRectCrossedByVerticalSeparator(reach, xHeight)) {
                return line.GetString().Left(line.GetLetterCount() - 1);
            }
        }
    }
    return {};
}

CUnicodeString GetLeftLineText(const CEntryField& field, const CFormPage& page)
{
    return GetTextOfLineBeside(field, page, [&](const Tsl::CRect& line, const Tsl::CRect& rules) {
        // Negative when there is a gap. With an x-height of 20 and rules from 300, the line may
        // end anywhere from 240 to 340, but must begin before the rules and end before they do.
        const int overlap = line.right - rules.left;
        return line.left < rules.left && line.right < rules.right && -3 * page.XHeight() <= overlap &&
               overlap <= 2 * page.XHeight();
    });
}

CUnicodeString GetRightLineText(const CEntryField& field, const CFormPage& page)
{
    return GetTextOfLineBeside(field, page, [&](const Tsl::CRect& line, const Tsl::CRect& rules) {
        // The line may start over the rules, or less than three x-heights behind them.
        return line.left > rules.left && line.right > rules.right && line.left - rules.right < 3 * page.XHeight();
    });
}

CLabelTexts SplitOwnLine(const CEntryField& field, const CFormPage& page)
{
    CLabelTexts labels;
    // A label may run one x-height into the field, as the edges of words and rules are seldom
    // exact.
    const int labelEnd = field.GetMainRect().left + page.XHeight();
    bool isFieldPassed = false;
    for (const IPreOutWord& word : field.line->Words()) {
        if (isFieldPassed) {
            // Behind a dotted rule, single dots and commas are remains of the leader and not text.
            labels.after += field.HasDottedRule() ? Without(LeaderMarks, word.GetString()) : word.GetString();
        } else if (word.ImageRect().right <= labelEnd) {
            labels.before += word.GetString();
        } else {
            // The first word that ends beyond labelEnd is taken for the field itself and goes into
            // neither text. With a limit of 320, a word up to 290 is label, a blank up to 600 is
            // the field, and what follows is the text after it.
            isFieldPassed = true;
        }
    }
    return labels;
}

CLabelTexts GetLabelTexts(const CEntryField& field, const CFormPage& page)
{
    const CLabelTexts own = field.line != nullptr ? SplitOwnLine(field, page) : CLabelTexts();
    // Each side falls back on its own. The test comes before the stripping, so a side that holds
    // just a tab counts as present: no line beside is asked, and the text ends up empty.
    return {.before = Without(MeaninglessMarks, own.before.IsEmpty() ? GetLeftLineText(field, page) : own.before),
            .after = Without(MeaninglessMarks, own.after.IsEmpty() ? GetRightLineText(field, page) : own.after),
            .isAfterOnSameLine = !own.after.IsEmpty()};
}

bool IsSolidLine(const CEntryField& field)
{
    // A field without rules was made from a word, so the word is there in the second case.
    return field.HasSeparators() ? !field.HasDottedRule() : field.word->GetFirstLetter().GetChar() == u'_';
}

// For a field without a rule, with text on both sides.
bool IsPunctuation(const IPreOutWord& word, const CLabelTexts& labels)
{
    // First and Last need texts that are not empty; HasPlausibleLabel has dealt with the empty
    // ones before it calls.
    const bool isBetweenSentences = labels.before.Last() == u'.' && IsUppercaseOrTitlecase(labels.after.First());
    // A horizontal stroke of CJK writing is easily read as an underscore.
    const bool isCjkStroke =
        word.GetString() == u"_" && (IsCjkCharacter(labels.before.First()) || IsCjkCharacter(labels.after.First()));
    return isBetweenSentences || isCjkStroke;
}

} // namespace

bool HasPlausibleLabel(const CEntryField& field, const CFormPage& page)
{
    const CLabelTexts labels = GetLabelTexts(field, page);
    if (labels.after.IsEmpty()) {
        return !labels.before.IsEmpty();
    }
    if (labels.before.IsEmpty()) {
        // A sentence goes on behind the blank.
        return labels.isAfterOnSameLine && !IsUppercaseOrTitlecase(labels.after.First());
    }
    // A short text with a digit reads as a page number or an amount already filled in: "12" and
    // "5kg" are refused, "12kg" is long enough to pass.
    if (labels.after.Length() <= MaxPageNumberDigits && CountDigits(labels.after) > 0) {
        return false;
    }
    if (!field.HasSeparators()) {
        return !IsPunctuation(*field.word, labels);
    }
    // Dots that lead up to a shorter text are a leader.
    constexpr int MinLengthAfterDots = 6;
    // After a solid rule a label such as "Date" is accepted, after dots its four letters are too
    // few.
    return !field.HasDottedRule() || labels.after.Length() >= MinLengthAfterDots;
}

bool LooksLikeContents(std::span<const CEntryField> fields, const CFormPage& page)
{
    constexpr int MinCertainEntryCount = 6;
    constexpr int MaxPageReferenceLength = 9;
    if (fields.size() < 2) {
        return false;
    }

    int entryCount = 0;
    int blankCount = 0;
    for (const CEntryField& field : fields) {
        // A solid line is no leader. Its texts are left empty on purpose, so that it counts as a
        // blank below.
        const CLabelTexts labels = IsSolidLine(field) ? CLabelTexts() : GetLabelTexts(field, page);
        if (labels.before.IsEmpty() || labels.after.IsEmpty()) {
            ++blankCount;
            continue;
        }
        const CUnicodeString reference = Without(LeaderMarks, labels.after);
        const int digitCount = CountDigits(reference);
        // "12" and "Page12" are entries. A text without digits, or with too many, counts neither
        // as an entry nor as a blank.
        if (0 < digitCount && digitCount <= MaxPageNumberDigits && reference.Length() <= MaxPageReferenceLength) {
            ++entryCount;
        }
    }
    // Six entries settle it, however many blanks there are. Below that the entries must outnumber
    // the blanks: 3 against 2 is enough, 3 against 3 is not.
    return entryCount >= MinCertainEntryCount || entryCount > blankCount;
}

} // namespace Lumora
