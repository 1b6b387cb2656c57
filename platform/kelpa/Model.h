#pragma once

#include "tessil/Array.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace Kelpa {

using CFloatVector = Tsl::CArray<float>;

/// The answer of a two-class model.
class CClassificationResult {
public:
    explicit CClassificationResult(double probabilityOfClassOne) : probabilityOfClassOne(probabilityOfClassOne) {}

    /// 0 or 1. A tie goes to class 0.
    int PreferredClass() const { return probabilityOfClassOne > 0.5 ? 1 : 0; }
    double Probability(int classIndex) const;

private:
    double probabilityOfClassOne;
};

/// A trained classifier. Once loaded it is read-only, so any number of threads may share it.
class IModel : public virtual Tsl::IObject {
public:
    /// The name under which the model is stored and by which CreateModel makes it.
    virtual std::string_view ClassName() const = 0;
    virtual CClassificationResult Classify(std::span<const float> features) const = 0;
};

/// A sum of decision trees, read as the log-odds of class 1.
class IGradientBoostModel : public IModel {
public:
    virtual int TreeCount() const = 0;
    /// The least length of a feature vector that the trees can classify.
    virtual int FeatureCount() const = 0;
    /// The class that `Classify` prefers, without walking the last trees once they cannot change it.
    virtual int PreferredClass(std::span<const float> features) const = 0;
};

/// An empty model of the class, or null when no class has that name.
Tsl::CPtr<IModel> CreateModel(std::string_view className);

/// Stores or loads a model, which may be null, behind its class name.
void SerializeModel(Tsl::CArchive& archive, Tsl::CPtr<IModel>& model);

} // namespace Kelpa
