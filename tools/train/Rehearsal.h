#pragma once

#include "host/objects/Page.h"
#include "tools/train/Corpus.h"
#include "tools/train/ModelSet.h"
#include "tools/train/Recipes.h"

namespace Train {

/// A question that the library has put to a model, about a line whose truth is known.
struct CQuestion {
    const CRecipe& recipe;
    const Tsl::CArray<Tsl::CUnicodeString>& featureNames;
    std::span<const float> features;
    bool label;
    /// The probability of class 1 that the library was given.
    double answer;
};

/// Runs the library's own pipeline over a document, with the set's models in the place of the installed ones, and
/// returns the analysed pages. A model that the set lacks is taken to be always right.
std::vector<Tsl::CPtr<Host::CPage>> Rehearse(const CRecognizedDocument& document, const CModelSet& models,
                                             const std::function<void(const CQuestion&)>& onQuestion);

} // namespace Train
