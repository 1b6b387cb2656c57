/*
 * Turns the layout of a page into text models for tests. The elements other than texts are built
 * first, then the block tree is walked depth first and a model is built for each text block it
 * meets. The models are owned by one array, while a second array holds plain pointers to them in
 * the same order.
 */
#include "tests/support/TextModels.h"

#include "entry/params/LumoraParams.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "layout/elements/NonTextualPageElementsBuilder.h"
#include "textmodel/builder/PreOutTextBuilder.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

Tsl::CPtr<CPreOutText> BuildModel(IPage& page, const ITextBlock& block, const CTableCell* cell)
{
    TextLayout::IRecognizedText& hostText = page.GetElementStore().GetOrCreateText(block.GetId()).GetRecognizedText();
    // Whatever an earlier run left in the host's text is dropped, so that the builder starts from
    // an empty one.
    hostText.Clear();
    hostText.SetProperties({.orientation = block.GetProperties().orientation,
                            .isInverted = block.GetProperties().background == TextBackground::Inverted,
                            .printType = block.GetRecognitionResult().printType});
    return CPreOutTextBuilder(page, block, cell, hostText, CLumoraParams()).Build();
}

} // namespace

CTextModels::CTextModels(Tsl::CPtr<Host::CPage> hostPage) : page(std::move(hostPage))
{
    const IBlock& root = page->GetLayout().GetRoot();
    CNonTextualPageElementsBuilder(*page, CLumoraParams()).BuildFromContainer(root.GetChildren());
    AddBlock(root, nullptr);
}

void CTextModels::AddBlock(const IBlock& block, const CTableCell* cell)
{
    if (const auto* textBlock = dynamic_cast<const ITextBlock*>(&block)) {
        // Blocks without a writing direction get no model, so indexes into the models can differ
        // from indexes of the page's blocks.
        if (textBlock->GetProperties().orientation.direction != WritingDirection::NoText) {
            texts.Add(models.AddNew(BuildModel(*page, *textBlock, cell)).Get());
        }
    } else if (const auto* table = dynamic_cast<const ITableBlock*>(&block)) {
        for (const CTableCell& tableCell : table->GetCells()) {
            if (tableCell.block != nullptr) {
                // The cell is handed down through any containers inside it, so that a text nested
                // deeper is still built as part of that cell.
                AddBlock(*tableCell.block, &tableCell);
            }
        }
    } else {
        for (const Tsl::CPtr<IBlock>& child : block.GetChildren()) {
            AddBlock(*child, cell);
        }
    }
}

std::vector<std::string> LinesOf(const IPreOutText& text)
{
    std::vector<std::string> lines;
    for (const IPreOutLine& line : text.Lines()) {
        // The last letter of a line is its break: "Preface\t7" with its break has 10 letters, of
        // which 9 are kept. A line of nothing but a break gives "".
        lines.push_back(Tsl::ToUtf8(line.GetString().Left(line.GetLetterCount() - 1)));
    }
    return lines;
}

std::vector<std::string> WordsOf(const IPreOutLine& line)
{
    std::vector<std::string> words;
    for (const IPreOutWord& word : line.Words()) {
        words.push_back(Tsl::ToUtf8(word.GetString()));
    }
    return words;
}

} // namespace Lumora
