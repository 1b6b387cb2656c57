/*
 * Finds the places on a page that may refer to a footnote, and mends values that were read too
 * short. BuildFootNoteParsers fills the parser list, CollectAnchorHypotheses walks the text and
 * records each reading, and RepairAnchorValues then compares the readings with each other. A
 * hypothesis stores its parser as an index, so collecting and repairing need the same parser list.
 * Order counts as well: repair searches forward only, so the hypotheses have to stay in the order
 * in which they were collected.
 */
#include "notes/footnotes/FootNoteAnchorFinder.h"

#include "lists/markers/EnumerationParser.h"
#include "lists/markers/EnumerationParsers.h"
#include "lists/markers/MarkerSymbols.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLetterGeometry.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraFrame.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <vector>

namespace Lumora {

namespace {

// The position in this array becomes the parser index of a hypothesis.
constexpr std::array AnchorParserTypes = {EP_Parser123, EP_IVX_Capital, EP_ivx,         EP_ABC_Capital,
                                          EP_abc,       EP_Asterisk,    EP_AsteriskOnly};

constexpr int MaxAnchorValue = 100000;
// Wider gaps between two good values are not mended.
constexpr int MaxRepairedGap = 7;

class CAnchorScanner {
public:
    CAnchorScanner(const CFootNoteParsers& parsers, Tsl::CPointerArray<CFootNoteAnchorHypothesis>& hypotheses)
        : parsers(parsers), hypotheses(hypotheses)
    {
    }

    // Tables are entered cell by cell, and a table inside a cell is scanned by the same method;
    // other element types are passed over.
    void ScanElement(const CBriefPageElement& element)
    {
        switch (element.GetType()) {
        case TextLayout::PageElementType::Text:
            TSL_ASSERT(element.GetText() != nullptr);
            for (CBriefLine* line : element.GetText()->GetLines()) {
                ScanLine(*line);
            }
            break;
        case TextLayout::PageElementType::Table:
            for (const CBriefDaBlock* cell : element.GetBlock().GetChildren()) {
                for (const CBriefPageElement* cellElement : cell->GetElements()) {
                    ScanElement(*cellElement);
                }
            }
            break;
        default:
            break;
        }
    }

private:
    const CFootNoteParsers& parsers;
    Tsl::CPointerArray<CFootNoteAnchorHypothesis>& hypotheses;

    void ScanLine(CBriefLine& line)
    {
        const std::u16string_view chars =
            line.GetText().GetChars().View().substr(line.GetFirstLetter(), line.GetLetterCount());
        const int length = static_cast<int>(chars.size());
        int position = 0;
        // Each branch moves on by at least one character, so the loop ends. Raised characters are
        // looked at first; elsewhere only the first of FootNoteMarks can start a run, and digits
        // and letters are taken as plain text.
        while (position < length) {
            if (IsRaised(line, position)) {
                position = ReadRaisedRun(line, chars, position);
            } else if (chars[position] == FootNoteMarks[0]) {
                int end = position + 1;
                while (end < length && chars[end] == FootNoteMarks[0]) {
                    ++end;
                }
                // A mark at the very start of a line is not read as an anchor, though its run is
                // still skipped.
                if (position >= 1) {
                    Read(line, chars, position, end);
                }
                position = end;
            } else {
                ++position;
            }
        }
    }

    static bool IsRaised(const CBriefLine& line, int position)
    {
        return line.GetText().GetCharFlags()[line.GetFirstLetter() + position].Has(BriefCharFlag::Superscript);
    }

    // Reads the raised run that starts at the position, leaving out its leading spaces, and returns where the scan
    // goes on: the end of the line when only spaces remain.
    int ReadRaisedRun(CBriefLine& line, std::u16string_view chars, int position)
    {
        const int length = static_cast<int>(chars.size());
        int start = position;
        while (start < length && IsRaised(line, start) && IsFootNoteSpace(chars[start])) {
            ++start;
        }
        if (start == length) {
            return length;
        }
        int end = start + 1;
        // A space ends the run: raised 12 3 is read as 12 and then, in the next call, as 3.
        while (end < length && IsRaised(line, end) && !IsFootNoteSpace(chars[end])) {
            ++end;
        }
        if (start >= 1) {
            Read(line, chars, start, end);
        }
        return end;
    }

    // One hypothesis for each parser that reads the whole run as a single value in range.
    void Read(CBriefLine& line, std::u16string_view chars, int start, int end)
    {
        // Only the text given to the parsers is trimmed; the hypothesis keeps start and end as the
        // scan found them.
        const std::u16string_view candidate = TrimFootNoteSpaces(chars.substr(start, end - start));
        for (int index = 0; index < parsers.Size(); ++index) {
            const std::optional<CEnumerationMarker> marker = ParseFootNoteMarker(*parsers[index], candidate);
            // Composite markers such as 2.3 are dropped, since the repair works on single numbers.
            if (marker && !marker->isComposite && marker->value >= 1 && marker->value <= MaxAnchorValue) {
                hypotheses.AddNew(marker->value, index, marker->grammar, line, start, end);
            }
        }
    }
};

// Fills the single gap between two good values: the first reading of the parser that can be a cut form of it.
void RepairOneGap(std::span<CFootNoteAnchorHypothesis* const> between, const CEnumerationParser& parser,
                  int parserIndex, int missing, int grammar)
{
    // For 11, 1, 13 the missing value is 12, and the 1 becomes 12 if the parser accepts it as a
    // cut form. The first reading that fits wins, even if others would fit too.
    for (CFootNoteAnchorHypothesis* hypothesis : between) {
        if (hypothesis->GetParserIndex() == parserIndex &&
            parser.IsContinuation(hypothesis->GetValue(), hypothesis->GetGrammar(), missing, grammar)) {
            hypothesis->SetValue(missing, grammar);
            return;
        }
    }
}

// Which of the missing values each reading can be a cut form of: a row per reading, a column per value.
using CGapCells = std::vector<std::vector<bool>>;

// The one value that the row can take, or -1.
int SingleColumnOf(const std::vector<bool>& row)
{
    // The result -1 stands both for a row with no value left and for one with several. A row that
    // has taken its value is cleared, so it is not picked again.
    int column = -1;
    for (int index = 0; index < static_cast<int>(row.size()); ++index) {
        if (row[index]) {
            if (column >= 0) {
                return -1;
            }
            column = index;
        }
    }
    return column;
}

// Once a row has taken a value, earlier rows keep only smaller values and later rows only greater ones.
void ClearTaken(CGapCells& cells, std::size_t row, int column)
{
    for (std::size_t other = 0; other < cells.size(); ++other) {
        std::vector<bool>& cellsOfRow = cells[other];
        for (int index = 0; index < static_cast<int>(cellsOfRow.size()); ++index) {
            if (other == row || (other < row && index >= column) || (other > row && index <= column)) {
                cellsOfRow[index] = false;
            }
        }
    }
}

// Fills a gap of several values: a reading that fits only one of the missing values takes it, and the values that
// it leaves to the others keep the order increasing.
void RepairWideGap(std::span<CFootNoteAnchorHypothesis* const> between, const CEnumerationParser& parser,
                   int parserIndex, int firstMissing, int gap, int grammar)
{
    std::vector<CFootNoteAnchorHypothesis*> rows;
    CGapCells cells;
    for (CFootNoteAnchorHypothesis* hypothesis : between) {
        if (hypothesis->GetParserIndex() != parserIndex) {
            continue;
        }
        // rows and cells have to grow together, because a row number is used as the index into
        // both.
        rows.push_back(hypothesis);
        std::vector<bool>& row = cells.emplace_back(gap);
        for (int column = 0; column < gap; ++column) {
            row[column] =
                parser.IsContinuation(hypothesis->GetValue(), hypothesis->GetGrammar(), firstMissing + column, grammar);
        }
    }
    bool hasAssigned = true;
    // Each assignment can leave another row with a single choice. Say 12, 13 and 14 are missing,
    // the first reading fits 12 and 13, and the second only 13: the second takes 13, which strikes
    // 13 from the first, and the next pass gives the first 12. Readings that still fit several
    // values keep their old one.
    while (hasAssigned) {
        hasAssigned = false;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const int column = SingleColumnOf(cells[row]);
            if (column >= 0) {
                rows[row]->SetValue(firstMissing + column, grammar);
                ClearTaken(cells, row, column);
                hasAssigned = true;
            }
        }
    }
}

} // namespace

bool IsFootNoteSpace(char16_t code)
{
    // A no-break space is not among these and counts as an ordinary character.
    return code == u' ' || code == u'\t' || code == u'\n' || code == u'\u2028';
}

std::optional<CEnumerationMarker> ParseFootNoteMarker(const CEnumerationParser& parser, std::u16string_view text)
{
    if (parser.Type() != EP_Asterisk) {
        return parser.ParseMarker(text, MarkerBoundary::EndOfText);
    }
    // The mark at index i of FootNoteMarks is read as symbol i of the asterisk table, so the two
    // have to keep the same order. Marks beyond the end of the table stay as they are.
    const CEnumerationSymbols symbols = MarkerSymbols::Asterisks();
    Tsl::CUnicodeString read(text);
    for (int position = 0; position < read.Length(); ++position) {
        const std::size_t mark = FootNoteMarks.find(read[position]);
        if (mark != std::u16string_view::npos && mark < symbols.size()) {
            read[position] = symbols[mark].CanonicalCharacter();
        }
    }
    return parser.ParseMarker(read.View(), MarkerBoundary::EndOfText);
}

std::u16string_view TrimFootNoteSpaces(std::u16string_view text)
{
    while (!text.empty() && IsFootNoteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsFootNoteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void BuildFootNoteParsers(CFootNoteParsers& parsers)
{
    // A list that already held parsers would shift the indexes away from the positions in
    // AnchorParserTypes.
    TSL_ASSERT(parsers.IsEmpty());
    for (const TEnumerationParserType type : AnchorParserTypes) {
        const int oldSize = parsers.Size();
        parsers.Add(&GetEnumerationParser(type));
        TSL_ASSERT(parsers.Size() == oldSize + 1);
    }
}

// Adds to the list without clearing it; a page without a primary structure adds nothing. Within a
// section the columns come before the frames, and this is the order that the repair sees.
void CollectAnchorHypotheses(const CBriefPage& page, const CFootNoteParsers& parsers,
                             Tsl::CPointerArray<CFootNoteAnchorHypothesis>& hypotheses)
{
    if (!page.IsBuiltFromLoadedPage() || page.GetPrimaryStructure() == nullptr) {
        return;
    }
    CAnchorScanner scanner(parsers, hypotheses);
    for (const CLumoraSection* section : page.GetPrimaryStructure()->GetSections()) {
        for (const CLumoraColumn* column : section->GetColumns()) {
            for (const CBriefPageElement* element : column->GetElements()) {
                scanner.ScanElement(*element);
            }
        }
        for (const CLumoraFrame* frame : section->GetFrames()) {
            for (const CPageElementPrimaryResult* binding : frame->GetBindings()) {
                scanner.ScanElement(binding->GetElement());
            }
        }
    }
}

// Pairs each hypothesis with a later one of the same parser and grammar that has a greater value,
// and treats the readings between them as possible cut forms of the missing values. In 4, 4, 7 the
// values 5 and 6 are missing, and the second 4 is tried against both. A mended value counts as it
// now stands when its own turn comes.
void RepairAnchorValues(std::span<CFootNoteAnchorHypothesis* const> hypotheses, const CFootNoteParsers& parsers)
{
    const int count = static_cast<int>(hypotheses.size());
    for (int i = 0; i < count; ++i) {
        const CFootNoteAnchorHypothesis& first = *hypotheses[i];
        const int value = first.GetValue();
        const int parserIndex = first.GetParserIndex();
        const int grammar = first.GetGrammar();
        int next = -1;
        int gap = 0;
        for (int j = i + 1; j < count; ++j) {
            const CFootNoteAnchorHypothesis& candidate = *hypotheses[j];
            if (candidate.GetParserIndex() != parserIndex || candidate.GetGrammar() != grammar ||
                candidate.GetValue() <= value) {
                continue;
            }
            // 3 and 11 leave 7 values, which is still mended. 3 and 12 leave 8, so the 12 is
            // passed over and the search goes on for a closer value.
            gap = candidate.GetValue() - value - 1;
            if (gap > MaxRepairedGap) {
                continue;
            }
            next = j;
            break;
        }
        // Consecutive values such as 4 and 5 have no gap, and where the two hypotheses are
        // neighbours there is no reading to fill it with.
        if (next < 0 || next == i + 1 || gap == 0) {
            continue;
        }
        const std::span<CFootNoteAnchorHypothesis* const> between = hypotheses.subspan(i + 1, next - i - 1);
        const CEnumerationParser& parser = *parsers[parserIndex];
        // With one missing value the first fitting reading is taken; with several, only a reading
        // that fits exactly one is changed.
        if (gap == 1) {
            RepairOneGap(between, parser, parserIndex, value + 1, grammar);
        } else {
            RepairWideGap(between, parser, parserIndex, value + 1, gap, grammar);
        }
    }
}

} // namespace Lumora
