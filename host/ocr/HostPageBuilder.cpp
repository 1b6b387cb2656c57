/*
 * Builds the library's page from a fitted page description. BuildHostPage creates the page, sets
 * its image properties and hands the blocks one by one to a single builder, which adds them by
 * kind. Text blocks and table cells both go through MakeTextBlock, which converts the lines and
 * sets orientation, languages and background. The builder remembers the last languages, so
 * consecutive texts with the same ones share one parameter object.
 */
#include "host/ocr/HostPageBuilder.h"

#include "glotta/Languages.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "host/ocr/RecognizedLineBuilder.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Host {

namespace {

using namespace DocumentProcessing;

// The ground of a block must differ from the paper by this much in some channel to count as a tint.
constexpr int MinTintDifference = 12;

CTextOrientation GetOrientation(const COcrText& text)
{
    // In the order of TextTop.
    static constexpr std::array Rotations{Rotation::None, Rotation::Clockwise, Rotation::HalfTurn,
                                          Rotation::CounterClockwise};
    // The value serves as an index, so the array must keep the enum's order. Vertical writing is
    // one step further on: 0 gives Clockwise, and 3 wraps round to None.
    const auto index = static_cast<std::size_t>(text.top);
    if (!text.isVerticalWriting) {
        return {WritingDirection::Horizontal, Rotations[index]};
    }
    // Columns that need no turn are described as lines with their tops to the right.
    return {WritingDirection::Vertical, Rotations[(index + 1) % Rotations.size()]};
}

TextBackground GetBackground(const COcrText& text, Image::CColor paper)
{
    // Inverted text is settled first, whatever its colours are.
    if (text.isInverted) {
        return TextBackground::Inverted;
    }
    const Image::CColor ground = text.backgroundColor;
    // The largest difference of the three channels decides. On paper of 250, 250, 250, a ground of
    // 250, 250, 236 differs by 14 and is a tint, while 240, 245, 250 differs by 10 and is not. A
    // pure white ground is never a tint, even on darker paper.
    const int difference = std::max({std::abs(ground.Red() - paper.Red()), std::abs(ground.Green() - paper.Green()),
                                     std::abs(ground.Blue() - paper.Blue())});
    return difference >= MinTintDifference && ground != Image::WhiteColor ? TextBackground::Tinted
                                                                          : TextBackground::None;
}

class CHostPageBuilder {
public:
    CHostPageBuilder(const COcrPage& source, CPage& page) : source(source), page(page) {}

    void AddBlock(const COcrBlock& block);

private:
    // Both are references, so the description and the page must outlive the builder.
    const COcrPage& source;
    CPage& page;
    // Those of the last text; the next one most likely has the same languages and can share them.
    Tsl::CArray<Glotta::LanguageId> languages;
    Tsl::CPtr<const CRecognitionParams> recognitionParams;

    Tsl::CPtr<CTextBlock> MakeTextBlock(const Tsl::CRect& box, const COcrText& text);
    void UpdateRecognitionParams(const COcrText& text);
    void AddTable(const COcrTable& table);
    void AddSeparator(const Tsl::CRect& box);
};

void CHostPageBuilder::AddBlock(const COcrBlock& block)
{
    switch (block.kind) {
    case OcrBlockKind::Text:
        page.Add(MakeTextBlock(block.box, block.text));
        break;
    case OcrBlockKind::Table:
        AddTable(block.table);
        break;
    case OcrBlockKind::Picture:
        page.AddPicture(block.box);
        break;
    case OcrBlockKind::Separator:
        AddSeparator(block.box);
        break;
    case OcrBlockKind::Barcode:
        page.AddBarcode(block.box, block.barcodeText);
        break;
    }
}

Tsl::CPtr<CTextBlock> CHostPageBuilder::MakeTextBlock(const Tsl::CRect& box, const COcrText& text)
{
    // One frame serves all lines of the text. It is made from the size of the whole page, not of
    // the block.
    const CUprightFrame frame(text.top, source.size);
    RecognizedLines lines;
    lines.SetBufferSize(static_cast<int>(text.lines.size()));
    for (const COcrLine& line : text.lines) {
        lines.Add(BuildRecognizedLine(line, frame));
    }
    // Must come before the properties are filled in, or the block would get the parameters of the
    // previous text.
    UpdateRecognitionParams(text);

    auto block = Tsl::MakeObject<CTextBlock>(box, std::move(lines));
    CTextBlockProperties& properties = block->Properties();
    properties.orientation = GetOrientation(text);
    properties.recognitionParams = recognitionParams;
    properties.background = GetBackground(text, source.paperColor);
    // Inverted text gets its ground colour here too, not only tinted text.
    if (properties.background != TextBackground::None) {
        block->SetBackgroundColor(text.backgroundColor);
    }
    return block;
}

void CHostPageBuilder::UpdateRecognitionParams(const COcrText& text)
{
    // Collects the languages of the words without repeats, in order of first appearance. The
    // comparison below respects that order, so the same two languages met the other way round make
    // new parameters.
    Tsl::CArray<Glotta::LanguageId> used;
    for (const COcrLine& line : text.lines) {
        for (const COcrWord& word : line.words) {
            if (const Glotta::LanguageId language = GetLanguage(word); !used.Has(language)) {
                used.Add(language);
            }
        }
    }
    // A text without words falls back to English. As the list is then never empty, the first text
    // always differs from the builder's empty initial list, and the parameters are made before a
    // block uses them.
    if (used.IsEmpty()) {
        used.Add(Glotta::Languages::English);
    }
    if (!std::ranges::equal(used, languages)) {
        languages = std::move(used);
        recognitionParams = MakeRecognitionParams(languages);
    }
}

void CHostPageBuilder::AddTable(const COcrTable& table)
{
    std::vector<CCellContent> contents;
    contents.reserve(table.cells.size());
    for (const COcrCell& cell : table.cells) {
        // The cell's block gets an empty box; its place in the table is given by the span,
        // together with the column and row edges passed below.
        contents.push_back({cell.span, MakeTextBlock({}, cell.text)});
    }
    page.AddTable(table.columnEdges, table.rowEdges, contents,
                  table.isRuled ? TableBorderType::Printed : TableBorderType::Invisible);
}

void CHostPageBuilder::AddSeparator(const Tsl::CRect& box)
{
    const Tsl::CPoint center = box.CenterPoint();
    // A separator becomes its centre line, with the shorter side of the box as thickness. A box
    // from 0 to 200 across and 10 to 14 down gives a line at height 12 from 0 to 200, 4 thick. A
    // square box counts as horizontal.
    if (box.Width() >= box.Height()) {
        page.AddSeparator({box.left, center.y}, {box.right, center.y}, box.Height());
    } else {
        page.AddSeparator({center.x, box.top}, {center.x, box.bottom}, box.Width());
    }
}

} // namespace

Tsl::CPtr<CPage> BuildHostPage(const COcrPage& source, int pageIndex)
{
    auto page = Tsl::MakeObject<CPage>(source.size, source.resolution, pageIndex);
    page->SetImage({.depth = source.hasColor ? Image::ColorDepth::Color : Image::ColorDepth::Gray,
                    .paperColor = source.paperColor});
    CHostPageBuilder builder(source, *page);
    for (const COcrBlock& block : source.blocks) {
        builder.AddBlock(block);
    }
    return page;
}

} // namespace Host
