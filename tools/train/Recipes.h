#pragma once

#include "tools/train/Booster.h"
#include "tools/train/DocumentTruth.h"
#include "tools/train/SequenceNetwork.h"

#include <climits>

namespace Train {

/// The class of a sample, from the truth about the line that the page operation judged; nothing for one that should
/// not be learnt.
using LabelRule = std::optional<bool> (*)(const Typeset::CLineTruth&);
/// The same for a question of the document operation, from the truth about the things that it is about.
using PartsLabelRule = std::optional<bool> (*)(const CPartsTruth&);

/// The class of one item of a sequence put to a recurrent network, from the truth about the things that the sequence
/// is about: part i is item i.
using SequenceLabelRule = std::optional<bool> (*)(const CPartsTruth&, int part);

/// What the truth answers in a first round, where that differs from the label.
using OracleRule = bool (*)(bool label, std::span<const Tsl::CUnicodeString> featureNames,
                            std::span<const float> features);

/// Where in the pipeline a question was asked, for a model that is asked at several places; empty for one place.
using ScopeRule = std::string_view (*)(std::span<const Tsl::CUnicodeString> featureNames,
                                       std::span<const float> features);

/// All that the trainer has to know about a model. Its features come from the library.
struct CRecipe {
    /// As the library asks for it; no two models have the same name.
    std::u16string_view name;
    std::vector<std::u16string_view> files;
    /// One of the two, by the operation that asks the model.
    LabelRule label = nullptr;
    PartsLabelRule partsLabel = nullptr;
    CForestShape shape = {};
    OracleRule oracle = nullptr;
    /// Models that are asked the same question at different costs of a wrong yes share one forest, trained on the
    /// samples of all of them, and differ in the log-odds that they start from.
    std::u16string_view forest = {};
    float bias = 0;
    ScopeRule scope = nullptr;
    /// Where the stage gives the model no sample, as for a model that the library loads but never asks, it is
    /// written all the same and always gives this answer.
    std::optional<bool> constantAnswer = std::nullopt;
    /// For a recurrent network in the place of a forest: the class of each item, and the network's size.
    SequenceLabelRule sequenceLabel = nullptr;
    CNetworkShape network = {};
};

/// Models whose samples can be collected in one pass over the documents.
struct CStage {
    std::vector<CRecipe> recipes;
    /// Where a model's answers decide which questions come later, the models of the first round answer with the truth
    /// and each later round is asked as its models of the round before answer.
    int roundCount = 1;
    /// The first documents of the corpus that it learns from; all of them by default.
    int documentCount = INT_MAX;
    /// The most pages of a document that is not scanned, which has any number of pages up to it; 0 for the corpus's
    /// own number.
    int pagesPerDocument = 0;
    /// Whether the document operation looks for letter-spaced text, which the library does only when asked.
    bool detectsSpacing = false;
    /// The document operation splits the lines of whole flows into paragraphs anew, as it does only when asked.
    bool splitsFlowsAnew = false;
    /// Each later round learns from the samples of the rounds before it as well as from its own.
    bool learnsEveryRound = false;

    auto begin() const { return recipes.begin(); }
    auto end() const { return recipes.end(); }
    std::size_t size() const { return recipes.size(); }
    const CRecipe& operator[](std::size_t index) const { return recipes[index]; }
};

/// Every model of the system, in the order of training. The features of a stage depend only on the decisions of
/// earlier stages and its own.
const std::vector<CStage>& GetStages();

/// A name that has no recipe is an error.
const CRecipe& GetRecipe(std::u16string_view modelName);
/// The index of the stage that trains the model.
int StageOf(std::u16string_view modelName);

} // namespace Train
