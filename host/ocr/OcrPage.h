#pragma once

#include "host/ocr/LetterMeasures.h"
#include "hostapi/image/Color.h"
#include "tessil/Geometry.h"

#include <string>
#include <vector>

// A recognised page as plain values: what the hOCR reader and the typesetter both produce, and what BuildHostPage
// turns into the host's objects. Boxes are in image pixels, of the image turned as `COcrPage::turn` says.

namespace Host {

constexpr int FullConfidence = 100;

/// What the recogniser itself says about a letter. Weight that is not marked is left to the library to find.
struct COcrMarks {
    bool isBold = false;
    bool isNotBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruckOut = false;
    bool isSubscript = false;
    bool isSuperscript = false;
    bool isSmallCapital = false;
    bool isDropCapital = false;
    /// See MarkStrokesBelow.
    bool hasStrokeBelow = false;
    /// The ink is a dot on the baseline, or a few run together, which the recogniser read as this letter.
    bool isMisreadDot = false;
};

struct COcrLetter {
    char32_t code = 0;
    /// Never empty.
    Tsl::CRect box;
    CStrokeMeasures strokes;
    COcrMarks marks;
    /// Undefined when the letter's ink was not found.
    Image::CColor color = Image::BlackColor;
    int confidence = FullConfidence;
};

struct COcrWord {
    /// In logical order; at least one, and no spaces.
    std::vector<COcrLetter> letters;
    /// The y just below the letters that stand on the baseline, on the page turned so that the text is upright.
    int baseline = 0;
    /// An ISO 639 code of two or three letters, or a name such as "chi_sim" or "zh-TW".
    std::string language = "en";
    int confidence = FullConfidence;
    /// Scripts that write no spaces are cut into words all the same.
    bool isFollowedBySpace = true;
};

struct COcrLine {
    /// In any order: their boxes say where they stand.
    std::vector<COcrWord> words;
    /// In pixels; at least 1.
    int xHeight = 1;
    /// How far the baseline drops for each pixel to the right. A word's baseline is that of its middle.
    double slope = 0;
};

/// Where the tops of a text's letters point in the image. Columns of vertical writing count as lines with their tops
/// to the right.
enum class TextTop { Up, Left, Down, Right };

struct COcrText {
    std::vector<COcrLine> lines;
    TextTop top = TextTop::Up;
    bool isVerticalWriting = false;
    /// Light letters on a dark ground.
    bool isInverted = false;
    Image::CColor backgroundColor = Image::WhiteColor;
};

struct COcrCell {
    /// Indexes into the table's grid lines.
    Tsl::CRect span;
    COcrText text;
};

struct COcrTable {
    /// The x of each vertical and the y of each horizontal grid line, the outer ones included.
    std::vector<int> columnEdges;
    std::vector<int> rowEdges;
    std::vector<COcrCell> cells;
    bool isRuled = true;
};

enum class OcrBlockKind { Text, Table, Picture, Separator, Barcode };

struct COcrBlock {
    OcrBlockKind kind = OcrBlockKind::Text;
    /// A separator runs along the longer side of its box and is as thick as the shorter one.
    Tsl::CRect box;
    COcrText text;
    COcrTable table;
    std::u16string barcodeText;
};

/// How the reader turned a scan that lay askew on the scanner so that its lines are level, as the library expects
/// them: about the centre of the page, by the angle whose tangent is `slope`. A box keeps its size and has its centre
/// turned; one that lay inside the page stays inside it. Turning a box back gives the box that was turned, to the
/// pixel, unless the page's edge held that one in.
struct CPageTurn {
    /// How far the lines of the scan drop for each pixel to the right; 0 leaves the page as it is.
    double slope = 0;
    Tsl::CSize pageSize;

    Tsl::CRect ToLevel(const Tsl::CRect& box) const { return Turn(box, 1); }
    Tsl::CRect ToImage(const Tsl::CRect& box) const { return Turn(box, -1); }

private:
    Tsl::CRect Turn(const Tsl::CRect& box, int sense) const;
};

struct COcrPage {
    Tsl::CSize size;
    /// In dots per inch.
    int resolution = 300;
    std::vector<COcrBlock> blocks;
    bool hasColor = false;
    Image::CColor paperColor = Image::WhiteColor;
    /// The boxes are on the page so turned; see LevelPage.
    CPageTurn turn;
};

} // namespace Host
