/*
 * Writes the running text of a document by drawing one block after another and passing each to the
 * composer, until enough pages are filled. Write picks the course: letters are made one per page,
 * while other genres may open with a title or in mid-section and then go on section by section. A
 * section gets its heading from the outline and its content from AddBlock, which draws a kind of
 * block by the weights of the design and calls the function that sets it. Composer, design and
 * random source are shared by all these steps, so each block continues where the last one ended.
 */
#include "tools/typeset/generator/compose/Manuscript.h"

#include "tools/typeset/generator/compose/Displays.h"
#include "tools/typeset/generator/compose/Figures.h"
#include "tools/typeset/generator/compose/Lists.h"

namespace Typeset {

namespace {

enum class Block {
    Paragraph,
    List,
    Definitions,
    Listing,
    Quotation,
    Remark,
    Formula,
    Table,
    Figure,
    Dialogue,
    Verse,
    FormLines,
    References,
    Index,
    Signature,
    Ornament
};

Block ChooseBlock(const CContentMix& mix, CRandom& random)
{
    using enum Block;
    // Paragraphs have the fixed weight 100, so the others read as a number per hundred paragraphs.
    // If the rest add up to 25, four blocks in five are paragraphs.
    return random.Weighted<Block>({{Paragraph, 100},
                                   {List, mix.list},
                                   {Definitions, mix.definitions},
                                   {Listing, mix.listing},
                                   {Quotation, mix.quotation},
                                   {Remark, mix.remark},
                                   {Formula, mix.formula},
                                   {Table, mix.table},
                                   {Figure, mix.figure},
                                   {Dialogue, mix.dialogue},
                                   {Verse, mix.verse},
                                   {FormLines, mix.formLines},
                                   {References, mix.references},
                                   {Index, mix.index},
                                   {Signature, mix.signature},
                                   {Ornament, mix.ornament}});
}

// The composer must stay the first field, since design, random and the choices drawn below are
// initialized from it.
class CAuthor {
public:
    CAuthor(CComposer& composer, COutline& outline) : composer(composer), outline(outline) {}

    void Write(int pageCount);

private:
    CComposer& composer;
    COutline& outline;
    const CDesign& design = composer.Design();
    CRandom& random = composer.Random();
    // Drawn once, so that all speech in a document is marked alike.
    const std::string_view speechPattern =
        random.OneOf({"“{speech}”", "“{speech}”", "‘{speech}’", "— {speech}", "- {speech}"});
    // Half of the documents have no run-in headings at all.
    const double runInHeadingShare = random.OneOf({0., 0., 0.03, 0.15});

    void AddTitle();
    void AddLetter();
    void AddSection();
    void AddBlock();
    void AddParagraph(std::string markup, int dropCapitalLines = 0);
    void AddPlainParagraph();
    void AddLeadIn();
    void AddSequel();
    void AddDialogue();
    void AddOrnament();
};

void CAuthor::Write(int pageCount)
{
    // Letters begin with addresses instead, and chapters that start pages leave no place for a
    // title above the first one.
    const bool hasTitle = !design.headings.chaptersStartPages && design.genre != Genre::Letter && random.Chance(0.4);
    if (hasTitle) {
        AddTitle();
    }
    // An excerpt may begin in the middle of a section.
    if (!hasTitle && outline.IsInsideChapter() && design.genre != Genre::Letter) {
        AddPlainParagraph();
        AddBlock();
    }
    // Each letter starts a new page, so as many letters as pages fill at least the number asked
    // for.
    for (int letterCount = 0; design.genre == Genre::Letter && letterCount < pageCount; letterCount++) {
        AddLetter();
    }
    // Pages are counted only between sections, and a section is not cut short. With 3 pages asked
    // for, sections are added until 3.2 are filled, and the last may run well beyond that.
    while (design.genre != Genre::Letter && composer.PagesFilled() < pageCount + 0.2) {
        AddSection();
    }
}

void CAuthor::AddTitle()
{
    const Alignment alignment = random.Chance(0.7) ? Alignment::Center : Alignment::Start;
    // The role decides the layout here: Quotation stands for the summary of a paper, which is
    // indented on both sides and aligned like the body, while the other lines share the alignment
    // of the title.
    const auto add = [&](Role role, std::string_view pattern, CTextStyle style, double scale) {
        CDraft draft = composer.Draft(role, composer.Say(pattern));
        draft.style = style;
        draft.style.size *= scale;
        draft.format.alignment = role == Role::Quotation ? design.body.alignment : alignment;
        draft.format.leading = std::min(draft.format.leading, 1.25);
        draft.format.habits.hyphenates = false;
        draft.format.startIndent = draft.format.endIndent = role == Role::Quotation ? composer.Ems(3) : 0;
        draft.spaceAfter = composer.Ems(role == Role::Address ? 0 : 1.2);
        draft.spaceBefore = composer.Ems(role == Role::Quotation ? 1.5 : 0);
        // Only rows at the top of a page can span columns, so the title has to be set before any
        // other text.
        draft.spansColumns = true;
        composer.Add(std::move(draft));
    };
    const double scale = random.Uniform(1.1, design.genre == Genre::Newspaper ? 2 : 1.4);
    add(Role::Title, random.OneOf({"{title}", "{^clause}", "{title}:\n{^phrase}"}), design.headings.levels[0].style,
        scale);
    // Each line is drawn on its own, so any of the three may be lacking, but their order stays.
    for (const std::string_view pattern : {"{name}", "{address}", "{date}"}) {
        if (random.Chance(0.6)) {
            add(Role::Address, pattern, design.body.style, 1);
        }
    }
    if (design.genre == Genre::Paper) {
        add(Role::Quotation, "{sentence} {sentence} {sentence} {sentence}", design.body.style, 0.9);
    }
    composer.Skip(composer.Ems(2));
}

void CAuthor::AddLetter()
{
    // The patterns hold fixed English words, so other languages get a made-up title in place of
    // each such line.
    const auto addLine = [&](std::string_view pattern, Alignment alignment) {
        CDraft line = composer.Draft(Role::Address, composer.Say(design.IsEnglish() ? pattern : "{title}"));
        line.format.alignment = alignment;
        line.spaceBefore = line.spaceAfter = composer.Ems(design.body.leading);
        composer.Add(std::move(line));
    };
    const Alignment senderSide = random.OneOf({Alignment::Start, Alignment::End, Alignment::Center});
    composer.BreakPage();
    AddAddress(composer, "<b>{name}</b>", senderSide);
    // Under a centred sender the date moves to the end side; otherwise it keeps to the sender's
    // side.
    addLine("{date}", senderSide == Alignment::Center ? Alignment::End : senderSide);
    AddAddress(composer, "{name}", Alignment::Start);
    if (random.Chance(0.5)) {
        addLine("<b>Re: {^phrase}</b>", Alignment::Start);
    }
    addLine("Dear {name},", Alignment::Start);
    for (int count = random.Between(3, 7); count > 0; count--) {
        AddBlock();
    }
    addLine(random.OneOf({"Yours sincerely,", "Very truly yours,", "Kind regards,"}), Alignment::Start);
    AddAddress(composer, "{name}", Alignment::Start);
}

void CAuthor::AddSection()
{
    const int level = outline.AddHeading();
    // A heading may be followed directly by the next one, but not at the deepest level, where it
    // would have nothing below it. The outline has already counted and set it, so leaving here
    // still makes progress.
    if (level < design.headings.depth && random.Chance(0.25)) {
        return;
    }
    // The paragraph with the drop capital comes on top of the blocks drawn below, and must
    // directly follow the heading.
    if (level == 1 && design.body.dropCapitalLines > 0) {
        AddParagraph(composer.Say("{^head} {clause}. {sentence} {sentence}"), design.body.dropCapitalLines);
    }
    for (int count = random.Between(1, design.headings.maxSectionLength); count > 0; count--) {
        AddBlock();
    }
}

void CAuthor::AddBlock()
{
    // Only displays that a sentence can introduce get a lead-in, and only listings and formulas,
    // which can stand within a sentence, may be followed by the rest of it.
    switch (ChooseBlock(design.mix, random)) {
    case Block::Paragraph:
        return AddPlainParagraph();
    case Block::List:
        AddLeadIn();
        return AddList(composer);
    case Block::Definitions:
        AddLeadIn();
        return AddDefinitions(composer);
    case Block::Listing:
        AddLeadIn();
        AddListing(composer);
        return AddSequel();
    case Block::Quotation:
        AddLeadIn();
        return AddQuotation(composer);
    case Block::Remark:
        return AddRemark(composer);
    case Block::Formula:
        AddLeadIn();
        AddFormula(composer);
        return AddSequel();
    case Block::Table:
        return AddTable(composer);
    case Block::Figure:
        return AddFigure(composer);
    case Block::Dialogue:
        return AddDialogue();
    case Block::Verse:
        return AddVerse(composer);
    case Block::FormLines:
        return AddFormLines(composer);
    case Block::References:
        return AddReferences(composer);
    case Block::Index:
        return AddIndex(composer);
    case Block::Signature:
        // A signature stands at the left edge or starts in the middle of the column.
        return AddAddress(composer, "{name}", Alignment::Start, random.OneOf({0., design.ColumnWidth() / 2}));
    case Block::Ornament:
        return AddOrnament();
    }
}

void CAuthor::AddParagraph(std::string markup, int dropCapitalLines)
{
    CDraft paragraph = composer.Draft(Role::Body, std::move(markup));
    // A drop capital takes the place of the indent; otherwise the composer decides by what came
    // before.
    paragraph.format.firstLineIndent = dropCapitalLines > 0 ? 0 : composer.NextIndent();
    paragraph.format.dropCapitalLines = dropCapitalLines;
    composer.Add(std::move(paragraph));
}

void CAuthor::AddPlainParagraph()
{
    if (random.Chance(0.07)) {
        return AddParagraph(composer.Say("{short}"));
    }
    // The second chance is drawn only when the first fails, so a paragraph gets a run-in heading
    // or a false marker, never both. Both patterns end in a space, so the prose can be joined on
    // directly.
    const std::string opening = composer.Say(random.Chance(runInHeadingShare) ? "<b>{title}.</b> "
                                             : random.Chance(0.04)            ? "{false marker} "
                                                                              : "");
    AddParagraph(opening + composer.Prose(design.body.maxSentences));
}

void CAuthor::AddLeadIn()
{
    if (random.Chance(0.8)) {
        // The lead-in sentence has to come last, next to the display it announces.
        const std::string opening = random.Chance(0.45) ? composer.Prose(3) + ' ' : "";
        AddParagraph(opening + composer.Say("{lead}"));
    }
}

// The sentence that a display has interrupted goes on after it, without a capital or an indent.
void CAuthor::AddSequel()
{
    if (random.Chance(0.35)) {
        const std::string opening = composer.Say(design.IsEnglish() ? "{sequel}" : "{clause}{stop}");
        // Added without AddParagraph, which would set an indent from the composer.
        composer.Add(composer.Draft(Role::Body, random.Chance(0.5) ? opening : opening + ' ' + composer.Prose(3)));
    }
}

void CAuthor::AddDialogue()
{
    // Each speech is a paragraph of its own, so a change of speaker starts a new line.
    for (int count = random.MostlyLow(1, 8); count > 0; count--) {
        std::string speech = composer.Say(speechPattern);
        if (random.Chance(0.4)) {
            speech += composer.Say(design.IsEnglish() ? random.OneOf({" said {given}.", " he asked. {sentence}"})
                                                      : " {short}");
        }
        AddParagraph(std::move(speech));
    }
}

void CAuthor::AddOrnament()
{
    CDraft ornament = composer.Draft(Role::Ornament, random.OneOf({"* * *", "*", "—", "§"}));
    ornament.format.alignment = Alignment::Center;
    ornament.spaceBefore = ornament.spaceAfter = composer.Ems(1);
    composer.Add(std::move(ornament));
}

} // namespace

// The outline stays with the caller, who can read from it afterwards which headings were set and
// in which paragraphs.
void AddMainText(CComposer& composer, COutline& outline, int pageCount)
{
    CAuthor(composer, outline).Write(pageCount);
}

} // namespace Typeset
