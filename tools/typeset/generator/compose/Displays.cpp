/*
 * Writes the displays that stand between body paragraphs, each from random phrases and the
 * measures of the house style. Most of the functions draft short lines without gaps, adjust them
 * and add them to the composer one by one. The space around a display is asked for with Skip,
 * which keeps the larger of the pending requests, so that neighbouring displays share a gap
 * instead of adding theirs up. Choices that must agree within a display are drawn before its loop.
 */
#include "tools/typeset/generator/compose/Displays.h"

#include <algorithm>

namespace Typeset {

namespace {

// A paragraph that is meant to take one line, right below the one before it.
CDraft DraftLine(const CComposer& composer, Role role, std::string markup, double indent)
{
    CDraft line = composer.Draft(role, std::move(markup));
    line.format.alignment = Alignment::Start;
    line.format.startIndent = indent;
    line.format.habits.hyphenates = false;
    // Consecutive lines close up. Callers that want air around a line set these again afterwards.
    line.spaceBefore = line.spaceAfter = 0;
    return line;
}

// A display never stands closer to the text than paragraphs stand to each other: a display gap of
// 0.5 and a body gap of 0.8 give 0.8 ems.
double DisplayGap(const CComposer& composer)
{
    const CBodyDesign& body = composer.Design().body;
    return composer.Ems(std::max(body.displayGap, body.gap));
}

// The cap of a tenth matters in narrow columns: where the style asks for 40 pixels, a column of
// 300 gives 30.
double DisplayIndent(const CComposer& composer)
{
    return std::min(composer.Ems(composer.Design().body.displayIndent), composer.Design().ColumnWidth() / 10);
}

// Returns a single command, or 2 to 14 lines of code whose indent follows the blocks opened so
// far.
std::vector<std::string> WriteProgram(CComposer& composer)
{
    CRandom& random = composer.Random();
    if (random.Chance(0.4)) {
        return {composer.Say("{command}")};
    }
    std::vector<std::string> lines;
    std::string indent;
    for (int count = random.MostlyLow(2, 14); count > 0; count--) {
        if (random.Chance(0.15)) {
            // The brace is added outside the pattern, because in a pattern braces enclose a
            // placeholder.
            lines.push_back(indent + composer.Say("if ({identifier} == {operand}) ") + '{');
            indent += "    ";
        } else if (!indent.empty() && random.Chance(0.4)) {
            // The indent grows by four spaces at a time, so one that is not empty has at least
            // four to give back.
            indent.resize(indent.size() - 4);
            lines.push_back(indent + '}');
        } else {
            lines.push_back(indent + composer.Say("{code}"));
        }
    }
    return lines;
}

} // namespace

void AddListing(CComposer& composer, double margin)
{
    const CDesign& design = composer.Design();
    const bool isRuled = design.body.listingFrame == ListingFrame::Rules;
    const bool isShaded = design.body.listingFrame == ListingFrame::Shade;
    // In a frame the text needs only a slight inset from the edge. Without one, the indent alone
    // sets the listing off.
    const double indent = margin + (isRuled || isShaded ? composer.Ems(0.3) : DisplayIndent(composer));
    // Serves both ends of the listing. A ruled edge is a rule with a little space on either side;
    // otherwise it is just the display gap.
    const auto addEdge = [&] {
        composer.Skip(isRuled ? composer.Ems(0.3) : DisplayGap(composer));
        if (isRuled) {
            composer.AddRule(margin, design.ColumnWidth(), composer.Ems(0.3));
        }
    };

    // Without rules, addEdge asks for this same gap again, which changes nothing, as Skip takes
    // the maximum. With rules, this is the space outside the frame.
    composer.Skip(DisplayGap(composer));
    addEdge();
    for (const std::string& text : WriteProgram(composer)) {
        CDraft line = DraftLine(composer, Role::Code, text, indent);
        line.style = design.body.programStyle;
        // Code runs from left to right in a right-to-left document too.
        line.format.isRightToLeft = false;
        line.format.leading = std::min(line.format.leading, 1.3);
        line.format.habits = {};
        line.shade = isShaded ? std::optional(Image::CColor(240, 240, 240)) : std::nullopt;
        // Now and then a wider gap parts the lines, as an empty line would.
        line.spaceAfter = composer.Random().Chance(0.06) ? composer.Ems(1) : 0;
        composer.Add(std::move(line));
    }
    addEdge();
    composer.Skip(DisplayGap(composer));
}

// One draft is reused for all the paragraphs and the attribution. Add takes it by value, so what
// is changed between calls affects only what comes later.
void AddQuotation(CComposer& composer)
{
    CRandom& random = composer.Random();
    const double indent = DisplayIndent(composer);
    CDraft quotation = composer.Draft(Role::Quotation, "");
    quotation.format.startIndent = indent;
    quotation.format.endIndent = random.OneOf({0., indent, indent});
    quotation.style.size *= random.OneOf({0.9, 1., 1.});
    quotation.style.isItalic = random.Chance(0.25);

    composer.Skip(DisplayGap(composer));
    for (int count = random.MostlyLow(1, 3); count > 0; count--) {
        quotation.markup = composer.Prose(5);
        composer.Add(quotation);
        // Set after the first Add, so the opening paragraph starts flush and the ones after it are
        // indented.
        quotation.format.firstLineIndent = composer.Ems(composer.Design().body.indent);
    }
    if (random.Chance(0.3)) {
        quotation.markup = composer.Say(random.OneOf({"— {name}", "– {name}, <i>{title}</i>", "({name}, {year})"}));
        // Only the alignment changes: the attribution keeps the size, slant and indents of the
        // quotation.
        quotation.format.alignment = Alignment::End;
        composer.Add(quotation);
    }
    composer.Skip(DisplayGap(composer));
}

// The voice of the document decides between a theorem and a note, and with it which openings and
// frames are possible.
void AddRemark(CComposer& composer)
{
    CRandom& random = composer.Random();
    const CDesign& design = composer.Design();
    const bool isTheorem = design.voice == Voice::Scholarly;
    const std::string_view opening =
        !design.IsEnglish() ? "<b>{^noun}:</b> "
        : isTheorem         ? random.OneOf({"<b>Theorem {section}.</b> ", "<b>Example {1-9}</b> ", "<i>Proof.</i> "})
                            : random.OneOf({"<b>Note:</b> ", "<b>Warning:</b> ", "NOTE: ", "<b>Tip</b> ", "Q: "});
    CDraft remark = composer.Draft(Role::Body, composer.Say(opening));
    remark.markup += composer.Prose(4);
    remark.style.isItalic = isTheorem && random.Chance(0.5);
    const bool isRuled = !isTheorem && random.Chance(0.35);
    // Rules and indents exclude each other. Of the notes, 35% are ruled, half of the other 65% are
    // indented on both sides, and the rest look like body text apart from their opening.
    if (!isTheorem && !isRuled && random.Chance(0.5)) {
        remark.format.startIndent = remark.format.endIndent = DisplayIndent(composer);
    }

    composer.Skip(DisplayGap(composer));
    if (isRuled) {
        composer.AddRule(0, design.ColumnWidth(), composer.Ems(0.3));
    }
    composer.Add(std::move(remark));
    if (isRuled) {
        composer.AddRule(0, design.ColumnWidth(), composer.Ems(0.3));
    }
    composer.Skip(DisplayGap(composer));
}

void AddFormula(CComposer& composer)
{
    const bool isNumbered = composer.Random().Chance(0.6);
    CDraft formula =
        DraftLine(composer, Role::Formula, composer.Say(isNumbered ? "\t{formula}\t({1-40})" : "{formula}"), 0);
    const double width = formula.format.width;
    if (isNumbered) {
        // The first tab centres the formula and the second pushes its number to the end: stops at
        // 200 and 400 in a width of 400. The formula thus stays in the middle whether or not it
        // has a number.
        formula.format.tabs = {{width / 2, TabAlignment::Center}, {width, TabAlignment::End}};
    } else {
        formula.format.alignment = Alignment::Center;
    }
    formula.spaceBefore = formula.spaceAfter = DisplayGap(composer);
    composer.Add(std::move(formula));
}

void AddVerse(CComposer& composer)
{
    CRandom& random = composer.Random();
    const bool isCentered = random.Chance(0.3);
    const bool isItalic = random.Chance(0.4);
    composer.Skip(DisplayGap(composer));
    for (int count = random.Between(2, 8); count > 0; count--) {
        // Centred verse gets no indent, which would shift its centre.
        CDraft line =
            DraftLine(composer, Role::Verse, composer.Say("{verse}"), isCentered ? 0 : DisplayIndent(composer));
        line.format.alignment = isCentered ? Alignment::Center : Alignment::Start;
        line.style.isItalic = isItalic;
        composer.Add(std::move(line));
    }
    composer.Skip(DisplayGap(composer));
}

void AddFormLines(CComposer& composer)
{
    CRandom& random = composer.Random();
    const double width = composer.Design().ColumnWidth();
    const char32_t leader = random.OneOf({U'_', U'_', U'.'});
    const double gap = composer.Ems(random.Uniform(0.2, 1.2));
    for (int count = random.Between(2, 7); count > 0; count--) {
        const std::string_view pattern = random.OneOf(
            {"{^term}:\t", "{^term}:\t", "{^noun}\t {^noun}\t", "{^term}:   ☐ {^noun}   ☐ {^noun}", "{^term}: {cell}"});
        CDraft line = DraftLine(composer, Role::FormLine, composer.Say(pattern), 0);
        // Only a pattern with two fields has two tabs. Its first field then ends halfway, at 150
        // of 300 pixels, and the second at the edge. The leader draws the line to write on.
        if (std::ranges::count(pattern, '\t') > 1) {
            line.format.tabs.push_back({width / 2, TabAlignment::Start, leader});
        }
        line.format.tabs.push_back({width, TabAlignment::End, leader});
        line.spaceBefore = line.spaceAfter = gap;
        composer.Add(std::move(line));
    }
}

void AddAddress(CComposer& composer, std::string_view firstLine, Alignment alignment, double indent)
{
    composer.Skip(composer.Ems(1.2));
    const int count = composer.Random().Between(2, 5);
    for (int i = 0; i < count; i++) {
        CDraft line = DraftLine(composer, Role::Address, composer.Say(i == 0 ? firstLine : "{address}"), indent);
        line.format.alignment = alignment;
        // Ties the lines into one group but leaves the last one free, so the address is not bound
        // to what follows it. Of four lines, the first three are tied.
        line.keepsWithNext = i + 1 < count;
        composer.Add(std::move(line));
    }
    composer.Skip(composer.Ems(1.2));
}

void AddIndex(CComposer& composer)
{
    CRandom& random = composer.Random();
    const bool hasLeaders = random.Chance(0.4);
    composer.Skip(composer.Ems(1.5));
    for (int count = random.Between(8, 30); count > 0; count--) {
        // The ranges do not overlap, so the numbers of an entry rise, as in 42, 130–207.
        const std::string_view pattern =
            hasLeaders ? "{term}\t{1-300}" : random.OneOf({"{term}, {1-300}", "{term}, {1-99}, {100-200}–{201-220}"});
        const double indent = !hasLeaders && random.Chance(0.25) ? composer.Ems(1.5) : 0;
        CDraft entry = DraftLine(composer, Role::IndexEntry, composer.Say(pattern), indent);
        // Only the pattern with leaders contains a tab; for the others this stop has no effect.
        entry.format.tabs = {{entry.format.width, TabAlignment::End, U'.', 1.6}};
        composer.Add(std::move(entry));
    }
    composer.Skip(composer.Ems(1.5));
}

} // namespace Typeset
