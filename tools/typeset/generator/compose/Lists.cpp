/*
 * Invents lists, definition lists and bibliographies at random and hands them to the composer as
 * drafts, paragraph by paragraph. A list settles its numbering, wording and measures when its
 * CListComposer is built, so that its items agree; Compose then adds item after item. What follows
 * an item's first paragraph may include an inner list, made by a further CListComposer one level
 * deeper and set at once, before the next item. Definitions and references choose their look once
 * and then loop over their entries. Choices come from the composer's random source, so the order
 * of the draws is part of the result.
 */
#include "tools/typeset/generator/compose/Lists.h"

#include "tools/typeset/generator/compose/Displays.h"

#include <algorithm>

namespace Typeset {

namespace {

// Inner lists stop where they would leave the text less than this share of the column.
constexpr double MinTextShare = 0.55;

// The items of one list are worded alike.
enum class Wording { Terms, Phrases, Clauses, Sentences, Paragraphs, Explained, Questions };

// Fields are initialized in the order of declaration, and later ones read earlier ones: random and
// design need composer, hasBoldNumbers needs isNumbered, and pattern needs wording. Moving a field
// can make another read a value that is not yet set.
class CListComposer {
public:
    // The margin is where the surrounding text begins.
    CListComposer(CComposer& composer, int level, double margin, std::string outerNumber);

    void Compose();

private:
    CComposer& composer;
    CRandom& random = composer.Random();
    const CListDesign& design = composer.Design().lists;
    const int level;
    const double margin;
    // The number of the item around this list with its point, such as "2."; empty for an outermost
    // list and wherever numbers do not join.
    const std::string outerNumber;
    // Read before any item is added, since every draft of the list carries it as its target.
    const int firstItem = composer.NextParagraph();
    const bool isNumbered = !outerNumber.empty() || random.Chance(design.numberedShare);
    const int firstNumber = random.Chance(0.12) ? random.Between(2, 12) : 1;
    // At least two items, but for the few lists that are made with a single one.
    const int count = random.Chance(0.04) ? 1 : 1 + random.MostlyLow(1, level == 1 ? 10 : 4);
    const CNumbering numbering = design.numberings[random.Chance(0.9) ? level - 1 : random.Between(0, 2)];
    const bool hasBoldNumbers = isNumbered && random.Chance(0.06);
    const Wording wording = ChooseWording();
    const std::string pattern = ChoosePattern();
    double itemGap = composer.Ems(design.itemGap);
    double textStart = 0;

    Wording ChooseWording();
    std::string ChoosePattern();
    std::string Number(int index) const;
    std::string Label(int index) const;
    std::string ItemText(int index);
    CDraft Draft(Role role, std::string markup) const;
    void AddItem(int index);
    void AddRestOfItem(int index);
};

CListComposer::CListComposer(CComposer& composer, int level, double margin, std::string outerNumber)
    : composer(composer), level(level), margin(margin), outerNumber(std::move(outerNumber))
{
    if (random.Chance(level == 1 ? 0.12 : 0.4)) {
        itemGap = random.OneOf({0., itemGap / 2});
    }
    // Every label is measured because the last need not be the widest: among Roman numerals, VIII
    // is wider than X.
    double labelWidth = 0;
    for (int i = 0; i < count; i++) {
        labelWidth = std::max(labelWidth, composer.WidthOf(Label(i), composer.Design().body.style));
    }
    // AddItem works out the same indent again for labels that start level, so the two must change
    // together.
    const double indent = composer.Ems(level == 1 ? design.indent : std::min(design.indent, 0.8));
    // A wide label pushes the text of all items further in. With no margin, an indent of 1 em, a
    // hang of 1.5, a marker gap of 0.5 and a widest label of 1.4, the text starts at 1 + max(1.5,
    // 2.25) = 3.25 ems.
    textStart =
        margin + indent + std::max(composer.Ems(design.hang), labelWidth + composer.Ems(design.markerGap + 0.35));
}

void CListComposer::Compose()
{
    const double gapAround = level == 1 ? composer.Ems(design.gapAround) : itemGap;
    composer.Skip(gapAround);
    for (int i = 0; i < count; i++) {
        AddItem(i);
        AddRestOfItem(i);
    }
    composer.Skip(level == 1 ? std::max(gapAround, composer.Ems(composer.Design().body.gap)) : gapAround);
}

Wording CListComposer::ChooseWording()
{
    // Legal texts favour long items: sentences weigh 3 of 12 in other voices, but 9 of 26 here.
    const double wordy = composer.Design().voice == Voice::Legal ? 3 : 1;
    return random.Weighted<Wording>({{Wording::Terms, 1.2},
                                     {Wording::Phrases, 2},
                                     {Wording::Clauses, 1.5 * wordy},
                                     {Wording::Sentences, 3 * wordy},
                                     {Wording::Paragraphs, 2.5 * wordy},
                                     {Wording::Explained, 1.5},
                                     {Wording::Questions, 0.3}});
}

std::string CListComposer::ChoosePattern()
{
    switch (wording) {
    case Wording::Terms:
        return random.OneOf({"{term}", "{^term}", "{title}", "{name}", "{term} ({phrase})", "<tt>{url}</tt>"});
    case Wording::Phrases:
        return random.OneOf({"{phrase}", "{^phrase}"});
    case Wording::Clauses:
        return random.OneOf({"{clause}", "{clause}", "{^clause}", "{clause}, {clause}"});
    case Wording::Explained:
        return random.OneOf({"<b>{^term}</b>: {sentence}", "<b>{^term}.</b> {sentence} {sentence}", "{term}: {clause}",
                             "<i>{term}</i> – {clause}", "{term} - {phrase}", "{^term}, {clause}. {sentence}"});
    case Wording::Questions:
        return "{question}";
    // Sentences and paragraphs come here, but ItemText writes paragraphs as prose and does not use
    // their pattern.
    default:
        return "{sentence}";
    }
}

std::string CListComposer::Number(int index) const
{
    // Within item 2 of a list whose numbers join, index 2 of an inner list that starts at 1 gives
    // "2.3".
    return outerNumber + std::to_string(firstNumber + index);
}

std::string CListComposer::Label(int index) const
{
    if (!isNumbered) {
        return std::string(design.bullets[level - 1]);
    }
    return outerNumber.empty() ? numbering.Label(firstNumber + index) : Number(index);
}

std::string CListComposer::ItemText(int index)
{
    if (wording == Wording::Paragraphs) {
        return composer.Prose(composer.Design().body.maxSentences);
    }
    std::string text = composer.Say(pattern);
    if ((wording == Wording::Phrases || wording == Wording::Clauses) && composer.Design().IsEnglish()) {
        // Whatever is the same for the whole list serves to pick its punctuation.
        constexpr std::string_view Endings[] = {"", ";", ",", ".", ""};
        // A list whose first item is paragraph 11 takes entry 11 % 5 = 1, so its items end in
        // semicolons and the last in a full stop. With an empty ending the last item gets no stop
        // either.
        const std::string_view ending = Endings[firstItem % std::size(Endings)];
        text += ending.empty() || index + 1 < count ? ending : ".";
        if (index + 2 == count && (ending == ";" || ending == ",") && random.Chance(0.5)) {
            text += random.OneOf({" and", " or"});
        }
    }
    return text;
}

CDraft CListComposer::Draft(Role role, std::string markup) const
{
    CDraft draft = composer.Draft(role, std::move(markup));
    draft.level = level;
    draft.target = firstItem;
    draft.spaceBefore = itemGap;
    draft.spaceAfter = 0;
    // Only justified text keeps its alignment; centred or end-aligned lines would not line up
    // beside a label.
    if (draft.format.alignment != Alignment::Justified) {
        draft.format.alignment = Alignment::Start;
    }
    return draft;
}

void CListComposer::AddItem(int index)
{
    CDraft item = Draft(Role::ListItem, ItemText(index));
    item.label = Label(index);
    const std::string label = hasBoldNumbers ? "<b>" + item.label + "</b>" : item.label;
    switch (design.shape) {
    case ListShape::MarkersEndLevel:
        // The first tab ends the label at a stop short of the text, the second leads to the text.
        // With the text at 40 pixels and a gap of 8, "9." and "10." both end at 32. The negative
        // indent takes the first line back to the margin, which leaves room for the label before
        // its stop.
        item.markup = '\t' + label + '\t' + item.markup;
        item.format.startIndent = textStart;
        item.format.firstLineIndent = margin - textStart;
        item.format.tabs = {{textStart - composer.Ems(design.markerGap), TabAlignment::End}, {textStart}};
        break;
    case ListShape::MarkersStartLevel:
        HangFromLabel(item, margin + composer.Ems(level == 1 ? design.indent : std::min(design.indent, 0.8)),
                      textStart);
        break;
    case ListShape::RunIn:
        // The no-break space keeps the label on one line with the first word; later lines return
        // to the margin.
        item.markup = label + "\u00A0" + item.markup;
        item.format.startIndent = margin;
        item.format.firstLineIndent = composer.Ems(composer.Design().body.indent);
        break;
    }
    composer.Add(std::move(item));
}

void CListComposer::AddRestOfItem(int index)
{
    const CDesign& house = composer.Design();
    const bool isRunIn = design.shape == ListShape::RunIn;
    const double innerMargin = isRunIn ? margin + composer.Ems(design.hang) : textStart;
    // This relies on the order of Wording: everything from Sentences on counts as wordy, so a new
    // kind must be put on the proper side.
    const bool isWordy = wording >= Wording::Sentences;

    if (isWordy && house.mix.listing > 10 && random.Chance(0.1)) {
        AddListing(composer, innerMargin);
    }
    // Each further paragraph needs another lucky draw, which gives about 1.2 of them on average
    // after a question and 0.2 after other wordy items.
    while (isWordy && !isRunIn && random.Chance(wording == Wording::Questions ? 0.55 : 0.17)) {
        CDraft more = Draft(Role::ListContinuation, composer.Prose(house.body.maxSentences));
        more.format.startIndent = textStart;
        more.spaceBefore = more.spaceAfter = std::max(composer.Ems(house.body.gap), itemGap / 2);
        // Where no space parts the paragraphs, an indent has to show where a new one begins.
        more.format.firstLineIndent = more.spaceBefore == 0 ? composer.Ems(house.body.indent) : 0;
        composer.Add(std::move(more));
    }
    // In a column of 400 pixels, 45 percent or 180 may go to indents. If the hang and one em take
    // 40 of them, an inner list needs a margin below 140.
    const bool hasRoom = innerMargin < house.ColumnWidth() * (1 - MinTextShare) - composer.Ems(design.hang + 1);
    if (level < ListLevelCount && hasRoom && random.Chance(house.voice == Voice::Legal ? 0.35 / level : 0.09)) {
        // Only decimal numbers join. Number already includes the outer numbers, so the third level
        // gets "2.1." as its prefix; with an empty one the inner list decides for itself whether
        // it is numbered.
        const bool joins = design.joinsNumbers && isNumbered && numbering.numerals == Numerals::Decimal;
        CListComposer(composer, level + 1, innerMargin, joins ? Number(index) + '.' : "").Compose();
    }
}

enum class TermPlace { Above, Beside, RunIn };

void AddDefinition(CComposer& composer, TermPlace place, const std::string& term, double indent, double gap)
{
    const CBodyDesign& body = composer.Design().body;
    CRandom& random = composer.Random();
    const auto draft = [&](Role role, std::string markup) {
        CDraft result = composer.Draft(role, std::move(markup));
        result.format.startIndent = role == Role::Term ? 0 : indent;
        result.spaceBefore = gap;
        result.spaceAfter = 0;
        return result;
    };

    CDraft definition = draft(Role::Definition, random.Chance(0.3) ? composer.Say("{^phrase}") : composer.Prose(4));
    // The term must leave half an em free before the definition; a wider one goes on a line of its
    // own, even when terms are meant to stand beside.
    const bool fitsBeside = composer.WidthOf(term, body.style) + composer.Ems(0.5) < indent;
    if (place == TermPlace::RunIn || (place == TermPlace::Beside && fitsBeside)) {
        definition.markup = term + (place == TermPlace::RunIn ? "  " : "\t") + definition.markup;
        // The first line starts back at the column edge with the term, and the rest hangs at the
        // indent. The tab stop there serves terms set beside; a run-in term is followed by spaces
        // instead.
        definition.format.firstLineIndent = -indent;
        definition.format.tabs = {{indent}};
    } else {
        CDraft heading = draft(Role::Term, term);
        heading.keepsWithNext = true;
        composer.Add(std::move(heading));
        definition.spaceBefore = 0;
    }
    composer.Add(std::move(definition));
    // Without a gap a second paragraph would look like part of the first, so none is added.
    while (random.Chance(0.18) && gap > 0) {
        composer.Add(draft(Role::Definition, composer.Prose(body.maxSentences)));
    }
}

} // namespace

void AddList(CComposer& composer)
{
    CListComposer(composer, 1, 0, "").Compose();
}

void AddDefinitions(CComposer& composer)
{
    CRandom& random = composer.Random();
    const CDesign& design = composer.Design();
    const auto place = random.OneOf({TermPlace::Above, TermPlace::Above, TermPlace::Beside, TermPlace::RunIn});
    // The cap leaves the definitions at least 55 percent of the column, however large the drawn
    // indent is.
    const double indent =
        std::min(composer.Ems(place == TermPlace::Beside ? random.Uniform(4, 8) : random.Uniform(1.5, 4)),
                 design.ColumnWidth() * (1 - MinTextShare));
    const std::string_view pattern = random.OneOf({"<b>{term}</b>", "<b>{^term}</b>", "{term}", "<i>{term}</i>"});
    const double gap = composer.Ems(std::max(design.body.gap, design.lists.itemGap));
    composer.Skip(composer.Ems(design.lists.gapAround));
    for (int count = random.MostlyLow(2, 8); count > 0; count--) {
        AddDefinition(composer, place, composer.Say(pattern), indent, gap);
    }
    composer.Skip(std::max(gap, composer.Ems(design.lists.gapAround)));
}

void AddReferences(CComposer& composer)
{
    CRandom& random = composer.Random();
    const bool isNumbered = random.Chance(0.55);
    const CNumbering numbering =
        random.Chance(0.65) ? CNumbering{.prefix = "[", .suffix = "]"} : CNumbering{.suffix = "."};
    const double indent = composer.Ems(isNumbered ? random.Uniform(2.2, 2.8) : random.Uniform(1, 3));
    const double gap = composer.Ems(random.OneOf({0., 0., 0.3, 0.7}));
    const double scale = random.OneOf({0.8, 0.9, 1.});
    const int firstItem = composer.NextParagraph();
    const int count = random.Between(4, 16);
    composer.Skip(composer.Ems(1.5));
    for (int number = 1; number <= count; number++) {
        CDraft entry = composer.Draft(isNumbered ? Role::ListItem : Role::Body, composer.Say("{reference}"));
        entry.style.size *= scale;
        entry.spaceBefore = entry.spaceAfter = gap;
        entry.format.startIndent = indent;
        entry.format.firstLineIndent = -indent;
        if (isNumbered) {
            entry.level = 1;
            entry.target = firstItem;
            entry.label = numbering.Label(number);
            // The label must be set by now, as it is copied into the markup. The indents come out
            // the same as above; what is new is the label and the tab stop.
            HangFromLabel(entry, 0, indent);
        }
        composer.Add(std::move(entry));
    }
    composer.Skip(composer.Ems(1.5));
}

// Reads draft.label, so that has to be filled in first, and called twice it would put the label in
// twice. A label at 10 and text at 40 give a first-line indent of -30. The new stop goes before
// any others, so that the tab after the label finds it first.
void HangFromLabel(CDraft& draft, double labelStart, double textStart)
{
    draft.markup = draft.label + '\t' + draft.markup;
    draft.format.startIndent = textStart;
    draft.format.firstLineIndent = labelStart - textStart;
    draft.format.tabs.insert(draft.format.tabs.begin(), {textStart});
}

} // namespace Typeset
