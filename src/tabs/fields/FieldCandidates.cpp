/*
 * Collects candidates in two passes. The first makes a field of each word that looks like a blank
 * and adds a rule that lies under it; the second takes the thin horizontal rules that no such
 * field holds, and ties each to the line whose baseline it continues, if there is one. The second
 * pass needs the result of the first, or a rule under a run of underscores would give a second
 * field. The texts are not changed, but the fields keep pointers to their lines, words and rules.
 */
#include "tabs/fields/FieldCandidates.h"

#include "hostapi/Page.h"
#include "tabs/fields/FormPage.h"
#include "util/Units.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using DocumentProcessing::ISeparatorBlock;
using TextLayout::TabLeader;

namespace {

// The indexes of the words around a field, and of the word that is the field, as far as there are such.
struct CPlaceInLine {
    int wordBefore = Tsl::NotFound;
    int wordAfter = Tsl::NotFound;
    int word = Tsl::NotFound;

    // The neighbours may lie outside the line, at -1 or at the word count. PutInLine checks each
    // index before it uses it.
    static CPlaceInLine OfWord(int index) { return {index - 1, index + 1, index}; }
};

void PutInLine(CEntryField& field, IPreOutLine& line, CPlaceInLine place)
{
    const auto isWord = [&](int index) { return 0 <= index && index < line.GetWordCount(); };
    field.line = &line;
    field.position = LinePosition::Left;
    if (isWord(place.word)) {
        field.word = &line.GetWord(place.word);
    }
    if (isWord(place.wordBefore)) {
        field.charBefore = line.GetWord(place.wordBefore).GetLastLetter().GetChar();
    }
    if (isWord(place.wordAfter)) {
        field.charAfter = line.GetWord(place.wordAfter).GetFirstLetter().GetChar();
    }
}

bool IsUnderlined(const Tsl::CRect& line, const CFormPage& page)
{
    constexpr int MinOverlapPercent = 97;
    return std::ranges::any_of(page.Separators(), [&](const ISeparatorBlock* separator) {
        const Tsl::CRect rule = separator->GetRegion().GetBoundingRect();
        // The rule's bottom may lie anywhere from the top of the line to a third of an x-height
        // below it.
        if (rule.bottom < line.top || rule.bottom > line.bottom + page.XHeight() / 3) {
            return false;
        }
        return (rule.left <= line.left && line.right <= rule.right) ||
               rule.HorizontalOverlap(line) * HundredPercent > MinOverlapPercent * std::max(rule.Width(), line.Width());
    });
}

bool IsGarbled(const IPreOutLine& line)
{
    constexpr int MaxCorrectedPercent = 40;
    const auto letters = line.Letters();
    const auto correctedCount =
        std::ranges::count_if(letters, [](const IPreOutLetter& letter) { return letter.IsCorrected(); });
    // A line much higher than wide is no real line of text. The limit for corrected letters is
    // rounded down: of 20 letters 9 must be corrected, of 2 letters a single one is enough.
    return line.ImageRect().Height() > 2 * line.ImageRect().Width() ||
           correctedCount > letters.Size() * MaxCorrectedPercent / HundredPercent;
}

bool IsBlankToFill(const IPreOutWord& word)
{
    // Fewer dots are an ellipsis.
    constexpr int MinDotCount = 5;
    const bool isLeader = word.GetLeaderKind() == TabLeader::Dots || word.GetLeaderKind() == TabLeader::Underscores;
    if (!word.IsOrdinary() && !(word.IsSpaceOrTab() && isLeader)) {
        return false;
    }
    const auto letters = word.Letters();
    // Every letter must fit, so a word with a blank attached to it is refused. One underscore is
    // enough, dots need a word of at least five letters, and a tab counts only if it has a leader.
    return std::ranges::all_of(letters, [&](const IPreOutLetter& letter) {
        const char16_t character = letter.GetChar();
        return character == u'_' || (character == u'.' && letters.Size() >= MinDotCount) ||
               (character == TabChar && isLeader);
    });
}

bool IsSeparatorUnderWord(const ISeparatorBlock& separator, const IPreOutWord& word, const CFormPage& page)
{
    const Tsl::CRect& wordRect = word.ImageRect();
    const Tsl::CRect rule = GetSeparatorRect(separator);
    if (separator.GetStyle() == DocumentProcessing::SeparatorStyle::Unknown || !IsHorizontal(separator) ||
        std::abs(wordRect.bottom - rule.top) > page.XHeight()) {
        return false;
    }
    // A word lies within its line, so only the part of the rule under the line can overlap it.
    const int lengthUnderLine = std::max(rule.HorizontalOverlap(word.GetLine().ImageRect()), 0);
    // The more of the line a rule underlies, the more of it the word must cover. For a word 90
    // wide and 240 of the rule under the line, an overlap of 80 is needed. With 300 it would be
    // 100, more than the word has, so the rule belongs to the line and not to the word.
    return rule.HorizontalOverlap(wordRect) >= std::max(wordRect.Width(), lengthUnderLine) / 3 &&
           !page.IsInsidePictureOrBarcode(rule);
}

CEntryField MakeWordCandidate(IPreOutLine& line, int wordIndex, const CFormPage& page)
{
    CEntryField field;
    PutInLine(field, line, CPlaceInLine::OfWord(wordIndex));
    for (const ISeparatorBlock* separator : page.Separators()) {
        if (IsSeparatorUnderWord(*separator, *field.word, page)) {
            field.AddSeparator(*separator);
            // One rule at most goes to a word. Another one under the same word stays without a
            // holder and is judged again among the lonely rules.
            break;
        }
    }
    return field;
}

Tsl::CArray<CEntryField> FindWordCandidates(const CFormPage& page)
{
    Tsl::CArray<CEntryField> candidates;
    for (IPreOutText* text : page.HorizontalTexts()) {
        for (IPreOutLine& line : text->Lines()) {
            for (int index = 0; index < line.GetWordCount(); ++index) {
                // A line that is underlined as a whole gives no word candidates, so its rule stays
                // free for the second pass.
                if (IsBlankToFill(line.GetWord(index)) && !IsUnderlined(line.ImageRect(), page) && !IsGarbled(line)) {
                    candidates.Add(MakeWordCandidate(line, index, page));
                }
            }
        }
    }
    return candidates;
}

// A rule there belongs to a running title, or is the shadow of the paper's edge.
bool IsAtPageEdge(const Tsl::CRect& rule, const CFormPage& page)
{
    const Tsl::CSize size = page.HostPage().GetImageSize();
    const int margin = page.XHeight();
    // The top margin is the widest. With an x-height of 20 and an image 3500 high, a rule must
    // keep 20 from the left, right and bottom edges, but 60 from the top; on an image 7000 high it
    // is 70.
    return rule.left < margin || size.width - rule.right < margin || size.height - rule.bottom < margin ||
           rule.top < std::max(3 * margin, size.height / HundredPercent);
}

bool IsSeparatorDuplicate(const ISeparatorBlock& separator, const CFormPage& page)
{
    constexpr int MinDistance = 5;
    const Tsl::CRect rule = GetSeparatorRect(separator);
    return std::ranges::any_of(page.Separators(), [&](const ISeparatorBlock* another) {
        const Tsl::CRect other = GetSeparatorRect(*another);
        // The other rule must reach at least as far on both sides, and either the tops or the
        // bottoms must be less than 5 apart. A rule from 100 to 400 at 500 duplicates one from 90
        // to 410 at 503.
        return another != &separator && other.left <= rule.left && rule.right <= other.right &&
               std::min(std::abs(other.top - rule.top), std::abs(other.bottom - rule.bottom)) < MinDistance;
    });
}

Tsl::CArray<const ISeparatorBlock*> FindLonelySeparators(std::span<const CEntryField> candidates, const CFormPage& page)
{
    Tsl::CArray<const ISeparatorBlock*> lonely;
    for (const ISeparatorBlock* separator : page.Separators()) {
        const Tsl::CRect rule = GetSeparatorRect(*separator);
        const auto holdsIt = [&](const CEntryField& field) { return field.separators.Has(separator); };
        // A rule may be at most half an x-height thick; thicker ones are bars. The last test
        // compares with all separators of the page, not just with those accepted here.
        if (IsHorizontal(*separator) && 2 * separator->GetThickness() <= page.XHeight() && !page.IsInsideTable(rule) &&
            !page.IsInsidePictureOrBarcode(rule) && !IsAtPageEdge(rule, page) &&
            std::ranges::none_of(candidates, holdsIt) && !IsSeparatorDuplicate(*separator, page)) {
            lonely.Add(separator);
        }
    }
    return lonely;
}

bool LeadsUpToRule(const Tsl::CRect& line, const Tsl::CPoint& ruleStart, int xHeight)
{
    // Positive when the line reaches below the start of the rule. With an x-height of 20 and a
    // rule at 500, the line's bottom must lie between 481 and 509, and its top above 494. The line
    // may end up to 60 before the rule, or run on past its start.
    const int descent = line.bottom - ruleStart.y;
    return line.top < ruleStart.y - xHeight / 3 && -xHeight < descent && descent < xHeight / 2 &&
           line.left < ruleStart.x && line.right >= ruleStart.x - 3 * xHeight;
}

bool HasWordOverRule(const IPreOutLine& line, const Tsl::CRect& rule)
{
    return std::ranges::any_of(line.Words(), [&](const IPreOutWord& word) {
        // Touching is enough, as an overlap of 0 counts. Spaces and tabs do not, since a rule may
        // well lie in the gap they form.
        return word.IsOrdinary() && word.ImageRect().HorizontalOverlap(rule) >= 0;
    });
}

// The line on whose baseline the rule lies, or null. A rule under words underlines them, and is no part of a line.
IPreOutLine* FindBaselineLine(const ISeparatorBlock& separator, const CFormPage& page)
{
    const Tsl::CRect rule = GetSeparatorRect(separator);
    for (IPreOutText* text : page.HorizontalTexts()) {
        for (IPreOutLine& line : text->Lines()) {
            if (LeadsUpToRule(line.ImageRect(), separator.GetStart(), page.XHeight()) &&
                !page.IsRectCrossedByVerticalSeparator(line.ImageRect() | rule, page.XHeight())) {
                // The first line that fits decides. If it has words over the rule, no other line
                // is tried, and the field is left to AttachLine.
                return HasWordOverRule(line, rule) ? nullptr : &line;
            }
        }
    }
    return nullptr;
}

// A rule that lies in no gap of the line follows its last word.
CPlaceInLine LocateInLine(const IPreOutLine& line, const Tsl::CRect& rule)
{
    for (int index = 0; index + 1 < line.GetWordCount(); ++index) {
        const IPreOutWord& word = line.GetWord(index);
        const IPreOutWord& next = line.GetWord(index + 1);
        // A space or tab that holds the whole rule is itself the field, so the writer can convert
        // it. For a word up to 80, a tab from 80 to 300 and a rule from 100 to 280 within its
        // height, the field is the tab.
        if (next.IsSpaceOrTab() && next.ImageRect().Contains(rule)) {
            return CPlaceInLine::OfWord(index + 1);
        }
        if (word.ImageRect().right < rule.left && next.ImageRect().left > rule.right) {
            // The rule lies strictly between two words. If the left one is no space or tab, there
            // is no word to convert, and the field gets only its neighbours.
            return word.IsSpaceOrTab() ? CPlaceInLine::OfWord(index) : CPlaceInLine{index, index + 1};
        }
    }
    // For a line without words this gives -1, which PutInLine passes over.
    return {.wordBefore = line.GetWordCount() - 1};
}

void AddSeparatorCandidates(Tsl::CArray<CEntryField>& candidates, const CFormPage& page)
{
    // The list is complete before the first field is added. FindLonelySeparators looks at the
    // candidates through a span, which must not be in use when AddNew moves the array.
    for (const ISeparatorBlock* separator : FindLonelySeparators(candidates, page)) {
        CEntryField& field = candidates.AddNew();
        field.AddSeparator(*separator);
        if (IPreOutLine* line = FindBaselineLine(*separator, page)) {
            PutInLine(field, *line, LocateInLine(*line, GetSeparatorRect(*separator)));
        }
    }
}

} // namespace

Tsl::CArray<CEntryField> FindCandidates(const CFormPage& page)
{
    Tsl::CArray<CEntryField> candidates = FindWordCandidates(page);
    AddSeparatorCandidates(candidates, page);
    return candidates;
}

} // namespace Lumora
