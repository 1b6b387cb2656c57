#include "tools/train/ModelSet.h"

#include "entry/patterns/LumoraRNNWrapper.h"
#include "entry/patterns/MathEngine.h"
#include "entry/patterns/PatternsCollection.h"
#include "lumora/ModelPatterns.h"
#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tools/train/Recipes.h"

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
            Tsl::LoadFromMemory(Tsl::StoreToMemory(*model->second.network),
                                collection.AddRNNClassifier(recipe.name, nullptr));
        }
        return collection.FindRNNClassifier(recipe.name) != nullptr;
    }
    Lumora::IModelPatterns& patterns = collection.GetModelPatterns(recipe.name);
    if (model != models.end()) {
        patterns.SetModel(model->second.trees);
        patterns.SetFeatureNames(model->second.featureNames);
    }
    return patterns.GetModel() != nullptr;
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
                if (!collections.contains(file) && !options.base.empty() && std::filesystem::exists(base)) {
                    collections[file].Load(base.u16string());
                }
                const bool hasModel = PutModel(collections[file], recipe, models);
                hasModels[file] = hasModels[file] || hasModel;
            }
        }
    }
    std::filesystem::create_directories(folder);
    for (const auto& [file, collection] : collections) {
        if (options.writesEmptyFiles || hasModels[file]) {
            collection.Save((folder / file).u16string());
        }
    }
}

void StoreModelSet(const CModelSet& models, const std::filesystem::path& path)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    archive.SerializeCount(static_cast<int>(models.size()));
    for (const auto& [name, model] : models) {
        Tsl::CUnicodeString storedName(name);
        int sampleCount = model.sampleCount;
        auto featureNames = model.featureNames;
        archive.Serialize(storedName);
        archive.Serialize(sampleCount);
        archive.Serialize(featureNames);
        archive.Write(model.network != nullptr);
        if (model.network != nullptr) {
            model.network->Serialize(archive);
        } else {
            auto trees = Tsl::CPtr<Kelpa::IModel>(model.trees.Get());
            Kelpa::SerializeModel(archive, trees);
        }
    }
    Tsl::WriteFile(path.u16string(), file.bytes);
}

CModelSet LoadModelSet(const std::filesystem::path& path)
{
    const Tsl::CMemoryFile file = Tsl::ReadFile(path.u16string());
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    CModelSet models;
    const int count = archive.SerializeCount(0);
    for (int index = 0; index < count; ++index) {
        Tsl::CUnicodeString name;
        CTrainedModel model;
        archive.Serialize(name);
        archive.Serialize(model.sampleCount);
        archive.Serialize(model.featureNames);
        if (archive.ReadBool()) {
            model.network = Tsl::MakeObject<Lumora::CLumoraRNNWrapper>(Lumora::GetMathEngine());
            model.network->Serialize(archive);
        } else {
            Tsl::CPtr<Kelpa::IModel> trees;
            Kelpa::SerializeModel(archive, trees);
            model.trees = dynamic_cast<Kelpa::CGradientBoostModel*>(trees.Get());
            archive.Check(model.trees != nullptr);
        }
        models[GetRecipe(name).name] = std::move(model);
    }
    return models;
}

} // namespace Train
