#include "host/objects/Page.h"

#include "host/objects/blocks/CheckmarkBlock.h"
#include "host/objects/recognition/RecognizerOutput.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

#include <malloc.h>

namespace Host {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using testing::ElementsAre;
using Tsl::CreateObject;
using Tsl::MakeObject;

Tsl::CPtr<CPage> MakePage()
{
    return MakeObject<CPage>(Tsl::CSize{2480, 3508}, 300);
}

TEST(Page, GivesATextToEveryBlockThatHoldsText)
{
    const auto page = MakePage();
    const auto blank = MakeObject<CTextBlock>();
    blank->Properties().orientation.direction = WritingDirection::NoText;
    const IBlock& text = page->AddText({100, 100, 900, 300});
    const CTableBlock& table = page->AddTable({100, 500, 900}, {400, 500}, {{{0, 0, 1, 1}, blank}});
    const IBlock& cell = *table.GetCellAt(0, 1).block;

    const IElementStore& store = page->GetElementStore();
    for (const IBlock* block : {&text, &cell}) {
        ASSERT_NE(store.FindText(block->GetId()), nullptr);
        EXPECT_EQ(store.FindText(block->GetId())->GetRecognizedText().GetBlockId(), block->GetId());
    }
    EXPECT_EQ(store.FindText(blank->GetId()), nullptr);
}

TEST(Page, ListsTheBlocksInsideContainersButNotInsideTables)
{
    const auto page = MakePage();
    const auto picture = MakeObject<CRasterPictureBlock>();
    const auto group = MakeObject<CContainerBlock>();
    group->AddChild(picture);
    const auto checkmark = CreateObject<ICheckmarkBlock>(u"DocumentProcessing.CheckmarkBlock");

    IBlock& table = page->AddTable({0, 10}, {0, 10});
    page->Add(group);
    page->AddSeparator({0, 20}, {100, 20}, 2);
    IBlock& barcode = page->AddBarcode({0, 30, 100, 60}, u"4711");
    page->GetLayout().AppendBlock(*checkmark);
    page->GetLayout().GetRoot().RemoveChild(2);

    EXPECT_THAT(page->ListBlocks(), ElementsAre(&table, picture.Get(), &barcode, checkmark.Get()));
}

RecognizedLines RecognizeLines(int lineCount, int wordsPerLine, int lettersPerWord)
{
    RecognizedLines lines(lineCount);
    for (CRecognizedLine& line : lines) {
        for (int i = 0; i < wordsPerLine; ++i) {
            CWordVariant variant{.languageName = u"English"};
            variant.chars.InsertAt({.code = u'a', .rect = {0, 0, 20, 20}}, 0, lettersPerWord);
            line.words.Add(MakeWord(std::move(variant)));
        }
    }
    return lines;
}

/// Leaves in the text what the page operation does: each letter and space with its link, each line with its bookmark.
void WriteAsOneParagraph(const CRecognitionResult& result, IText& text)
{
    const auto charParams = CreateObject<ICharParams>(ICharParams::ClassName);
    IRecognizedText& recognized = text.GetRecognizedText();
    text.Clear();
    IParagraph& paragraph = text.AddParagraph();
    CRecognizedCharParams params{.languageName = u"English"};
    const auto write = [&](char16_t code) {
        const int position = paragraph.GetLength();
        recognized.AppendChar(code, params);
        paragraph.InsertChar(position, code, *charParams);
        paragraph.SetRecognizedIndex(position, position);
    };
    for (const CRecognizedLine& line : result.lines) {
        const int lineStart = paragraph.GetLength();
        for (const auto& word : line.words) {
            const auto variants = CreateObject<IWordRecognitionVariants>(IWordRecognitionVariants::ClassName);
            variants->InitFromFirstVariant(*word);
            params.wordVariants = variants;
            for (const CRecognizedChar& letter : word->FirstVariant().chars) {
                write(letter.code);
            }
            write(u' ');
        }
        paragraph.AddBookmark(u"ListProbabilityBookmark0.0123456789", {lineStart, 1});
    }
    paragraph.InsertParagraphMark(paragraph.GetLength(), *charParams);
}

std::size_t BytesOnHeap()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(Page, HoldsThreeThousandAnalysedLettersInAMegabyteAndAHalf)
{
    MakePage()->AddText({});
    const std::size_t before = BytesOnHeap();

    const auto page = MakePage();
    for (int i = 0; i < 10; ++i) {
        const CTextBlock& block = page->AddText({0, 0, 100, 100}, RecognizeLines(5, 12, 5));
        WriteAsOneParagraph(block.GetRecognitionResult(), *page->GetElementStore().FindText(block.GetId()));
    }

    EXPECT_LE(BytesOnHeap() - before, 1'500'000U);
}

} // namespace
} // namespace Host
