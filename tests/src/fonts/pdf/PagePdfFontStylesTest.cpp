/*
 * Checks how the text runs of a PDF page become stored font styles and how the storage is read
 * back from an archive. The page tests give all recognized letters of a line one shared run, build
 * the text models, store the styles and then look at the words, the letters' style indexes and the
 * styles loaded from the page. The archive tests write bytes by hand, to cover records of older
 * versions and counts that do not match the contents.
 */
#include "fonts/pdf/PagePdfFontStyles.h"

#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "tessil/Archive.h"
#include "tests/support/CharacterRuns.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/support/ResourceLimits.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace testing;
using TestSupport::CHandMadeArchive;
using CStyle = CFSSerializedPdfFontStyle;
using RunEdit = void (*)(CPdfTextRun&);

// A line at 300 dpi, where a pixel is 0.24 points, whose letters all come from one text run.
CTextModels StyledLine(
    const std::string& text, RunEdit edit = [](CPdfTextRun&) {})
{
    const auto run = Tsl::MakeObject<CPdfTextRun>();
    run->fontName = "Roman";
    run->size = 50;
    // One rectangle is enough because every letter below refers to glyph 0.
    run->glyphRects = {Tsl::CRect()};
    // Runs after the defaults are set, so a test changes only the fields it is about.
    edit(*run);
    const auto page = Typeset::PageFromText({text});
    EditRecognizedChars(*page, [&](CRecognizedChar& read) {
        read.pdfRun = run;
        read.glyphIndex = 0;
    });
    // The models must exist before the styles are stored, since storing works on their texts as
    // well as on the page.
    CTextModels models(page);
    StorePagePdfFontStyles(*page, models.Texts(), {});
    return models;
}

Tsl::CArray<CStyle> StylesOf(const CTextModels& models)
{
    return LoadPagePdfFontStylesStorage(models.Page())->Styles();
}

TEST(PagePdfFontStyles, CutAWordAtEveryChangeOfStyle)
{
    const CTextModels models = StyledLine("mc<sup>22</sup>x and H<sub>2</sub>");
    EXPECT_THAT(WordsOf(models[0].GetLine(0)), ElementsAre("mc", "22", "x", " ", "and", " ", "H", "2"));
    // Three styles serve all the words: the plain letters after a raised or lowered digit use the
    // first style again.
    EXPECT_THAT(StylesOf(models), ElementsAre(Field(&CStyle::flags, PdfStyleFlags()),
                                              Field(&CStyle::flags, PdfStyleFlags(PdfStyleFlag::Superscript)),
                                              Field(&CStyle::flags, PdfStyleFlags(PdfStyleFlag::Subscript))));
}

TEST(PagePdfFontStyles, RoundHalvesUpwardsAndNeverScaleToNothing)
{
    // Lengths are stored in hundredths of a point, 24 to a pixel. The size 5/48 gives 2.5 and
    // becomes 3, the spacing -5/48 gives -2.5 and becomes -2, and the leading 2 gives 48. The
    // scaling 1/3 would round to 0 and is raised to 1.
    const CStyle style = StylesOf(StyledLine("a", [](CPdfTextRun& run) {
                             run.size = {5, 48};
                             run.spacing = {-5, 48};
                             run.scaling = {1, 3};
                             run.leading = 2;
                             run.renderMode = PdfRenderMode::FillAndStroke;
                             run.fontFlags = PdfFontFlag::Serif;
                         })).First();
    EXPECT_THAT((std::array{style.size, style.spacing, style.scaling, style.leading}), ElementsAre(3, -2, 1, 48));
    // Comparing the raw bits also shows that no further flag was set.
    EXPECT_EQ(style.flags.Bits(), 0x50000U);
}

TEST(PagePdfFontStyles, AreNotMadeFromDamagedData)
{
    // Each edit spoils one field of a run that is otherwise valid. The size 1/49 gives 24/49, just
    // under a half, and so rounds to 0; the size 100'000'000 gives 2'400'000'000, more than an int
    // holds.
    const std::pair<const char*, RunEdit> cases[] = {
        {"no name", [](CPdfTextRun& run) { run.fontName.clear(); }},
        {"negative size", [](CPdfTextRun& run) { run.size = -50; }},
        {"size that rounds to 0", [](CPdfTextRun& run) { run.size = Tsl::rational(1, 49); }},
        {"huge size", [](CPdfTextRun& run) { run.size = 100'000'000; }},
        {"huge spacing", [](CPdfTextRun& run) { run.spacing = INT_MIN; }},
        {"no scaling", [](CPdfTextRun& run) { run.scaling = 0; }},
        {"huge scaling", [](CPdfTextRun& run) { run.scaling = INT_MAX; }},
        {"negative ascent", [](CPdfTextRun& run) { run.ascent = -1; }},
        {"huge descent", [](CPdfTextRun& run) { run.descent = -20'000'001; }}};
    for (const auto& [name, edit] : cases) {
        const CTextModels models = StyledLine("a", edit);
        // The letter must be left without a style as well as the storage empty, or it would point
        // at a style that does not exist.
        EXPECT_EQ(models[0].GetLine(0).GetLetter(0).GetPdfStyleIndex(), NoStyleIndex) << name;
        EXPECT_THAT(StylesOf(models), IsEmpty()) << name;
    }
}

TEST(PdfFontStylesStorage, ReadsTheRecordsOfEveryVersion)
{
    // After the count of 4, each record starts with its own version byte, so versions may be mixed
    // in one archive. Versions 0 to 3 carry 2, 3, 4 and 7 numbers after the name; the fields a
    // version lacks are read as 0.
    CHandMadeArchive archive;
    archive.Bytes({0}).Ints({4});
    archive.Bytes({0}).Ints({0}).Narrow("A").Ints({1, 2});
    archive.Bytes({1}).Ints({0}).Narrow("B").Ints({1, 2, 3});
    archive.Bytes({2}).Ints({0}).Narrow("C").Ints({1, 2, 3, 4});
    archive.Bytes({3}).Ints({0}).Narrow("D").Ints({1, 2, 3, 4, 5, 6, 7});
    CFSSerializedPdfFontStylesStorage storage;
    Tsl::LoadFromMemory(archive.File(), storage);
    EXPECT_THAT(storage.Styles(),
                ElementsAre(FieldsAre(_, "A", 1, 2, 0, 0, 0, 0, 0), FieldsAre(_, "B", 1, 2, 3, 0, 0, 0, 0),
                            FieldsAre(_, "C", 1, 2, 3, 4, 0, 0, 0), FieldsAre(_, "D", 1, 2, 3, 4, 5, 6, 7)));
}

// Room for the largest count is more than the system may grant at once, or grants lazily: each count is loaded in a
// bounded address space, and is refused before any room is made for it.
TEST(PdfFontStylesStorage, RefusesACountThatTheArchiveCannotHold)
{
    // The archive holds a single record, so 2 is the smallest count that is too large, while -1
    // and INT_MAX try the extremes.
    for (const int count : {-1, 2, INT_MAX}) {
        CHandMadeArchive archive;
        archive.Bytes({0}).Ints({count}).Bytes({0}).Ints({0}).Narrow("A").Ints({1, 2});
        const auto load = [&archive] {
            CFSSerializedPdfFontStylesStorage storage;
            Tsl::LoadFromMemory(archive.File(), storage);
        };
        // Expecting the name of the archive error tells a refusal of the count from a failure to
        // get memory or a run out of time.
        EXPECT_THAT(TestSupport::RunWithinLimits(load, {.bytes = 64'000'000, .seconds = 5}),
                    testing::StartsWith(std::string(Tsl::ERR_BAD_ARCHIVE.name) + ":"))
            << count;
    }
}

} // namespace
} // namespace Lumora
