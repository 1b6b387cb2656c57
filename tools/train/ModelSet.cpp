/*
 * Turns a set of trained models into the library's model files, and stores the set itself for
 * reading back. SaveModels walks the recipes of all stages, gathers one collection per file name
 * through PutModel, and writes the collections at the end. StoreModelSet and LoadModelSet instead
 * share one archive function that works in both directions.
 */
#include "tools/train/ModelSet.h"

#include "entry/patterns/LumoraRNNWrapper.h"
#include "entry/patterns/MathEngine.h"
#include "entry/patterns/PatternsCollection.h"
#include "lumora/ModelPatterns.h"
#include "tools/train/Recipes.h"
#include "tools/train/RecordsByRecipe.h"

namespace Train {

namespace {

// Puts the set's model of the recipe into the collection of one of its files, a network in the place of any of its
// name that the file had; tells whether the collection then holds the model.
bool PutModel(Lumora::CPatternsCollection& collection, const CRecipe& recipe, const CModelSet& models)
{
    const auto model = models.find(recipe.name);
    if (recipe.sequenceLabel != nullptr) {
        if (model != models.end()) {
            collection.DeleteRNNClassifiers(recipe.name);
            // Copying through memory gives each collection a network of its own, also where a
            // recipe lists several files.
            Tsl::LoadFromMemory(Tsl::StoreToMemory(*model->second.network),
                                collection.AddRNNClassifier(recipe.name, nullptr));
        }
        // Looks in the collection, not the set, so a network loaded from the base counts too.
        return collection.FindRNNClassifier(recipe.name) != nullptr;
    }
    Lumora::IModelPatterns& patterns = collection.GetModelPatterns(recipe.name);
    if (model != models.end()) {
        patterns.SetModel(model->second.trees);
        patterns.SetFeatureNames(model->second.featureNames);
    }
    return patterns.GetModel() != nullptr;
}

// The feature names go with the model, since the model files do not keep them.
void SerializeTrainedModel(Tsl::CArchive& archive, CTrainedModel& model)
{
    archive.Serialize(model.sampleCount);
    archive.Serialize(model.featureNames);
    // Stored ahead of the model, as a reader must know which kind follows; loading overwrites this
    // value.
    bool isNetwork = model.network != nullptr;
    archive.Serialize(isNetwork);
    if (isNetwork) {
        if (archive.IsLoading()) {
            model.network = Tsl::MakeObject<Lumora::CLumoraRNNWrapper>(Lumora::GetMathEngine());
        }
        model.network->Serialize(archive);
        return;
    }
    auto trees = Tsl::CPtr<Kelpa::IModel>(model.trees.Get());
    Kelpa::SerializeModel(archive, trees);
    if (archive.IsLoading()) {
        model.trees = dynamic_cast<Kelpa::CGradientBoostModel*>(trees.Get());
        archive.Check(model.trees != nullptr);
    }
}

} // namespace

void SaveModels(const CModelSet& models, const std::filesystem::path& folder, const CSavingOptions& options)
{
    std::map<std::u16string_view, Lumora::CPatternsCollection> collections;
    std::map<std::u16string_view, bool> hasModels;
    for (const CStage& stage : GetStages()) {
        for (const CRecipe& recipe : stage) {
            for (const std::u16string_view file : recipe.files) {
                const std::filesystem::path base = options.base / file;
                // Loads the base once, before the file's first recipe; loading it again would
                // bring old models back over those already put.
                if (!collections.contains(file) && !options.base.empty() && std::filesystem::exists(base)) {
                    collections[file].Load(base.u16string());
                }
                const bool hasModel = PutModel(collections[file], recipe, models);
                // PutModel is called outside this expression because || would skip it once the
                // file has a model, leaving out its later recipes.
                hasModels[file] = hasModels[file] || hasModel;
            }
        }
    }
    std::filesystem::create_directories(folder);
    // Writing starts only after every base file has been read, so the base and the target may be
    // the same folder.
    for (const auto& [file, collection] : collections) {
        if (options.writesEmptyFiles || hasModels[file]) {
            collection.Save((folder / file).u16string());
        }
    }
}

void StoreModelSet(const CModelSet& models, const std::filesystem::path& path)
{
    StoreByRecipe(models, path, SerializeTrainedModel);
}

CModelSet LoadModelSet(const std::filesystem::path& path)
{
    return LoadByRecipe<CTrainedModel>(path, SerializeTrainedModel);
}

} // namespace Train
