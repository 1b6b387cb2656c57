/*
 * Checks how analysis numbers the font styles of a page's PDF text and stores their table among
 * the page's named objects. The tests attach text runs to recognised characters, analyse the page,
 * then compare the characters' style indexes as labelled text and the stored table byte for byte
 * with one built by hand. Runs must be attached before the analysis that is to see them.
 */
#include "tests/system/LibraryTest.h"

#include "lumora/TextLumorizer.h"
#include "tessil/Archive.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"
#include "tests/support/CharacterRuns.h"
#include "tests/support/HandMadeArchive.h"

#include <map>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace Typeset;
using testing::ElementsAreArray;

constexpr std::u16string_view StorageName = u"Lumora.FSPdfFontStylesStorage";

// Gives each of the named characters a text run of its own, of 12 points at 300 dpi.
void SetFonts(Host::CPage& page, const std::map<char16_t, std::string>& fontNames)
{
    // Characters that are not in the map keep the run they already have, which lets a test change
    // one font and leave the others.
    EditRecognizedChars(page, [&](CRecognizedChar& read) {
        if (const auto name = fontNames.find(read.code); name != fontNames.end()) {
            const auto run = Tsl::MakeObject<CPdfTextRun>();
            run->fontName = name->second;
            // In pixels: 12 points * 300 / 72 = 50.
            run->size = 50;
            run->xHeight = 21;
            run->ascent = 40;
            run->descent = -10;
            run->glyphRects = {read.rect};
            read.pdfRun = run;
            read.glyphIndex = 0;
        }
    });
}

std::string Styled(const Host::CPage& page, int block = 0)
{
    return LabelRuns(TextOf(page, block), [](const TextLayout::CRecognizedCharParams& params) {
        return params.pdfStyleIndex < 0 ? "" : std::to_string(params.pdfStyleIndex);
    });
}

Tsl::CMemoryFile StoredStyles(const Tsl::IPropertySet& objects)
{
    // The entry must exist, since the result is dereferenced; a test for its absence asks GetValue
    // itself.
    return Tsl::StoreToMemory(*objects.GetValue(StorageName));
}

Tsl::CMemoryFile ArchiveOfFonts(const std::vector<std::string>& names)
{
    TestSupport::CHandMadeArchive archive;
    archive.Bytes({0}).Ints({static_cast<int>(names.size())});
    for (const std::string& name : names) {
        // At 24 units to a pixel, the run's size 50, x-height 21, ascent 40 and descent -10 become
        // 1200, 504, 960 and -240.
        archive.Bytes({3}).Ints({0}).Narrow(name).Ints({1200, 100, 0, 504, 960, -240, 0});
    }
    return archive.File();
}

using PdfFontStyles = CLibraryTest;

TEST_F(PdfFontStyles, AreNumberedAsTheyAppearAndSurviveSavingAndLoading)
{
    const auto page = PageFromText({"aabba x", "cb"});
    // 'a' and 'c' have separate runs with equal fonts and so share style 0, while 'x' has no run
    // and stays unlabelled.
    SetFonts(*page, {{u'a', "Roman"}, {u'b', "Bold"}, {u'c', "Roman"}});
    EXPECT_EQ(Styled(*Analyse(page)), "{0:aa}{1:bb}{0:a} x|{0:c}{1:b}");

    const auto loaded = PageFromText({"another page"});
    Tsl::LoadFromMemory(Tsl::StoreToMemory(page->GetNamedObjects()), loaded->GetNamedObjects());
    EXPECT_THAT(StoredStyles(loaded->GetNamedObjects()).bytes,
                ElementsAreArray(ArchiveOfFonts({"Roman", "Bold"}).bytes));
}

TEST_F(PdfFontStyles, KeepTheirIndexesUnlessTheWholePageIsProcessedAgain)
{
    const auto page = CPageBuilder().Text({300, 300}, {"ab"}).Text({300, 1500}, {"c"}).Build();
    SetFonts(*page, {{u'a', "First"}, {u'b', "Second"}, {u'c', "Third"}});
    Analyse(page);

    SetFonts(*page, {{u'a', "New"}});
    // With only the first block processed, "New" is added as 3 and "First" keeps its place 0,
    // though no character uses it now; the second block still points at 2.
    IBlock* const firstBlock[] = {page->ListBlocks()[0]};
    Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName)
        ->ProcessPage(page.Get(), firstBlock, params.Get(), nullptr, nullptr);
    EXPECT_EQ(Styled(*page, 0) + Styled(*page, 1), "{3:a}{1:b}{2:c}");
    EXPECT_THAT(StoredStyles(page->GetNamedObjects()).bytes,
                ElementsAreArray(ArchiveOfFonts({"First", "Second", "Third", "New"}).bytes));

    // Processing the whole page starts the numbering afresh, so "New" becomes 0.
    Analyse(page);
    EXPECT_EQ(Styled(*page, 0) + Styled(*page, 1), "{0:a}{1:b}{2:c}");
}

TEST_F(PdfFontStyles, AreEmptyWithoutATextLayerAndAbsentInTheFastMode)
{
    // Without text runs the table is still stored, with a count of zero.
    EXPECT_THAT(StoredStyles(Analyse(PageFromText({"a scan"}))->GetNamedObjects()).bytes,
                ElementsAreArray(ArchiveOfFonts({}).bytes));

    params->SetFontDetectionMode(FontDetectionMode::Fast);
    const auto page = PageFromText({"ab"});
    SetFonts(*page, {{u'a', "Roman"}});
    EXPECT_EQ(Styled(*Analyse(page)), "ab");
    EXPECT_EQ(page->GetNamedObjects().GetValue(StorageName), nullptr);
}

} // namespace
} // namespace Lumora
