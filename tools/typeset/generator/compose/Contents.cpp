/*
 * Sets a title and then entry after entry until the galley is nearly as long as asked. One look is
 * drawn for the whole table, so its entries agree with each other. A heading that the map knows
 * gets its real page number and a target; any other gets an invented number beyond the last known
 * page.
 */
#include "tools/typeset/generator/compose/Contents.h"

#include "tools/typeset/generator/compose/Lists.h"

#include <algorithm>

namespace Typeset {

namespace {

// A leader of 0 leaves the space before the page number empty.
struct CContentsDesign {
    char32_t leader = 0;
    double leaderPitch = 1;
    // In ems.
    double indentStep = 0;
    double gap = 0;
    bool hasBoldChapters = false;
    bool chaptersHaveLeaders = false;
    bool hangs = false;
};

CContentsDesign ChooseContentsDesign(CRandom& random)
{
    return {.leader = random.Chance(0.85) ? U'.' : U'\0',
            .leaderPitch = random.OneOf({1., 1., 1.6, 2.8}),
            .indentStep = random.OneOf({0., 1., 1.5, 2.}),
            .gap = random.OneOf({0., 0., 0., 0.4}),
            .hasBoldChapters = random.Chance(0.75),
            .chaptersHaveLeaders = random.Chance(0.5),
            .hangs = random.Chance(0.7)};
}

void AddEntry(CComposer& composer, const CContentsDesign& design, const CHeading& heading, int pageNumber)
{
    const bool isChapter = heading.level == 1 && design.hasBoldChapters;
    CDraft entry = composer.Draft(Role::ContentsEntry, heading.title + '\t' + std::to_string(pageNumber));
    entry.level = heading.level;
    entry.label = heading.number;
    entry.target = heading.paragraph;
    entry.style.isBold = isChapter;
    entry.spaceBefore = composer.Ems(isChapter ? 1 : design.gap);
    entry.spaceAfter = 0;

    CParagraphFormat& format = entry.format;
    // Only bold chapters can lose their leader. Without bold chapters, level 1 is set like the
    // other levels.
    const char32_t leader = isChapter && !design.chaptersHaveLeaders ? 0 : design.leader;
    format.tabs = {{format.width, TabAlignment::End, leader, design.leaderPitch}};
    format.alignment = Alignment::Start;
    // Long titles turn over 2.5 ems before the edge where the page numbers end.
    format.endIndent = composer.Ems(2.5);
    format.startIndent = composer.Ems(design.indentStep * (heading.level - 1));
    if (!heading.number.empty() && design.hangs) {
        // The room grows with the level, to 2.4 ems at level 2, and a wider number widens it
        // further, so that the title stays at least 0.4 em clear.
        const double room = std::max(composer.Ems(0.8 + 0.8 * heading.level),
                                     composer.WidthOf(heading.number, entry.style) + composer.Ems(0.4));
        HangFromLabel(entry, format.startIndent, format.startIndent + room);
    } else if (!heading.number.empty()) {
        entry.markup = heading.number + ' ' + entry.markup;
    }
    composer.Add(std::move(entry));
}

} // namespace

void AddContents(CComposer& composer, COutline& outline, const std::map<int, int>& pageNumbers, int pageCount)
{
    CRandom& random = composer.Random();
    const CHeadingLevel& look = composer.Design().headings.levels[0];
    const std::string_view name =
        composer.Design().IsEnglish() ? random.OneOf({"Contents", "Table of Contents"}) : "{^noun}";
    CDraft title = composer.Draft(Role::Heading, composer.Say(name));
    title.level = 1;
    title.style = look.style;
    title.format.alignment = look.alignment;
    title.spaceAfter = composer.Ems(1.5);
    composer.Add(std::move(title));

    const CContentsDesign design = ChooseContentsDesign(random);
    // For two pages, the entries stop once 1.4 to 1.9 pages are filled.
    const double length = pageCount - random.Uniform(0.1, 0.6);
    int lastPageNumber = 0;
    for (const auto& [paragraph, number] : pageNumbers) {
        lastPageNumber = std::max(lastPageNumber, number);
    }
    int pageNumber = 0;
    // The space filled ends the loop, not the outline, so late headings may be left out.
    for (size_t i = 0; composer.PagesFilled() < length; i++) {
        CHeading heading = i < outline.Headings().size() ? outline.Headings()[i] : outline.Invent();
        if (const auto found = pageNumbers.find(heading.paragraph); found != pageNumbers.end()) {
            pageNumber = found->second;
        } else {
            // The heading is a copy, so the outline keeps its own target.
            heading.paragraph = NoParagraph;
            // With 12 as the last known page and 5 as the current number, a draw of 2 gives max(7,
            // 13) = 13. The next draw of 3 gives 16.
            pageNumber = std::max(pageNumber + random.MostlyLow(0, 4), lastPageNumber + 1);
        }
        AddEntry(composer, design, heading, pageNumber);
    }
}

} // namespace Typeset
