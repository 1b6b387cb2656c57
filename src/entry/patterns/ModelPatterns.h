#pragma once

#include "kelpa/Model.h"
#include "lumora/ModelPatterns.h"

#include <cstdint>

namespace Lumora {

/// A model and its features. A feature's identity is the hash of its name with a low byte that tells repeats apart.
class CModelPatterns final : public IModelPatterns {
public:
    Kelpa::IModel* GetModel() const override { return model.Get(); }
    void SetModel(Tsl::CPtr<Kelpa::IModel> newModel) override { model = std::move(newModel); }
    void SetFeatureNames(std::span<const Tsl::CUnicodeString> names) override;
    CFeaturesMap GetFeaturesMap(std::span<const Tsl::CUnicodeString> callerNames) const override;

    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CPtr<Kelpa::IModel> model;
    Tsl::CArray<std::uint32_t> featureIds;

    void LoadRequiredModel(Tsl::CArchive& archive);
};

} // namespace Lumora
