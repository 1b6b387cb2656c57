#pragma once

#include "host/ocr/OcrPage.h"
#include "tools/typeset/text/PrintedLine.h"

#include <memory>
#include <variant>

namespace Typeset {

class CTypeCase;
using Host::TextTop;

/// The lines that a recogniser takes for one block or cell.
struct CPrintedText {
    /// In the coordinates of the page turned so that they are upright.
    std::vector<CPrintedLine> lines;
    /// An ISO 639 code.
    std::string language = "en";
    TextTop top = TextTop::Up;
    bool isVerticalWriting = false;
    Image::CColor background = Image::WhiteColor;

    /// Tight round the ink, upright.
    Tsl::CRect Box() const;
    void Move(int dx, int dy);
};

struct CPrintedCell {
    /// Indexes into the table's edges.
    Tsl::CRect span;
    CPrintedText text;
};

struct CPrintedTable {
    std::vector<int> columnEdges;
    std::vector<int> rowEdges;
    std::vector<CPrintedCell> cells;
    bool isRuled = true;

    Tsl::CRect Box() const;
    Tsl::CRect CellBox(const CPrintedCell& cell) const;
    /// For a table whose text is upright.
    void Move(int dx, int dy);
};

enum class FigureKind { Rule, Picture, Barcode };

/// A block without letters.
struct CPrintedFigure {
    FigureKind kind = FigureKind::Picture;
    Tsl::CRect box;
    /// What a barcode says, in UTF-8.
    std::string value;
};

using CPrintedBlock = std::variant<CPrintedText, CPrintedTable, CPrintedFigure>;

/// A patch of colour behind the blocks.
struct CShade {
    Tsl::CRect box;
    Image::CColor color;
};

/// What scanning does to the image. The default is a perfect copy.
struct CScanFaults {
    bool isBlurred = false;
    /// How far the grey of a letter's edge may be off, out of 255.
    int grain = 0;
    /// Scattered over the page.
    int speckCount = 0;
    /// The share of the lines of text blocks that have a speck just before their start.
    double lineSpeckShare = 0;
    bool isBinarized = false;
    std::uint64_t seed = 0;
};

/// Which styles the recogniser marks on the letters. The library has to find the others itself.
enum class ReportedStyles { None, AllButBold, All };

/// A page as the typesetter knows it. Coordinates are image pixels, except within a text.
struct CPrintedPage {
    Tsl::CSize size;
    /// In dots per inch.
    int resolution = 300;
    /// In reading order.
    std::vector<CPrintedBlock> blocks;
    std::vector<CShade> shades;
    CScanFaults faults;
    ReportedStyles reportedStyles = ReportedStyles::AllButBold;
    /// Keeps the glyphs of the letters alive.
    std::shared_ptr<const CTypeCase> typeCase;

    /// The text blocks and the texts of all cells.
    std::vector<CPrintedText*> Texts();
    std::vector<const CPrintedText*> Texts() const;
    /// Whether anything on it is other than grey.
    bool HasColor() const;
};

} // namespace Typeset
