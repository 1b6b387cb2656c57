/*
 * Paints a laid-out page onto a canvas and writes it to a file. Paint lays down the shades, then
 * the blocks, which std::visit sends to the overload for text, table or figure, then the specks,
 * and last come the blur and the reduction to black and white. Text is laid out upright, and a
 * frame turns its boxes into image coordinates. One random generator, seeded from the page, serves
 * the whole painting, so an extra draw at one place changes whatever is drawn at random after it.
 */
#include "tools/typeset/page/PageImage.h"

#include "host/ocr/UprightFrame.h"
#include "tools/typeset/Random.h"
#include "tools/typeset/page/Canvas.h"
#include "tools/typeset/text/TypeCase.h"

#include <algorithm>
#include <utility>

namespace Typeset {

namespace {

constexpr int FullInk = 255;
// At 300 dots per inch a hairline is 300 / 150 = 2 pixels wide. Below 150 the division gives 0,
// and the painter raises it to 1.
constexpr int HairlinesPerInch = 150;
constexpr int BarcodeModulesPerInch = 75;
constexpr int PatchesPerPicture = 60;
constexpr double UnderlineDepthEms = 0.12;
constexpr double StrikeOutHeightEms = 0.26;

class CPainter {
public:
    explicit CPainter(const CPrintedPage& page)
        : page(page),
          canvas(page.size, page.resolution, page.HasColor() ? CCanvas::Palette::Color : CCanvas::Palette::Gray),
          random(page.faults.seed),
          hairline(std::max(page.resolution / HairlinesPerInch, 1))
    {
    }

    const CCanvas& Paint();

    void operator()(const CPrintedText& text);
    void operator()(const CPrintedTable& table);
    void operator()(const CPrintedFigure& figure);

private:
    // The page is not copied, so it has to outlive the painter.
    const CPrintedPage& page;
    CCanvas canvas;
    CRandom random;
    const int hairline;

    void PaintLetter(const CPrintedLetter& letter, const Host::CUprightFrame& frame);
    void PaintStrokesThrough(const CPrintedLetter& letter, const CPrintedLetter* previous,
                             const Host::CUprightFrame& frame);
    void PaintPicture(const Tsl::CRect& box);
    void PaintBarcode(const Tsl::CRect& box);
    Tsl::CPoint PointIn(const Tsl::CRect& box);
};

const CCanvas& CPainter::Paint()
{
    for (const CShade& shade : page.shades) {
        canvas.Fill(shade.box, shade.color);
    }
    for (const CPrintedBlock& block : page.blocks) {
        std::visit(*this, block);
    }
    for (int i = 0; i < page.faults.speckCount; i++) {
        const int size = random.MostlyLow(1, 2 * hairline);
        canvas.Fill(Tsl::CRect::FromSize({size, size}, PointIn(Tsl::CRect::FromSize(page.size))), Image::BlackColor);
    }
    // Blurring works on gray levels, so it comes before binarizing, after which the canvas takes
    // no more paint.
    if (page.faults.isBlurred) {
        canvas.Blur();
    }
    if (page.faults.isBinarized) {
        canvas.Binarize();
    }
    return canvas;
}

void CPainter::operator()(const CPrintedText& text)
{
    const Host::CUprightFrame frame(text.top, page.size);
    for (const CPrintedLine& line : text.lines) {
        if (line.speckBefore) {
            canvas.Fill(frame.ToImage(line.speckBefore->box), Image::BlackColor);
        }
        // This starts afresh on each line but is kept from word to word, so a stroke can bridge
        // the space between words and not a line break.
        const CPrintedLetter* previous = nullptr;
        for (const CPrintedWord& word : line.words) {
            for (const CPrintedLetter& letter : word.letters) {
                PaintLetter(letter, frame);
                PaintStrokesThrough(letter, std::exchange(previous, &letter), frame);
            }
        }
    }
}

void CPainter::operator()(const CPrintedTable& table)
{
    for (const CPrintedCell& cell : table.cells) {
        (*this)(cell.text);
        if (table.isRuled) {
            const auto [left, top, right, bottom] = table.CellBox(cell);
            canvas.Fill({left, top, right, top + hairline}, Image::BlackColor);
            canvas.Fill({left, top, left + hairline, bottom}, Image::BlackColor);
            // The right and bottom rules lie just outside the box, where a neighbour that shares
            // the edge draws its own left or top rule, so the two coincide. This one is a hairline
            // longer to close the corner.
            canvas.Fill({left, bottom, right + hairline, bottom + hairline}, Image::BlackColor);
            canvas.Fill({right, top, right + hairline, bottom}, Image::BlackColor);
        }
    }
}

void CPainter::operator()(const CPrintedFigure& figure)
{
    switch (figure.kind) {
    case FigureKind::Rule:
        return canvas.Fill(figure.box, Image::BlackColor);
    case FigureKind::Picture:
        return PaintPicture(figure.box);
    case FigureKind::Barcode:
        return PaintBarcode(figure.box);
    }
}

void CPainter::PaintLetter(const CPrintedLetter& letter, const Host::CUprightFrame& frame)
{
    const Host::CInkView ink = letter.glyph->image.View();
    const Tsl::CPoint corner = letter.origin + letter.glyph->image.box.TopLeft();
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            int opacity = ink.Row(y)[x];
            if (opacity == 0) {
                continue;
            }
            // Grain touches just the partly inked pixels and leaves full ink solid. With a grain
            // of 20, an opacity of 100 ends up between 80 and 120; the clamp keeps the extremes
            // within the range that Blend expects.
            if (opacity < FullInk) {
                opacity = std::clamp(opacity + random.Between(-page.faults.grain, page.faults.grain), 0, FullInk);
            }
            // Each pixel goes through the frame on its own, so the glyph is turned along with its
            // text.
            const Tsl::CRect pixel = frame.ToImage(Tsl::CRect::FromSize({1, 1}, corner + Tsl::CPoint(x, y)));
            canvas.Blend(pixel.TopLeft(), letter.style.color, opacity);
        }
    }
}

// An underline or a strike-out runs on over the space between two letters that both have it.
void CPainter::PaintStrokesThrough(const CPrintedLetter& letter, const CPrintedLetter* previous,
                                   const Host::CUprightFrame& frame)
{
    const auto paint = [&](bool CTextStyle::*hasStroke, double depthEms) {
        if (letter.style.*hasStroke) {
            // When the stroke continues, it is painted over the previous letter again, in the
            // colour of this one.
            const bool continues = previous != nullptr && previous->style.*hasStroke;
            const Tsl::CRect span = continues ? letter.Box() | previous->Box() : letter.Box();
            // At 40 pixels per em, an underline starts 4 pixels below the origin, as 4.8 is cut
            // down, and a strike-out 10 pixels above it.
            const int y = letter.origin.y + static_cast<int>(letter.glyph->pixelsPerEm * depthEms);
            canvas.Fill(frame.ToImage({span.left, y, span.right, y + hairline}), letter.style.color);
        }
    };
    paint(&CTextStyle::isUnderlined, UnderlineDepthEms);
    paint(&CTextStyle::isStruckOut, -StrikeOutHeightEms);
}

void CPainter::PaintPicture(const Tsl::CRect& box)
{
    for (int i = 0; i < PatchesPerPicture; i++) {
        const int gray = random.Between(20, 140);
        const Tsl::CRect patch = Tsl::CRect::FromSize({}, PointIn(box)).Inflated(box.Width() / 9, box.Height() / 7);
        // The first round fills the whole box, so the patches that follow lie on a gray ground;
        // they are cut off at its edges.
        canvas.Fill(i == 0 ? box : patch & box, {gray, gray, gray});
    }
}

// The bars only look the part: nothing here decodes them.
void CPainter::PaintBarcode(const Tsl::CRect& box)
{
    // At 300 dots per inch a module is 300 / 75 = 4 pixels. Inked modules next to each other merge
    // into a wider bar, and the last one is cut at the edge of the box.
    const int module = std::max(page.resolution / BarcodeModulesPerInch, 1);
    for (int x = box.left; x < box.right; x += module) {
        if (random.Chance(0.5)) {
            canvas.Fill(Tsl::CRect(x, box.top, x + module, box.bottom) & box, Image::BlackColor);
        }
    }
}

Tsl::CPoint CPainter::PointIn(const Tsl::CRect& box)
{
    // The right and bottom edges lie outside the box, hence the - 1. The box needs at least one
    // pixel each way.
    const int x = random.Between(box.left, box.right - 1);
    return {x, random.Between(box.top, box.bottom - 1)};
}

} // namespace

void WritePageImage(const CPrintedPage& page, const std::string& path)
{
    // The painter is a temporary that lives until the end of the statement, so the canvas it
    // returns by reference is still there for Write.
    CPainter(page).Paint().Write(path);
}

} // namespace Typeset
