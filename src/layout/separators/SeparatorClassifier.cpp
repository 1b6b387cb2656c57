/*
 * Decides what ruled lines and boxes stand for once a page's sections, columns and frames are
 * known, and writes the result into the separators, frame bindings, columns, sections and
 * boxed-text results. The structure pass tries each separator against each section: first as a
 * border of a frame, then as a box round text, a rule between columns or a rule beside a
 * paragraph, and last as a rule between two sections. The first reading that fits wins, and the
 * class it leaves behind limits what later tests accept. The separate footnote pass may reclassify
 * a frame border, so it has to follow the structure pass. All work is in whole pixels, so the
 * integer divisions round towards zero.
 */
#include "layout/separators/SeparatorClassifier.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/FootNote.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

#include <algorithm>
#include <set>

namespace Lumora {

using TextLayout::PageElementType;

namespace {

// A rule belongs to a section that it reaches within three hundredths of the section's size, or 15 pixels.
constexpr int SectionReachPercent = 3;
constexpr int MinSectionReach = 15;
constexpr int Percent = 100;
// A frame's box is at most three times as tall and twice as wide as the frame's element.
constexpr int FrameBoxHeightRatio = 3;
constexpr int FrameBoxWidthRatio = 2;
// A frame's border runs along three quarters of the longer of the element and itself.
constexpr int BorderQuarters = 3;
constexpr int Quarters = 4;
// A column beside a rule shares three quarters of the rule's height and is at most a quarter taller than it.
constexpr int NextColumnQuarters = 3;
constexpr int TallColumnQuarters = 5;
// A gutter rule stands in the last eighth of the gap from each column, and within 2000/7200 inch of it.
constexpr int GutterUnits = 2000;
constexpr int Eighths = 8;
constexpr int GutterOverlapEighths = 7;
// The shorter column is at most three times as tall as a gutter rule.
constexpr int GutterHeightRatio = 3;
// A box round text is no taller than five thirds of the text; round a text of fewer than three lines, three times.
constexpr int BoxHeightThirds = 5;
constexpr int Thirds = 3;
constexpr int ShortBoxedTextLines = 3;
constexpr int ShortBoxHeightRatio = 3;
// A box is narrow round paragraphs that fill less than half of it.
constexpr int NarrowBoxHalves = 2;
// How far a rule may lie from the paragraph that it borders: in tenths of a line height, and below the paragraph
// in halves of one, above it in quarters.
constexpr int RuleToleranceTenths = 10;
constexpr int RuleBelowHalves = 3;
constexpr int RuleAboveQuarters = 5;
// A footnote separator lies above the footnote by at most four times the footnote's height.
constexpr int FootnoteReachHeights = 4;

bool HasClass(const CBriefSeparator& separator, std::initializer_list<int> classes)
{
    return std::ranges::find(classes, separator.separatorClass) != classes.end();
}

bool IsHorizontal(const CBriefSeparator& separator)
{
    return separator.orientation == SeparatorOrientation::Horizontal;
}

bool IsVertical(const CBriefSeparator& separator)
{
    return separator.orientation == SeparatorOrientation::Vertical;
}

// Tests the bare rectangles, without the reach that ClassifyInSection adds. A separator lying
// where two sections overlap therefore meets another section from either side and is claimed as a
// part of neither.
bool MeetsOtherSection(const CPagePrimaryStructure& structure, const CBriefSeparator& separator,
                       const CLumoraSection& section)
{
    return std::ranges::any_of(structure.GetSections(), [&](const CLumoraSection* other) {
        return other != &section && separator.rect.Intersects(other->GetRect());
    });
}

// Relies on the sections being listed from top to bottom, since it compares a section with the one
// before it. The first section has no predecessor and is skipped. With the previous section ending
// at 500, a rule from 510 to 514 and this section starting at 530, the middle 512 lies between
// them and both sections get a pointer to the rule. The pointers do not own it, so the separator
// must outlive the sections' use of it.
void TryAsSectionSeparator(const CPagePrimaryStructure& structure, int sectionIndex, CBriefSeparator& separator)
{
    if (sectionIndex == 0 || !IsHorizontal(separator)) {
        return;
    }
    CLumoraSection& previous = *structure.GetSections()[sectionIndex - 1];
    CLumoraSection& section = *structure.GetSections()[sectionIndex];
    const int middle = (separator.rect.top + separator.rect.bottom) / 2;
    if (previous.GetRect().bottom <= middle && middle <= section.GetRect().top) {
        separator.separatorClass = SC_SectionSeparator;
        previous.SetSeparatorBelow(&separator);
        section.SetSeparatorAbove(&separator);
    }
}

// The box must hold the whole element and little else: for an element 200 wide and 100 tall it may
// be up to 400 by 300. Content of a column or another bound element inside the box means that it
// encloses more than this frame, and it is then left for the text box test.
bool IsFrameBox(const CLumoraSection& section, const CBriefSeparator& box, const CPageElementPrimaryResult& binding)
{
    const Tsl::CRect element = binding.GetRegion().GetBoundingRect();
    if (!box.rect.Contains(element) || box.rect.Height() > FrameBoxHeightRatio * element.Height() ||
        box.rect.Width() > FrameBoxWidthRatio * element.Width()) {
        return false;
    }
    for (const CLumoraColumn* column : section.GetColumns()) {
        if (ColumnContentIntersects(box.rect, *column)) {
            return false;
        }
    }
    for (const CLumoraFrame* frame : section.GetFrames()) {
        for (const CPageElementPrimaryResult* other : frame->GetBindings()) {
            if (other != &binding && other->GetRegion().GetBoundingRect().Intersects(box.rect)) {
                return false;
            }
        }
    }
    return true;
}

// A paragraph's line numbers index the lines of its whole text, not of the paragraph, and the last
// one is inclusive.
const CBriefLine& FirstLineOf(const CBriefParagraph& paragraph)
{
    return paragraph.GetText().GetLine(paragraph.GetFirstLine());
}

const CBriefLine& LastLineOf(const CBriefParagraph& paragraph)
{
    return paragraph.GetText().GetLine(paragraph.GetLastLine());
}

// Two paragraphs side by side that end, or start, on one level: a rule under one of them is under both.
bool IsBesideAnotherOnItsLevel(std::span<const CBriefParagraph* const> candidates, const CBriefParagraph& chosen,
                               const CBriefLine& (*lineOf)(const CBriefParagraph&))
{
    const Tsl::CRect& line = lineOf(chosen).GetLetterRect();
    for (const CBriefParagraph* other : candidates) {
        const Tsl::CRect& otherLine = lineOf(*other).GetLetterRect();
        if (other != &chosen && otherLine.HorizontalOverlap(line) <= 0 &&
            std::min(line.Height(), otherLine.Height()) / 2 > line.bottom - otherLine.bottom) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the section's elements, which decides which text gets a box that touches
// several. Text elements without a text are dropped, so callers may dereference each entry.
Tsl::CArray<const CBriefText*> TextsOf(const CLumoraSection& section)
{
    Tsl::CArray<const CBriefText*> texts;
    for (const CBriefPageElement* element : section.GetElements()) {
        if (element->GetType() == PageElementType::Text && element->GetText() != nullptr) {
            texts.Add(element->GetText());
        }
    }
    return texts;
}

} // namespace

void CSeparatorClassifier::ClassifyPageStructure(CContext& context, CBriefPage& page)
{
    // The list is refilled for each page because ClassifyAsParagraphRule looks through all of it
    // for crossing vertical rules. Separators left from an earlier page would be compared in the
    // wrong coordinates.
    context.separators.DeleteAll();
    for (CBriefSeparator* separator : page.GetSeparators()) {
        TSL_ASSERT(separator != nullptr);
        context.separators.Add(separator);
    }
    const CPagePrimaryStructure& structure = *page.GetPrimaryStructure();
    for (int index = 0; index < structure.GetSections().Size(); ++index) {
        CLumoraSection& section = *structure.GetSections()[index];
        for (CBriefSeparator* separator : context.separators) {
            // The section separator test is the fallback both for a rule that meets another
            // section and for one that found no role in this section. A rule that got a role here
            // skips that test for this section, but is still tried against the following ones.
            if (!MeetsOtherSection(structure, *separator, section) && ClassifyInSection(context, *separator, section)) {
                continue;
            }
            TryAsSectionSeparator(structure, index, *separator);
        }
    }
}

// The order of the tests matters. Frame borders come first because a rule along a frame could also
// pass as a column or paragraph rule. Each later test lists the classes that it may replace,
// including the one it assigns itself in the case of text boxes and column separators, so that
// such a separator can be taken again by another section.
bool CSeparatorClassifier::ClassifyInSection(CContext& context, CBriefSeparator& separator, CLumoraSection& section)
{
    const Tsl::CRect& rect = section.GetRect();
    // The division comes before the multiplication, so the reach grows in steps of 3 pixels for
    // each full 100 of size. A section 1099 wide gives 3 * 10 = 30, while one 450 wide gives 3 * 4
    // = 12 and is raised to 15.
    const int dx = std::max(SectionReachPercent * (rect.Width() / Percent), MinSectionReach);
    const int dy = std::max(SectionReachPercent * (rect.Height() / Percent), MinSectionReach);
    if (!separator.rect.Intersects(rect.Inflated(dx, dy))) {
        return false;
    }
    if (ClassifyAsBorderOfFrames(section, separator)) {
        return true;
    }
    // A box is a frame's or a text's, and never a rule.
    if (separator.orientation == SeparatorOrientation::Box) {
        return HasClass(separator, {SC_None, SC_TextBox}) && ClassifyAsBoxOfText(context, separator, section);
    }
    if (IsVertical(separator) && HasClass(separator, {SC_None, SC_ColumnSeparator})) {
        CLumoraColumn* right = FindColumnItemNextToSeparator(section, separator, false);
        CLumoraColumn* left = FindColumnItemNextToSeparator(section, separator, true);
        // IsColumnSeparator answers false when either column is null, which is what allows both to
        // be dereferenced below.
        if (IsColumnSeparator(section.GetPage(), separator, section.GetPage().GetResolution(), right, left)) {
            separator.separatorClass = SC_ColumnSeparator;
            right->SetLeftSeparator(&separator);
            left->SetRightSeparator(&separator);
            return true;
        }
    }
    if (IsHorizontal(separator) && HasClass(separator, {SC_None, SC_Underline}) &&
        ClassifyAsParagraphRule(context, separator, TextsOf(section).Span())) {
        separator.separatorClass = SC_ParagraphRule;
        return true;
    }
    return false;
}

// Stops at the first bound element that accepts the separator, so a rule between two frames
// becomes the border of the one listed first.
bool CSeparatorClassifier::ClassifyAsBorderOfFrames(const CLumoraSection& section, CBriefSeparator& separator)
{
    for (const CLumoraFrame* frame : section.GetFrames()) {
        for (CPageElementPrimaryResult* binding : frame->GetBindings()) {
            if (ClassifyAsFrameBorder(section, separator, *binding)) {
                return true;
            }
        }
    }
    return false;
}

// Takes the first text that the box touches. ClassifyAsTextBox answers true even for a box that it
// does not record, so SC_TextBox does not imply an entry in the boxed-text results.
bool CSeparatorClassifier::ClassifyAsBoxOfText(CContext& context, CBriefSeparator& box, const CLumoraSection& section)
{
    for (const CBriefText* text : TextsOf(section)) {
        if (ClassifyAsTextBox(context, box.rect, box.GetBoxStyle(), *text)) {
            box.separatorClass = SC_TextBox;
            return true;
        }
    }
    return false;
}

bool CSeparatorClassifier::ClassifyAsFrameBorder(const CLumoraSection& section, CBriefSeparator& separator,
                                                 CPageElementPrimaryResult& binding)
{
    // A box is not filtered by class here, so one already marked as a text box can still become a
    // frame's box. It replaces the sides set before, whereas single rules add theirs to them.
    if (separator.orientation == SeparatorOrientation::Box) {
        if (!IsFrameBox(section, separator, binding)) {
            return false;
        }
        binding.SetBorderSides(BS_All);
        binding.SetBorderStyle(separator.GetBoxStyle());
        separator.separatorClass = SC_FrameBox;
        return true;
    }
    if (!HasClass(separator, {SC_None, SC_Underline})) {
        return false;
    }
    const Tsl::CRect element = binding.GetRegion().GetBoundingRect();
    // Each helper sets the side as it goes, also on some paths that end in false, so the value
    // counts only when the helper answers true.
    std::uint32_t side = 0;
    const bool isBorder = IsVertical(separator) ? ClassifyVerticalBorder(section, separator, element, side)
                                                : ClassifyHorizontalBorder(section, separator, element, side);
    if (!isBorder) {
        return false;
    }
    // A frame ruled on several sides keeps each of them.
    binding.SetBorderSides(binding.GetBorderSides() | side);
    separator.separatorClass = SC_FrameBorder;
    return true;
}

// The side follows from where the element's centre lies: left of the rule makes it the right
// border, otherwise it is the left border. A column must also exist on the far side of the rule
// from the element.
bool CSeparatorClassifier::ClassifyVerticalBorder(const CLumoraSection& section, const CBriefSeparator& separator,
                                                  const Tsl::CRect& element, std::uint32_t& side)
{
    const Tsl::CRect& rule = separator.rect;
    // The overlap is measured against the longer of the two, so a short rule beside a tall element
    // fails as surely as the reverse. A rule 400 tall beside an element 300 tall needs an overlap
    // of 3 * 400 / 4 = 300, the element's full height.
    if (rule.VerticalOverlap(element) < BorderQuarters * std::max(rule.Height(), element.Height()) / Quarters) {
        return false;
    }
    const CLumoraColumn* right = FindColumnItemNextToSeparator(section, separator, false);
    const CLumoraColumn* left = FindColumnItemNextToSeparator(section, separator, true);
    const int center = (element.left + element.right) / 2;
    if (center < rule.left) {
        side = BS_Right;
        return right != nullptr;
    }
    if (left == nullptr) {
        return false;
    }
    if (right != nullptr && center > rule.right) {
        // When the rule starts left of the element, this band is the rule's own strip, stretched
        // to the combined height of both. Content of the right column in that strip means that the
        // rule's line runs through text, so it does not border the frame.
        const Tsl::CRect band{std::min(element.left, rule.left), std::min(element.top, rule.top),
                              std::min(element.right, rule.right), std::max(element.bottom, rule.bottom)};
        if (ColumnContentIntersects(band, *right)) {
            return false;
        }
    }
    side = BS_Left;
    return true;
}

// Mirrors the vertical case with top and bottom, but needs just one column that shares some width
// with the rule, and takes the first such in the section's order. The content test applies to an
// element whose centre lies below the rule.
bool CSeparatorClassifier::ClassifyHorizontalBorder(const CLumoraSection& section, const CBriefSeparator& separator,
                                                    const Tsl::CRect& element, std::uint32_t& side)
{
    const Tsl::CRect& rule = separator.rect;
    // An underline within the element's lines underlines its text.
    if (separator.separatorClass == SC_Underline && rule.VerticalOverlap(element) == rule.Height()) {
        return false;
    }
    if (rule.HorizontalOverlap(element) < BorderQuarters * std::max(rule.Width(), element.Width()) / Quarters) {
        return false;
    }
    const auto columns = section.GetColumns().Span();
    const auto column = std::ranges::find_if(
        columns, [&rule](const CLumoraColumn* c) { return c->GetRect().HorizontalOverlap(rule) > 0; });
    if (column == columns.end()) {
        return false;
    }
    const int center = (element.top + element.bottom) / 2;
    if (center > rule.bottom) {
        // For a rule above the element this is the rule's strip, widened to the combined width of
        // both, so column text level with the rule rules out a border.
        const Tsl::CRect band{std::min(element.left, rule.left), std::min(element.top, rule.top),
                              std::max(element.right, rule.right), std::min(element.bottom, rule.bottom)};
        if (ColumnContentIntersects(band, **column)) {
            return false;
        }
    }
    // A centre level with the rule's top edge or above it makes the rule the bottom border.
    side = center > rule.top ? BS_Top : BS_Bottom;
    return true;
}

// The result says whether the box belongs to this text, not whether it was recorded: false means
// that no paragraph touches it. A run of lines is added only when each touched paragraph lies
// wholly inside and the box fits them closely.
bool CSeparatorClassifier::ClassifyAsTextBox(CContext& context, const Tsl::CRect& box, int boxStyle,
                                             const CBriefText& text)
{
    int totalLines = 0;
    int keptCount = 0;
    const CBriefParagraph* firstKept = nullptr;
    const CBriefParagraph* lastKept = nullptr;
    Tsl::CRect kept;
    for (const CBriefParagraph* paragraph : text.GetParagraphs()) {
        // Counts the paragraphs outside the box too, so the looser height limit below is for texts
        // that are short as a whole.
        totalLines += paragraph->GetLineCount();
        if (!paragraph->GetRect().Intersects(box)) {
            continue;
        }
        // A box that cuts a paragraph is drawn round something else, but it belongs to this text all the same.
        if ((paragraph->GetRect() & box) != paragraph->GetRect()) {
            return true;
        }
        firstKept = firstKept == nullptr ? paragraph : firstKept;
        lastKept = paragraph;
        kept |= paragraph->GetRect();
        ++keptCount;
    }
    if (keptCount == 0) {
        return false;
    }
    // Paragraphs 300 wide in a box 700 wide are narrow, since 2 * 300 < 700, and are not recorded.
    // A single paragraph is exempt from this test, however wide its box.
    const bool isNarrow = NarrowBoxHalves * kept.Width() < box.Width() && keptCount > 1;
    const bool fits = Thirds * box.Height() <= BoxHeightThirds * kept.Height() ||
                      (totalLines < ShortBoxedTextLines && box.Height() <= ShortBoxHeightRatio * kept.Height());
    if (!isNarrow && fits) {
        // The last line is inclusive, hence the added one. The run is given the address of its
        // first line, so the text must outlive the results that refer to it.
        const int lineCount = lastKept->GetLastLine() + 1 - firstKept->GetFirstLine();
        TSL_ASSERT(lineCount > 0);
        context.results.GetBoxedTextResults().boxedRuns.Add({&FirstLineOf(*firstKept), lineCount, boxStyle});
    }
    return true;
}

bool CSeparatorClassifier::ClassifyAsParagraphRule(CContext& context, const CBriefSeparator& separator,
                                                   std::span<const CBriefText* const> texts)
{
    if (!IsHorizontal(separator) || separator.isWhite) {
        return false;
    }
    // A horizontal rule that touches a vertical separator is refused, so the lines of a ruled grid
    // are not taken for paragraph rules. The whole page's separators are checked, not just those
    // of this section.
    for (const CBriefSeparator* other : context.separators) {
        TSL_ASSERT(other != nullptr);
        if (IsVertical(*other) && other->rect.Intersects(separator.rect)) {
            return false;
        }
    }
    Tsl::CArray<const CBriefParagraph*> paragraphs;
    for (const CBriefText* text : texts) {
        TSL_ASSERT(text != nullptr);
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            paragraphs.Add(paragraph);
        }
    }
    // The paragraph above the rule is tried first. Because of the short circuit, a rule between
    // two paragraphs is noted for one of them at most.
    return IsRuleBelowParagraph(context, paragraphs.Span(), separator.rect) ||
           IsRuleAboveParagraph(context, paragraphs.Span(), separator.rect);
}

// Of the paragraphs that share some width with the rule and start no lower than its bottom edge,
// the one reaching lowest is taken as the one that the rule closes. The caller sets the
// separator's class; here only the line is noted.
bool CSeparatorClassifier::IsRuleBelowParagraph(CContext& context, std::span<const CBriefParagraph* const> paragraphs,
                                                const Tsl::CRect& rule)
{
    Tsl::CArray<const CBriefParagraph*> candidates;
    for (const CBriefParagraph* paragraph : paragraphs) {
        TSL_ASSERT(paragraph != nullptr);
        const Tsl::CRect& rect = paragraph->GetRect();
        if (rule.left < rect.right && rule.right > rect.left && rect.top <= rule.bottom) {
            candidates.Add(paragraph);
        }
    }
    if (candidates.IsEmpty()) {
        return false;
    }
    const CBriefParagraph& chosen = **std::ranges::max_element(
        candidates, [](const auto* a, const auto* b) { return a->GetRect().bottom < b->GetRect().bottom; });
    if (IsBesideAnotherOnItsLevel(candidates.Span(), chosen, &LastLineOf)) {
        return false;
    }
    const Tsl::CRect& rect = chosen.GetRect();
    const int height = LastLineOf(chosen).GetLetterRect().Height();
    const int tolerance = height / RuleToleranceTenths;
    if (rect.bottom - tolerance > rule.bottom || rect.left + tolerance < rule.left ||
        rect.right - tolerance > rule.right || rule.top >= rect.bottom + RuleBelowHalves * height / 2) {
        return false;
    }
    CBoxedTextResults& results = context.results.GetBoxedTextResults();
    // Tells a rule that is clearly wider than its text from one that fits a single line. For a
    // one-line paragraph 500 wide with a line height of 40, a rule of 541 goes to the second kind
    // and one of 540 to boxedCharLines. A paragraph of several lines goes to the second kind
    // whatever the width.
    if (rect.Width() + height < rule.Width() || chosen.GetLineCount() > 1) {
        results.linesOfSecondKind.Add(&LastLineOf(chosen));
    } else {
        results.boxedCharLines.Add(&LastLineOf(chosen));
    }
    return true;
}

// The counterpart for the paragraph that the rule opens: of those ending at or below the rule's
// top edge, the one that ends highest. Unlike the rule below, it is accepted only when clearly
// wider than the paragraph, so there is a single kind of result.
bool CSeparatorClassifier::IsRuleAboveParagraph(CContext& context, std::span<const CBriefParagraph* const> paragraphs,
                                                const Tsl::CRect& rule)
{
    Tsl::CArray<const CBriefParagraph*> candidates;
    for (const CBriefParagraph* paragraph : paragraphs) {
        TSL_ASSERT(paragraph != nullptr);
        const Tsl::CRect& rect = paragraph->GetRect();
        if (rule.left < rect.right && rule.right > rect.left && rect.bottom >= rule.top) {
            candidates.Add(paragraph);
        }
    }
    if (candidates.IsEmpty()) {
        return false;
    }
    const CBriefParagraph& chosen = **std::ranges::min_element(
        candidates, [](const auto* a, const auto* b) { return a->GetRect().bottom < b->GetRect().bottom; });
    if (IsBesideAnotherOnItsLevel(candidates.Span(), chosen, &FirstLineOf)) {
        return false;
    }
    const Tsl::CRect& rect = chosen.GetRect();
    const int height = FirstLineOf(chosen).GetLetterRect().Height();
    const int tolerance = height / RuleToleranceTenths;
    if (rect.bottom < rule.bottom || rect.left + tolerance < rule.left || rect.right - tolerance > rule.right ||
        rect.top - RuleAboveQuarters * height / Quarters >= rule.bottom || rect.Width() + height / 2 >= rule.Width()) {
        return false;
    }
    context.results.GetBoxedTextResults().linesOfFirstKind.Add(&FirstLineOf(chosen));
    return true;
}

bool CSeparatorClassifier::IsColumnSeparator(const CBriefPage& page, const CBriefSeparator& separator, int resolution,
                                             const CLumoraColumn* right, const CLumoraColumn* left)
{
    static_cast<void>(page);
    if (right == nullptr || left == nullptr) {
        return false;
    }
    const Tsl::CRect& rule = separator.rect;
    const Tsl::CRect& a = left->GetRect();
    const Tsl::CRect& b = right->GetRect();
    const int gutter = ScaleFrom7200(GutterUnits, resolution);
    // The rule may cut into a column by the smaller of an eighth of the column's width and the
    // scaled gutter. At 300 pixels per inch the gutter is about 83. A left column from 100 to 900
    // gives 817 from the gutter and 800 from the eighth, so the rule must start right of 817. One
    // from 400 to 600 gives 575 from the eighth, which is then the limit.
    return rule.left > std::max(a.right - gutter, ((Eighths - 1) * a.right + a.left) / Eighths) &&
           rule.right < std::min(b.left + gutter, ((Eighths - 1) * b.left + b.right) / Eighths) &&
           Eighths * rule.VerticalOverlap(b) >= GutterOverlapEighths * std::min(rule.Height(), b.Height()) &&
           Eighths * rule.VerticalOverlap(a) >= GutterOverlapEighths * std::min(rule.Height(), a.Height()) &&
           std::min(a.Height(), b.Height()) <= GutterHeightRatio * rule.Height() &&
           !ColumnContentIntersects(rule, *right) && !ColumnContentIntersects(rule, *left);
}

// A vote over the pages of the group. Candidates are collected first and reclassified only after
// the count is known, so a group that fails leaves every separator as it was.
bool CSeparatorClassifier::ClassifyAfterStructure(const CFootNoteGroup& group)
{
    std::set<int> pages;
    Tsl::CArray<CBriefSeparator*> candidates;
    for (const CFootNote* footNote : group.GetFootNotes()) {
        if (footNote->GetContents().empty()) {
            continue;
        }
        const IFootNoteContent& content = *footNote->GetContents()[0];
        const CBriefPage& page = content.GetPage();
        // Each page counts once, through its first footnote in group order that has contents.
        // Later notes on that page do not look for a rule of their own.
        if (!pages.insert(page.GetPageIndex()).second) {
            continue;
        }
        const Tsl::CRect& note = content.GetFirstContentBlock().GetRect();
        CBriefSeparator* candidate = nullptr;
        for (CBriefSeparator* separator : page.GetOwner().GetPage(page.GetPageIndex()).GetSeparators()) {
            const Tsl::CRect& rule = separator->rect;
            // A note whose first block starts at 1000 and is 30 tall accepts a rule whose bottom
            // edge lies from 880 to 1000 and which shares some width with it. If several rules
            // qualify, the last in page order is kept.
            if (HasClass(*separator, {SC_None, SC_FootnoteSeparator, SC_FrameBorder}) && IsHorizontal(*separator) &&
                rule.bottom <= note.top && note.top <= rule.bottom + FootnoteReachHeights * note.Height() &&
                rule.left < note.right && note.left < rule.right) {
                candidate = separator;
            }
        }
        if (candidate != nullptr) {
            candidates.Add(candidate);
        }
    }
    // Requires more than half of the pages: two of three, three of four, and the one page of a
    // group confined to it. A group without contents has no pages and no candidates and also ends
    // here.
    if (candidates.Size() <= static_cast<int>(pages.size()) / 2) {
        return false;
    }
    for (CBriefSeparator* candidate : candidates) {
        TSL_ASSERT(candidate != nullptr && HasClass(*candidate, {SC_None, SC_FootnoteSeparator, SC_FrameBorder}));
        candidate->separatorClass = SC_FootnoteSeparator;
    }
    return true;
}

// The lengths compared are those of the rule and the section, before any column is looked at. A
// rule 1000 tall needs 750 of its height inside the section, and the section must be at least 800
// tall, since 4 * 1000 = 5 * 800. The result points into the section, which keeps the column.
CLumoraColumn* FindColumnItemNextToSeparator(const CLumoraSection& section, const CBriefSeparator& separator,
                                             bool leftSide)
{
    const Tsl::CRect& rule = separator.rect;
    const Tsl::CRect shared = section.GetRect() & rule;
    if (shared.Height() < NextColumnQuarters * rule.Height() / Quarters ||
        Quarters * rule.Height() > TallColumnQuarters * section.GetRect().Height()) {
        return nullptr;
    }
    const int ruleCenter = (rule.left + rule.right) / 2;
    CLumoraColumn* nearest = nullptr;
    int nearestDistance = 0;
    for (CLumoraColumn* column : section.GetColumns()) {
        const Tsl::CRect& rect = column->GetRect();
        const int center = (rect.left + rect.right) / 2;
        // A column centred exactly on the rule counts as lying on the right, so the two sides
        // cannot return the same column.
        if ((center < ruleCenter) != leftSide) {
            continue;
        }
        const int distance = leftSide ? rule.left - rect.right : rect.left - rule.right;
        // A column that touches or overlaps the rule is taken at once, without comparing it with
        // the remaining ones.
        if (distance <= 0) {
            return column;
        }
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = column;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Narrows the test step by step, from column to element to paragraph to line. Only text is
// examined this closely: a rectangle that falls between two lines or beside a short one does not
// count as a hit, while a picture or other element counts with its whole rectangle.
bool ColumnContentIntersects(const Tsl::CRect& rect, const CLumoraColumn& column)
{
    if (!rect.Intersects(column.GetRect()) || column.GetElements().IsEmpty()) {
        return false;
    }
    for (const CBriefPageElement* element : column.GetElements()) {
        if (!element->GetRect().Intersects(rect)) {
            continue;
        }
        const CBriefText* text = element->GetText();
        if (element->GetType() != PageElementType::Text || text == nullptr) {
            return true;
        }
        for (const CBriefParagraph* paragraph : text->GetParagraphs()) {
            if (!paragraph->GetRect().Intersects(rect)) {
                continue;
            }
            for (int line = paragraph->GetFirstLine(); line <= paragraph->GetLastLine(); ++line) {
                if (text->GetLine(line).GetLetterRect().Intersects(rect)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace Lumora
