/*
 * Sets a paragraph as lines of positioned letters. Characters become sorts, BreakLines() cuts
 * these into ranges, and each range becomes a slug: its sorts are placed from the start side,
 * aligned, arranged visually and then grouped into words. Positions stay fractional until the
 * letters are made. A drop capital is kept out of the line breaking, where an obstacle holds its
 * room, and joins the first word at the end. Stack() later moves copies of the finished lines to
 * their place.
 */
#include "tools/typeset/text/ParagraphSetter.h"

#include "tools/typeset/text/Bidi.h"
#include "tools/typeset/text/LineBreaker.h"
#include "tools/typeset/text/Tabs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace Typeset {

namespace {

// Where the baseline lies in a line without extra leading, from the top.
constexpr double AscentEms = 0.8;
constexpr double DropCapitalGapEms = 0.2;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// The space after an initial keeps its width: the one in "J. Smith" is left alone, the one in
// "end. The" is widened. The test looks two sorts back, hence the start at 2.
void WidenSentenceSpaces(std::vector<CSort>& sorts, double factor)
{
    for (size_t i = 2; i + 1 < sorts.size(); i++) {
        const bool followsStop = std::u32string_view(U".?!:").find(sorts[i - 1].code) != std::u32string_view::npos;
        const bool followsInitial = sorts[i - 2].code >= U'A' && sorts[i - 2].code <= U'Z';
        if (sorts[i].code == U' ' && followsStop && !followsInitial) {
            sorts[i].advance *= factor;
        }
    }
}

class CParagraphSetter {
public:
    CParagraphSetter(const CParagraphFormat& format, CTypeCase& typeCase) : format(format), typeCase(typeCase) {}

    std::vector<CSlug> Set(const CStyledText& text);

private:
    // A copy, since Set() changes the obstacle and the first indent for a drop capital.
    CParagraphFormat format;
    CTypeCase& typeCase;

    CSort MakeDropCapital(const CStyledChar& character);
    void AddDropCapital(CSort capital, CPrintedLine& firstLine) const;
    CSlug SetLine(std::span<const CSort> sorts, const CLineRange& range, int lineIndex);
    double Place(std::span<const CSort> sorts, double pen, std::vector<CSort>& line);
    void Align(std::vector<CSort>& line, double slack, double room, LineEnding ending) const;
    void Justify(std::vector<CSort>& line, double slack) const;
    int InkHeight(char32_t code, const CTextStyle& style);
};

std::vector<CSlug> CParagraphSetter::Set(const CStyledText& text)
{
    std::vector<CSort> sorts = MakeSorts(text, typeCase);
    WidenSentenceSpaces(sorts, format.habits.sentenceSpace);

    std::optional<CSort> dropCapital;
    if (format.dropCapitalLines > 0 && sorts.size() > 1) {
        dropCapital = MakeDropCapital(text.front());
        const double gap = typeCase.Pixels(text.front().style.size * DropCapitalGapEms);
        format.obstacle = {.lineCount = format.dropCapitalLines, .start = dropCapital->advance + gap};
        format.firstLineIndent = 0;
        // A sort without width or ink takes the letter's place, so that sort indices still match
        // the text, as textEnd needs.
        sorts.front() = MakeSort({ZeroWidthSpace, text.front().style}, typeCase);
    }

    std::vector<CSlug> slugs;
    for (const CLineRange& range : BreakLines(sorts, format, typeCase)) {
        slugs.push_back(SetLine(sorts, range, static_cast<int>(slugs.size())));
    }
    if (dropCapital && dropCapital->glyph->measures && !slugs.front().line.words.empty()) {
        AddDropCapital(*dropCapital, slugs.front().line);
    }
    return slugs;
}

// The capital stands on the baseline of its last line and is level with the capitals of the first.
CSort CParagraphSetter::MakeDropCapital(const CStyledChar& character)
{
    const double depth = typeCase.Pixels(character.style.size * format.leading) * (format.dropCapitalLines - 1);
    const double capitalHeight = InkHeight(U'H', character.style);
    CTextStyle style = character.style;
    style.size *= (capitalHeight + depth) / capitalHeight;
    CSort capital = MakeSort({character.code, style}, typeCase);
    capital.rise = -depth;
    return capital;
}

void CParagraphSetter::AddDropCapital(CSort capital, CPrintedLine& firstLine) const
{
    capital.position = format.startIndent;
    ArrangeVisually({&capital, 1}, format, typeCase);
    CPrintedWord& word = firstLine.words.front();
    // The rise is zero or negative, so the origin falls on or below the first baseline. As a
    // letter of the first word the capital keeps the text whole: "O" before "nce".
    const Tsl::CPoint origin{Round(capital.position), word.baseline - Round(capital.rise)};
    word.letters.insert(word.letters.begin(),
                        {capital.code, capital.code, capital.style, capital.glyph, origin, /*isDropCapital*/ true});
}

CSlug CParagraphSetter::SetLine(std::span<const CSort> sorts, const CLineRange& range, int lineIndex)
{
    const auto own = sorts.subspan(range.start, range.end - range.start);
    // A blank line is as high as the line feed that ends it.
    const CTextStyle& style =
        own.empty() ? sorts[std::min<size_t>(range.start, sorts.size() - 1)].style
                    : std::ranges::max_element(own, {}, [](const CSort& sort) { return sort.style.size; })->style;

    std::vector<CSort> line;
    double end = Place(own, format.LineStart(lineIndex), line);
    if (range.ending == LineEnding::Hyphenated) {
        // The hyphen is not in the text, so it counts in the width but not in textEnd.
        const CSort hyphen = MakeSort({U'-', own.back().style}, typeCase);
        end = Place({&hyphen, 1}, end, line);
    }
    const double lineEnd = format.LineEnd(lineIndex);
    Align(line, lineEnd - end, lineEnd - format.LineStart(lineIndex), range.ending);
    ArrangeVisually(line, format, typeCase);

    const double em = typeCase.Pixels(style.size);
    // Half of the extra leading goes above the type: at 40 pixels and a leading of 1.2 the
    // baseline is at 40 * (0.1 + 0.8) = 36 of 48.
    const int baseline = Round(em * ((format.leading - 1) / 2 + AscentEms));
    CSlug slug{.line = {.xHeight = InkHeight(U'x', style)},
               .height = em * format.leading,
               .textEnd = range.end,
               .naturalEnd = end};
    bool isInWord = false;
    for (const CSort& sort : line) {
        if (!sort.glyph->measures) {
            // A zero-width space neither ends a word nor begins one.
            isInWord = isInWord && sort.code == ZeroWidthSpace;
            continue;
        }
        if (!std::exchange(isInWord, true)) {
            slug.line.words.push_back({.baseline = baseline});
        }
        const Tsl::CPoint origin{Round(sort.position), baseline - Round(sort.rise)};
        slug.line.words.back().letters.push_back({sort.code, sort.code, sort.style, sort.glyph, origin});
    }
    return slug;
}

double CParagraphSetter::Place(std::span<const CSort> sorts, double pen, std::vector<CSort>& line)
{
    for (size_t i = 0; i < sorts.size(); i++) {
        line.push_back(sorts[i]);
        line.back().position = pen;
        if (!sorts[i].IsTab()) {
            pen += sorts[i].advance;
            continue;
        }
        // The tab is measured with the sorts after it, because at an end or centre stop their
        // width decides how wide the gap is.
        const CTabGap gap = MeasureTab(sorts.subspan(i), pen, format, typeCase);
        pen = gap.end;
        if (gap.stop.leader != 0) {
            AddLeader(gap, sorts[i].style, typeCase, line);
            // A second tab makes the leader a word of its own.
            line.push_back(sorts[i]);
            line.back().position = pen;
        }
    }
    return pen;
}

void CParagraphSetter::Align(std::vector<CSort>& line, double slack, double room, LineEnding ending) const
{
    if (format.alignment == Alignment::Justified) {
        // room - slack is the natural width. With a room of 500, a slack of 50 and a share of 0.8,
        // a forced line is stretched, as 450 > 400. An overfull one, whose slack is negative,
        // passes at a share of 1 too and may be tightened.
        if (ending != LineEnding::Forced || room - slack > room * format.minStretchedLastLine) {
            Justify(line, slack);
        }
    } else if (format.alignment != Alignment::Start) {
        for (CSort& sort : line) {
            sort.position += format.alignment == Alignment::Center ? slack / 2 : slack;
        }
    }
}

void CParagraphSetter::Justify(std::vector<CSort>& line, double slack) const
{
    // What stands before the last tab keeps its place, and so do the spaces that indent a line.
    auto first = std::find_if(line.rbegin(), line.rend(), std::mem_fn(&CSort::IsTab)).base();
    first = std::find_if_not(first, line.end(), std::mem_fn(&CSort::IsSpace));
    if (first == line.end()) {
        return;
    }
    const auto stretches = [](const CSort& sort) { return sort.IsSpace() || IsIdeographic(sort.code); };
    // The last sort is not counted, as nothing after it would move.
    const auto gapCount = std::count_if(first, line.end() - 1, stretches);
    if (gapCount == 0) {
        return;
    }
    const double space = MakeSort({U' ', first->style}, typeCase).advance;
    double extra = slack / static_cast<double>(gapCount);
    // With spaces of 10 pixels and a maxSpace of 3, a gap may gain 20: a slack of 90 over four
    // gaps asks for 22.5, so the line stays short.
    if (extra > (format.habits.maxSpace - 1) * space) {
        return;
    }
    // Matters when the slack is negative: a minSpace of 0.8 lets a space of 10 lose 2 at most, and
    // what is left over sticks out. At 1 nothing is tightened.
    extra = std::max(extra, (format.habits.minSpace - 1) * space);
    double shift = 0;
    for (auto sort = first; sort != line.end(); ++sort) {
        sort->position += shift;
        // Raised after the sort is moved, so that a space widens the gap behind it and does not
        // move by its own share.
        shift += stretches(*sort) ? extra : 0;
    }
}

int CParagraphSetter::InkHeight(char32_t code, const CTextStyle& style)
{
    const auto& measures = typeCase.GetGlyph(code, style).measures;
    // The 1 for a glyph without ink gives MakeDropCapital() something to divide by.
    return measures ? measures->box.Height() : 1;
}

} // namespace

std::vector<CSlug> SetParagraph(const CStyledText& text, const CParagraphFormat& format, CTypeCase& typeCase)
{
    return text.empty() ? std::vector<CSlug>() : CParagraphSetter(format, typeCase).Set(text);
}

double TotalHeight(const std::vector<CSlug>& slugs)
{
    double height = 0;
    for (const CSlug& slug : slugs) {
        height += slug.height;
    }
    return height;
}

void Stack(const std::vector<CSlug>& slugs, double left, double top, std::vector<CPrintedLine>& lines)
{
    for (const CSlug& slug : slugs) {
        if (!slug.line.words.empty()) {
            lines.push_back(slug.line);
            lines.back().Move(Round(left), Round(top));
        }
        top += slug.height;
    }
}

} // namespace Typeset
