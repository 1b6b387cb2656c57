/*
 * Draws a complete house style in passes, each free to overwrite what an earlier one set. Habits
 * common to all documents and the list markers come first, then the genre's own choices, then
 * values that depend on the final page and type size, and last, now and then, a foreign language.
 * The helpers that imitate TeX or a word processor, set paragraphs apart and scale headings are
 * called by the genres and write into the same design. Draws come from the caller's generator in
 * the order of the code, so one added or moved shifts those that follow.
 */
#include "tools/typeset/generator/design/DesignChooser.h"

#include <algorithm>

namespace Typeset {

using Host::FontClass;

// The chooser lives only for this call. Its references point into its own design, and the caller
// gets a copy of that design.
CDesign CDesignChooser::Choose(Genre genre, Languages languages, CRandom& random)
{
    CDesignChooser chooser(random);
    chooser.ChooseAll(genre, languages);
    return chooser.design;
}

void CDesignChooser::ChooseAll(Genre genre, Languages languages)
{
    design.genre = genre;
    ChooseCommonHabits();
    // Must precede the genre, since forms and typescripts replace bullets, and contracts change
    // how lists are numbered.
    ChooseMarkers();
    FollowGenre();
    // Waits for the genre, which may change paper, margins and body size. For A4 with a margin of
    // 0.1 and 10-point type this is 595 * 0.1 / 10 = 5.95 ems.
    const double marginEms =
        design.page.width * std::min(design.page.innerMargin, design.page.outerMargin) / body.style.size;
    // Overhanging lines stay 1.5 ems short of the paper's edge: with 5.95 ems of margin a limit of
    // 10 falls to 4.45. With several columns nothing may overhang, or it would run into the
    // gutter.
    body.habits.maxOverhang = std::min(body.habits.maxOverhang, design.page.columnCount > 1 ? 0 : marginEms - 1.5);
    // Follows the genre's last change of the body size. A typescript keeps both sizes equal, as it
    // is set in the program face throughout.
    body.programStyle.size =
        body.style.size * (genre == Genre::Typescript ? 1 : random.OneOf({0.85, 0.9, 1., 1., 1.04}));
    // The chance is drawn before the other conditions are tested, so the draw is made whatever the
    // languages and the genre.
    if (random.Chance(0.12) && languages == Languages::Any && genre != Genre::Typescript) {
        ChooseForeignLanguage();
    }
}

void CDesignChooser::ChooseCommonHabits()
{
    // The weights are relative and need not add up to 100: here they make 99, so 300 comes up in
    // 70 of 99 documents.
    design.resolution = random.Weighted<int>({{300, 70}, {200, 10}, {240, 6}, {400, 8}, {150, 4}, {600, 1}});
    UsePaper({A4, UsLetter});
    design.page.innerMargin = random.Uniform(0.08, 0.16);
    design.page.outerMargin = random.Chance(0.7) ? design.page.innerMargin : random.Uniform(0.08, 0.2);
    design.page.verticalMargin = random.Uniform(0.085, 0.125);
    design.page.gutter = random.Uniform(1.3, 3);

    // A repeated value is a likelier one: 10 points fills three of the eight places. Genres with a
    // narrower range draw the size again.
    body.style.size = random.OneOf({9., 10., 10., 10., 10.5, 11., 11., 12.});
    body.programStyle.family = PickFamily(FontClass::Monospaced);
    body.leading = random.Uniform(1.14, 1.34);
    body.displayGap = random.Uniform(0.3, 1.1);
    body.displayIndent = random.Uniform(1, 3.5);
    body.captionScale = random.OneOf({0.85, 0.9, 1.});
    body.maxSentences = random.Between(3, 12);
    body.indentsAfterHeading = random.Chance(0.25);

    headings.depth = random.Between(2, HeadingLevelCount);
    headings.numbers = random.Weighted<HeadingNumbers>({{HeadingNumbers::None, 3},
                                                        {HeadingNumbers::Decimal, 4},
                                                        {HeadingNumbers::DecimalWithStop, 2},
                                                        {HeadingNumbers::Outline, 1}});
    headings.chapterLabel = random.OneOf({ChapterLabel::Plain, ChapterLabel::Plain, ChapterLabel::Named});
    headings.hangs = random.Chance(0.75);
    headings.numberGap = random.Uniform(0.35, 1.15);
    headings.isJustified = random.Chance(0.3);
    headings.longShare = random.Uniform(0.03, 0.3);
    headings.maxSectionLength = random.Between(3, 12);

    // A share of 0 means no notes, which is the outcome in 55 of 100 draws before the genre has
    // its say. The cast needs the shapes to be numbered without gaps and LevelIndented to stay the
    // last of them.
    design.notes = {.share = random.Chance(0.45) ? random.Uniform(0.03, 0.25) : 0,
                    .scale = random.Uniform(0.75, 0.92),
                    .shape = static_cast<NoteShape>(random.Between(0, static_cast<int>(NoteShape::LevelIndented))),
                    .numerals = random.Chance(0.88) ? Numerals::Decimal : Numerals::NoteSigns,
                    .gap = random.OneOf({0., 0., 0.15, 0.4}),
                    .ruleLength = random.OneOf({0., 0.25, 0.35, 0.4, 0.4, 1.})};
    design.hasRunningTitles = random.Chance(0.9);
}

void CDesignChooser::UsePaper(std::initializer_list<CPaper> papers)
{
    const CPaper paper = random.OneOf(papers);
    design.page.width = paper.width;
    design.page.height = paper.height;
}

void CDesignChooser::UseFamily(double serifShare)
{
    const bool hasSerifs = random.Chance(serifShare);
    body.style.family = PickFamily(hasSerifs ? FontClass::Serif : FontClass::SansSerif);
    // The second draw favours a few common families but keeps to the kind already chosen, with or
    // without serifs.
    if (random.Chance(0.35)) {
        body.style.family = hasSerifs ? random.OneOf<std::string_view>({"Times New Roman", "CMU Serif"})
                                      : random.OneOf<std::string_view>({"Arial", "Carlito"});
    }
}

std::string_view CDesignChooser::PickFamily(FontClass fontClass)
{
    // Draws until the class fits, so the list must hold at least one family of each class asked
    // for, or the loop would not end.
    while (true) {
        if (const Host::CFontFamily& family = random.Pick(Host::GetFontFamilies()); family.fontClass == fontClass) {
            return family.name;
        }
    }
}

void CDesignChooser::IndentParagraphs()
{
    body.indent = random.Chance(0.85) ? random.Uniform(0.9, 1.8) : random.Uniform(1.8, 3.6);
    body.gap = random.Chance(0.8) ? 0 : random.Uniform(0.1, 0.6);
}

// The gap is at least 0.3 here, because without an indent it is what shows where a paragraph
// begins.
void CDesignChooser::SpaceParagraphs()
{
    body.indent = 0;
    body.gap = random.Chance(0.75) ? random.Uniform(0.3, 0.8) : random.Uniform(0.8, 1.4);
}

// Leaves the indent and the gap of paragraphs alone; the genre that calls this has to set them.
void CDesignChooser::ImitateTex()
{
    body.alignment = random.Chance(0.92) ? Alignment::Justified : Alignment::Start;
    body.leading = random.Chance(0.85) ? random.Uniform(1.17, 1.26) : body.leading;
    // Replaces the habits as a whole, so any left out here return to their defaults.
    body.habits = {.hyphenates = random.Chance(0.9),
                   .breaksAfterSlash = random.Chance(0.6),
                   .minSpace = 0.7,
                   .maxSpace = random.OneOf({4., 8., 100.}),
                   .maxOverhang = random.OneOf({0., 3., 10.}),
                   .sentenceSpace = random.OneOf({1., 1.35, 1.35})};
    design.page.gapStretch = random.OneOf({0., 0.3, 0.6});
    lists.shape = random.Chance(0.85) ? ListShape::MarkersEndLevel : ListShape::MarkersStartLevel;
    lists.indent = 0;
    lists.hang = random.Chance(0.75) ? random.Uniform(1.8, 2.8) : random.Uniform(1, 1.8);
    lists.markerGap = random.Uniform(0.4, 0.85);
    lists.itemGap = random.OneOf({0., 0.25, 0.4, 0.6, 0.8, 0.8});
    // The space around a list is never less than that between its items.
    lists.gapAround = std::max(lists.itemGap, random.Uniform(0.2, 1));
}

// Unlike ImitateTex, settles indent and gap too, and does so before the lists, whose gaps are
// derived from the gap of paragraphs.
void CDesignChooser::ImitateWordProcessor()
{
    body.alignment = random.Chance(0.62) ? Alignment::Start : Alignment::Justified;
    body.leading = random.Weighted<double>({{1.15, 4}, {1.22, 3}, {1.32, 3}, {1.4, 2}, {1.73, 1.5}, {2.3, 0.5}});
    body.habits = {.hyphenates = random.Chance(0.1), .sentenceSpace = random.Chance(0.12) ? 2. : 1.};
    if (random.Chance(0.75)) {
        SpaceParagraphs();
        // Now and then nothing but a short line shows where a paragraph ends.
        body.gap = random.Chance(0.03) ? 0 : body.gap;
    } else {
        IndentParagraphs();
        body.indent = random.OneOf({body.indent, 3.});
        body.indentsAfterHeading = random.Chance(0.7);
    }
    lists.shape = random.Weighted<ListShape>(
        {{ListShape::MarkersStartLevel, 7}, {ListShape::MarkersEndLevel, 1}, {ListShape::RunIn, 2}});
    lists.indent = random.OneOf({0., 0., 1., 1.6, 1.6, 3.});
    lists.hang = random.OneOf({1., 1.6, 1.6, 1.8, 2.4, 3.2});
    lists.itemGap = random.OneOf({0., 0., 0.25, body.gap});
    lists.gapAround = random.Chance(0.85) ? std::max(body.gap, lists.itemGap) : lists.itemGap;
}

// Needs the final body style and gap, which it copies and scales. The part of the size above the
// body's shrinks by one factor per level: with a top scale of 1.8 and a fall of 0.5, 10-point type
// gets headings of 18, 14, 12 and 11 points.
void CDesignChooser::ChooseHeadingLevels(double topScale)
{
    CTextStyle style = body.style;
    style.family = random.Chance(0.35) ? PickFamily(FontClass::SansSerif) : style.family;
    style.color = random.Chance(0.1) ? Image::CColor(30, 60, 110) : Image::BlackColor;
    const double spacing = random.Uniform(0.6, 1.4);
    const double fall = random.Uniform(0.35, 0.6);
    double excess = topScale - 1;
    for (CHeadingLevel& level : headings.levels) {
        level.style = style;
        // An excess under 0.08 is dropped, so that a heading is either visibly larger or exactly
        // the size of the body.
        level.style.size = body.style.size * (excess < 0.08 ? 1 : 1 + excess);
        level.style.isBold = random.Chance(0.87);
        level.style.isItalic = random.Chance(level.style.isBold || excess > 0.15 ? 0.07 : 0.7);
        // A level that is neither bold nor italic and not much larger than the text would
        // otherwise look like it.
        level.style.isSmallCapitals = !level.style.isBold && !level.style.isItalic && excess < 0.3;
        level.spaceBefore = std::max(body.gap, spacing * (1 + 1.5 * excess));
        // At most 0.6 of the space before, so a heading stands closer to the text it introduces.
        level.spaceAfter = level.spaceBefore * random.OneOf({0., 0.3, 0.45, 0.6, 0.6});
        excess *= fall;
    }
    headings.levels[0].isInCapitals = random.Chance(0.25);
    headings.levels[0].alignment =
        random.Weighted<Alignment>({{Alignment::Start, 7}, {Alignment::Center, 2}, {Alignment::End, 0.6}});
}

void CDesignChooser::ChooseMarkers()
{
    const auto rareBullet = [this] {
        return random.OneOf<std::string_view>(
            {"•", "–", "-", "—", "*", "◦", "▪", "■", "●", "○", "♦", "►", "➢", "✓", "·", "o", "→", "+", ">"});
    };
    lists.bullets = {random.Chance(0.68) ? "•" : rareBullet(), random.Chance(0.5) ? "–" : rareBullet(), rareBullet()};

    const auto numbering = [this](Numerals numerals) {
        // Decimals take a stop in 12 of 18.7 parts. A letter or Roman numeral is never left bare,
        // as it could be read as a word: its bare form gets a stop instead.
        return random.Weighted<CNumbering>({{{numerals, "", "."}, numerals == Numerals::Decimal ? 12. : 4.},
                                            {{numerals, "", ")"}, 3},
                                            {{numerals, "(", ")"}, 3},
                                            {{numerals, "", numerals == Numerals::Decimal ? "" : "."}, 0.5},
                                            {{numerals, "", ":"}, 0.2}});
    };
    using enum Numerals;
    lists.numberings = {numbering(random.Weighted<Numerals>(
                            {{Decimal, 14}, {SmallLetters, 2.5}, {SmallRoman, 1}, {Capitals, 1}, {CapitalRoman, 0.7}})),
                        numbering(random.Weighted<Numerals>({{SmallLetters, 6}, {Decimal, 2}, {SmallRoman, 1}})),
                        numbering(random.Weighted<Numerals>({{SmallRoman, 5}, {Decimal, 1}, {Capitals, 1}}))};
    lists.numberedShare = random.Uniform(0.15, 0.6);
    lists.joinsNumbers = random.Chance(0.08);
}

// Runs last, as it overrides the voice, the family and other choices of the genre.
void CDesignChooser::ChooseForeignLanguage()
{
    // Any value between the two can be drawn, so the foreign voices must stand together in Voice,
    // with no English one among them.
    design.voice =
        static_cast<Voice>(random.Between(static_cast<int>(Voice::Russian), static_cast<int>(Voice::Japanese)));
    const int level = random.Between(0, 1);
    // Hyphenation survives only in Russian, and only if it was on before.
    body.habits.hyphenates = body.habits.hyphenates && design.voice == Voice::Russian;
    if (design.voice == Voice::Russian) {
        body.style.family = random.OneOf<std::string_view>({"Times New Roman", "Arial", "CMU Serif", "Carlito"});
        lists.numberings[1].numerals = Numerals::Cyrillic;
        return;
    }
    body.dropCapitalLines = 0;
    // Raises tight leading but never lowers a wide one: 1.2 against a draw of 1.5 becomes 1.5,
    // while 2.3 stays.
    body.leading = std::max(body.leading, random.Uniform(1.3, 1.7));
    if (design.IsRightToLeft()) {
        body.style.family = "DejaVu Sans";
        lists.numberings[level].numerals = design.voice == Voice::Hebrew ? Numerals::Hebrew : Numerals::Decimal;
    } else if (design.voice == Voice::Thai) {
        body.style.family = "Garuda";
        body.alignment = Alignment::Start;
    } else {
        body.style.family = "WenQuanYi Micro Hei";
        // Replaces the whole numbering, as these numerals bring punctuation of their own; the
        // branches above change the numerals alone.
        lists.numberings[level] = random.OneOf<CNumbering>({{Numerals::Chinese, "", "、"},
                                                            {Numerals::Chinese, "（", "）"},
                                                            {Numerals::Circled, "", ""},
                                                            {Numerals::FullWidth, "", "．"}});
    }
}

} // namespace Typeset
