/*
 * Makes models from their class names and moves them through an archive, name first and then the
 * model's own data.
 */
#include "kelpa/Model.h"

#include "kelpa/GradientBoostModel.h"
#include "tessil/Archive.h"

#include <string>

namespace Kelpa {

double CClassificationResult::Probability(int classIndex) const
{
    TSL_ASSERT(classIndex == 0 || classIndex == 1);
    return classIndex == 1 ? probabilityOfClassOne : 1 - probabilityOfClassOne;
}

Tsl::CPtr<IModel> CreateModel(std::string_view className)
{
    if (className == CGradientBoostModel::Name) {
        return Tsl::MakeObject<CGradientBoostModel>();
    }
    return nullptr;
}

void SerializeModel(Tsl::CArchive& archive, Tsl::CPtr<IModel>& model)
{
    std::string className;
    if (archive.IsStoring() && model) {
        className = model->ClassName();
        // An empty name marks a null model in the archive, so a real model must not have one.
        TSL_ASSERT(!className.empty());
    }
    archive.Serialize(className);
    if (archive.IsLoading()) {
        model = CreateModel(className);
        // Null is accepted only behind an empty name; an unknown name fails here.
        archive.Check(model || className.empty());
    }
    if (model) {
        model->Serialize(archive);
    }
}

} // namespace Kelpa
