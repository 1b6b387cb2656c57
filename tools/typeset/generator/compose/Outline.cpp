/*
 * Invents headings one by one, keeping a counter for each level, and sets them through the
 * composer. Invent moves to the next level, advances its counter and records number and title;
 * AddHeading does the same and then builds the draft, attaches the number and notes the paragraph.
 * The current level is shared state: the private methods read it and index with level - 1, so
 * ChooseLevel has to run before them.
 */
#include "tools/typeset/generator/compose/Outline.h"

#include "tools/typeset/generator/compose/Lists.h"

#include <algorithm>
#include <utility>

namespace Typeset {

namespace {

constexpr std::array<CNumbering, HeadingLevelCount> OutlineNumberings = {{{Numerals::CapitalRoman, "", "."},
                                                                          {Numerals::Capitals, "", "."},
                                                                          {Numerals::Decimal, "", "."},
                                                                          {Numerals::SmallLetters, "", ")"}}};

// Only Latin letters change, and tags stay as they are.
std::string InCapitals(std::string markup)
{
    bool isInTag = false;
    for (char& letter : markup) {
        // The closing bracket already counts as outside, which does no harm as it is no letter:
        // "<b>Ab</b>" becomes "<b>AB</b>".
        isInTag = letter == '<' || (isInTag && letter != '>');
        if (!isInTag && letter >= 'a' && letter <= 'z') {
            letter += 'A' - 'a';
        }
    }
    return markup;
}

} // namespace

COutline::COutline(CComposer& composer) : composer(composer), design(composer.Design().headings)
{
    CRandom& random = composer.Random();
    // Starts as if headings had gone before, so that numbers may begin at, say, 7.4. A document
    // with contents starts from the beginning.
    if (!composer.Design().hasContents && random.Chance(0.6)) {
        level = std::min(design.depth, 2);
        for (int i = 0; i < level; i++) {
            counters[i] = random.MostlyLow(1, 14);
        }
    }
}

const CHeading& COutline::Invent()
{
    level = ChooseLevel();
    counters[level - 1]++;
    // After 2.3.1 a heading of level 2 becomes 2.4, and the next below it starts again at 2.4.1.
    // The returned reference holds only until the next call, which may move the vector's elements.
    std::fill(counters.begin() + level, counters.end(), 0);
    return headings.emplace_back(CHeading{level, Number(), InventTitle()});
}

int COutline::AddHeading()
{
    const CHeading& heading = Invent();
    CDraft draft = Draft(heading.title);
    draft.label = heading.number;
    if (level == 1 && design.chaptersStartPages) {
        composer.BreakPage();
        draft.spaceAfter = std::max(draft.spaceAfter, composer.Ems(1.5));
    }
    if (!heading.number.empty()) {
        AttachNumber(draft);
    }
    // Done after the number is attached, so that a chapter label in the same line is capitalized
    // too.
    if (design.levels[level - 1].isInCapitals) {
        draft.markup = InCapitals(draft.markup);
    }
    headings.back().paragraph = composer.Add(std::move(draft));
    return level;
}

int COutline::ChooseLevel()
{
    CRandom& random = composer.Random();
    // Levels deepen one step at a time, and the first heading of a document that starts afresh is
    // of level 1.
    if (level < design.depth && (level == 0 || random.Chance(level == 1 ? 0.85 : 0.35))) {
        return level + 1;
    }
    int next = level;
    // Each step up needs its own draw. From level 3, when chapters start pages, 70 percent stay,
    // 27 go to level 2 and 3 to level 1.
    while (next > 1 && random.Chance(next == 2 && design.chaptersStartPages ? 0.1 : 0.3)) {
        next--;
    }
    return next;
}

std::string COutline::Number() const
{
    if (design.numbers == HeadingNumbers::None) {
        return "";
    }
    if (design.numbers == HeadingNumbers::Outline) {
        return OutlineNumberings[level - 1].Label(counters[level - 1]);
    }
    std::string number;
    for (int i = 0; i < level; i++) {
        number += std::to_string(counters[i]) + '.';
    }
    if (design.numbers == HeadingNumbers::Decimal) {
        // Counters 2 and 1 give "2.1."; the decimal style drops the last point.
        number.pop_back();
    }
    return number;
}

std::string COutline::InventTitle()
{
    CRandom& random = composer.Random();
    if (level > 1 && random.Chance(design.questionShare)) {
        return composer.Say(random.Chance(design.longShare) ? "{short} {question}" : "{question}");
    }
    if (random.Chance(design.longShare)) {
        return composer.Say(random.OneOf({"{title}: {phrase}", "{^clause}", "{title} ({phrase})"}));
    }
    return composer.Say(random.Chance(0.1) ? "{^term}" : "{title}");
}

CDraft COutline::Draft(std::string markup) const
{
    const CHeadingLevel& look = design.levels[level - 1];
    CDraft draft = composer.Draft(Role::Heading, std::move(markup));
    draft.level = level;
    draft.style = look.style;
    // In a justified design, headings at the start side keep the alignment and hyphenation of the
    // draft.
    if (look.alignment != Alignment::Start || !design.isJustified) {
        draft.format.alignment = look.alignment;
        draft.format.habits.hyphenates = false;
    }
    draft.format.leading = std::min(draft.format.leading, 1.25);
    draft.spaceBefore = composer.Ems(look.spaceBefore);
    draft.spaceAfter = composer.Ems(look.spaceAfter);
    draft.keepsWithNext = true;
    return draft;
}

void COutline::AttachNumber(CDraft& draft)
{
    if (level == 1 && design.chapterLabel != ChapterLabel::Plain && composer.Design().IsEnglish()) {
        draft.label = (composer.Design().voice == Voice::Legal ? "Article " : "Chapter ") + draft.label;
        if (design.chapterLabel == ChapterLabel::Above) {
            // The number moves to a line of its own above, and the emptied label keeps the title
            // from carrying it again. A title of 20 over a body of 10 gets a label line of 15.
            CDraft above = Draft(std::exchange(draft.label, ""));
            above.label = above.markup;
            above.style.size = (above.style.size + composer.Design().body.style.size) / 2;
            above.spaceAfter = draft.spaceBefore = composer.Ems(1);
            composer.Add(std::move(above));
        } else {
            draft.markup = draft.label + (draft.label.ends_with('.') ? " " : ": ") + draft.markup;
        }
    } else if (design.hangs && draft.format.alignment != Alignment::Center &&
               draft.format.alignment != Alignment::End) {
        // The gap grows with the heading: 1 em at a size of 18 over a body of 12 becomes 1.5 ems.
        const double gap = composer.Ems(design.numberGap * draft.style.size / composer.Design().body.style.size);
        HangFromLabel(draft, 0, composer.WidthOf(draft.label, draft.style) + gap);
    } else {
        draft.markup = draft.label + ' ' + draft.markup;
    }
}

} // namespace Typeset
