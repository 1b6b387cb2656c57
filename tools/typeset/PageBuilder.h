#pragma once

#include "host/objects/Page.h"
#include "tools/typeset/page/PrintedPage.h"
#include "tools/typeset/text/ParagraphFormat.h"

namespace Typeset {

/// UTF-8 texts, with the tags of ParseMarkup: "A <b>bold</b> word<sup>1</sup> in <font=Arial>Arial</font>".
using CTexts = std::vector<std::string>;

/// How a block is set. Lengths are in pixels. With the defaults, at 300 dpi, every character is 30 pixels wide and
/// every line 60 high, so the page looks like the source code that describes it.
struct CBlockFormat {
    /// "Times New Roman", "Arial", or another of Host::GetFontFamilies. Any script can be written in any family.
    std::string_view family = "Courier New";
    /// In points.
    double size = 12;
    /// The height of a line, in sizes of its largest type.
    double leading = 1.2;
    /// Longer lines wrap. 0 stands for the width of the longest line.
    int width = 0;
    Alignment alignment = Alignment::Start;
    int firstLineIndent = 0;
    /// The extra space between paragraphs.
    int paragraphGap = 0;
    /// Where "\t" goes: `{{900, TabAlignment::End, '.'}}` is a dotted leader to text that ends at 900.
    std::vector<CTabStop> tabs;
    /// How many lines the block's first letter reaches over.
    int dropCapitalLines = 0;
    /// An ISO 639 code. Blocks in a language that is written from right to left are set that way.
    std::string language = "en";
    /// Where the tops of the letters point in the image.
    TextTop top = TextTop::Up;
    /// The lines are columns, from right to left.
    bool isVerticalWriting = false;
    Image::CColor color = Image::BlackColor;
    Image::CColor background = Image::WhiteColor;
};

struct CTableFormat {
    /// A row grows beyond this many pixels when its text needs it.
    int rowHeight = 0;
    bool isRuled = true;
    CBlockFormat text;
};

/// Describes a page in a few lines, for tests:
///
///     const auto page = CPageBuilder()
///                           .Text({300, 300}, {"<b>Contents</b>"}, {.family = "Arial", .size = 16})
///                           .Rule({300, 400}, {1500, 400})
///                           .Text({300, 450}, {"Preface\t7", "Index\t98"}, {.tabs = {{1200, TabAlignment::End, '.'}}})
///                           .Build();
///
/// Positions are image pixels, of a block's top left corner. The blocks keep the order in which they are added.
class CPageBuilder {
public:
    /// An A4 page.
    explicit CPageBuilder(int resolution = 300);

    CPageBuilder& Size(Tsl::CSize size);
    /// By default the recogniser marks every style but bold, which the library finds from the strokes.
    CPageBuilder& Report(ReportedStyles styles);
    /// Turns the finished page, whose blocks must all be upright, so that its top points that way.
    CPageBuilder& Turn(TextTop top);

    /// A text block, line by line. Spaces count, so leading ones indent and a run of them is a wide gap; an empty text
    /// is a blank line. Justification stretches the lines that are at least three quarters full.
    CPageBuilder& Text(Tsl::CPoint corner, const CTexts& lines, const CBlockFormat& format = {});
    /// A text block, paragraph by paragraph; each is wrapped to the format's width.
    CPageBuilder& Paragraphs(Tsl::CPoint corner, const CTexts& paragraphs, const CBlockFormat& format);
    /// A cell "<" is merged into the one on its left and a cell "^" into the one above. "\n" ends a line of a cell.
    CPageBuilder& Table(Tsl::CPoint corner, const std::vector<int>& columnWidths, const std::vector<CTexts>& rows,
                        const CTableFormat& format = {});
    /// A horizontal or vertical separator, from its left or top end.
    CPageBuilder& Rule(Tsl::CPoint start, Tsl::CPoint end, int thickness = 3);
    CPageBuilder& Picture(const Tsl::CRect& box);
    CPageBuilder& Barcode(const Tsl::CRect& box, std::string_view value);

    /// The page as a recognition engine hands it to the library.
    Tsl::CPtr<Host::CPage> Build() const;
    /// The same as plain values, to be changed in some detail and then given to Host::BuildHostPage.
    Host::COcrPage Recognize() const;
    /// The page with all that is known about it, for WritePageImage.
    CPrintedPage Print() const;

private:
    std::shared_ptr<CTypeCase> typeCase;
    CPrintedPage page;
    TextTop pageTop = TextTop::Up;

    CPageBuilder& AddText(Tsl::CPoint corner, const CTexts& paragraphs, const CBlockFormat& format,
                          CParagraphFormat paragraphFormat);
    int NaturalWidth(const CTexts& paragraphs, const CBlockFormat& format, CParagraphFormat paragraphFormat) const;
};

} // namespace Typeset
