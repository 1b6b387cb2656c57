/*
 * Tests the path of a model from samples to the files that the library loads: samples are drawn or
 * gathered from a corpus, a booster or sequence network learns from them, and the saved files are
 * read back through the library's own pattern collection. Most checks compare two ways to the same
 * answer, such as the trainer's own probabilities with the library's, or files written with one
 * job with those written with three. Randomness comes from fixed seeds, and files go to temporary
 * folders. The order of tests matters at the end, since the last one changes what the library has
 * installed.
 */
#include "tools/train/Trainer.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "entry/patterns/PatternsCollection.h"
#include "host/ocr/HostPageBuilder.h"
#include "lumora/ModelPatterns.h"
#include "lumora/RNNFeaturesClassifier.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/train/Corpus.h"
#include "tools/train/Recipes.h"
#include "tools/train/Scanner.h"
#include "tools/train/SequenceNetwork.h"
#include "tools/typeset/PageFromText.h"
#include "tools/typeset/Random.h"

#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace Train {
namespace {

using namespace Lumora;

TEST(CommittedModels, AnswerEveryQuestionOfThePageOperationFromFeaturesThatTheLibraryHas)
{
    // Recipes without a label function are left out, so the comparison below covers just those
    // that can label a question.
    std::set<std::string> recipes;
    for (const CStage& stage : GetStages()) {
        for (const CRecipe& recipe : stage) {
            if (recipe.label != nullptr) {
                recipes.insert(Tsl::ToUtf8(recipe.name));
            }
        }
    }
    for (const auto mode : {ParagraphExtractionMode::Normal, ParagraphExtractionMode::NlpNormal}) {
        const auto params = Tsl::MakeObject<CLumoraParams>();
        params->SetParagraphExtractionMode(mode);
        const auto page = Typeset::PageFromText({"   This paragraph goes on for", //
                                                 "long enough to be shown to the", "models of both kinds."});
        // A new spy for each mode keeps the questions of one mode from making up for those that
        // the other doesn't ask. It has to exist before the page is processed to see them.
        CClassifierSpy spy;
        CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), params.Get(), nullptr, nullptr);

        std::set<std::string> asked;
        for (const CClassifierSpy::CQuestion& question : spy.questions) {
            asked.insert(question.model);
            EXPECT_TRUE(question.hasAllInputs) << question.model;
        }
        // Equality checks both directions: a model that is asked about but has no labelled recipe
        // fails, and so does a labelled recipe that this page never leads to.
        EXPECT_EQ(asked, recipes);
    }
}

TEST(Booster, GivesTheLibraryTreesWithItsOwnProbabilities)
{
    // Whole numbers put many samples right on a threshold; -1 and 0 must not be taken for missing values.
    Typeset::CRandom random(1);
    // The third feature has no part in the label. The label's own random term is a separate draw
    // that no feature shows, so samples near the border can't be told apart with certainty.
    CSamples samples{.featureNames = {u"Count", u"Length", u"Noise"}};
    for (int index = 0; index < 2000; ++index) {
        const float features[] = {static_cast<float>(random.Between(-1, 4)), static_cast<float>(random.Uniform(-3, 3)),
                                  static_cast<float>(random.Uniform(0, 1))};
        // With a count of 3 and a length of 0 the sum lies between 2 and 4, which is class 1; with
        // a count of 1 it lies between 0 and 2, so the random term decides.
        samples.Add(features, features[0] + 2 * features[1] + random.Uniform(-1, 1) > 1);
    }
    const CBooster booster(samples, {.treeCount = 30, .depth = 4});
    const std::vector<float> expected = booster.Predict(samples);
    const auto model = booster.ToModel();

    ASSERT_EQ(std::ssize(expected), samples.Count());
    // Probabilities near both ends show that the booster did learn; without this, two constant
    // models could agree in the loop below.
    EXPECT_LT(*std::ranges::min_element(expected), 0.1);
    EXPECT_GT(*std::ranges::max_element(expected), 0.9);
    // The argument is a shift of the log odds: adding -ln 10, about -2.3, divides the odds by ten.
    const auto stricter = booster.ToModel(-std::log(10.0F));
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // Values lie sample after sample, three to each, so sample 2 takes the values 6 to 8.
        const std::span features = std::span(samples.values).subspan(3 * index, 3);
        ASSERT_NEAR(model->Classify(features).Probability(1), expected[index], 1e-5);
        // Odds ten times lower.
        const double odds = expected[index] / (1 - expected[index]);
        // Odds turn back into a probability as odds / (1 + odds). For 0.9 the odds are 9, a tenth
        // of that is 0.9, and the stricter model must give 0.9 / 1.9, about 0.47.
        ASSERT_NEAR(stricter->Classify(features).Probability(1), odds / 10 / (1 + odds / 10), 1e-5);
    }
}

TEST(ModelSet, SavesOverTheFilesOfABaseAndKeepsTheirOtherModels)
{
    CSamples samples{.featureNames = {u"Value"}};
    // Values 0 to 9 are class 0 and 10 to 19 class 1, so a single threshold separates them.
    for (int index = 0; index < 20; ++index) {
        const float value[] = {static_cast<float>(index)};
        samples.Add(value, index > 9);
    }
    const CTrainedModel model{CBooster(samples, {.treeCount = 2, .depth = 2}).ToModel(), samples.featureNames, 20};
    const TestSupport::CTemporaryFolder folder;
    SaveModels({{u"OneLine", model}}, folder.PathOf("base"));
    // The new set holds Raw alone; OneLine can reach the new folder only from the base.
    SaveModels({{u"Raw", model}}, folder.PathOf("new"), {.base = folder.PathOf("base"), .writesEmptyFiles = false});

    CPatternsCollection collection;
    collection.Load(std::filesystem::path(folder.PathOf("new/Lumora.Paragraphs.pat")).u16string());
    for (const std::u16string_view name : {u"OneLine", u"Raw"}) {
        EXPECT_NE(collection.GetModelPatterns(name).GetModel(), nullptr) << Tsl::ToUtf8(name);
    }
    // A name that neither set has a model for still gives patterns, but with a null model.
    EXPECT_EQ(collection.GetModelPatterns(u"OneLineIdle").GetModel(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("new/Lumora.ListItems.pat"))) << "no model for it";
}

// Whether an item is of class 1 depends on the item before it, as a line starts a paragraph after a line that ends
// one; the feature that tells it is in thousands, far from the spread that the network's weights start for.
TEST(SequenceNetwork, LearnsFromTheItemBeforeAndGivesTheLibraryTheSameAnswersFromItsFile)
{
    Typeset::CRandom random(1);
    CSequenceSamples samples{.featureNames = {u"EndsBefore", u"Noise"}};
    for (int index = 0; index < 300; ++index) {
        CSequenceSamples::CSequence& sequence = samples.sequences.emplace_back();
        // Starting with true makes the first item of every sequence class 1, as if a line that
        // ends a paragraph stood before it.
        bool endsBefore = true;
        const int length = random.Between(2, 12);
        for (int item = 0; item < length; ++item) {
            // The label must be stored before the next draw, because it tells about the item
            // before. If the draws are true, false, true, the values are 2000, 1000, 2000 and the
            // labels 1, 1, 0.
            sequence.labels.push_back(endsBefore ? 1 : 0);
            endsBefore = random.Uniform(0, 1) < 0.3;
            sequence.values.push_back(endsBefore ? 2000 : 1000);
            sequence.values.push_back(static_cast<float>(random.Uniform(-1, 1)));
        }
    }
    std::ostringstream log;
    const auto network = TrainSequenceNetwork(u"ParagraphsDoclevel", samples,
                                              {.stateSize = 6, .epochCount = 10, .learningRate = 0.01F}, log);
    int rightCount = 0;
    std::vector<float> answers;
    for (const CSequenceSamples::CSequence& sequence : samples.sequences) {
        const std::vector<float> own = RunSequenceNetwork(*network, samples.featureNames.Span(), sequence.values);
        ASSERT_EQ(own.size(), sequence.labels.size());
        for (std::size_t item = 0; item < own.size(); ++item) {
            rightCount += (own[item] > 0.5) == (sequence.labels[item] > 0.5);
        }
        answers.insert(answers.end(), own.begin(), own.end());
    }
    // After the first item about 70% of the labels are 0, so a network that ignores the item
    // before can't come near 98%.
    EXPECT_GT(rightCount, 0.98 * samples.ItemCount()) << log.str();

    const TestSupport::CTemporaryFolder folder;
    const CModelSet models = {{u"ParagraphsDoclevel", {.sampleCount = samples.ItemCount(), .network = network}}};
    // The network goes through both formats here: the stored set that training reads back, and the
    // pattern file that the library loads.
    StoreModelSet(models, folder.PathOf("set"));
    SaveModels(LoadModelSet(folder.PathOf("set")), folder.PathOf("models"), {.writesEmptyFiles = false});
    CPatternsCollection collection;
    collection.Load(std::filesystem::path(folder.PathOf("models/Lumora.ParagraphsDoclevelRNN.pat")).u16string());
    IRNNFeaturesClassifier* loaded = collection.FindRNNClassifier(u"ParagraphsDoclevel");
    ASSERT_NE(loaded, nullptr);
    std::vector<float> fromFile;
    for (const CSequenceSamples::CSequence& sequence : samples.sequences) {
        const std::vector<float> own = RunSequenceNetwork(*loaded, samples.featureNames.Span(), sequence.values);
        fromFile.insert(fromFile.end(), own.begin(), own.end());
    }
    // The comparison is exact, without a tolerance, so saving must keep the weights bit for bit as
    // far as they affect an answer. Both lists hold the sequences in the same order.
    EXPECT_EQ(fromFile, answers);
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("models/Lumora.Paragraphs.pat"))) << "no model for it";
}

TEST(Scanner, RecognizesAPageOnlyOnce)
{
    const TestSupport::CTemporaryFolder folder;
    const std::filesystem::path cache = folder.PathOf("");
    const auto page =
        Typeset::CPageBuilder().Size({1200, 400}).Text({100, 100}, {"Read this line", "and this"}).Print();
    EXPECT_EQ(Scan(page, PageImage::Given, cache).blocks.at(0).text.lines.size(), 2);

    const std::vector<std::filesystem::directory_entry> files(std::filesystem::directory_iterator(cache), {});
    ASSERT_EQ(files.size(), 1);
    // The cached result is replaced by a page without blocks. If the second scan recognized the
    // image again, it would find the two lines; an empty result proves that it read the file.
    folder.Write(files[0].path().filename(), "<html><div class='ocr_page' title='bbox 0 0 1200 400'/></html>");
    EXPECT_THAT(Scan(page, PageImage::Given, cache).blocks, testing::IsEmpty());
}

// Joins the letters without separators, in the same form as the printed words below, so that the
// two can be looked up in one set.
std::u32string Reading(const Host::COcrWord& word)
{
    std::u32string text;
    for (const Host::COcrLetter& letter : word.letters) {
        text += letter.code;
    }
    return text;
}

std::u32string Printed(const Typeset::CPrintedWord& word)
{
    std::u32string text;
    for (const Typeset::CPrintedLetter& letter : word.letters) {
        text += letter.code;
    }
    return text;
}

// The exact documents are read word for word as they were printed; the simulated ones have the recogniser's
// mistakes, list markers run into their next word among them.
TEST(Corpus, ReadsOnlyTheSimulatedDocumentsWithTheRecognizersMistakes)
{
    const TestSupport::CTemporaryFolder folder;
    const CCorpus corpus(1, {.simulatedCount = 200}, folder.PathOf("pages"), 2);
    // Guards the two maps of counts, which the calls for different documents share; the sets of
    // words belong to one call and are built before the lock is taken.
    std::mutex mutex;
    std::map<Source, int> misreadWords;
    std::map<Source, int> joinedWords;
    corpus.ForEach([&](const CRecognizedDocument& document, int) {
        std::set<std::u32string> printed;
        std::set<std::u32string> joined;
        for (const Typeset::CDocumentPage& page : document.truth.pages) {
            for (const Typeset::CPrintedText* text : page.print.Texts()) {
                for (const Typeset::CPrintedLine& line : text->lines) {
                    for (const Typeset::CPrintedWord& word : line.words) {
                        printed.insert(Printed(word));
                    }
                    if (line.words.size() > 1) {
                        // Only the first two words of a line are joined, where a list marker would
                        // stand: "1." and "Scope" give "1.Scope".
                        joined.insert(Printed(line.words[0]) + Printed(line.words[1]));
                    }
                }
            }
        }
        const std::scoped_lock lock(mutex);
        for (const Host::COcrPage& page : document.pages) {
            for (const Host::COcrBlock& block : page.blocks) {
                for (const Host::COcrLine& line : block.text.lines) {
                    for (const Host::COcrWord& word : line.words) {
                        // A word counts as misread if it is printed nowhere in its document,
                        // whatever its place. A joined word usually counts here as well as in the
                        // next line.
                        misreadWords[document.source] += !printed.contains(Reading(word));
                        joinedWords[document.source] += joined.contains(Reading(word));
                    }
                }
            }
        }
    });
    EXPECT_EQ(misreadWords[Source::Exact], 0);
    EXPECT_GT(misreadWords[Source::Simulated], 0);
    EXPECT_GT(joinedWords[Source::Simulated], 2);
}

// This one comes last: training takes the installed models away from the library.
TEST(Trainer, LearnsFromATinyCorpusAndWritesTheSameFilesOnAnyNumberOfThreads)
{
    const TestSupport::CTemporaryFolder folder;
    for (const int jobCount : {1, 3}) {
        const CTrainerOptions options{.trainingSize = {.simulatedCount = 12},
                                      .testSize = {.simulatedCount = 6},
                                      .workFolder = folder.PathOf("work"),
                                      .jobCount = jobCount};
        std::ostringstream log;
        const auto [models, evaluation] = TrainModels(options, log);
        // Each run saves to a folder named after its job count, "1" or "3", for the comparison
        // after the loop.
        SaveModels(models, folder.PathOf(std::to_string(jobCount)));
        EXPECT_GT(evaluation.models.at({"Raw", Source::Simulated}).F1(), 0.8);
        // The recurrent network learns from the runs of paragraphs that the document operation splits anew.
        EXPECT_GT(models.at(u"ParagraphsDoclevel").sampleCount, 0);
        // The list search's second round learns from the first round's moves and from its own.
        const int firstRound =
            LoadRoundSamples(options.workFolder, StageOf(u"IsChildItem2."), 0).at(u"IsChildItem2.").Count();
        EXPECT_GT(firstRound, 0);
        EXPECT_GT(models.at(u"IsChildItem2.").sampleCount, firstRound);
    }
    for (const std::string file : {"Lumora.Paragraphs.pat", "Lumora.ParagraphsNLP.pat", "Lumora.ListItems.pat",
                                   "Lumora.ParagraphsDoclevelRNN.pat"}) {
        // Checked first because two empty files would also be equal.
        EXPECT_NE(folder.Read("1/" + file), "");
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole contents of both
        // files; the name is enough.
        EXPECT_TRUE(folder.Read("1/" + file) == folder.Read("3/" + file)) << file;
    }
}

} // namespace
} // namespace Train
