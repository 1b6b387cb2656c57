#include "host/json/PageJson.h"
#include "kelpa/GradientBoostModel.h"
#include "kelpa/MathEngine.h"
#include "kelpa/dnn/Dnn.h"
#include "kelpa/dnn/Layers.h"
#include "lumora/ModelPatterns.h"
#include "lumora/PatternsCollection.h"
#include "lumora/RNNFeaturesClassifier.h"
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"
#include "tests/support/StandInModelFolder.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using Typeset::CPageBuilder;

// One tree in place of the trained model of breaks: the text after a page or column break goes on from the text
// before it unless that ends a sentence or the next begins with a capital.
class CStandInBreakModel {
public:
    CStandInBreakModel()
    {
        constexpr float Apart = 3;
        constexpr float Together = -3;
        constexpr float Half = 0.5F;
        enum Input { EndsSentence, StartsWithCapital };
        const std::vector<Kelpa::CTreeNode> tree = {
            {.feature = EndsSentence, .value = Half, .left = 1, .right = 4},
            {.feature = StartsWithCapital, .value = Half, .left = 2, .right = 3},
            {.value = Together},
            {.value = Apart},
            {.value = Apart}};
        const auto model = Tsl::MakeObject<Kelpa::CGradientBoostModel>();
        model->AddTree(tree);
        const auto collection = Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
        IModelPatterns& patterns = collection->GetModelPatterns(u"OverflowedParagraphs_2.");
        patterns.SetModel(model);
        const Tsl::CUnicodeString inputs[] = {u"OPF_IsLastCharEndOfSentencePunctuator_FirstParagraph",
                                              u"OPF_IsFirstCharCapital_SecondParagraph"};
        patterns.SetFeatureNames(inputs);
        collection->Save(Tsl::FromUtf8(folder.OwnFilePath()));
    }

private:
    TestSupport::CStandInModelFolder folder{"Lumora.OverflowedParagraphs.pat"};
};

// In place of the trained network of whole flows: a line begins a paragraph exactly when its first letter is a
// capital, and the network is sure of it either way.
class CStandInLineModel {
public:
    CStandInLineModel()
    {
        constexpr float CapitalWeight = 20;
        constexpr float Bias = -10;
        const Tsl::CPtrOwner<Kelpa::IMathEngine> engine = Kelpa::CreateCpuMathEngine();
        Kelpa::CRandom random(1);
        Kelpa::CDnn network(random, *engine);
        const auto& lines = network.Add<Kelpa::CSourceLayer>({}, "Lines");
        auto& logOdds = network.Add<Kelpa::CFullyConnectedLayer>({&lines}, "LogOdds", 1, 1, random);
        logOdds.Parameters()[0].values = {CapitalWeight};
        logOdds.Parameters()[1].values = {Bias};
        const auto& sigmoid = network.Add<Kelpa::CSigmoidLayer>({&logOdds}, "Sigmoid");
        network.Add<Kelpa::CSinkLayer>({&sigmoid}, "Sink");

        // What a classifier of the collection stores: its name, the network, the names of its inputs, the layer
        // that takes them, and that it no longer learns.
        Tsl::CMemoryFile stored;
        Tsl::CArchive archive = Tsl::CArchive::ForStoring(stored);
        archive.SerializeVersion(1);
        Tsl::CUnicodeString name(u"ParagraphsDoclevel");
        archive.Serialize(name);
        network.Serialize(archive);
        Tsl::CArray<Tsl::CUnicodeString> inputs;
        inputs.Add(Tsl::CUnicodeString(u"PLF_IsFirstLetterCapital"));
        archive.Serialize(inputs);
        archive.Write(std::string("Lines"));
        archive.Write(false);

        const auto collection = Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
        Tsl::LoadFromMemory(stored, collection->AddRNNClassifier(name, nullptr));
        collection->Save(Tsl::FromUtf8(folder.OwnFilePath()));
    }

private:
    TestSupport::CStandInModelFolder folder{"Lumora.ParagraphsDoclevelRNN.pat"};
};

// Paragraphs that a break cut in two, joined again by the document operation and told in the runner's JSON.
class ContinuedParagraphs : public CDocumentLibraryTest {
protected:
    ContinuedParagraphs() { params->SetFlag(QF_DetectOverflowingParagraphs, true); }

    // The text of each paragraph of the page that goes on from an earlier one.
    std::vector<std::string> ContinuingParagraphs(int pageIndex) const
    {
        const Host::CDocumentStructure& structure = document->GetStructure();
        const auto continues = [&structure, pageIndex](const TextLayout::IText& text, int paragraphIndex) {
            return structure.ContinuesParagraph(pageIndex, text, paragraphIndex);
        };
        const Host::Json json = Host::PageToJson(Page(pageIndex), pageIndex, nullptr, continues);
        std::vector<std::string> texts;
        for (const Host::Json& element : json["elements"]) {
            for (const Host::Json& paragraph : element.value("paragraphs", Host::Json::array())) {
                if (paragraph.value("continues", false)) {
                    texts.push_back(paragraph["text"]);
                }
            }
        }
        return texts;
    }

    // Written a page or two at a time, a document of three pages whose sentences run over both page breaks gets the
    // joins that it gets in one chunk: the last page of each chunk takes part in the break to the next one. So it does
    // when analysed two pages at a time: the last page of the first batch, which the second batch knows only from
    // what was stored of it, takes part in the break to the third page.
    void ExpectTheJoinsOfOneChunkInSmallerChunksAndBatches();
};

// The text of every paragraph of the page.
std::vector<std::string> ParagraphTextsOf(const Host::CPage& page)
{
    std::vector<std::string> texts;
    const Host::Json json = Host::PageToJson(page, 0);
    for (const Host::Json& element : json["elements"]) {
        for (const Host::Json& paragraph : element.value("paragraphs", Host::Json::array())) {
            texts.push_back(paragraph["text"]);
        }
    }
    return texts;
}

// A page of running text down to its foot, whose last sentence goes on over the page: a page that ends high would be
// the last of its section.
Tsl::CPtr<Host::CPage> FullPage(const char* firstLine = "The harbour master keeps a record of every vessel")
{
    constexpr int LineCount = 44;
    Typeset::CTexts lines;
    for (int index = 0; index < LineCount; ++index) {
        lines.emplace_back(index % 2 == 0 ? "the harbour master keeps a record of every vessel"
                                          : "that enters the port and of the cargo it brings in");
    }
    lines.front() = firstLine;
    return CPageBuilder().Text({300, 300}, lines).Build();
}

void ContinuedParagraphs::ExpectTheJoinsOfOneChunkInSmallerChunksAndBatches()
{
    constexpr int WholeDocument = 3;
    params->SetPagePoolSize(WholeDocument);
    ProcessDocument({FullPage(), FullPage("steers it and the harbour master keeps a record of every vessel"),
                     CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build()});
    const std::vector<std::vector<std::string>> inOneChunk = {ContinuingParagraphs(1), ContinuingParagraphs(2)};
    EXPECT_THAT(inOneChunk, testing::ElementsAre(testing::ElementsAre(testing::StartsWith("steers it and")),
                                                 testing::ElementsAre(testing::StartsWith("steers it,"))));
    for (const int pagePool : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "page pool " << pagePool);
        params->SetPagePoolSize(pagePool);
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        EXPECT_EQ((std::vector{ContinuingParagraphs(1), ContinuingParagraphs(2)}), inOneChunk);
    }
    params->SetPagePoolSize(WholeDocument);
    // The limit is read once and then cached, until the settings are reset.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"2");
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    Tsl::ResetSettings();
    EXPECT_EQ((std::vector{ContinuingParagraphs(1), ContinuingParagraphs(2)}), inOneChunk) << "in batches of two pages";
}

TEST_F(ContinuedParagraphs, ASentenceThatRunsOverAPageBreakIsOneParagraph)
{
    const CStandInBreakModel model;
    ProcessDocument(
        {FullPage(), CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::ElementsAre("steers it, before the ship may leave again."));
}

TEST_F(ContinuedParagraphs, AHeadingAtopTheNextPageStartsAParagraphOfItsOwn)
{
    const CStandInBreakModel model;
    ProcessDocument({FullPage(), CPageBuilder()
                                     .Text({300, 300}, {"<b>Rules of the Harbour</b>"}, {.size = 16})
                                     .Text({300, 500}, {"Ships may leave the harbour only at high tide."})
                                     .Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::IsEmpty());
}

TEST_F(ContinuedParagraphs, ASentenceThatRunsOverAColumnBreakIsOneParagraph)
{
    const CStandInBreakModel model;
    const Typeset::CTexts left = {"The harbour master keeps a", "record of every vessel that",
                                  "enters the port, and he writes", "down the cargo that it brings",
                                  "in and the name of the one"};
    const Typeset::CTexts right = {"who steers it, before the ship", "may leave the harbour again.",
                                   "Readings are taken twice a", "day and written in the book."};
    ProcessDocument({CPageBuilder().Text({300, 300}, left).Text({1300, 300}, right).Build()});
    EXPECT_THAT(ContinuingParagraphs(0), testing::ElementsAre(testing::StartsWith("who steers it")));
}

// Two columns of a page: the left one's last sentence goes on at the top of the right one, or a heading stands there.
Tsl::CPtr<Host::CPage> TwoColumns(bool isHeadingAtop)
{
    const Typeset::CTexts left = {"The harbour master keeps a", "record of every vessel that",
                                  "enters the port, and he writes", "down the cargo that it brings",
                                  "in and the name of the one"};
    CPageBuilder page;
    page.Text({300, 300}, left);
    if (isHeadingAtop) {
        page.Text({1300, 300}, {"<b>Rules of the Harbour</b>"}, {.size = 16})
            .Text({1300, 420}, {"ships may leave the harbour", "only at high tide."});
    } else {
        page.Text({1300, 300}, {"who steers it, before the ship", "may leave the harbour again."});
    }
    return page.Build();
}

// The installed models, judging the pair at the break and splitting the lines of the whole flow anew.
TEST_F(ContinuedParagraphs, TheTrainedModelsJoinASentenceOverAColumnBreakAndLeaveAHeadingAtopTheNextColumnApart)
{
    for (const bool isReextracted : {false, true}) {
        SCOPED_TRACE(isReextracted ? "lines split anew" : "pairs at the breaks");
        params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, isReextracted);
        document = Tsl::MakeObject<Host::CDocument>();
        ProcessDocument({TwoColumns(false), TwoColumns(true)});
        EXPECT_THAT(ContinuingParagraphs(0), testing::ElementsAre(testing::StartsWith("who steers it")));
        EXPECT_THAT(ContinuingParagraphs(1), testing::IsEmpty());
    }
}

// Blocks of one column that stand further apart than their lines: a heading below a paragraph that does not end with a
// full stop, and the paragraph below the heading, whose first word is no capital.
TEST_F(ContinuedParagraphs, BlocksOfOneColumnSetApartByMoreThanTheirLinesStayApart)
{
    const CStandInBreakModel model;
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"A pairlist holds its items", "one behind the other, as in"})
                         .Text({300, 510}, {"2.1.11 Pairlist objects"})
                         .Text({300, 660}, {"pairlists are much like lists", "and keep a tag with each item."})
                         .Build()});
    EXPECT_THAT(ContinuingParagraphs(0), testing::IsEmpty());
}

// With room for two pages at a time, the output writes the document in two chunks, each of which writes the sections
// anew.
TEST_F(ContinuedParagraphs, TheJoinsOfEveryChunkOfTheOutputLastForTheCall)
{
    const CStandInBreakModel model;
    params->SetPagePoolSize(2);
    const auto lastLines = [] {
        return CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build();
    };
    ProcessDocument({FullPage(), lastLines(), FullPage(), lastLines()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::ElementsAre(testing::StartsWith("steers it")));
    EXPECT_THAT(ContinuingParagraphs(3), testing::ElementsAre(testing::StartsWith("steers it")));

    params->SetFlag(QF_DetectOverflowingParagraphs, false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    EXPECT_THAT(ContinuingParagraphs(1), testing::IsEmpty());
    EXPECT_THAT(ContinuingParagraphs(3), testing::IsEmpty());
}

TEST_F(ContinuedParagraphs, AParagraphOverTheBreakBetweenTwoChunksOrBatchesIsJoinedAsInOneChunk)
{
    const CStandInBreakModel model;
    ExpectTheJoinsOfOneChunkInSmallerChunksAndBatches();
}

TEST_F(ContinuedParagraphs, SplittingTheLinesOfWholeFlowsAnewJoinsOverTheBreakBetweenTwoChunksOrBatchesAsInOneChunk)
{
    const CStandInLineModel model;
    params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, true);
    ExpectTheJoinsOfOneChunkInSmallerChunksAndBatches();
}

// The lines of whole runs of paragraphs split anew give the same joins as the pairs judged at the breaks.
TEST_F(ContinuedParagraphs, SplittingTheLinesOfWholeFlowsAnewJoinsTheSame)
{
    const CStandInLineModel model;
    params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, true);
    ProcessDocument(
        {FullPage(), CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::ElementsAre("steers it, before the ship may leave again."));
}

// The trained network of whole flows, as it is installed, on the sentence over a page break and the heading atop the
// next page.
TEST_F(ContinuedParagraphs, TheTrainedNetworkOfWholeFlowsJoinsTheSentenceAndLeavesTheHeadingApart)
{
    params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, true);
    ProcessDocument({FullPage(),
                     CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build(),
                     FullPage("the harbour master keeps a record of every vessel"),
                     CPageBuilder()
                         .Text({300, 300}, {"<b>Rules of the Harbour</b>"}, {.size = 16})
                         .Text({300, 500}, {"Ships may leave the harbour only at high tide."})
                         .Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::ElementsAre("steers it, before the ship may leave again."));
    EXPECT_THAT(ContinuingParagraphs(3), testing::IsEmpty());
}

TEST_F(ContinuedParagraphs, SplittingTheLinesOfWholeFlowsAnewLeavesAHeadingAtopTheNextPageApart)
{
    const CStandInLineModel model;
    params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, true);
    ProcessDocument({FullPage(), CPageBuilder()
                                     .Text({300, 300}, {"<b>Rules of the Harbour</b>"}, {.size = 16})
                                     .Text({300, 500}, {"Ships may leave the harbour only at high tide."})
                                     .Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::IsEmpty());
}

TEST_F(ContinuedParagraphs, SplittingTheLinesOfWholeFlowsAnewCutsAParagraphWhereTheNetworkSeesAStart)
{
    const CStandInLineModel model;
    params->SetFlag(QF_ReextractParagraphsOnDocumentLevel, true);
    ProcessDocument({CPageBuilder()
                         .Text({300, 300}, {"The harbour master keeps a record", "of every vessel that enters,",
                                            "Readings are taken twice a day", "and written in the book."})
                         .Build()});
    EXPECT_THAT(ParagraphTextsOf(Page(0)),
                testing::ElementsAre("The harbour master keeps a record of every vessel that enters,",
                                     "Readings are taken twice a day and written in the book."));
}

TEST_F(ContinuedParagraphs, WithoutBeingAskedNothingIsJoined)
{
    const CStandInBreakModel model;
    params->SetFlag(QF_DetectOverflowingParagraphs, false);
    ProcessDocument(
        {FullPage(), CPageBuilder().Text({300, 300}, {"steers it, before the ship may leave again."}).Build()});
    EXPECT_THAT(ContinuingParagraphs(1), testing::IsEmpty());
}

TEST_F(ContinuedParagraphs, WithoutTheModelFileABreakFailsTheDocumentNamingTheFile)
{
    const TestSupport::CStandInModelFolder withoutModel("Lumora.OverflowedParagraphs.pat");
    EXPECT_THAT(
        [&] {
            ProcessDocument({FullPage(), FullPage()});
        },
        testing::Throws<std::exception>(
            testing::Property(&std::exception::what, testing::HasSubstr("Lumora.OverflowedParagraphs.pat"))));
}

} // namespace
} // namespace Lumora
