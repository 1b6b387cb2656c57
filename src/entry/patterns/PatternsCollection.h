/*
 * Declares the collection that maps names to model patterns and holds the recurrent classifiers
 * beside them. Both kinds are reached by name and serialized together, but they live in separate
 * containers, so one name may be used in each.
 */
#pragma once

#include "lumora/PatternsCollection.h"
#include "tessil/Array.h"

namespace Lumora {

// Only declared here, so the destructor, which must delete the wrappers, is defined where the type
// is complete.
class CLumoraRNNWrapper;

/// The collection; its stored form is the format of a model file.
class CPatternsCollection final : public IPatternsCollection {
public:
    CPatternsCollection();
    ~CPatternsCollection() override;

    Tsl::IPropertySet& GetProperties() const override;
    IModelPatterns* FindModelPatterns(std::u16string_view name) const override;
    IModelPatterns& GetModelPatterns(std::u16string_view name) override;
    void SetModelPatterns(std::u16string_view name, IModelPatterns* patterns) override;

    IRNNFeaturesClassifier& AddRNNClassifier(std::u16string_view name, const Kelpa::IMathEngine* engine) override;
    IRNNFeaturesClassifier* FindRNNClassifier(std::u16string_view name) const override;
    void DeleteRNNClassifiers(std::u16string_view name) override;
    void CopyRNNClassifier(std::u16string_view name, const IPatternsCollection& source) override;

    void Save(std::u16string_view path) const override;
    void Load(std::u16string_view path) override;
    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CPtr<Tsl::IPropertySet> properties;
    // Searched from the front without regard to case, so the first match wins.
    Tsl::CObjectArray<CLumoraRNNWrapper> rnnClassifiers;

    void SerializeRNNClassifiers(Tsl::CArchive& archive);
};

} // namespace Lumora
