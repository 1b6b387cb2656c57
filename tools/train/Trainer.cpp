#include "tools/train/Trainer.h"

#include "lumora/PatternsCollection.h"
#include "tessil/FileSystem.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/train/Rehearsal.h"
#include "tools/typeset/Random.h"

#include <algorithm>
#include <ostream>

namespace Train {

namespace {

using CSamplesByModel = std::map<std::u16string_view, CSamples>;

// The library insists on opening its model files, although a rehearsal never lets it ask them.
void InstallEmptyModels(const std::filesystem::path& folder)
{
    SaveModels({}, folder);
    Tsl::SetSharedFilesFolder(Lumora::PatternsFolderName, folder.u16string());
}

CSamplesByModel CollectSamples(const CRecognizedDocument& document, const CStage& stage, const CModelSet& models)
{
    CSamplesByModel samples;
    Rehearse(document, models, [&](const CQuestion& question) {
        if (std::ranges::find(stage, question.recipe.name, &CRecipe::name) == stage.end()) {
            return;
        }
        CSamples& own = samples[question.recipe.name];
        if (own.Count() == 0) {
            own.featureNames = question.featureNames;
        }
        own.Add(question.features, question.label);
    });
    return samples;
}

CSamplesByModel CollectSamples(const CCorpus& corpus, const CStage& stage, const CModelSet& models)
{
    std::vector<CSamplesByModel> parts(corpus.Size());
    corpus.ForEach([&](const CRecognizedDocument& document, int index) {
        parts[index] = CollectSamples(document, stage, models);
    });

    CSamplesByModel samples;
    for (CSamplesByModel& part : parts) {
        for (const auto& [name, own] : std::exchange(part, {})) {
            samples[name].Append(own);
        }
    }
    return samples;
}

CTrainedModel TrainModel(const CRecipe& recipe, const CSamplesByModel& samples)
{
    if (!samples.contains(recipe.name)) {
        throw std::runtime_error("the documents give no sample for the model " + Tsl::ToUtf8(recipe.name));
    }
    const CSamples& own = samples.at(recipe.name);
    return {CBooster(own, recipe.shape).ToModel(), own.featureNames, own.Count()};
}

void TrainStage(const CCorpus& corpus, const CStage& stage, int jobCount, CModelSet& models)
{
    const CSamplesByModel samples = CollectSamples(corpus, stage, models);
    std::vector<CTrainedModel> trained(stage.size());
    Runner::ParallelFor(static_cast<int>(stage.size()), jobCount,
                        [&](int index) { trained[index] = TrainModel(stage[index], samples); });
    for (std::size_t index = 0; index < stage.size(); ++index) {
        models[stage[index].name] = std::move(trained[index]);
    }
}

} // namespace

CTrainingResult TrainModels(const CTrainerOptions& options, std::ostream& log)
{
    InstallEmptyModels(options.workFolder / "empty-models");
    const std::filesystem::path cacheFolder = options.workFolder / "pages";
    Typeset::CRandom seeds(options.seed);

    log << "Scanning " << options.trainingSize.scannedCount + options.testSize.scannedCount << " documents\n";
    const CCorpus trainingCorpus(seeds.Next(), options.trainingSize, cacheFolder, options.jobCount);
    const CCorpus testCorpus(seeds.Next(), options.testSize, cacheFolder, options.jobCount);

    CModelSet models;
    for (const CStage& stage : GetStages()) {
        for (const CRecipe& recipe : stage) {
            log << "Training " << Tsl::ToUtf8(recipe.name) << '\n';
        }
        TrainStage(trainingCorpus, stage, options.jobCount, models);
    }
    log << "Testing\n";
    return {models, Evaluate(testCorpus, models)};
}

} // namespace Train
