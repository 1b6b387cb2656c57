#pragma once

#include "tools/train/Evaluation.h"
#include "tools/train/Samples.h"

#include <climits>

namespace Train {

struct CTrainerOptions {
    std::uint64_t seed = 1;
    /// In documents.
    CCorpusSize trainingSize = {.simulatedCount = 10000, .scannedCount = 480};
    CCorpusSize testSize = {.simulatedCount = 2000, .scannedCount = 100};
    /// Keeps the recognised pages from one run to the next.
    std::filesystem::path workFolder;
    /// The models do not depend on it.
    int jobCount = 1;
    /// From 0. The models of earlier stages are taken from the installed files.
    int firstStage = 0;
    /// How many stages are trained, from the first; all by default.
    int stageCount = INT_MAX;
    /// The model files that the library has, if any.
    std::filesystem::path installedModels;
    /// The test splits the lines of whole flows into paragraphs anew, with the recurrent network.
    bool splitsFlowsAnew = false;
    /// The test runs the document operation with the logical structure, as the library does by default.
    bool detectsLogicalStructure = true;
};

struct CTrainingResult {
    CModelSet models;
    /// On documents that no model was trained on.
    CEvaluation evaluation;
};

using CSamplesByModel = std::map<std::u16string_view, CSamples>;

/// The samples that a round of a stage that learns from every round left in the work folder for the next, by model.
CSamplesByModel LoadRoundSamples(const std::filesystem::path& workFolder, int stageIndex, int round);

/// Trains every model of the system, and writes a line to the log for each step. From then on, the library in this
/// process has no models of its own.
CTrainingResult TrainModels(const CTrainerOptions& options, std::ostream& log);

} // namespace Train
