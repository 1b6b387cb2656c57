/*
 * Reads the command line into the trainer's options, trains or only tests the models, and reports
 * the result. Options write straight into local variables during parsing; afterwards the one-based
 * stage numbers become a zero-based start and a count. Trained models go to the output folder,
 * while mistakes and the report go to standard output.
 */
#include "tessil/SettingsStore.h"
#include "tools/lumora/ParallelFor.h"
#include "tools/train/Recipes.h"
#include "tools/train/Trainer.h"

#include <CLI/CLI.hpp>

#include <iostream>

// The try block spans the whole body, so a standard exception from the settings, the training or
// the saving ends in the handler below. The locals are already destroyed there, so it can read
// none of the options.
int main(int argc, char** argv)
try {
    Train::CTrainerOptions options{.jobCount = Runner::CoreCount()};
    std::filesystem::path outputFolder;
    bool printsMistakes = false;

    CLI::App app("Trains the library's models on generated documents, and prints how good they are.", "lumora-train");
    // Applies only to options added after it, so it comes first. An option given twice takes its
    // last value instead of failing the parse.
    app.option_defaults()->always_capture_default()->take_last();
    const auto addCount = [&](const char* name, int& count, const char* description) {
        app.add_option(name, count, description)->check(CLI::NonNegativeNumber.description(""));
    };
    app.add_option("-o,--output", outputFolder, "Write the model files into this folder")->required();
    app.add_option("--work", options.workFolder, "Keep the recognised pages in this folder")->required();
    app.add_option("--seed", options.seed, "Decides all documents");
    addCount("--simulated", options.trainingSize.simulatedCount, "Training documents for the imagined recogniser");
    addCount("--scanned", options.trainingSize.scannedCount, "Training documents for Tesseract");
    addCount("--test-simulated", options.testSize.simulatedCount, "Test documents for the imagined recogniser");
    addCount("--test-scanned", options.testSize.scannedCount, "Test documents for Tesseract");
    app.add_option("--jobs", options.jobCount, "Use this many threads")->check(CLI::PositiveNumber.description(""));
    app.add_flag("--mistakes", printsMistakes, "List the lines of the test documents that come out wrong");
    int firstStage = 1;
    app.add_option("--first-stage", firstStage, "Take the models of earlier stages from the output folder")
        ->check(CLI::Range(1, static_cast<int>(Train::GetStages().size())).description(""));
    int lastStage = static_cast<int>(Train::GetStages().size());
    app.add_option("--last-stage", lastStage, "Train no stage after this one")
        ->check(CLI::Range(1, static_cast<int>(Train::GetStages().size())).description(""));
    bool testsOnly = false;
    CLI::Option* testOnlyFlag =
        app.add_flag("--test-only", testsOnly, "Train nothing: test the models of the output folder");
    bool withoutLogicalStructure = false;
    app.add_flag("--no-logical-structure", withoutLogicalStructure,
                 "Test with the document operation run without the logical structure: no sections, columns or frames "
                 "are sought")
        ->needs(testOnlyFlag);
    std::filesystem::path settingsFile;
    app.add_option("--settings", settingsFile, "Test with the library's settings read from this INI file")
        ->needs(testOnlyFlag);
    app.add_flag("--split-flows-anew", options.splitsFlowsAnew,
                 "Test with the lines of whole flows split into paragraphs anew by the recurrent network");
    // Returns from main on a parse error or a request for help, so the code below sees only
    // checked values.
    CLI11_PARSE(app, argc, argv);
    options.firstStage = firstStage - 1;
    // With --first-stage 3 and --last-stage 5 the start is 2 and the count 5 - 2 = 3: stages 3, 4
    // and 5.
    options.stageCount = testsOnly ? 0 : lastStage - options.firstStage;
    // Nothing is learnt, so no training document need be read; the test documents stay those of the seed.
    if (testsOnly) {
        options.trainingSize = {};
    }
    // The models are trained with the default settings only, so settings are taken only where nothing is learnt.
    if (!settingsFile.empty()) {
        Tsl::LoadSettings(settingsFile.u16string());
    }
    options.installedModels = outputFolder;
    options.detectsLogicalStructure = !withoutLogicalStructure;

    const auto [models, evaluation] = Train::TrainModels(options, std::cerr);
    if (!testsOnly) {
        // The output folder is also the base, so a model not trained in this run keeps the version
        // already there, and a file left without any model is not written.
        Train::SaveModels(models, outputFolder, {.base = outputFolder, .writesEmptyFiles = false});
    }
    if (printsMistakes) {
        std::ranges::copy(evaluation.mistakes, std::ostream_iterator<std::string>(std::cout, "\n"));
    }
    Train::PrintReport(models, evaluation, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lumora-train: " << error.what() << '\n';
    return EXIT_FAILURE;
}
