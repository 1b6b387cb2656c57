/*
 * Keeps model patterns by name in a property set and recurrent classifiers in an array, and stores
 * both as one archive. `Save` and `Load` wrap `Serialize` with a file, and `Serialize` handles the
 * properties first and the classifiers after them, an order that is part of the format.
 * Classifiers refer to a math engine that they do not own, so it must outlive them.
 */
#include "entry/patterns/PatternsCollection.h"

#include "entry/patterns/LumoraRNNWrapper.h"
#include "entry/patterns/MathEngine.h"
#include "lumora/ModelPatterns.h"
#include "tessil/Archive.h"
#include "tessil/PropertySetImpl.h"
#include "tessil/Registry.h"

namespace Lumora {

namespace {

constexpr int VersionWithRNNClassifiers = 1;
constexpr int CurrentVersion = VersionWithRNNClassifiers;

} // namespace

CPatternsCollection::CPatternsCollection() : properties(Tsl::MakeObject<Tsl::CPropertySetImpl>()) {}

CPatternsCollection::~CPatternsCollection() = default;

Tsl::IPropertySet& CPatternsCollection::GetProperties() const
{
    return *properties;
}

IModelPatterns* CPatternsCollection::FindModelPatterns(std::u16string_view name) const
{
    return Tsl::CheckCast<IModelPatterns>(properties->GetValue(name));
}

IModelPatterns& CPatternsCollection::GetModelPatterns(std::u16string_view name)
{
    if (IModelPatterns* patterns = FindModelPatterns(name)) {
        return *patterns;
    }
    // Looking up an unknown name changes the collection: the new empty entry stays and is stored
    // with the rest. The property set keeps the object alive after the local pointer is gone,
    // which makes the returned reference valid.
    const auto patterns = Tsl::CreateObject<IModelPatterns>(IModelPatterns::ClassName);
    properties->SetValue(name, patterns);
    return *patterns;
}

void CPatternsCollection::SetModelPatterns(std::u16string_view name, IModelPatterns* patterns)
{
    properties->SetValue(name, patterns);
}

IRNNFeaturesClassifier& CPatternsCollection::AddRNNClassifier(std::u16string_view name,
                                                              const Kelpa::IMathEngine* engine)
{
    // Names must be unique regardless of case: with "Titles" present, adding "titles" fails here.
    TSL_ASSERT(!name.empty() && FindRNNClassifier(name) == nullptr);
    rnnClassifiers.Add(Tsl::MakeObject<CLumoraRNNWrapper>(engine != nullptr ? *engine : GetMathEngine()));
    rnnClassifiers.Last()->SetName(name);
    return *rnnClassifiers.Last();
}

IRNNFeaturesClassifier* CPatternsCollection::FindRNNClassifier(std::u16string_view name) const
{
    for (const auto& classifier : rnnClassifiers) {
        if (Tsl::EqualsNoCase(classifier->GetName(), name)) {
            return classifier.Get();
        }
    }
    return nullptr;
}

void CPatternsCollection::DeleteRNNClassifiers(std::u16string_view name)
{
    // Removes every match, not just the first, because `CopyRNNClassifier` adds without looking
    // for the name.
    rnnClassifiers.DeleteIf([name](const auto& classifier) { return Tsl::EqualsNoCase(classifier->GetName(), name); });
}

void CPatternsCollection::CopyRNNClassifier(std::u16string_view name, const IPatternsCollection& source)
{
    const auto* original = Tsl::CheckCast<CLumoraRNNWrapper>(source.FindRNNClassifier(name));
    TSL_ASSERT(original != nullptr);
    // The copy runs on the engine of the original, not on the shared one, so that engine must
    // outlive both collections' classifiers.
    const auto copy = Tsl::MakeObject<CLumoraRNNWrapper>(original->MathEngine());
    Tsl::CopyObject(*original, *copy);
    rnnClassifiers.Add(copy);
}

void CPatternsCollection::Save(std::u16string_view path) const
{
    Tsl::WriteFile(path, Tsl::StoreToMemory(*this).bytes);
}

void CPatternsCollection::Load(std::u16string_view path)
{
    Tsl::LoadFromMemory(Tsl::ReadFile(path), *this);
}

void CPatternsCollection::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion);
    properties->Serialize(archive);
    // Version 0 has no classifiers to read, and those already held then stay as they are.
    if (version >= VersionWithRNNClassifiers) {
        SerializeRNNClassifiers(archive);
    }
}

void CPatternsCollection::SerializeRNNClassifiers(Tsl::CArchive& archive)
{
    // Storing writes the array's size and loading yields the stored one, so the loop below serves
    // both directions.
    const int count = archive.SerializeSmallCount(rnnClassifiers.Size());
    if (archive.IsLoading()) {
        rnnClassifiers.DeleteAll();
    }
    for (int i = 0; i < count; ++i) {
        if (archive.IsLoading()) {
            // Loaded classifiers use the shared engine, even if the stored ones ran on another.
            // They must not run after `ReleaseMathEngine`.
            rnnClassifiers.Add(Tsl::MakeObject<CLumoraRNNWrapper>(GetMathEngine()));
        }
        rnnClassifiers[i]->Serialize(archive);
    }
}

} // namespace Lumora
