#pragma once

#include "tessil/Object.h"

#include <string_view>

namespace Kelpa {
class IMathEngine;
}

namespace Tsl {
class IPropertySet;
}

namespace Lumora {

class IModelPatterns;
class IRNNFeaturesClassifier;

/// The shared-files folder that holds the model files. A host that keeps them elsewhere says so before the first
/// analysis: `Tsl::SetSharedFilesFolder(PatternsFolderName, path)`.
inline constexpr std::u16string_view PatternsFolderName = u"Lumora.Patterns";

/// The content of one model file: named models, and named recurrent classifiers. The collection keeps a reference to
/// whatever it returns. Model names are case-sensitive; the names of recurrent classifiers are not.
class IPatternsCollection : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.PatternsCollection";

    /// The set in which the models are kept.
    virtual Tsl::IPropertySet& GetProperties() const = 0;

    virtual IModelPatterns* FindModelPatterns(std::u16string_view name) const = 0;
    /// Adds an empty entry when there is none of that name.
    virtual IModelPatterns& GetModelPatterns(std::u16string_view name) = 0;
    /// Null removes the entry.
    virtual void SetModelPatterns(std::u16string_view name, IModelPatterns* patterns) = 0;

    /// Adds an empty classifier under a new name, on the given engine or else on the library's own.
    virtual IRNNFeaturesClassifier& AddRNNClassifier(std::u16string_view name, const Kelpa::IMathEngine* engine) = 0;
    virtual IRNNFeaturesClassifier* FindRNNClassifier(std::u16string_view name) const = 0;
    virtual void DeleteRNNClassifiers(std::u16string_view name) = 0;
    /// Adds a copy of the source's classifier of that name.
    virtual void CopyRNNClassifier(std::u16string_view name, const IPatternsCollection& source) = 0;

    /// Their errors name the file.
    virtual void Save(std::u16string_view path) const = 0;
    virtual void Load(std::u16string_view path) = 0;
};

} // namespace Lumora
