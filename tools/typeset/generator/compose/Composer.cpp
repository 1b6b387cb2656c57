/*
 * Sets marked-up drafts as paragraphs and stacks their rows in a galley, which TakeGalley hands
 * over. On the main path, Add has Parse turn markup into styled text, lets the habits and chance
 * alter it, breaks it into slugs, and passes these to MakeRows, which makes the rows and records
 * the paragraph's truth; Append then settles the space between neighbours. Rows name their
 * paragraph by index, so the index is read before the truth is pushed. The pending space and the
 * last role carry over from one addition to the next, so drafts must be added in reading order.
 */
#include "tools/typeset/generator/compose/Composer.h"

#include "tools/typeset/text/Markup.h"
#include "tools/typeset/text/Sorts.h"

#include <algorithm>
#include <utility>

namespace Typeset {

namespace {

// A last line that is full is what makes a paragraph's end hard to see, and chance alone gives too few.
constexpr double FullLastLineShare = 0.06;
// A paragraph that follows a list or a display often goes on with the thought before it, and is not indented.
constexpr double IndentAfterDisplayShare = 0.6;
// Tells the sequence of the rare habits of type from the composer's own.
constexpr std::uint64_t HabitsSalt = 0x9E3779B97F4A7C15ULL;

} // namespace

// The parameter random hides the member. The seed of the habits comes from a copy and costs the
// composer no draw, but the last two initialisers must go through this->random: drawing from the
// parameter would leave the member to repeat the same numbers later.
CComposer::CComposer(const CDesign& design, CTypeCase& typeCase, std::vector<CParagraphTruth>& paragraphs,
                     CRandom random)
    : design(design),
      typeCase(typeCase),
      paragraphs(paragraphs),
      random(random),
      habits(design, CRandom(CRandom(random).Next() ^ HabitsSalt)),
      noteNumber(this->random.MostlyLow(0, 30)),
      allowsWidows(this->random.Chance(0.4))
{
}

std::string CComposer::Say(std::string_view pattern)
{
    return GetPhrasebook(design.voice).Expand(pattern, random);
}

std::string CComposer::Prose(int maxSentences)
{
    const bool hasSpaces = design.voice != Voice::Chinese && design.voice != Voice::Japanese;
    std::string text = Say("{sentence}");
    // About two texts in three have a length drawn evenly; the others lean towards few sentences.
    // At least one sentence is there even when the maximum is 0.
    const int count = random.Chance(0.65) ? random.Between(1, maxSentences) : random.MostlyLow(1, maxSentences);
    for (int i = 1; i < count; i++) {
        text += Say(hasSpaces ? " {sentence}" : "{sentence}");
    }
    return text;
}

CDraft CComposer::Draft(Role role, std::string markup) const
{
    CDraft draft;
    draft.role = role;
    draft.format = {.width = design.ColumnWidth(),
                    .alignment = design.body.alignment,
                    .leading = design.body.leading,
                    .isRightToLeft = design.IsRightToLeft(),
                    .habits = design.body.habits};
    // Append takes the larger of two adjoining spaces, so paragraphs with this gap on both sides
    // stand one gap apart, not two.
    draft.spaceBefore = draft.spaceAfter = Ems(design.body.gap);
    draft.markup = std::move(markup);
    draft.style = design.body.style;
    return draft;
}

// Call this before Add, which replaces lastRole. A paragraph after body text is indented, one
// after a heading, title or ornament only if the design says so, and one after anything else by
// chance. A number is drawn only in that last case.
double CComposer::NextIndent()
{
    const bool followsHeading = lastRole == Role::Heading || lastRole == Role::Title || lastRole == Role::Ornament;
    const bool indents = design.body.indentsAfterHeading || lastRole == Role::Body ||
                         (!followsHeading && random.Chance(IndentAfterDisplayShare));
    return indents ? Ems(design.body.indent) : 0;
}

double CComposer::WidthOf(std::string_view markup, const CTextStyle& style)
{
    double width = 0;
    for (const CSort& sort : MakeSorts(Parse(markup, style), typeCase)) {
        width += sort.advance;
    }
    return width;
}

CStyledText CComposer::Parse(std::string_view markup, const CTextStyle& style) const
{
    CTextStyle programStyle = design.body.programStyle;
    // Keeps program text in proportion to the text round it: with body type of 10, program type of
    // 9 and a note of 8, it becomes 7.2.
    programStyle.size *= style.size / design.body.style.size;
    CStyledText text = ParseMarkup(markup, style, programStyle);
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i].code != U'/' || text[i + 1].code != U'/') {
            continue;
        }
        // Two slashes in a row mark the word as a link. i goes back to the word's start and then
        // colours forward to its end, where the outer loop carries on, so no word is coloured
        // twice.
        while (i > 0 && text[i - 1].code > U' ') {
            i--;
        }
        for (; i < text.size() && text[i].code > U' '; i++) {
            text[i].style.color = design.linkColor;
        }
    }
    return text;
}

int CComposer::Add(CDraft draft)
{
    if (draft.spansColumns) {
        draft.format.width = design.TextArea(1).Width();
    }
    CStyledText text = Parse(draft.markup, draft.style);
    habits.Apply(draft.role, text);
    std::string noteLabel;
    int anchor = 0;
    if (IsRunningText(draft.role) && !draft.spansColumns) {
        // Without an indent or a gap, not even a reader could tell where such a paragraph ends.
        if ((design.body.indent > 0 || design.body.gap > 0) && random.Chance(FullLastLineShare)) {
            EndOnFullLine(text, draft.format);
        }
        // The anchor goes in after any shortening, which could otherwise cut it off with the last
        // line.
        if (random.Chance(design.notes.share)) {
            noteLabel = CNumbering{design.notes.numerals}.Label(++noteNumber);
            anchor = InsertAnchor(text, noteLabel);
        }
    }

    // Read before MakeRows pushes this paragraph; afterwards NextParagraph stands for the note's,
    // which needs this index as its target.
    const int index = NextParagraph();
    std::vector<CSlug> slugs = SetParagraph(text, draft.format, typeCase);
    CGalley rows = MakeRows(draft, slugs);
    if (!noteLabel.empty()) {
        // Finds the first line that ends beyond the anchor: with ends at 40, 80 and 95, an anchor
        // at 40 is on the second line. MakeRows has moved only the line out of each slug, so
        // textEnd still holds, and rows and slugs share their positions.
        const auto slug = std::ranges::upper_bound(slugs, anchor, {}, &CSlug::textEnd);
        rows.at(slug - slugs.begin()).notes = SetNote(noteLabel, index);
    }
    for (CRow& row : rows) {
        Append(std::move(row));
    }
    pendingSpace = draft.spaceAfter;
    lastRole = draft.role;
    return index;
}

// Leaves lastRole alone, so the indent after the block depends on the paragraph before it. Use the
// returned row before anything else is appended.
CRow& CComposer::AddBlock(CPrintedBlock block, double height, double spaceAround)
{
    Append({.block = std::move(block), .height = height, .spaceBefore = spaceAround});
    pendingSpace = spaceAround;
    return galley.back();
}

void CComposer::AddRule(double left, double right, double spaceAround)
{
    const int thickness = design.RuleThickness();
    const Tsl::CRect box(static_cast<int>(left), 0, static_cast<int>(right), thickness);
    AddBlock(CPrintedFigure{FigureKind::Rule, box}, thickness, spaceAround);
}

// For lines that were set outside MakeRows. Unlike there, lines without words are numbered too.
void CComposer::Record(CParagraphTruth truth, std::vector<CPrintedLine>& lines)
{
    for (CPrintedLine& line : lines) {
        line.paragraph = NextParagraph();
        line.indexInParagraph = truth.lineCount++;
    }
    paragraphs.push_back(std::move(truth));
}

// The truth is recorded, but the rows do not enter the galley: the caller has to place them.
// Habits and note anchors are left out.
CGalley CComposer::SetApart(const CDraft& draft)
{
    std::vector<CSlug> slugs = SetParagraph(Parse(draft.markup, draft.style), draft.format, typeCase);
    return MakeRows(draft, slugs);
}

// An estimate: the space that page breaks leave empty and the height of footnotes are not in
// galleyHeight.
double CComposer::PagesFilled() const
{
    return galleyHeight / (design.TextArea(1).Height() * design.page.columnCount);
}

// Note numbers and lastRole run on into the next galley.
CGalley CComposer::TakeGalley()
{
    galleyHeight = pendingSpace = 0;
    return std::exchange(galley, {});
}

CGalley CComposer::MakeRows(const CDraft& draft, std::vector<CSlug>& slugs)
{
    const int count = static_cast<int>(slugs.size());
    const int linesKeptAtTop =
        std::max({draft.format.dropCapitalLines, draft.format.obstacle.lineCount, allowsWidows ? 1 : 2});
    CParagraphTruth truth = draft;
    CGalley rows;
    for (int i = 0; i < count; i++) {
        // With five lines, no widows allowed and nothing to flow round, the first line is tied to
        // the second and the fourth to the fifth. A drop capital of three lines ties the first
        // three together.
        const bool keepsTogether = i + 1 < count && (i + 1 < linesKeptAtTop || (i + 2 == count && !allowsWidows));
        CRow& row = rows.emplace_back(CRow{.line = std::move(slugs[i].line),
                                           .height = slugs[i].height,
                                           .spaceBefore = i == 0 ? draft.spaceBefore : 0,
                                           .keepsWithNext = draft.keepsWithNext || keepsTogether,
                                           .spansColumns = draft.spansColumns,
                                           .shade = draft.shade});
        row.line.paragraph = NextParagraph();
        // Lines without words are not counted, so the indexes of the others have no gaps.
        row.line.indexInParagraph = row.line.words.empty() ? 0 : truth.lineCount++;
    }
    // A paragraph that is shorter than what it flows round still has to clear it.
    const int depth = std::max(draft.format.dropCapitalLines, draft.format.obstacle.lineCount);
    if (count > 0 && count < depth) {
        // With a depth of 3, a single line becomes three times as high, and the second of two
        // lines twice.
        rows.back().height *= depth - count + 1;
    }
    paragraphs.push_back(std::move(truth));
    return rows;
}

void CComposer::Append(CRow row)
{
    // The larger space wins: 30 after one paragraph and 20 before the next give 30. Clearing the
    // pending space keeps it from being applied again to the paragraph's later rows.
    row.spaceBefore = std::max(row.spaceBefore, std::exchange(pendingSpace, 0));
    row.startsPage = std::exchange(startsPage, false);
    galleyHeight += row.spaceBefore + row.height;
    galley.push_back(std::move(row));
}

void CComposer::EndOnFullLine(CStyledText& text, const CParagraphFormat& format)
{
    const std::vector<CSlug> slugs = SetParagraph(text, format, typeCase);
    if (slugs.size() > 1) {
        const int end = slugs[slugs.size() - 2].textEnd;
        // Drops the last line but keeps the closing character. With line ends at 40, 80 and 95,
        // characters 79 to 93 go and the last one moves up behind 78, so the text ends about where
        // the second line did.
        text.erase(text.begin() + std::max(end - 1, 1), text.end() - 1);
    }
}

// An anchor follows a comma or a full stop, or ends the paragraph.
int CComposer::InsertAnchor(CStyledText& text, const std::string& label)
{
    const int size = static_cast<int>(text.size());
    // Starts at least 12 characters in, or at the end of a shorter text. The position is thus 0
    // only for an empty text, where the loop does not run, so looking at the character before it
    // is valid.
    int position = random.Between(std::min(size, 12), size);
    while (position < size &&
           (text[position].code != U' ' || (text[position - 1].code != U'.' && text[position - 1].code != U','))) {
        position++;
    }
    const CStyledText anchor = Parse("<sup>" + label + "</sup>", design.body.style);
    text.insert(text.begin() + position, anchor.begin(), anchor.end());
    return position;
}

CGalley CComposer::SetNote(const std::string& label, int anchorParagraph)
{
    const NoteShape shape = design.notes.shape;
    const bool hangs = shape == NoteShape::RaisedHanging || shape == NoteShape::LevelHanging;
    const bool isLevel = shape == NoteShape::LevelHanging || shape == NoteShape::LevelIndented;
    const std::string marker =
        isLevel ? label + (design.notes.numerals == Numerals::Decimal ? "." : "") : "<sup>" + label + "</sup>";
    const std::string_view gap = hangs ? "\t" : shape == NoteShape::RaisedIndented ? "" : " ";

    CDraft note = Draft(Role::Footnote, marker + std::string(gap) + Say("{note}"));
    if (random.Chance(0.15)) {
        note.markup += ' ' + Prose(design.body.maxSentences);
    }
    note.label = label;
    note.target = anchorParagraph;
    // The size must be scaled before WidthOf measures the marker below, or the hanging indent
    // would not fit the smaller type.
    note.style.size *= design.notes.scale;
    note.format.leading = std::min(note.format.leading, 1.25);
    note.spaceBefore = note.spaceAfter = Ems(design.notes.gap);
    if (hangs) {
        // The first line moves back by the whole indent, and the tab after the marker leads to it
        // again. A marker 20 wide and a half em of 15 give an indent of 35, so the marker stands
        // at the edge and all lines of text begin at 35.
        note.format.startIndent = WidthOf(marker, note.style) + Ems(0.5);
        note.format.firstLineIndent = -note.format.startIndent;
        note.format.tabs = {{note.format.startIndent}};
    } else if (shape != NoteShape::RaisedFlush) {
        note.format.firstLineIndent = Ems(1.1);
    }
    return SetApart(note);
}

} // namespace Typeset
