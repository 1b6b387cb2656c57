/*
 * Puts together a printed page from text, tables, rules and pictures, with places and sizes in
 * pixels. Each call sets its content at once with the shared type case and appends a block, and a
 * shade where there is a background, to one page. Corners are given on the page as it lies before
 * Turn takes effect. Print turns a copy of the page, and Recognize and Build carry on from that
 * copy. The page's size must be settled before the first block.
 */
#include "tools/typeset/PageBuilder.h"

#include "glotta/Languages.h"
#include "host/ocr/HostPageBuilder.h"
#include "host/ocr/UprightFrame.h"
#include "tools/typeset/page/PageTransforms.h"
#include "tools/typeset/page/Recognition.h"
#include "tools/typeset/page/TableSetter.h"
#include "tools/typeset/text/Markup.h"
#include "tools/typeset/text/ParagraphSetter.h"
#include "tools/typeset/text/TypeCase.h"

#include <algorithm>
#include <cmath>

namespace Typeset {

namespace {

constexpr double A4WidthPoints = 595.3;
constexpr double A4HeightPoints = 841.9;
constexpr double CellPaddingPoints = 4.8;
constexpr double ShadeMarginPoints = 2.4;
constexpr double MinStretchedLine = 0.75;
constexpr double UnlimitedWidth = 1e6;

int WholePixels(double points, const CTypeCase& typeCase)
{
    return static_cast<int>(std::lround(typeCase.Pixels(points)));
}

CStyledText Parse(std::string_view markup, const CBlockFormat& format)
{
    return ParseMarkup(markup, {.family = format.family, .size = format.size, .color = format.color});
}

// A language code that is not found counts as left-to-right. AddText replaces the width given here
// by the one it works out.
CParagraphFormat ParagraphFormatOf(const CBlockFormat& format)
{
    const auto language = Glotta::Languages::FindByCode(format.language);
    return {.width = static_cast<double>(format.width),
            .alignment = format.alignment,
            .firstLineIndent = static_cast<double>(format.firstLineIndent),
            .leading = format.leading,
            .tabs = format.tabs,
            .isRightToLeft = language && Glotta::Languages::GetProperties(*language).isRightToLeft,
            .dropCapitalLines = format.dropCapitalLines};
}

// Makes one draft for each cell, where "<" joins a place to the cell on its left and "^" to the
// one above. The rows { a, < } and { ^, < } thus make a single cell of 2 by 2: its span grows to
// the right, then down, and the last mark already lies inside it.
std::vector<CCellDraft> DraftCells(const std::vector<CTexts>& rows, const CBlockFormat& format)
{
    std::vector<CCellDraft> cells;
    for (int row = 0; row < std::ssize(rows); row++) {
        for (int column = 0; column < std::ssize(rows[row]); column++) {
            const std::string& text = rows[row][column];
            const Tsl::CRect span(column, row, column + 1, row + 1);
            if (text != "<" && text != "^") {
                cells.push_back({span, Parse(text, format), ParagraphFormatOf(format)});
                continue;
            }
            // Going row by row, the place to the left and the one above are already covered by a
            // draft. A "<" in the first column or a "^" in the first row has no such neighbour and
            // fails the assertion.
            const Tsl::CPoint neighbour = text == "<" ? Tsl::CPoint(column - 1, row) : Tsl::CPoint(column, row - 1);
            const auto owner = std::ranges::find_if(cells, [&](const auto& c) { return c.span.Contains(neighbour); });
            TSL_ASSERT(owner != cells.end());
            owner->span |= span;
        }
    }
    return cells;
}

} // namespace

// The type case is made first, as the page's size is computed with it. The page shares its
// ownership, so a page that Print returns can outlive the builder.
CPageBuilder::CPageBuilder(int resolution)
    : typeCase(std::make_shared<CTypeCase>(resolution)),
      page{.size = {WholePixels(A4WidthPoints, *typeCase), WholePixels(A4HeightPoints, *typeCase)},
           .resolution = resolution,
           .typeCase = typeCase}
{
}

CPageBuilder& CPageBuilder::Size(Tsl::CSize size)
{
    // Turned blocks are placed from the far edges of the page.
    TSL_ASSERT(page.blocks.empty());
    page.size = size;
    return *this;
}

CPageBuilder& CPageBuilder::Report(ReportedStyles styles)
{
    page.reportedStyles = styles;
    return *this;
}

CPageBuilder& CPageBuilder::Turn(TextTop top)
{
    // Only remembered here and applied in Print, so it may be called before or after the blocks
    // are added.
    pageTop = top;
    return *this;
}

// Sets the lines as one paragraph with fixed breaks, where Paragraphs sets each string as a
// paragraph of its own.
CPageBuilder& CPageBuilder::Text(Tsl::CPoint corner, const CTexts& lines, const CBlockFormat& format)
{
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not words, so a later line that equals the first still gets its
        // break.
        text += &line == &lines.front() ? line : '\n' + line;
    }
    CParagraphFormat paragraphFormat = ParagraphFormatOf(format);
    paragraphFormat.minStretchedLastLine = MinStretchedLine;
    return AddText(corner, {text}, format, paragraphFormat);
}

CPageBuilder& CPageBuilder::Paragraphs(Tsl::CPoint corner, const CTexts& paragraphs, const CBlockFormat& format)
{
    return AddText(corner, paragraphs, format, ParagraphFormatOf(format));
}

CPageBuilder& CPageBuilder::Table(Tsl::CPoint corner, const std::vector<int>& columnWidths,
                                  const std::vector<CTexts>& rows, const CTableFormat& format)
{
    // Places merged by "<" or "^" count as well, so each row must have an entry for every column.
    TSL_ASSERT(std::ranges::all_of(rows, [&](const CTexts& row) { return row.size() == columnWidths.size(); }));
    const int padding = WholePixels(CellPaddingPoints, *typeCase);
    CPrintedTable table =
        SetTable({columnWidths, DraftCells(rows, format.text), {padding, padding / 2}, format.rowHeight}, *typeCase);
    table.Move(corner.x, corner.y);
    table.isRuled = format.isRuled;
    for (CPrintedCell& cell : table.cells) {
        cell.text.language = format.text.language;
        cell.text.background = format.text.background;
    }
    // The box is read after the table has moved to its corner and before the table is handed over
    // in the next statement.
    page.shades.push_back({table.Box(), format.text.background});
    page.blocks.emplace_back(std::move(table));
    return *this;
}

CPageBuilder& CPageBuilder::Rule(Tsl::CPoint start, Tsl::CPoint end, int thickness)
{
    // Exactly one coordinate must differ, which rules out slanting lines and single points. The
    // start has to be the left or upper end, as the length is the end minus the start.
    TSL_ASSERT((start.x == end.x) != (start.y == end.y));
    // The rule is centred on its line: at y 100, a thickness of 4 covers 98 to 102, and one of 5
    // covers 98 to 103.
    const Tsl::CRect box = start.y == end.y
                               ? Tsl::CRect::FromSize({end.x - start.x, thickness}, {start.x, start.y - thickness / 2})
                               : Tsl::CRect::FromSize({thickness, end.y - start.y}, {start.x - thickness / 2, start.y});
    page.blocks.emplace_back(CPrintedFigure{FigureKind::Rule, box});
    return *this;
}

CPageBuilder& CPageBuilder::Picture(const Tsl::CRect& box)
{
    page.blocks.emplace_back(CPrintedFigure{FigureKind::Picture, box});
    return *this;
}

CPageBuilder& CPageBuilder::Barcode(const Tsl::CRect& box, std::string_view value)
{
    page.blocks.emplace_back(CPrintedFigure{FigureKind::Barcode, box, std::string(value)});
    return *this;
}

Tsl::CPtr<Host::CPage> CPageBuilder::Build() const
{
    return Host::BuildHostPage(Recognize());
}

Host::COcrPage CPageBuilder::Recognize() const
{
    return Typeset::Recognize(Print());
}

CPrintedPage CPageBuilder::Print() const
{
    // Turning a copy leaves the builder's page as it was, so printing twice does not turn it
    // twice.
    CPrintedPage result = page;
    TurnPage(result, pageTop);
    return result;
}

// Sets the paragraphs below each other from the origin, then moves the finished text to its place.
// A width of 0 means as wide as the longest line.
CPageBuilder& CPageBuilder::AddText(Tsl::CPoint corner, const CTexts& paragraphs, const CBlockFormat& format,
                                    CParagraphFormat paragraphFormat)
{
    const int width = format.width > 0 ? format.width : NaturalWidth(paragraphs, format, paragraphFormat);
    paragraphFormat.width = width;

    CPrintedText text{.language = format.language,
                      .top = format.isVerticalWriting ? TextTop::Right : format.top,
                      .isVerticalWriting = format.isVerticalWriting,
                      .background = format.background};
    double top = 0;
    for (const std::string& paragraph : paragraphs) {
        const std::vector<CSlug> slugs = SetParagraph(Parse(paragraph, format), paragraphFormat, *typeCase);
        Stack(slugs, 0, top, text.lines);
        top += TotalHeight(slugs) + format.paragraphGap;
        // Only the first paragraph of a block may have a drop capital.
        paragraphFormat.dropCapitalLines = 0;
    }

    // The loop adds a gap after the last paragraph too, which is taken off here: two paragraphs 40
    // high with a gap of 10 end at 100, and the block is 90 high.
    const Tsl::CSize size(width, static_cast<int>(std::lround(top)) - format.paragraphGap);
    const bool isSideways = text.top == TextTop::Left || text.top == TextTop::Right;
    // The lines are set as if upright. On the page, text that runs sideways has its sides swapped:
    // 200 by 90 takes up a box of 90 by 200 at the corner.
    const Tsl::CRect box = Tsl::CRect::FromSize(isSideways ? size.Transposed() : size, corner);
    const Tsl::CRect uprightBox = Host::CUprightFrame(text.top, page.size).ToUpright(box);
    // The lines are stored in the upright frame of the text, so they move by the box's place in
    // that frame, while the shade below uses the box on the page itself. The frame depends on the
    // page's size, which is why Size refuses to change it once there are blocks.
    text.Move(uprightBox.left, uprightBox.top);
    if (format.background != Image::WhiteColor) {
        const int margin = WholePixels(ShadeMarginPoints, *typeCase);
        page.shades.push_back({box.Inflated(margin, margin), format.background});
    }
    page.blocks.emplace_back(std::move(text));
    return *this;
}

int CPageBuilder::NaturalWidth(const CTexts& paragraphs, const CBlockFormat& format,
                               CParagraphFormat paragraphFormat) const
{
    // So wide that lines end only where the text has breaks of its own.
    paragraphFormat.width = UnlimitedWidth;
    double width = 0;
    for (const std::string& paragraph : paragraphs) {
        for (const CSlug& slug : SetParagraph(Parse(paragraph, format), paragraphFormat, *typeCase)) {
            width = std::max(width, slug.naturalEnd);
        }
    }
    // Rounding must never make the longest line wrap.
    return static_cast<int>(width) + 1;
}

} // namespace Typeset
