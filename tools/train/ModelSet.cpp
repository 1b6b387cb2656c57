#include "tools/train/ModelSet.h"

#include "entry/patterns/PatternsCollection.h"
#include "lumora/ModelPatterns.h"
#include "tools/train/Recipes.h"

namespace Train {

void SaveModels(const CModelSet& models, const std::filesystem::path& folder)
{
    std::map<std::u16string_view, Lumora::CPatternsCollection> collections;
    for (const CStage& stage : GetStages()) {
        for (const CRecipe& recipe : stage) {
            for (const std::u16string_view file : recipe.files) {
                Lumora::IModelPatterns& patterns = collections[file].GetModelPatterns(recipe.name);
                if (const auto model = models.find(recipe.name); model != models.end()) {
                    patterns.SetModel(model->second.trees);
                    patterns.SetFeatureNames(model->second.featureNames);
                }
            }
        }
    }
    std::filesystem::create_directories(folder);
    for (const auto& [file, collection] : collections) {
        collection.Save((folder / file).u16string());
    }
}

} // namespace Train
