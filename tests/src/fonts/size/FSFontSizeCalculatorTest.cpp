#include "fonts/size/FSFontSizeCalculator.h"

#include "fonts/detection/FSFontChoice.h"
#include "fonts/size/FSFontSizeCorrectorByLinesFitting.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageBuilder.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSFontSizeCalculator, RoundsToTheSizesThatTypeIsSetIn)
{
    const std::pair<int, int> cases[] = {{412, 400},   {440, 400},   {441, 450},   {990, 950}, {991, 1000},
                                         {1082, 1000}, {1083, 1100}, {2083, 2100}, {200, 400}};
    for (const auto& [measured, rounded] : cases) {
        EXPECT_EQ(CFSFontSizeCalculator::RoundToTypeSize(measured), rounded) << measured;
    }
}

class FSFontSizeCalculatorOfPage : public testing::Test {
protected:
    CInstalledFonts fonts;

    const CFSFont& Face(std::u16string_view family) const
    {
        return *fonts.Manager().GetFontList(false).FindEntry(family)->Regular();
    }
};

TEST_F(FSFontSizeCalculatorOfPage, MeasuresTheLettersAgainstTheGlyphsOfTheFace)
{
    for (const int points : {9, 11, 16}) {
        const CClusterOfPage page({"The harbour master keeps a record of every vessel."}, u"Times New Roman", 1100, {},
                                  {.family = "Times New Roman", .size = static_cast<double>(points)});
        CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                         fonts.Manager().GetFontList(false));
        calculator.Calculate();
        EXPECT_NEAR(calculator.Size(), points * 100, 50) << points;
        EXPECT_NEAR(calculator.XHeight(), points * 50, points * 5) << points;
    }
}

TEST_F(FSFontSizeCalculatorOfPage, GivesTenPointsToAClusterWithoutLetters)
{
    const CClusterOfPage page({"-- -- --"}, u"Times New Roman");
    CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                     fonts.Manager().GetFontList(false));
    calculator.Calculate();
    EXPECT_EQ(calculator.Size(), 1000);
    EXPECT_EQ(calculator.XHeight(), 500);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

// Two lines, each a cluster; the second touches the first as much as the test says, and is sized already.
class FSFontSizeCalculatorWithPeer : public FSFontSizeCalculatorOfPage {
protected:
    int SizeBesidePeer(double peerPoints, int peerSize)
    {
        const CClustersOfPage page(Typeset::CPageBuilder()
                                       .Text({300, 300}, {"The harbour master keeps a record of every vessel"},
                                             {.family = "Times New Roman", .size = 11})
                                       .Text({300, 600}, {"that comes in, with its cargo and its master"},
                                             {.family = "Times New Roman", .size = peerPoints})
                                       .Build(),
                                   {0, 1});
        CFSCluster& cluster = page.Cluster(0);
        CFSCluster& peer = page.Cluster(1);
        CFSRelationTable& contacts = page.Storage().Relations(FSRelationKind::InlineContact);
        contacts.Enable();
        contacts.Set(cluster.id, peer.id, Tsl::rational(1, 2));
        peer.fontChoice = CFSCluster::CFontChoiceOwner(new CFSFontChoice, &CFSFontChoice::Delete);
        peer.fontChoice->family = {.name = u"Times New Roman", .size = peerSize};
        peer.fontChoice->sizeDecided = true;
        CFSFontSizeCalculator calculator(cluster, Face(u"Times New Roman"), 1000, fonts.Manager().GetFontList(false));
        calculator.Calculate();
        return calculator.Size();
    }
};

TEST_F(FSFontSizeCalculatorWithPeer, TakesTheSizeOfAPeerOfTheSameHeight)
{
    // The peer's size, whatever it claims, tells the cluster's where their letters are as high. (A claim smaller
    // than the letters, as lines set larger would no longer fit their text.)
    EXPECT_EQ(SizeBesidePeer(11, 900), 900);
    // A peer whose letters are much higher tells nothing.
    EXPECT_EQ(SizeBesidePeer(18, 900), 1100);
}

TEST_F(FSFontSizeCalculatorWithPeer, TakesTheSizeOfAPeerOfTheSameHeightWhateverSizeAnIntHoldsForIt)
{
    // A stored cluster or a text layer may give a peer any such size. Lines set as large overflow their width, so the
    // fitting takes off the most that it takes, a part in eleven.
    const std::pair<int, int> cases[] = {{4'000'000, 3'636'300}, {5'000'000, 4'545'400}, {100'000'000, 90'909'000}};
    for (const auto& [peerSize, size] : cases) {
        EXPECT_EQ(SizeBesidePeer(11, peerSize), size) << peerSize;
    }
    // Where the lines' widths at the size are beyond an int, the fitting measures none of them: the largest size of
    // the grid stays.
    EXPECT_EQ(SizeBesidePeer(11, INT32_MAX), 2'147'483'600);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

TEST_F(FSFontSizeCalculatorOfPage, GivesTextOfEverySizeItsOwnAtThreeHundredDpi)
{
    // The round tops and bottoms of sans faces fill their outer pixels by less than half, so their letters read a
    // little low, and the widths of their words must lift them.
    for (const char* family : {"Times New Roman", "Arial", "Courier New", "Carlito", "Nimbus Sans"}) {
        for (const int tenths : {80, 85, 90, 100, 140}) {
            const std::u16string name = Tsl::FromUtf8(family).View().data();
            const CClusterOfPage page(
                {"The harbour master keeps a record of every vessel that comes in, with its cargo."}, name, 1100, {},
                {.family = family, .size = tenths / 10.0});
            CFSFontSizeCalculator calculator(page.Cluster(), Face(name), 1000, fonts.Manager().GetFontList(false));
            calculator.Calculate();
            EXPECT_EQ(calculator.Size(), tenths * 10) << family << " " << tenths;
        }
    }
}

// A cluster of 11-point Times whose symbols all carry one PDF font style.
class FSFontSizeCalculatorWithPdf : public FSFontSizeCalculatorOfPage {
protected:
    CFSPdfFontStyle style;

    std::pair<int, int> SizeAndXHeight(std::u16string_view face = u"Times New Roman")
    {
        const CClusterOfPage page({"The harbour master keeps a record of every vessel."}, u"Times New Roman", 1100, {},
                                  {.family = "Times New Roman", .size = 11});
        CFSCluster& cluster = page.Cluster();
        cluster.dominantPdfStyle = &style;
        cluster.pdfStyledSymbolCount = static_cast<std::uint32_t>(cluster.symbolCount);
        CFSFontSizeCalculator calculator(cluster, Face(face), 1000, fonts.Manager().GetFontList(false));
        calculator.Calculate();
        return {calculator.Size(), calculator.XHeight()};
    }
};

TEST_F(FSFontSizeCalculatorWithPdf, TakesTheSizeOfAPdfStyleThatNamesTheFaceUnlessTheLettersDisagree)
{
    style.familyName = u"Times";
    style.baseFamilyName = u"Times New Roman";
    style.horizontalScale = 100;
    style.xHeight = 560;
    // Taken as it stands, with its x-height; only the grid rounds it.
    style.size = 1250;
    EXPECT_EQ(SizeAndXHeight(), std::pair(1200, 560));
    // More than an eighth of the sum away from what the letters say.
    style.size = 1500;
    EXPECT_EQ(SizeAndXHeight().first, 1100);
    // Another scale, or another face, and the letters decide.
    style.size = 1250;
    style.horizontalScale = 106;
    EXPECT_EQ(SizeAndXHeight().first, 1100);
    style.horizontalScale = 100;
    // What Arial's glyphs make of the letters.
    EXPECT_EQ(SizeAndXHeight(u"Arial").first, 900);
}

TEST_F(FSFontSizeCalculatorOfPage, ShrinksASizeAtWhichTheLinesWouldNotFitTheirText)
{
    const CClusterOfPage page(
        {"The harbour master keeps a record", "of every vessel that comes in, with", "its cargo and its master."},
        u"Times New Roman", 1000, {}, {.family = "Times New Roman", .size = 10});
    const CFSFont& face = Face(u"Times New Roman");
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), face, 1000, 1000), 1);
    // The widest line, of 34 symbols, overflows by 17 per mille with its word spaces as tight as justification
    // may set them.
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), face, 1000, 1050),
              Tsl::rational(1000, 1017));
    // At most by a tenth.
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), face, 1000, 1400),
              Tsl::rational(1000, 1100));
}

TEST_F(FSFontSizeCalculatorOfPage, KeepsTheSizeOfLinesWhoseWordSpacesJustificationTightened)
{
    // Justified as typesetters do, with every word space cut to three quarters of the face's.
    const auto tightened = [](std::string_view line) {
        std::string marked;
        for (const char c : line) {
            marked += c == ' ' ? std::string("<spacing=-0.75> </spacing>") : std::string(1, c);
        }
        return marked;
    };
    const CClusterOfPage page({tightened("The harbour master keeps a record of every vessel"),
                               tightened("that comes in, with its cargo and its master, and"),
                               tightened("the book is kept in the office by the harbour, so"),
                               tightened("that any who ask may see what came in and when.")},
                              u"Times New Roman", 1200, {}, {.family = "Times New Roman", .size = 12});
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), Face(u"Times New Roman"), 1000, 1200),
              1);
    CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                     fonts.Manager().GetFontList(false));
    calculator.Calculate();
    EXPECT_EQ(calculator.Size(), 1200);
}

TEST_F(FSFontSizeCalculatorOfPage, MeasuresAnIndentedLineAgainstTheWidthLeftBesideItsIndent)
{
    const auto correction = [this](const char* firstLine) {
        const CClusterOfPage page({firstLine, "every vessel that comes in, with its", "cargo and its master."},
                                  u"Times New Roman", 1000, {}, {.family = "Times New Roman", .size = 10});
        return CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), Face(u"Times New Roman"), 1000, 1050);
    };
    const Tsl::rational flush = correction("The harbour master keeps a record of");
    // Three spaces indent the line by 7 points, which it does not have for its text; one space, 2 points, is
    // taken for an uneven edge, and the line seems to have room.
    EXPECT_EQ(correction("   The harbour master keeps a record of"), flush);
    EXPECT_GT(correction(" The harbour master keeps a record of"), flush);
}

TEST_F(FSFontSizeCalculatorOfPage, TakesALineThatOverflowsItsInkByLessThanAPixelToFit)
{
    // The line alone makes the width of its text, and its glyphs at 7 points come out wider than their pixels by a
    // part of one.
    const CClusterOfPage page({"The harbour master keeps a record."}, u"Times New Roman", 700, {},
                              {.family = "Times New Roman", .size = 7});
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), Face(u"Times New Roman"), 1000, 700),
              1);
}

TEST_F(FSFontSizeCalculatorOfPage, FitsTheMarkOfANoteAtTheSizeItIsRaisedTo)
{
    // The line of a footnote alone makes the width of its text; its raised figures are set well under its size.
    const CClusterOfPage page({"<sup>26</sup> The harbour master."}, u"Times New Roman", 1200, {},
                              {.family = "Times New Roman", .size = 12});
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), Face(u"Times New Roman"), 1000, 1200),
              1);
}

TEST_F(FSFontSizeCalculatorOfPage, MeasuresOnlyLinesOfAtLeastHalfTheMeanLength)
{
    // One long line of five: too few are measured to tell.
    const CClusterOfPage page({"The harbour master keeps a record of every vessel", "of", "it", "to", "in"},
                              u"Times New Roman", 1000, {}, {.family = "Times New Roman", .size = 10});
    EXPECT_EQ(CFSFontSizeCorrectorByLinesFitting::GetCorrection(page.Cluster(), Face(u"Times New Roman"), 1000, 1400),
              1);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

TEST_F(FSFontSizeCalculatorOfPage, TakesTheWidthsOfWordsWhereTheHeightsOfLettersWereMisread)
{
    const CClusterOfPage page({"The harbour master keeps a record of every vessel that comes in, with its cargo."},
                              u"Times New Roman", 1000, {}, {.family = "Times New Roman", .size = 10});
    // Every box a tenth higher than its letter, as a blurred scan may give.
    for (const CFSTextRange& range : page.Cluster().ranges) {
        for (CFSSymbol& symbol : range.line->symbols) {
            symbol.rect.top -= symbol.rect.Height() / 10;
        }
    }
    CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                     fonts.Manager().GetFontList(false));
    calculator.Calculate();
    EXPECT_EQ(calculator.Size(), 1000);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

// The dots of a leader read as letters, set at half the letter's advance: each box a dot at the letter's foot, or as
// wide as the dot and as high as the letter where the recogniser lent it the letter's height.
void MakeDotsOfRun(CFSLine& line, std::size_t begin, std::size_t end, bool keepsLetterHeight)
{
    const Tsl::CRect letter = line.symbols[begin].rect;
    const int side = letter.Height() / 5;
    for (std::size_t index = begin; index < end; ++index) {
        Tsl::CRect& dot = line.symbols[index].rect;
        dot.left = letter.left + static_cast<int>(index - begin) * letter.Width() / 2;
        dot.right = dot.left + side;
        dot.bottom = letter.bottom;
        dot.top = keepsLetterHeight ? letter.top : letter.bottom - side;
    }
}

TEST_F(FSFontSizeCalculatorOfPage, LeavesTheLettersThatALeadersDotsWereReadAsOutOfTheSize)
{
    for (const bool keepsLetterHeight : {false, true}) {
        const CClusterOfPage page({"Getting started with the records of the harbour eeeeeeeeeeeeeeeeeeeeeeee 12"},
                                  u"Times New Roman", 1000, {}, {.family = "Times New Roman", .size = 10});
        CFSLine& line = *page.Cluster().ranges.begin()->line;
        const std::u16string_view text = u"Getting started with the records of the harbour ";
        MakeDotsOfRun(line, text.size(), text.size() + 24, keepsLetterHeight);
        CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                         fonts.Manager().GetFontList(false));
        calculator.Calculate();
        EXPECT_EQ(calculator.Size(), 1000) << keepsLetterHeight;
    }
}

} // namespace
} // namespace Lumora
