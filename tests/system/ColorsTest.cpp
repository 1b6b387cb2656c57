/*
 * Checks which colours of letters, words, blocks and pages survive the analysis. Pages are typeset
 * with known colours, given an image description or altered recognition results, and analysed; the
 * colours are then read back as short strings of hexadecimal digits. The first group of tests
 * looks at single pages, the second at documents, in which colours are brought into line across
 * pages.
 */
#include "tests/system/LibraryTest.h"

#include "host/json/PageJson.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tessil/Registry.h"
#include "tests/support/CharacterRuns.h"

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace Image;
using namespace TextLayout;
using namespace Typeset;
using Host::ImageSource;

constexpr CColor Navy(0, 20, 90);
constexpr CColor Yellow(255, 255, 0);
constexpr CColor Cream(250, 240, 200);
constexpr CColor DimWhite(235, 235, 230);
constexpr CColor DarkGray(50, 50, 55);

std::string Name(CColor color)
{
    // Two values are not colours at all and are told apart here: "none" for NoColor and
    // "undefined" for any other. The hexadecimal form loses its leading "#".
    if (!color.IsRgb()) {
        return color == NoColor ? "none" : "undefined";
    }
    return Host::ColorToJson(color).get<std::string>().substr(1);
}

// Black letters have no label, and those of another colour that is fixed have a "!".
std::string Colored(const Host::CPage& page)
{
    return LabelRuns(TextOf(page), [](const CRecognizedCharParams& params) {
        const bool isFixed = params.flags.Has(RecognizedCharFlag::FixedColor);
        // Black is tested first, so a black letter stays without a label even if its colour is
        // fixed.
        return params.color == BlackColor ? "" : Name(params.color) + (isFixed ? "!" : "");
    });
}

std::string BackgroundOf(const Host::CPage& page)
{
    // The first paragraph of the first block speaks for the whole page, so the tests that use this
    // typeset a single block.
    return Name(TextOf(page).GetParagraph(0).GetParams().backgroundColor);
}

Tsl::CPtr<Host::CPage> PageOf(const CTexts& lines, const CPageImage& image = {ColorDepth::Color},
                              const CBlockFormat& format = {})
{
    const auto page = CPageBuilder().Text({300, 300}, lines, format).Build();
    page->SetImage(image);
    return page;
}

using Colors = CLibraryTest;

TEST_F(Colors, ARedWordIsRedAndAnInvertedBlockIsWhiteOnBlack)
{
    const auto page = CPageBuilder()
                          .Text({300, 300}, {"a <color=FF0000>red</color> word"})
                          .Text({300, 900}, {"inverted"}, {.color = DimWhite, .background = DarkGray})
                          .Build();
    // The same page is analysed once in each mode, and both must give the same colours. The dim
    // white and dark grey of the second block come out as pure white on pure black.
    for (const FontDetectionMode mode : {FontDetectionMode::Full, FontDetectionMode::Fast}) {
        params->SetFontDetectionMode(mode);
        const Host::Json elements = Host::PageToJson(*Analyse(page), 0)["elements"];
        // The space after the word belongs to the red run.
        EXPECT_EQ(Colored(*page), "a {ff0000:red }word");
        EXPECT_EQ(elements[0]["paragraphs"][0]["runs"][1]["color"], "#ff0000");
        EXPECT_EQ(elements[1]["paragraphs"][0]["runs"][0]["color"], "#ffffff");
        EXPECT_EQ(elements[1]["paragraphs"][0]["background"], "#000000");
    }
}

TEST_F(Colors, AreDetectedAsFarAsTheImageCanBeTrusted)
{
    // In a colour scan the grey 707070 becomes black while the red stays. A rendering keeps both,
    // even at grey depth; a camera image and a black-and-white one keep neither.
    const std::tuple<ImageSource, ColorDepth, const char*> cases[] = {
        {ImageSource::Scanner, ColorDepth::Color, "grey {c80000:red}"},
        {ImageSource::Scanner, ColorDepth::Gray, "grey red"},
        {ImageSource::Camera, ColorDepth::Color, "grey red"},
        {ImageSource::Rendering, ColorDepth::Gray, "{707070:grey }{c80000:red}"},
        {ImageSource::Rendering, ColorDepth::BlackAndWhite, "grey red"}};
    for (const auto& [source, depth, expected] : cases) {
        const auto page = PageOf({"<color=707070>grey</color> <color=C80000>red</color>"}, {depth});
        page->SetImageSource(source);
        EXPECT_EQ(Colored(*Analyse(page)), expected);
    }
}

TEST_F(Colors, NearOnesBecomeTheirMeanOrTheExactColourOfATextLayer)
{
    const CTexts lines = {"<color=C00000>a</color><color=E00000>b</color> <color=0000C0>blue</color>",
                          "<color=D60000>x</color>"};
    // The reds C0, E0 and D6 end as one red, also across the two lines, while the blue is too far
    // away to join them.
    EXPECT_EQ(Colored(*Analyse(PageOf(lines))), "{d60000:ab }{0000c0:blue}|{d60000:x}");

    const auto run = Tsl::MakeObject<CPdfTextRun>();
    run->color = {200, 10, 0};
    // One rectangle is enough, because the only glyph index used below is 0.
    run->glyphRects = {Tsl::CRect()};
    const auto page = PageOf(lines);
    EditRecognizedChars(*page, [&](CRecognizedChar& read) {
        if (read.code == u'x') {
            read.pdfRun = run;
            read.glyphIndex = 0;
        }
    });
    // Only the "x" is tied to the text layer's run, whose colour 200, 10, 0 is c80a00. The nearby
    // reds of "ab" take over that exact colour and are marked as fixed too.
    EXPECT_EQ(Colored(*Analyse(page)), "{c80a00!:ab }{0000c0:blue}|{c80a00!:x}");
}

TEST_F(Colors, ALetterWithoutOneFollowsItsNeighbours)
{
    const auto page = PageOf({"xx <color=C80000>xrx</color> xx <color=0000C8>xb</color>", "xxx xx"});
    // Every "x" loses its colour, so that only "r" and "b" still have one.
    EditRecognizedChars(*page, [](auto& read) { read.color = read.code == u'x' ? UndefinedColor : read.color; });
    // The "x" beside "b" takes the blue of its own word, not the red before it. The words without
    // any colour around "xrx" become red, but the red does not pass to the second line, which
    // stays black.
    EXPECT_EQ(Colored(*Analyse(page)), "{c80000:xx xrx xx }{0000c8:xb}|xxx xx");
}

TEST_F(Colors, ADimScanIsStretchedToTheFullRange)
{
    // Each channel is stretched from its black point to its white point. The blue of the
    // background, 110, lies at (110 - 20) / (200 - 20), which is half of the range and gives 80 in
    // hexadecimal; its red and green lie on the black point and give 0.
    const CDynamicRange range{.blackPoint = {40, 20, 20}, .whitePoint = {210, 210, 200}};
    const auto page = PageOf({"<color=D2D2C8>white</color> <color=D2D200>yellow</color>"},
                             {ColorDepth::Color, range.whitePoint, range}, {.background = {40, 20, 110}});
    // The letters D2D2C8 are exactly the white point 210, 210, 200 and so become pure white.
    EXPECT_EQ(Colored(*Analyse(page)), "{ffffff!:white }{ffff00:yellow}");
    EXPECT_EQ(BackgroundOf(*page), "000080");
}

TEST_F(Colors, BackgroundsOfInvertedTextsAndOfThePageDependOnThePaper)
{
    // In the expected values, 00145a is Navy and faf0c8 is Cream. A text background that would
    // hide its letters gives way to the paper's colour, and where the paper would hide them too,
    // or is unknown, to black.
    const struct {
        const char* name;
        CColor letters, background, paper;
        const char* textBackground;
        const char* pageBackground;
    } cases[] = {{"on white paper", WhiteColor, Navy, DimWhite, "00145a", "none"},
                 {"on tinted paper", WhiteColor, Navy, Cream, "00145a", "faf0c8"},
                 {"on dark paper", Yellow, {0, 25, 95}, Navy, "none", "00145a"},
                 {"white letters need that paper", WhiteColor, {0, 25, 95}, Navy, "00145a", "00145a"},
                 {"hides its letters", {0, 40, 120}, Navy, Cream, "faf0c8", "faf0c8"},
                 {"so does the paper", {0, 40, 120}, Navy, {0, 60, 140}, "000000", "003c8c"},
                 {"and the paper is unknown", {0, 40, 120}, Navy, UndefinedColor, "000000", "undefined"}};
    for (const auto& test : cases) {
        const auto page = Analyse(PageOf({"inverted"}, {ColorDepth::Color, test.paper},
                                         {.color = test.letters, .background = test.background}));
        EXPECT_EQ(BackgroundOf(*page), test.textBackground) << test.name;
        EXPECT_EQ(Name(page->GetStructure().GetBackgroundColor()), test.pageBackground) << test.name;
    }
}

TEST_F(Colors, ATintedBlockWhoseColourIsUnknownIsNoError)
{
    const auto page = PageOf({"tinted"}, {ColorDepth::Color}, {.background = Cream});
    // The block keeps its tint in the image, but its recorded colour is taken away before the
    // analysis.
    dynamic_cast<Host::CTextBlock&>(*page->ListBlocks()[0]).SetBackgroundColor(UndefinedColor);
    EXPECT_EQ(Colored(*Analyse(page)), "tinted");
}

TEST_F(Colors, WordBackgroundsAreEvenedOutOnRequestAndDroppedOtherwise)
{
    // Each call typesets a new page, so the options set between the calls act on fresh recognition
    // results.
    const auto backgroundsOfLetters = [&](const CDynamicRange& range = {}) {
        const auto page = PageOf({"abc"}, {ColorDepth::Color, WhiteColor, range});
        EditRecognizedChars(*page, [](CRecognizedChar& read) {
            // The letters "a" and "b" get yellows that differ only in blue, 0 and 32, and "c" gets
            // no known background.
            read.backgroundColor = read.code == u'c' ? UndefinedColor : CColor(255, 240, read.code == u'a' ? 0 : 32);
        });
        const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
        const IParagraph& paragraph = TextOf(*Analyse(page)).GetParagraph(0);
        std::vector<std::string> names;
        for (int position = 0; position < paragraph.GetLengthWithoutMark(); ++position) {
            paragraph.GetCharParams(position, *charParams);
            names.push_back(Name(charParams->GetFontFormatting()->GetBackgroundColor()));
        }
        return names;
    };
    params->SetFontDetectionMode(FontDetectionMode::Fast);
    EXPECT_THAT(backgroundsOfLetters(), testing::Each("none"));
    params->SetColorOptions(PageColorKind::Scan, {.detectWordBackgroundColor = true});
    // The blues 0 and 32 are evened out to their mean 16, which is 10 in hexadecimal. The "c"
    // takes no part and stays without a background.
    EXPECT_THAT(backgroundsOfLetters(), testing::ElementsAre("fff010", "fff010", "none"));
    params->SetColorOptions(PageColorKind::Scan, {.correctDynamicRange = true, .detectWordBackgroundColor = true});
    // With the white point at 240, green 240 becomes 255 and the mean blue 16 becomes 16 * 255 /
    // 240 = 17, or 11 in hexadecimal. A stretch from the black point 32 would have brought that
    // blue down to 0.
    EXPECT_THAT(backgroundsOfLetters({.blackPoint = {32, 32, 32}, .whitePoint = {240, 240, 240}}),
                testing::ElementsAre("ffff11", "ffff11", "none"));
}

// The colour of each run of the page's paragraphs as the host writes it, with the run's text: "000000 Plain words".
std::vector<std::string> RunColors(const Host::CPage& page)
{
    std::vector<std::string> runs;
    const Host::Json json = Host::PageToJson(page, 0);
    for (const Host::Json& element : json["elements"]) {
        for (const Host::Json& paragraph : element["paragraphs"]) {
            const std::string text = paragraph["text"];
            for (const Host::Json& run : paragraph["runs"]) {
                // A run without a colour is written as "none"; the default has a "#" so that the
                // same cut fits both cases.
                const std::string color = run.value("color", "#none").substr(1);
                const std::string piece = text.substr(run["start"], run["length"]);
                // Spaces at the end are trimmed, so it does not matter which run holds the space
                // between two words. For a run of spaces alone, the search gives npos, and adding
                // 1 wraps it to 0, which leaves an empty string.
                runs.push_back(color + " " + piece.substr(0, piece.find_last_not_of(' ') + 1));
            }
        }
    }
    return runs;
}

class DocumentColors : public CDocumentLibraryTest {
protected:
    static Tsl::CPtr<Host::CPage> ColorPage(const std::string& line, const CBlockFormat& format = {})
    {
        return PageOf({line}, {ColorDepth::Color}, format);
    }
};

TEST_F(DocumentColors, GiveSlightlyDifferentRedsOfADocumentOneRedAndTheRestBlack)
{
    //  page 1: "Plain words <C80A0A>warning</>"
    //  page 2: "More words <D7140A>danger</>"
    //  page 3: "Last words <E1000C>caution</>"
    ProcessDocument({ColorPage("Plain words <color=C80A0A>warning</color>"),
                     ColorPage("More words <color=D7140A>danger</color>"),
                     ColorPage("Last words <color=E1000C>caution</color>")});
    const std::vector<std::string> first = RunColors(Page(0));
    // The second run is read next, so the test must stop here if there is none.
    ASSERT_EQ(first.size(), 2U);
    // The shared red is not fixed in the test: it is taken from the first page, must not be black,
    // and has to appear unchanged on the other two.
    const std::string red = first[1].substr(0, 6);
    EXPECT_NE(red, "000000");
    EXPECT_THAT(first, testing::ElementsAre("000000 Plain words", red + " warning"));
    EXPECT_THAT(RunColors(Page(1)), testing::ElementsAre("000000 More words", red + " danger"));
    EXPECT_THAT(RunColors(Page(2)), testing::ElementsAre("000000 Last words", red + " caution"));
}

TEST_F(DocumentColors, GiveAGreyPageBlackTextAndAnInvertedBlockWhiteOnBlack)
{
    //  page 1: dark grey letters on grey paper
    //  page 2: "Plain words" on paper, and below it "inverted" in dim white on dark grey
    const auto inverted = CPageBuilder()
                              .Text({300, 300}, {"Plain words"})
                              .Text({300, 900}, {"inverted"}, {.color = DimWhite, .background = DarkGray})
                              .Build();
    inverted->SetImage({ColorDepth::Color});
    ProcessDocument(
        {ColorPage("Grey words on grey paper", {.color = CColor(40, 40, 40), .background = CColor(190, 190, 185)}),
         inverted});
    // The letters are 40, 40, 40 on paper of 190, 190, 185, and still count as plain black text.
    EXPECT_THAT(RunColors(Page(0)), testing::ElementsAre("000000 Grey words on grey paper"));
    EXPECT_THAT(RunColors(Page(1)), testing::ElementsAre("000000 Plain words", "ffffff inverted"));
    // The inverted text is the second element of its page; its dark grey background of 50, 50, 55
    // is written as pure black.
    EXPECT_EQ(Host::PageToJson(Page(1), 0)["elements"][1]["paragraphs"][0]["background"], "#000000");
}

} // namespace
} // namespace Lumora
