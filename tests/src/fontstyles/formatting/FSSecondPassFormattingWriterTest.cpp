/*
 * Checks that the formattings recorded for a page's letters are carried over to the host
 * paragraph. The fixture clusters a one-page document, then replaces the resulting runs with two
 * known sizes, a large one for the first letter and a smaller one for the rest. The writer reads
 * these runs through the batch, and the tests look at the sizes in the host text. Every letter
 * needs a formatting before the writer runs.
 */
#include "fontstyles/formatting/FSSecondPassFormattingWriter.h"

#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "host/objects/text/ParagraphStyle.h"
#include "hostapi/textlayout/CharParams.h"
#include "hostapi/textlayout/FontFormatting.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/EmptyMergeModels.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using TextLayout::FontSlot;

CFSFormatting FormattingOfSize(int hostSize)
{
    CFSFormatting formatting;
    // The model keeps sizes in a finer unit than the host, so the host size is scaled up here and
    // should come back unchanged from the paragraph.
    formatting.families[0].size = hostSize * CFSFontFamilyInfo::HostScale;
    return formatting;
}

int HostSizeAt(const TextLayout::IParagraph& paragraph, int position)
{
    const auto params = Tsl::CreateObject<TextLayout::ICharParams>(TextLayout::ICharParams::ClassName);
    paragraph.GetCharParams(position, *params);
    return params->GetFontFormatting()->GetSize(FontSlot::Primary);
}

// A page whose first letter is a drop capital of its own formatting, the rest of another.
class FSSecondPassFormattingWriter : public testing::Test {
protected:
    CBriefDocumentOfPages document{{Analysed(Typeset::PageFromText({"A harbour master keeps a record."}))}};
    // This reference and the next reach into the document, so the document has to be declared, and
    // thus built, before them.
    CBriefText& text = *document.Page(0).GetTexts()[0];
    TextLayout::IParagraph& host = text.GetHostText()->GetParagraph(0);

    FSSecondPassFormattingWriter()
    {
        // The merge models are loaded once per process, maybe the empty ones of another test: a spy answers for them.
        InstallEmptyMergeModels();
        CClassifierSpy models;
        models.answer = [](const CClassifierSpy::CQuestion&) { return 1.0; };
        // The page is the document's last, so its formattings are written at once. The spy lives
        // only until the constructor ends; the writer later runs without it.
        CFSDocumentLevelClusterizer(document.Batch(), document.StoredFontStyles()).AddPage(document.Page(0));
        CFSFormattingsTable& table = document.Batch().GetFormattingsTable();
        // Starts with one run of size 240 over all letters. The first letter is then taken out and
        // put back with size 900, which keeps the length equal to the letter count.
        Tsl::CRleArray<int> runs(text.GetLetterCount(), table.Add(FormattingOfSize(240)));
        runs.RemoveRange(0, 1);
        runs.InsertValue(0, table.Add(FormattingOfSize(900)));
        text.SetFormattingRuns(runs);
        host.SetDropCapLength(1);
        // The test's document has no styles of its own.
        host.SetStyle(style.Get());
    }

    // Though declared below the constructor, it is initialised before the constructor's body runs
    // and can be used there.
    const Tsl::CPtr<Host::CParagraphStyle> style = Tsl::MakeObject<Host::CParagraphStyle>(u"Body");
};

TEST_F(FSSecondPassFormattingWriter, GivesADropCapitalTheFormattingOfTheLetterAfterIt)
{
    CFSSecondPassFormattingWriter(document.Batch()).Write();
    // The letter's own run says 900; as a drop capital it takes the 240 of the letter after it.
    EXPECT_EQ(HostSizeAt(host, 0), 240);
    EXPECT_EQ(HostSizeAt(host, 1), 240);
    EXPECT_EQ(HostSizeAt(host, 5), 240);
    // Writing the sizes must leave the paragraph's style in place.
    EXPECT_EQ(host.GetStyle(), style.Get());
}

TEST_F(FSSecondPassFormattingWriter, RefusesALetterWithoutFormatting)
{
    Tsl::CRleArray<int> runs = text.GetFormattingRuns();
    // Removing one entry and inserting another at the same place changes letter 3 alone and keeps
    // the count.
    runs.RemoveRange(3, 1);
    runs.InsertValue(3, CBriefText::NoFormatting);
    text.SetFormattingRuns(runs);
    EXPECT_THROW(CFSSecondPassFormattingWriter(document.Batch()).Write(), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
