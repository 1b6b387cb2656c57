#pragma once

#include "tools/train/Corpus.h"
#include "tools/train/ModelSet.h"
#include "tools/train/Rehearsal.h"

#include <iosfwd>

namespace Train {

/// Counts the answers to a yes-or-no question.
struct CTally {
    int hitCount = 0;
    int falseCount = 0;
    int missedCount = 0;

    void Add(bool truth, bool answer);
    void Add(const CTally& other);

    /// Each is 1 when there was nothing to get wrong.
    double Precision() const;
    double Recall() const;
    double F1() const;
};

/// Counts how often a value came out right.
struct CShare {
    int rightCount = 0;
    int count = 0;

    void Add(bool isRight);
    void Add(const CShare& other);

    /// 1 when there was nothing to get wrong.
    double Value() const;
};

/// How many of a thing came out against how many there truly are, such as the formattings of the documents against
/// their true styles.
struct CComparedCounts {
    long long foundCount = 0;
    long long trueCount = 0;

    void Add(const CComparedCounts& other);
};

/// The answers of a model that fall into one range of probabilities. In a calibrated model, their mean is the share
/// of the questions that are truly of class 1.
struct CCalibrationBin {
    int count = 0;
    int trueCount = 0;
    double answerSum = 0;

    void Add(const CCalibrationBin& other);
};

/// How well the library does with a set of models.
struct CEvaluation {
    using CTallies = std::map<std::pair<std::string, Source>, CTally>;

    /// Over the questions that each model was asked.
    CTallies models;
    /// By model and the lower end of the range.
    std::map<std::pair<std::string, double>, CCalibrationBin> calibration;
    /// Over all lines of what the library has written into the pages.
    CTallies results;
    /// Over the lines, paragraphs, words or pages that went through the document operation, by what is right.
    std::map<std::pair<std::string, Source>, CShare> shares;
    /// Over the documents that went through the document operation, by what is counted.
    std::map<std::pair<std::string, Source>, CComparedCounts> counts;
    /// One line of text for each wrong result.
    std::vector<std::string> mistakes;
};

/// A line of text that says where a result came out wrong, and what.
std::string DescribeMistake(const std::string& what, const CRecognizedDocument& document, int pageIndex,
                            const std::string& text);

/// Compares the alignment, justification and indents that the document operation gave the paragraphs of a page, as
/// the runner prints it, with how they were set.
void JudgeLayout(const CRecognizedDocument& document, int pageIndex, const Host::Json& page, CEvaluation& evaluation);

/// The document operation runs with the given settings, whose sequences are told to the judge instead; when it splits
/// the lines of whole flows into paragraphs anew, the recurrent network is judged on each line after the first of a
/// sequence.
CEvaluation Evaluate(const CCorpus& corpus, const CModelSet& models, const CRehearsalOptions& settings = {});

/// Prints the sizes of the models and the figures, as the Markdown tables of models/README.md.
void PrintReport(const CModelSet& models, const CEvaluation& evaluation, std::ostream& output);

} // namespace Train
