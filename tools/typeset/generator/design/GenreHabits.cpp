/*
 * Gives each genre its voice, typeface, paragraphs, lists, headings and mix of blocks, on top of
 * the common habits and markers that were drawn before. A genre usually picks a family, then
 * imitates a kind of typesetting program, then adjusts paragraphs and type size, and only then has
 * the headings derived from them. Assignments after a helper are there to override what it drew,
 * so their order matters. Whatever a genre doesn't touch keeps its common or default value.
 */
#include "tools/typeset/generator/design/DesignChooser.h"

#include <algorithm>

// The part of CDesignChooser that knows how the genres differ.

namespace Typeset {

// A genre without a case would keep the common habits, the default voice and a mix of plain
// paragraphs only.
void CDesignChooser::FollowGenre()
{
    switch (design.genre) {
    case Genre::TexManual:
        return TexManual();
    case Genre::WebManual:
        return WebManual();
    case Genre::Paper:
        return Paper();
    case Genre::Textbook:
        return Textbook();
    case Genre::Novel:
        return Novel();
    case Genre::Report:
        return Report();
    case Genre::Contract:
        return Contract();
    case Genre::Letter:
        return Letter();
    case Genre::Form:
        return Form();
    case Genre::Newspaper:
        return Newspaper();
    case Genre::Typescript:
        return Typescript();
    }
}

void CDesignChooser::TexManual()
{
    design.voice = Voice::Technical;
    UseFamily(0.95);
    ImitateTex();
    // ImitateTex sets neither indent nor gap. Both are needed before the item gap and the headings
    // below, which build on the gap.
    body.indent = random.Uniform(1, 1.8);
    body.gap = random.Chance(0.7) ? random.Uniform(0.15, 0.45) : 0;
    body.maxSentences = random.Between(3, 7);
    lists.itemGap = random.Chance(0.6) ? body.gap : lists.itemGap;
    ChooseHeadingLevels(random.Uniform(1.4, 2));
    headings.numbers = HeadingNumbers::Decimal;
    headings.chaptersStartPages = true;
    headings.questionShare = random.Chance(0.2) ? 0.8 : 0;
    design.hasContents = random.Chance(0.3);
    // The weights stand against 100 for a plain paragraph. These add up to 63.5, so lists are
    // chosen 24 times in 163.5, or about 15 in 100.
    design.mix = {.list = 24, .definitions = 9, .listing = 22, .quotation = 2, .remark = 3, .table = 3, .index = 0.5};
}

void CDesignChooser::WebManual()
{
    design.voice = Voice::Technical;
    UseFamily(0.7);
    if (random.Chance(0.7)) {
        ImitateTex();
    } else {
        ImitateWordProcessor();
    }
    // Overrides the paragraphs that ImitateWordProcessor may have set, which is why the gaps of
    // lists are drawn again below.
    if (random.Chance(0.8)) {
        SpaceParagraphs();
    } else {
        IndentParagraphs();
    }
    body.maxSentences = random.Between(2, 7);
    lists.itemGap = random.OneOf({0., body.gap, body.gap, random.Uniform(0.3, 0.9)});
    lists.gapAround = std::max(body.gap, lists.itemGap);
    ChooseHeadingLevels(random.Uniform(1.5, 2.3));
    // Keeps the common choice in one case of three. As that is itself Decimal in 4 of 10, Decimal
    // comes out at 2/3 + 1/3 * 0.4, or 80 in 100.
    headings.numbers = random.OneOf({HeadingNumbers::Decimal, HeadingNumbers::Decimal, headings.numbers});
    // The common habits never choose Above, so this draw is what brings it in, half of the time.
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, headings.chapterLabel});
    headings.chaptersStartPages = true;
    headings.questionShare = random.Chance(0.25) ? 0.8 : 0;
    body.listingFrame = random.OneOf({ListingFrame::None, ListingFrame::Rules, ListingFrame::Shade});
    design.linkColor = random.OneOf({Image::BlackColor, Image::BlackColor, Image::CColor(30, 70, 150)});
    design.hasContents = random.Chance(0.3);
    design.mix = {.list = 30, .definitions = 7, .listing = 13, .quotation = 2, .remark = 5, .table = 3, .figure = 2};
}

void CDesignChooser::Paper()
{
    design.voice = Voice::Scholarly;
    UseFamily(0.95);
    ImitateTex();
    IndentParagraphs();
    design.page.columnCount = random.OneOf({1, 2, 2});
    // Two columns need smaller type and narrower margins to hold a fair number of words to the
    // line. The size must be settled before the headings are scaled from it.
    if (design.page.columnCount > 1) {
        body.style.size = random.OneOf({9., 9.5, 10.});
        design.page.innerMargin = design.page.outerMargin = random.Uniform(0.07, 0.11);
    }
    ChooseHeadingLevels(random.Uniform(1, 1.45));
    design.mix = {
        .list = 12, .listing = 2, .quotation = 3, .remark = 6, .formula = 14, .table = 5, .figure = 6, .references = 3};
}

void CDesignChooser::Textbook()
{
    design.voice = random.OneOf({Voice::Scholarly, Voice::Scholarly, Voice::Technical, Voice::Business});
    // Replaces the paper of the common habits. The margins are shares of the page, so they shrink
    // along with it.
    UsePaper({B5, B5, Trade, A4, A5});
    UseFamily(0.85);
    ImitateTex();
    if (random.Chance(0.75)) {
        IndentParagraphs();
    } else {
        SpaceParagraphs();
    }
    ChooseHeadingLevels(random.Uniform(1.5, 2.4));
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, headings.chapterLabel});
    headings.chaptersStartPages = true;
    body.dropCapitalLines = random.OneOf({0, 0, 0, 2, 3});
    design.hasContents = random.Chance(0.3);
    design.mix = {.list = 18,
                  .definitions = 3,
                  .listing = 3,
                  .quotation = 6,
                  .remark = 5,
                  .formula = 5,
                  .table = 4,
                  .figure = 6,
                  .verse = 1,
                  .references = 1.5,
                  .index = 1};
}

// Uses neither imitation, so the text stays justified and without gaps by default, and the indent
// alone marks the paragraphs.
void CDesignChooser::Novel()
{
    design.voice = Voice::Narrative;
    UsePaper({A5, Trade, Pocket});
    UseFamily(1);
    body.habits = {.hyphenates = random.Chance(0.85), .minSpace = 0.8};
    body.indent = random.Uniform(0.9, 2);
    body.dropCapitalLines = random.OneOf({0, 0, 2, 3});
    ChooseHeadingLevels(random.Uniform(1.1, 1.8));
    // Drawn again after ChooseHeadingLevels, which would otherwise start most chapter titles at
    // the margin.
    headings.levels[0].alignment = random.OneOf({Alignment::Center, Alignment::Center, Alignment::Start});
    headings.depth = 1;
    headings.maxSectionLength = 40;
    headings.chapterLabel = random.OneOf({ChapterLabel::Above, ChapterLabel::Named, ChapterLabel::Plain});
    headings.chaptersStartPages = random.Chance(0.8);
    // Scales the common draw, so a novel without notes stays without them, and a share of 0.2
    // becomes 0.05.
    design.notes.share /= 4;
    design.hasContents = random.Chance(0.1);
    design.mix = {.quotation = 3, .dialogue = 45, .verse = 3, .ornament = 2};
}

void CDesignChooser::Report()
{
    design.voice = random.OneOf({Voice::Business, Voice::Business, Voice::Technical, Voice::Scholarly});
    UseFamily(0.45);
    ImitateWordProcessor();
    design.page.columnCount = random.Chance(0.12) ? 2 : 1;
    // Leaflets and programmes.
    if (body.gap > 0 && body.indent == 0 && random.Chance(0.06)) {
        // Reached only with a gap and no indent: in centred or right-aligned lines an indent would
        // not show where a paragraph starts.
        body.alignment = random.OneOf({Alignment::Center, Alignment::Center, Alignment::End});
    }
    ChooseHeadingLevels(random.Uniform(1, 1.8));
    design.hasContents = random.Chance(0.25);
    design.mix = {.list = 35,
                  .definitions = 3,
                  .listing = 1,
                  .quotation = 3,
                  .remark = 3,
                  .table = 7,
                  .figure = 5,
                  .references = 1,
                  .signature = 1};
}

void CDesignChooser::Contract()
{
    design.voice = Voice::Legal;
    UseFamily(0.6);
    ImitateWordProcessor();
    lists.numberedShare = 0.95;
    lists.joinsNumbers = random.Chance(0.6);
    // Clauses are list items here, so they are spaced like paragraphs, inside a list and around
    // it.
    lists.itemGap = lists.gapAround = body.gap;
    ChooseHeadingLevels(random.Uniform(1, 1.2));
    headings.depth = random.Between(1, 2);
    // Lists outweigh plain paragraphs: 130 of 246 parts, more than half of the blocks.
    design.mix = {.list = 130, .definitions = 6, .table = 3, .formLines = 3, .signature = 4};
}

void CDesignChooser::Letter()
{
    design.voice = Voice::Business;
    UseFamily(0.5);
    ImitateWordProcessor();
    // A scale of 1 leaves no excess, so headings at every level have the size of the body and
    // differ from it by weight, slant or small capitals.
    ChooseHeadingLevels(1);
    design.hasRunningTitles = random.Chance(0.2);
    design.notes.share = 0;
    design.mix = {.list = 20, .table = 4};
}

void CDesignChooser::Form()
{
    design.voice = random.OneOf({Voice::Business, Voice::Legal});
    UseFamily(0.25);
    ImitateWordProcessor();
    body.maxSentences = 3;
    // The last choice is the bullet already drawn by ChooseMarkers, so one form in four keeps an
    // ordinary one.
    lists.bullets[0] = random.OneOf<std::string_view>({"☐", "□", "○", lists.bullets[0]});
    ChooseHeadingLevels(random.Uniform(1, 1.4));
    headings.depth = 2;
    headings.maxSectionLength = 4;
    // Lines to fill in make up 130 of 327 parts, ahead of the 100 for paragraphs.
    design.mix = {.list = 50, .table = 35, .formLines = 130, .signature = 12};
}

void CDesignChooser::Newspaper()
{
    design.voice = Voice::Business;
    UseFamily(0.85);
    // Having more than one column also rules out overhanging lines, once ChooseAll adjusts the
    // habits.
    design.page.columnCount = random.OneOf({2, 3, 3, 3});
    design.page.innerMargin = design.page.outerMargin = random.Uniform(0.05, 0.09);
    design.page.gutter = random.Uniform(1.1, 1.8);
    design.page.hasColumnRules = random.Chance(0.35);
    body.style.size = random.OneOf({8., 8.5, 9., 9.5});
    body.leading = random.Uniform(1.05, 1.25);
    body.alignment = random.Chance(0.7) ? Alignment::Justified : Alignment::Start;
    body.habits = {.hyphenates = true, .minSpace = 0.75};
    body.indent = random.Uniform(0.8, 1.4);
    body.maxSentences = random.Between(2, 4);
    body.dropCapitalLines = random.OneOf({0, 0, 3, 4});
    lists.shape = random.OneOf({ListShape::RunIn, ListShape::MarkersStartLevel});
    lists.indent = 0;
    lists.hang = 1.1;
    ChooseHeadingLevels(random.Uniform(1.4, 2.2));
    // Drops the numbering of the common habits.
    headings.numbers = HeadingNumbers::None;
    headings.depth = 2;
    headings.longShare = 0.5;
    design.notes.share = 0;
    design.mix = {.list = 5, .quotation = 2, .table = 1, .figure = 5, .dialogue = 8};
}

void CDesignChooser::Typescript()
{
    design.voice = random.OneOf({Voice::Technical, Voice::Business, Voice::Narrative, Voice::Legal});
    // Relies on the program family having been picked with the common habits. ChooseAll then gives
    // both styles one size, so all the text has the same pitch.
    body.style.family = body.programStyle.family;
    body.style.size = random.OneOf({10., 10., 12.});
    body.leading = random.OneOf({1., 1.2, 1.2, 1.2, 1.5, 2.});
    body.alignment = random.Chance(0.9) ? Alignment::Start : Alignment::Justified;
    body.habits = {.sentenceSpace = random.OneOf({1., 2.})};
    body.maxSentences = random.Between(1, 5);
    // In ems, so that indents and hangs come to whole characters: three of them make 1.8 ems.
    const double characterWidth = 0.6;
    body.indent = random.Chance(0.6) ? characterWidth * random.Between(2, 6) : 0;
    // Without an indent there is always a gap, equal to the leading like a blank line; with one, a
    // gap is added in 3 cases of 10.
    body.gap = body.indent == 0 || random.Chance(0.3) ? body.leading : 0;
    body.displayGap = body.leading;
    body.indentsAfterHeading = true;
    // Notes, labels and messages.
    if (random.Chance(0.3)) {
        // With an inner margin of 0.08 to 0.16, this leaves the text 0.29 to 0.57 of the page's
        // width.
        design.page.outerMargin = random.Uniform(0.35, 0.55);
    }
    lists.shape = random.OneOf({ListShape::MarkersStartLevel, ListShape::MarkersStartLevel, ListShape::RunIn});
    lists.indent = characterWidth * random.Between(0, 4);
    lists.hang = characterWidth * random.Between(2, 4);
    lists.itemGap = random.OneOf({0., body.leading});
    lists.gapAround = std::max(body.gap, lists.itemGap);
    lists.bullets = {random.OneOf<std::string_view>({"-", "-", "*", "o", "•"}), "-", "+"};
    // Takes the place of ChooseHeadingLevels: one size and face for all, with headings told apart
    // by underlining, capitals and blank lines.
    for (CHeadingLevel& level : headings.levels) {
        level = {.style = body.style, .spaceBefore = body.leading, .spaceAfter = random.OneOf({0., body.leading})};
        level.style.isUnderlined = random.Chance(0.3);
        level.isInCapitals = random.Chance(0.4);
    }
    design.notes.scale = 1;
    design.mix = {.list = 22, .definitions = 3, .listing = 2, .quotation = 3, .table = 2, .signature = 1};
}

} // namespace Typeset
