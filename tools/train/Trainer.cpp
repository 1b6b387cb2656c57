/*
 * Trains models stage by stage, with each round building on the models of those before, and
 * measures the outcome on a second corpus. For each round, a child process installs the models so
 * far, rehearses the training documents to collect labelled samples, fits boosters or one
 * recurrent network to them and stores the models in a file. The parent loads that file and lays
 * the new models over the old by name. Samples are gathered per document and merged by document
 * index, so the order in which threads finish does not change what is learnt.
 */
#include "tools/train/Trainer.h"

#include "lumora/PatternsCollection.h"
#include "tessil/Archive.h"
#include "tessil/FileSystem.h"
#include "tessil/MemoryFile.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/train/RecordsByRecipe.h"
#include "tools/train/Rehearsal.h"
#include "tools/typeset/Random.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>

namespace Train {

namespace {

// Each round of each stage runs in a process of its own, which keeps its files here.
std::filesystem::path RoundFolder(const std::filesystem::path& workFolder, int stageIndex, int round)
{
    // Both numbers count from 1 in the name: stage index 0 and round 1 give "stage-1-2".
    // WithEarlierRounds relies on this to find the folder of the round before.
    return workFolder / ("stage-" + std::to_string(stageIndex + 1) + '-' + std::to_string(round + 1));
}

constexpr std::string_view SamplesFile = "samples";

// The library opens its model files once for the process, so a stage must run where they have never been opened.
void InstallModels(const CModelSet& models, const std::filesystem::path& base, const std::filesystem::path& folder)
{
    SaveModels(models, folder, {.base = base});
    // Set after the files are written and before the library is used, since it would not open a
    // second set of models later.
    Tsl::SetSharedFilesFolder(Lumora::PatternsFolderName, folder.u16string());
}

// Rehearses one document and keeps the questions that belong to the stage's recipes, sorted by
// recipe. A recipe that is never asked has no entry at all, which SamplesOf later turns into "no
// samples". The keys are views, so the text of the recipes' names must outlive the map.
CSamplesByModel CollectSamples(const CRecognizedDocument& document, const CStage& stage, const CAnswerers& answerers)
{
    CSamplesByModel samples;
    // The document operation runs only if a recipe of the stage needs it.
    const Operations operations =
        NeedsDocumentOperation(stage.recipes) ? Operations::PageAndDocument : Operations::Page;
    const SpacingDetection spacing = stage.detectsSpacing ? SpacingDetection::On : SpacingDetection::Off;
    Rehearse(document, operations, spacing, answerers,
             [&](const CQuestion& question) {
                 if (std::ranges::find(stage, question.recipe.name, &CRecipe::name) == stage.end()) {
                     return;
                 }
                 CSamples& own = samples[question.recipe.name];
                 // The names are taken once, with the first question. Later questions of the same
                 // recipe must bring their features in the same order.
                 if (own.Count() == 0) {
                     own.featureNames = question.featureNames;
                 }
                 own.Add(question.features, question.label);
             },
             {.splitsFlowsAnew = stage.splitsFlowsAnew});
    return samples;
}

// Only sequences whose every item the truth knows: an item without a label would have to be taught a class.
CSequenceSamples CollectSequences(const CRecognizedDocument& document, const CRecipe& recipe, const CStage& stage,
                                  const CAnswerers& answerers)
{
    CSequenceSamples samples;
    const auto onSequence = [&](const CSequenceQuestion& question) {
        if (question.recipe.name != recipe.name ||
            !std::ranges::all_of(question.labels, [](std::optional<bool> label) { return label.has_value(); })) {
            return;
        }
        // Each accepted sequence sets the names again. If none is accepted they stay empty, which
        // CSequenceSamples::Append allows for.
        samples.featureNames.DeleteAll();
        for (const Tsl::CUnicodeString& name : question.featureNames) {
            samples.featureNames.Add(name);
        }
        CSequenceSamples::CSequence& sequence = samples.sequences.emplace_back();
        sequence.values.assign(question.features.begin(), question.features.end());
        std::ranges::transform(question.labels, std::back_inserter(sequence.labels),
                               [](std::optional<bool> label) { return label.value() ? 1.F : 0.F; });
    };
    const SpacingDetection spacing = stage.detectsSpacing ? SpacingDetection::On : SpacingDetection::Off;
    // The questions of the other models are ignored here; only the callback for sequences collects
    // anything.
    Rehearse(document, Operations::PageAndDocument, spacing, answerers, [](const CQuestion&) {},
             {.splitsFlowsAnew = stage.splitsFlowsAnew, .onSequence = onSequence});
    return samples;
}

// A stage of a recurrent network has that network alone. Its sequences are learnt one after the other, on one thread.
CModelSet TrainNetworkStage(const CCorpus& corpus, const CStage& stage, const CModelSet& models, std::ostream& log)
{
    TSL_ASSERT(stage.size() == 1);
    const CRecipe& recipe = stage[0];
    // The recipe is listed as being in its first round whatever the round is, because this
    // function is not told the round.
    const CAnswerers answerers{models, StageOf(recipe.name), {recipe.name}};
    // One slot for each document of the corpus, so that no two calls write to the same place.
    // Slots that ForEach does not reach stay empty and add nothing below.
    std::vector<CSequenceSamples> parts(corpus.Size());
    corpus.ForEach([&](const CRecognizedDocument& document,
                       int index) { parts[index] = CollectSequences(document, recipe, stage, answerers); },
                   stage.documentCount, stage.pagesPerDocument);
    CSequenceSamples samples;
    for (CSequenceSamples& part : parts) {
        samples.Append(std::move(part));
    }
    if (samples.sequences.empty()) {
        log << "No sample for " << Tsl::ToUtf8(recipe.name) << ": the network is left out\n";
        // An empty set changes nothing in TrainModels, so a model of this name from before stays
        // in use.
        return {};
    }
    log << Tsl::ToUtf8(recipe.name) << ": " << samples.sequences.size() << " sequences of " << samples.ItemCount()
        << " items\n";
    CTrainedModel model{.featureNames = samples.featureNames,
                        .sampleCount = samples.ItemCount(),
                        .network = TrainSequenceNetwork(recipe.name, samples, recipe.network, log)};
    return {{recipe.name, std::move(model)}};
}

// Collects per document, then merges by index. The merged order is thus the same for any number of
// threads, and so are the models grown from it.
CSamplesByModel CollectSamples(const CCorpus& corpus, const CStage& stage, const CAnswerers& answerers)
{
    std::vector<CSamplesByModel> parts(corpus.Size());
    corpus.ForEach([&](const CRecognizedDocument& document,
                       int index) { parts[index] = CollectSamples(document, stage, answerers); },
                   stage.documentCount, stage.pagesPerDocument);

    CSamplesByModel samples;
    for (CSamplesByModel& part : parts) {
        // The exchange empties the part, and the samples taken out of it are freed when this loop
        // ends. Otherwise all parts and the merged copy would be in memory together at the end.
        for (const auto& [name, own] : std::exchange(part, {})) {
            samples[name].Append(own);
        }
    }
    return samples;
}

// The samples of a model, or of all models that share its forest, in the order of the stage.
std::optional<CSamples> SamplesOf(const CRecipe& recipe, const CStage& stage, const CSamplesByModel& samples)
{
    std::optional<CSamples> own;
    for (const CRecipe& other : stage) {
        // An empty forest name means that the model shares with nobody; without that test, all
        // models that name no forest would be pooled. If A and B name one forest and C names none,
        // A and B both get the samples of A and B, and C gets its own.
        const bool isShared = !recipe.forest.empty() && other.forest == recipe.forest;
        if (const auto found = samples.find(other.name);
            found != samples.end() && (other.name == recipe.name || isShared)) {
            if (!own) {
                own.emplace();
            }
            own->Append(found->second);
        }
    }
    return own;
}

void SerializeValues(Tsl::CArchive& archive, std::vector<float>& values)
{
    // Serves both directions: when storing, the count comes back as it was and the resize does
    // nothing; when loading, the resize makes room for the bytes that follow.
    values.resize(archive.SerializeCount(static_cast<int>(values.size()), sizeof(float)));
    archive.SerializeBytes(values.data(), values.size() * sizeof(float));
}

// Loading checks that the values fill a vector for every label.
void SerializeSamples(Tsl::CArchive& archive, CSamples& samples)
{
    archive.Serialize(samples.featureNames);
    SerializeValues(archive, samples.values);
    SerializeValues(archive, samples.labels);
    archive.Check(samples.values.size() == samples.labels.size() * samples.featureNames.size());
}

// A round of a stage that learns from every round adds its samples to those of the rounds before, which the process
// of the round before left in its folder, and leaves them all for the next.
CSamplesByModel WithEarlierRounds(CSamplesByModel samples, const CStage& stage, int round,
                                  const std::filesystem::path& workFolder)
{
    if (!stage.learnsEveryRound) {
        return samples;
    }
    const int stageIndex = StageOf(stage[0].name);
    // The file of the round before already holds everything up to that round, so one load is
    // enough: round 2 reads what round 1 left, which has the samples of rounds 0 and 1.
    CSamplesByModel all = round > 0 ? LoadRoundSamples(workFolder, stageIndex, round - 1) : CSamplesByModel();
    for (const auto& [name, own] : samples) {
        all[name].Append(own);
    }
    // The last round has no successor and stores nothing. The folder exists by now, as
    // TrainInOwnProcess creates it before the work starts.
    if (round + 1 < stage.roundCount) {
        StoreByRecipe(all, RoundFolder(workFolder, stageIndex, round) / SamplesFile, SerializeSamples);
    }
    return all;
}

// So sure that no tree could turn it.
Tsl::CPtr<Kelpa::CGradientBoostModel> ConstantModel(bool answer)
{
    // As a probability, log-odds of 20 are about 0.999999998, and -20 about 0.000000002.
    constexpr float SureLogOdds = 20;
    return Tsl::MakeObject<Kelpa::CGradientBoostModel>(answer ? SureLogOdds : -SureLogOdds);
}

// A model that is never asked stays out of the files until the step that asks it runs in the document operation.
CModelSet TrainStage(const CCorpus& corpus, const CStage& stage, int round, const CModelSet& models,
                     const CTrainerOptions& options, std::ostream& log)
{
    // The first recipe decides for the whole stage: a label for sequences means a recurrent
    // network.
    if (stage[0].sequenceLabel != nullptr) {
        return TrainNetworkStage(corpus, stage, models, log);
    }
    CAnswerers answerers{models, StageOf(stage[0].name)};
    // In round 0 all models of the stage are listed. Later rounds leave the list empty, as the
    // models passed in then hold what the round before trained.
    if (round == 0) {
        std::ranges::transform(stage, std::back_inserter(answerers.firstRound), &CRecipe::name);
    }
    const CSamplesByModel samples =
        WithEarlierRounds(CollectSamples(corpus, stage, answerers), stage, round, options.workFolder);
    // A forest is grown once, for the first of the models that share it.
    std::vector<std::optional<CSamples>> ownSamples(stage.size());
    // Holds a booster only at the index of a grower that has samples; the other places stay empty.
    std::vector<std::optional<CBooster>> boosters(stage.size());
    std::vector<int> grower(stage.size());
    // For a stage A, B, C where A and C share a forest, the growers are 0, 1, 0. A model without a
    // forest name finds itself. The first match is never later than the model, so a grower is its
    // own grower too.
    for (std::size_t index = 0; index < stage.size(); ++index) {
        const auto first = std::ranges::find_if(stage, [&](const CRecipe& other) {
            return other.name == stage[index].name || (!other.forest.empty() && other.forest == stage[index].forest);
        });
        grower[index] = static_cast<int>(first - stage.begin());
        ownSamples[index] = SamplesOf(stage[index], stage, samples);
    }
    // Each call writes only the booster at its own index, so the calls need no lock.
    Runner::ParallelFor(static_cast<int>(stage.size()), options.jobCount, [&](int index) {
        if (grower[index] == index && ownSamples[index]) {
            boosters[index].emplace(*ownSamples[index], stage[index].shape);
        }
    });
    CModelSet stageModels;
    for (std::size_t index = 0; index < stage.size(); ++index) {
        const std::optional<CBooster>& booster = boosters[grower[index]];
        // No booster means that neither this model nor one sharing its forest had a sample.
        if (!booster && stage[index].constantAnswer) {
            log << "No sample for " << Tsl::ToUtf8(stage[index].name) << ": it always answers "
                << (*stage[index].constantAnswer ? "yes" : "no") << '\n';
            stageModels[stage[index].name] = {ConstantModel(*stage[index].constantAnswer), {}, 0};
            continue;
        }
        if (!booster) {
            log << "No sample for " << Tsl::ToUtf8(stage[index].name) << ": the model is left out\n";
            continue;
        }
        // Present whenever the booster is: models that share a forest have the same samples, so if
        // the grower had some, this one does as well. They share the trees, but each brings its
        // own bias.
        const CSamples& own = *ownSamples[index];
        stageModels[stage[index].name] = {booster->ToModel(stage[index].bias), own.featureNames, own.Count()};
    }
    return stageModels;
}

std::string ReadText(const std::filesystem::path& path)
{
    const Tsl::CMemoryFile file = Tsl::ReadFile(path.u16string());
    return {file.bytes.begin(), file.bytes.end()};
}

// Runs the work in a child process that has the library to itself, and returns the models that it trained. The
// caller has no threads of its own at that moment, so the child inherits a process that is whole.
CModelSet TrainInOwnProcess(const std::filesystem::path& folder, const std::function<CModelSet()>& work)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path result = folder / "trained.models";
    const std::filesystem::path failure = folder / "failure.txt";
    // A message left by an earlier run would otherwise be reported as the reason for a new
    // failure.
    std::filesystem::remove(failure);
    // The child works on a copy of this process's memory. What it trains never reaches the parent
    // by itself, hence the files.
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a process for a stage of training");
    }
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            StoreModelSet(work(), result);
        } catch (const std::exception& error) {
            // The stream is a temporary that closes at the end of this statement, so the message
            // is on disk before the process ends.
            std::ofstream(failure) << error.what();
            status = EXIT_FAILURE;
        }
        // Ends the child here, without unwinding into the caller's code and without the exit
        // handlers and static destructors that belong to the parent.
        std::_Exit(status);
    }
    int status = 0;
    // A child that a signal ended has no exit status and wrote no message, so the general text is
    // used. The result file is read only after a clean exit, never one left from an earlier run.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error(std::filesystem::exists(failure) ? ReadText(failure)
                                                                  : "a stage of training ended abnormally");
    }
    return LoadModelSet(result);
}

} // namespace

CSamplesByModel LoadRoundSamples(const std::filesystem::path& workFolder, int stageIndex, int round)
{
    return LoadByRecipe<CSamples>(RoundFolder(workFolder, stageIndex, round) / SamplesFile, SerializeSamples);
}

// Builds both corpora, trains the chosen stages round by round in child processes, and tests in
// this one.
CTrainingResult TrainModels(const CTrainerOptions& options, std::ostream& log)
{
    const std::filesystem::path cacheFolder = options.workFolder / "pages";
    Typeset::CRandom seeds(options.seed);

    log << "Scanning " << options.trainingSize.scannedCount + options.testSize.scannedCount << " documents\n";
    // The two seeds are drawn in separate statements, so training always gets the first and the
    // test the second. Both corpora are complete before the first fork, so the children inherit
    // them and need not build them again.
    const CCorpus trainingCorpus(seeds.Next(), options.trainingSize, cacheFolder, options.jobCount);
    const CCorpus testCorpus(seeds.Next(), options.testSize, cacheFolder, options.jobCount);

    CModelSet models;
    // The sum is taken in 64 bits because the default stage count is INT_MAX, and any first stage
    // above 0 would overflow an int. With 5 stages, a first stage of 2 and the default count, the
    // end is 5.
    const int stageEnd = static_cast<int>(
        std::min<std::int64_t>(std::ssize(GetStages()), std::int64_t{options.firstStage} + options.stageCount));
    for (int stageIndex = options.firstStage; stageIndex < stageEnd; ++stageIndex) {
        const CStage& stage = GetStages()[stageIndex];
        for (int round = 0; round < stage.roundCount; ++round) {
            for (const CRecipe& recipe : stage) {
                log << "Training " << Tsl::ToUtf8(recipe.name);
                log << (stage.roundCount > 1 ? ", round " + std::to_string(round + 1) : std::string()) << '\n';
            }
            const std::filesystem::path folder = RoundFolder(options.workFolder, stageIndex, round);
            // The child sees the models of all rounds so far through the reference, as they were
            // at the fork.
            CModelSet trained = TrainInOwnProcess(folder, [&] {
                InstallModels(models, options.installedModels, folder / "models");
                return TrainStage(trainingCorpus, stage, round, models, options, log);
            });
            // Only the names that were trained are replaced. A model that a later round leaves out
            // keeps its form from the round before.
            for (auto& [name, model] : trained) {
                models[name] = std::move(model);
            }
        }
    }
    log << "Testing\n";
    // The installs before this one took place in children and left this process as it was. This
    // one is for Evaluate, which runs here.
    InstallModels(models, options.installedModels, options.workFolder / "trained-models");
    return {models, Evaluate(testCorpus, models,
                             {.splitsFlowsAnew = options.splitsFlowsAnew,
                              .detectsLogicalStructure = options.detectsLogicalStructure})};
}

} // namespace Train
