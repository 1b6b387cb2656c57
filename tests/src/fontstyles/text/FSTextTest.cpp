/*
 * Builds font-style texts for two analysed pages and checks them against the lines they come from.
 * The pages go into one batch, which keeps an entry for each page and numbers the lines across
 * both. The first text is then checked as a whole, by its symbol counts, and in detail, by one
 * letter and one space.
 */
#include "fontstyles/text/FSText.h"

#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSText, GivesEveryCharacterOfEveryLineASymbolWithItsMeasures)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::PageFromText({"The harbour master keeps a", "record of every vessel.", "", "Readings"})),
         Analysed(Typeset::PageFromText({"Taken twice a day."}))});
    CFSTextsBatch batch(document.Batch().GetDocumentStructure());
    ASSERT_EQ(batch.Entries().size(), 2U);
    // The second page is built first on purpose, so that the numbering of lines can be told apart
    // from the order of the pages.
    batch.AddPage(document.Page(1));
    batch.AddPage(document.Page(0));
    EXPECT_EQ(batch.CountBuiltEntries(), 2);

    const CFSText& text = batch.GetEntry(0);
    // Four strings were typeset, but the empty one yields no line.
    ASSERT_EQ(text.lines.Size(), 3);
    // The lines of the page built first come first.
    EXPECT_EQ(batch.GetEntry(1).lines[0]->number, 0);
    EXPECT_EQ(text.lines[0]->number, 1);
    int symbols = 0;
    for (const CFSLine* line : text.lines) {
        EXPECT_EQ(line->symbols.Size(), line->briefLine->GetSlotCount());
        // The style runs must cover the whole line, even though this page has no PDF text.
        EXPECT_EQ(line->pdfStyleRunTotal, line->symbols.Size());
        symbols += line->symbols.Size();
    }
    EXPECT_EQ(text.symbolCount, symbols);

    const CFSSymbol& letter = text.lines[0]->symbols[0];
    EXPECT_EQ(letter.code, u'T');
    EXPECT_TRUE(letter.IsPlainlyRecognized());
    EXPECT_GT(letter.size, 0);
    EXPECT_GT(letter.rect.Height(), 0);
    EXPECT_GT(letter.metricA, 0);
    EXPECT_LT(letter.heightClass, CFSSymbol::HeightClassCount);
    // Slot 3 is the space right after "The".
    const CFSSymbol& space = text.lines[0]->symbols[3];
    EXPECT_EQ(space.code, u' ');
    EXPECT_TRUE(space.Has(FSSymbolFlag::Unreliable));
}

} // namespace
} // namespace Lumora
