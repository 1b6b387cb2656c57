#include "fontstyles/merge/FSLineClustersCreator.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

// A line drawn as text: each character is a symbol one cell wide, and a mark under it gives its flags: 'i' italic,
// 's' struck out, 'S' both, 'd' drop capital, '|' a recognised word begins there, 'u' italic and not recognised; a
// space under a character leaves it plain. Cells are 100 units wide and 200 high; `gaps` widens the space before a
// symbol.
CFSLine DrawLine(std::u16string_view text, std::string_view marks, const std::vector<std::pair<int, int>>& gaps = {})
{
    CFSLine line;
    int left = 0;
    for (int index = 0; index < std::ssize(text); ++index) {
        for (const auto& [position, width] : gaps) {
            left += position == index ? width : 0;
        }
        CFSSymbol& symbol = line.symbols.AddNew();
        symbol.code = text[index];
        symbol.shapedCode = text[index];
        const char mark = index < std::ssize(marks) ? marks[index] : ' ';
        symbol.flags.Set(FSSymbolFlag::Recognized, mark != 'u');
        symbol.flags.Set(FSSymbolFlag::Italic, mark == 'i' || mark == 'S' || mark == 'u');
        symbol.flags.Set(FSSymbolFlag::Strikeout, mark == 's' || mark == 'S');
        symbol.flags.Set(FSSymbolFlag::DropCap, mark == 'd');
        symbol.flags.Set(FSSymbolFlag::RunBreak, mark == '|');
        symbol.rect = {left, 0, left + 100, 200};
        left += 100;
    }
    return line;
}

// The runs as the text of each, with '~' before a weak one.
std::vector<std::u16string> RunsOf(const CFSLineClustersCreator& creator, const CFSLine& line)
{
    std::vector<std::u16string> runs;
    for (const CFSStyleRun& run : creator.Runs()) {
        std::u16string text = run.isWeak ? u"~" : u"";
        for (int index = run.begin; index < run.end; ++index) {
            text += line.symbols[index].code;
        }
        runs.push_back(text);
    }
    return runs;
}

// A dummy batch: the runs never reach the storage in these tests.
struct CRuns {
    CFSLine line;
    CBriefDocumentOfPages document{{Analysed(Typeset::PageFromText({"x"}))}};
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    CFSClustersStorage storage{batch};
    CFSLineClustersCreator creator{line, storage};

    CRuns(std::u16string_view text, std::string_view marks, const std::vector<std::pair<int, int>>& gaps = {})
        : line(DrawLine(text, marks, gaps))
    {
        creator.BuildStyleRuns();
    }

    std::vector<std::u16string> Runs() const { return RunsOf(creator, line); }
};

using Runs = std::vector<std::u16string>;

TEST(FSLineClustersCreator, CutsALineWhereTheStyleTheWhiteSpaceOrTheWritingChanges)
{
    EXPECT_EQ(CRuns(u"ab cd", "   ii").Runs(), (Runs{u"ab", u"~ ", u"cd"}));
    // A sign of no writing joins the letters of either writing; letters of two writings do not meet.
    EXPECT_EQ(CRuns(u"a-b\u05D0", "").Runs(), (Runs{u"a-b", u"\u05D0"}));
    // The recogniser began a word at 'c'.
    EXPECT_EQ(CRuns(u"abcd", "  |").Runs(), (Runs{u"ab", u"cd"}));
    // Signs alone, and letters that were not read, carry no style of their own.
    EXPECT_EQ(CRuns(u"ab...", "  iii").Runs(), (Runs{u"ab", u"~..."}));
    EXPECT_EQ(CRuns(u"abcd", "  uu").Runs(), (Runs{u"ab", u"~cd"}));
}

TEST(FSLineClustersCreator, KeepsInARunTheFirstPdfStyleAndWritingDefinedInIt)
{
    CFSLine line = DrawLine(u".ab", "");
    line.pdfStyleRuns.Add({1, CFSPdfStyleRun::NoStyle});
    line.pdfStyleRuns.Add({2, 3});
    CBriefDocumentOfPages document{{Analysed(Typeset::PageFromText({"x"}))}};
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    CFSClustersStorage storage{batch};
    CFSLineClustersCreator creator(line, storage);
    creator.BuildStyleRuns();
    ASSERT_EQ(creator.Runs().size(), 1U);
    const CFSStyleRun& run = creator.Runs()[0];
    EXPECT_EQ(run.key.pdfStyle, 3U);
    EXPECT_EQ(run.key.writing, 1);
    EXPECT_EQ(run.key.formattingIndex, CFSStyleKey::NoGroup);
    EXPECT_FALSE(run.isWeak);
}

struct CAbsorbCase {
    const char* what;
    std::u16string_view text;
    std::string_view marks;
    std::vector<std::pair<int, int>> gaps;
    Runs beforeAbsorbing;
    Runs afterWhiteSpace;
    Runs afterAll;
};

TEST(FSLineClustersCreator, FoldsWeakRunsIntoTheNeighbourThatTheyJoinBest)
{
    const CAbsorbCase cases[] = {
        {"a space joins the word before it", u"ab cd", "", {}, {u"ab", u"~ ", u"cd"}, {u"ab ", u"cd"}, {u"ab ", u"cd"}},
        {"of two equal joins the previous one wins",
         u"ab*cd",
         "  i",
         {},
         {u"ab", u"~*", u"cd"},
         {u"ab", u"~*", u"cd"},
         {u"ab*", u"cd"}},
        {"a far neighbour loses to a near one",
         u"ab*cd",
         "  i",
         {{2, 1000}},
         {u"ab", u"~*", u"cd"},
         {u"ab", u"~*", u"cd"},
         {u"ab", u"*cd"}},
        {"a change of strikeout costs more than a gap",
         u"ab*cd",
         "  sSS",
         {{3, 300}},
         {u"ab", u"~*", u"cd"},
         {u"ab", u"~*", u"cd"},
         {u"ab", u"*cd"}},
        {"a drop capital joins no other run", u"\"ab", "d", {}, {u"~\"", u"ab"}, {u"~\"", u"ab"}, {u"~\"", u"ab"}},
        {"weak runs in a row go one by one",
         u"ab .cd",
         "   i",
         {},
         {u"ab", u"~ ", u"~.", u"cd"},
         {u"ab ", u"~.", u"cd"},
         {u"ab ", u".cd"}},
    };
    for (const CAbsorbCase& test : cases) {
        CRuns runs(test.text, test.marks, test.gaps);
        EXPECT_EQ(runs.Runs(), test.beforeAbsorbing) << test.what;
        runs.creator.AbsorbWeakRuns(true);
        EXPECT_EQ(runs.Runs(), test.afterWhiteSpace) << test.what;
        runs.creator.AbsorbWeakRuns(false);
        EXPECT_EQ(runs.Runs(), test.afterAll) << test.what;
    }
}

TEST(FSLineClustersCreator, MakesOneClusterOfEachRunInTheStorageAndItsPlacement)
{
    CBriefDocumentOfPages document{{Analysed(Typeset::PageFromText({"The harbour"}))}};
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    batch.AddPage(document.Page(0));
    CFSClustersStorage storage{batch};
    CFSLine& line = *batch.Lines()[0];
    CFSLineClustersCreator creator(line, storage);
    creator.BuildStyleRuns();
    creator.AbsorbWeakRuns(true);
    creator.AbsorbWeakRuns(false);
    Tsl::CArray<CFSCluster*> clusters;
    creator.CreateClusters(clusters);
    ASSERT_EQ(clusters.Size(), static_cast<int>(creator.Runs().size()));
    EXPECT_EQ(storage.Clusters().size(), creator.Runs().size());
    EXPECT_EQ(storage.Placement().GetLineClusters(line).size(), creator.Runs().size());
    int covered = 0;
    for (const CFSCluster* cluster : clusters) {
        EXPECT_EQ(cluster->writing, 1);
        covered += cluster->symbolCount;
    }
    EXPECT_EQ(covered, line.symbols.Size());
    storage.CheckConsistency();
}

} // namespace
} // namespace Lumora
