#pragma once

#include "tools/train/Booster.h"
#include "tools/typeset/generator/Document.h"

namespace Train {

/// The class of a sample, from the truth about the line that was judged; nothing for one that should not be learnt.
using LabelRule = std::optional<bool> (*)(const Typeset::CLineTruth&);

/// All that the trainer has to know about a model. Its features come from the library.
struct CRecipe {
    /// As the library asks for it; no two models have the same name.
    std::u16string_view name;
    std::vector<std::u16string_view> files;
    LabelRule label;
    CForestShape shape = {};
};

/// Models whose samples can be collected in one pass over the documents.
using CStage = std::vector<CRecipe>;

/// Every model of the system. The features of a stage depend only on the decisions of earlier stages and its own.
const std::vector<CStage>& GetStages();

/// A name that has no recipe is an error.
const CRecipe& GetRecipe(std::u16string_view modelName);

} // namespace Train
