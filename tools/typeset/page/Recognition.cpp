/*
 * Turns a printed page into the result that a recogniser would give for it. Each block is visited
 * by the overload for its kind, and texts are read word by word, leaving out letters marked as
 * unread. Letter boxes are carried from upright text coordinates into the image on the way. Blocks
 * that end up with an empty box are dropped, and the strokes below are marked once the blocks are
 * complete.
 */
#include "tools/typeset/page/Recognition.h"

#include "host/ocr/StrokesBelow.h"
#include "host/ocr/UprightFrame.h"
#include "tools/typeset/text/TypeCase.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>

namespace Typeset {

namespace {

Host::COcrMarks MarksOf(const CPrintedLetter& letter, ReportedStyles reported)
{
    if (reported == ReportedStyles::None) {
        return {};
    }
    const CTextStyle& style = letter.style;
    // With AllButBold both isBold and isNotBold stay false, which leaves the weight open, while
    // All sets exactly one of them. In small capitals an "a" is marked as a small capital but an
    // "A" is not, as it is a full capital anyway.
    return {.isBold = style.isBold && reported == ReportedStyles::All,
            .isNotBold = !style.isBold && reported == ReportedStyles::All,
            .isItalic = style.isItalic,
            .isUnderlined = style.isUnderlined,
            .isStruckOut = style.isStruckOut,
            .isSubscript = style.shift == ScriptShift::Subscript,
            .isSuperscript = style.shift == ScriptShift::Superscript,
            .isSmallCapital = style.isSmallCapitals && u_islower(static_cast<UChar32>(letter.code)),
            .isDropCapital = letter.isDropCapital};
}

bool IsDark(Image::CColor color)
{
    // Compares the mean of the three parts with the threshold, without dividing.
    return color.Red() + color.Green() + color.Blue() < 3 * Host::OwnThreshold;
}

// A visitor for std::visit with one overload for each kind of block. It holds the page by
// reference, so it must not outlive it.
class CRecognizer {
public:
    explicit CRecognizer(const CPrintedPage& page) : page(page) {}

    Host::COcrBlock operator()(const CPrintedText& text) const;
    Host::COcrBlock operator()(const CPrintedTable& table) const;
    Host::COcrBlock operator()(const CPrintedFigure& figure) const;

private:
    const CPrintedPage& page;

    Host::COcrText ReadText(const CPrintedText& text) const;
    Host::COcrWord ReadWord(const CPrintedWord& word, const CPrintedText& text) const;
    Host::COcrWord ReadSpeck(const CPrintedLine& line, const CPrintedText& text) const;
};

Host::COcrBlock CRecognizer::operator()(const CPrintedText& text) const
{
    Host::COcrBlock block{.kind = Host::OcrBlockKind::Text, .text = ReadText(text)};
    // The box is built from the letters that were read, not taken from the printed text: these
    // boxes are already in image coordinates, and unread letters must not widen it. With no letter
    // read it stays empty, which makes Recognize drop the block.
    for (const Host::COcrLine& line : block.text.lines) {
        for (const Host::COcrWord& word : line.words) {
            for (const Host::COcrLetter& letter : word.letters) {
                block.box |= letter.box;
            }
        }
    }
    return block;
}

Host::COcrBlock CRecognizer::operator()(const CPrintedTable& table) const
{
    Host::COcrBlock block{.kind = Host::OcrBlockKind::Table,
                          .box = table.Box(),
                          .table = {table.columnEdges, table.rowEdges, {}, table.isRuled}};
    // A cell is kept even when nothing in it is read, so that the grid has no holes. The table's
    // box comes from its edges and does not depend on the letters.
    for (const CPrintedCell& cell : table.cells) {
        block.table.cells.push_back({cell.span, ReadText(cell.text)});
    }
    return block;
}

Host::COcrBlock CRecognizer::operator()(const CPrintedFigure& figure) const
{
    switch (figure.kind) {
    case FigureKind::Rule:
        return {.kind = Host::OcrBlockKind::Separator, .box = figure.box};
    case FigureKind::Picture:
        return {.kind = Host::OcrBlockKind::Picture, .box = figure.box};
    case FigureKind::Barcode:
        return {.kind = Host::OcrBlockKind::Barcode,
                .box = figure.box,
                .barcodeText = std::u16string(Tsl::FromUtf8(figure.value))};
    }
    TSL_FAIL();
}

Host::COcrText CRecognizer::ReadText(const CPrintedText& text) const
{
    Host::COcrText result{.top = text.top,
                          .isVerticalWriting = text.isVerticalWriting,
                          .isInverted = IsDark(text.background),
                          .backgroundColor = text.background};
    for (const CPrintedLine& line : text.lines) {
        Host::COcrLine readLine{.xHeight = line.xHeight};
        // A speck that is read becomes a word of its own at the head of the line, as it stands
        // before the first word in reading order.
        if (line.speckBefore && line.speckBefore->readAs != Unread) {
            readLine.words.push_back(ReadSpeck(line, text));
        }
        for (auto word = line.words.begin(); word != line.words.end(); ++word) {
            Host::COcrWord readWord = ReadWord(*word, text);
            // Joins words that the recogniser fails to part: "in" running into "to" is read as the
            // one word "into", with the baseline and language of "in". The loop moves the outer
            // iterator, so joined words are not read again, and a chain of several works too. On
            // the last word of a line the flag has no effect.
            while (word->runsIntoNext && std::next(word) != line.words.end()) {
                ++word;
                std::ranges::move(ReadWord(*word, text).letters, std::back_inserter(readWord.letters));
            }
            if (!readWord.letters.empty()) {
                readLine.words.push_back(std::move(readWord));
            }
        }
        if (!readLine.words.empty()) {
            result.lines.push_back(std::move(readLine));
        }
    }
    return result;
}

// Each letter that is read must have a glyph with measures, since its strokes are taken from there
// unchecked. The boxes are turned into the image, but the baseline stays in the upright
// coordinates of the text.
Host::COcrWord CRecognizer::ReadWord(const CPrintedWord& word, const CPrintedText& text) const
{
    const Host::CUprightFrame frame(text.top, page.size);
    Host::COcrWord result{.baseline = word.baseline, .language = text.language};
    for (const CPrintedLetter& letter : word.letters) {
        if (letter.readAs != Unread) {
            result.letters.push_back({.code = letter.readAs,
                                      .box = frame.ToImage(letter.Box()),
                                      .strokes = letter.glyph->measures->strokes,
                                      .marks = MarksOf(letter, page.reportedStyles),
                                      .color = letter.style.color});
        }
    }
    return result;
}

// The speck has the strokes of the letter that it stands before, as it is as thick.
Host::COcrWord CRecognizer::ReadSpeck(const CPrintedLine& line, const CPrintedText& text) const
{
    const Host::CUprightFrame frame(text.top, page.size);
    const CPrintedWord& first = line.words.front();
    // The next letter lends its strokes even if it is itself unread. Its colour is not taken over:
    // the speck is black.
    const CPrintedLetter& next = first.letters.front();
    return {.letters = {{.code = line.speckBefore->readAs,
                         .box = frame.ToImage(line.speckBefore->box),
                         .strokes = next.glyph->measures->strokes,
                         .color = Image::BlackColor}},
            .baseline = first.baseline,
            .language = text.language};
}

} // namespace

Host::COcrPage Recognize(const CPrintedPage& page)
{
    Host::COcrPage result{.size = page.size, .resolution = page.resolution, .hasColor = page.HasColor()};
    for (const CPrintedBlock& block : page.blocks) {
        if (Host::COcrBlock read = std::visit(CRecognizer(page), block); !read.box.IsEmpty()) {
            result.blocks.push_back(std::move(read));
        }
    }
    // Works on the whole result, so it has to wait until the last block is in.
    Host::MarkStrokesBelow(result);
    return result;
}

} // namespace Typeset
