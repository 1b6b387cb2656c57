#pragma once

#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

namespace Kelpa {
class IModel;
}

namespace Lumora {

/// Says where in a caller's feature vector each input of a model is.
struct CFeaturesMap {
    /// One entry for each input of the model: an index into the caller's vector, or `Tsl::NotFound`.
    Tsl::CArray<int> indexes;
    /// The caller has exactly the model's features, in the model's order.
    bool isIdentity = false;
};

/// A trained model together with the identities of the features that it was trained on.
class IModelPatterns : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.ModelPatterns";

    /// Null in a new object.
    virtual Kelpa::IModel* GetModel() const = 0;
    virtual void SetModel(Tsl::CPtr<Kelpa::IModel> model) = 0;

    /// The names of the model's inputs, in order. Only their hashes are kept.
    virtual void SetFeatureNames(std::span<const Tsl::CUnicodeString> names) = 0;
    virtual CFeaturesMap GetFeaturesMap(std::span<const Tsl::CUnicodeString> callerNames) const = 0;
};

} // namespace Lumora
