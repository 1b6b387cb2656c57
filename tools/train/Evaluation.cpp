/*
 * Measures how well models and the library's written pages agree with the truth of a corpus, and
 * prints the figures as Markdown tables. Evaluate has EvaluateDocument rehearse each document:
 * callbacks tally the models' answers during the run, then the judges compare the resulting pages
 * with the truth. Each document fills a CEvaluation of its own, and these are added up key by key
 * afterwards. That works because they hold plain counts and sums, from which precision, recall,
 * shares and means are worked out only when they are read.
 */
#include "tools/train/Evaluation.h"

#include "host/json/PageJson.h"
#include "hostapi/textlayout/Units.h"
#include "tessil/Archive.h"
#include "tools/train/DocumentJudge.h"
#include "tools/train/Rehearsal.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace Train {

namespace {

using Host::Json;

const char* NameOf(Source source)
{
    return Host::NameOf(source, std::array{"exact", "simulated", "scanned"});
}

// Finds the first lower end above the probability and steps back one, so 0.49 falls into 0.2, and
// 0.5 into 0.5. The probability must not be negative, or the step would leave the array. The
// result is a copy of a constant, which makes it an exact map key.
double BinOf(double probability)
{
    constexpr double LowerEnds[] = {0, 0.2, 0.5, 0.8};
    return *std::prev(std::ranges::upper_bound(LowerEnds, probability));
}

// Part 3 and rest 1 give 0.75. A rest of 0 gives 1 without dividing, which also covers the case
// where both are 0.
double Share(int part, int rest)
{
    return rest > 0 ? static_cast<double>(part) / (part + rest) : 1;
}

// Compares what the library has written into a page, as the runner prints it, with the truth.
class CPageJudge {
public:
    CPageJudge(const CRecognizedDocument& document, int pageIndex, CEvaluation& evaluation)
        : document(document), pageIndex(pageIndex), truth(document.truth, pageIndex), evaluation(evaluation)
    {
    }

    // A cell is judged as an element of its own, so tables within cells are followed too, and the
    // first paragraph of each cell counts again as the start of a text.
    void JudgeElement(const Json& element)
    {
        bool startsText = true;
        for (const Json& paragraph : element.value("paragraphs", Json::array())) {
            JudgeParagraph(paragraph, std::exchange(startsText, false));
        }
        for (const Json& cell : element.value("cells", Json::array())) {
            JudgeElement(cell);
        }
    }

private:
    const CRecognizedDocument& document;
    const int pageIndex;
    const Typeset::CPageTruth truth;
    CEvaluation& evaluation;

    // The first box of a written paragraph is the claim that a paragraph starts there; each later
    // box is the claim that none does. Each claim is held against the printed line that the box
    // covers.
    void JudgeParagraph(const Json& paragraph, bool startsText)
    {
        const bool isItem = paragraph.value("list_probability", 0.0) > 0.5;
        const Json& boxes = paragraph.at("lines");
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            const auto [left, top, right, bottom] = boxes[index].get<std::array<int, 4>>();
            const std::optional<Typeset::CLineTruth> line = truth.At({left, top, right, bottom});
            if (!line) {
                // A box that matches no printed line counts neither for nor against the library.
                continue;
            }
            // Whether a block goes on with the paragraph of another is not for the page operation to say.
            if (!startsText || index > 0 || line->StartsParagraph()) {
                // Only the first line of an element can be left out here, and only if it truly
                // continues a paragraph. It is a found start in any case, so counting it would
                // record a false one.
                Count("paragraph starts", line->StartsParagraph(), index == 0, *line);
            }
            // Only the first line of a written paragraph can be a found item. Two items that were
            // joined into one paragraph therefore give a miss for the second.
            Count("list-item starts", line->StartsListItem(), index == 0 && isItem, *line);
            if (!line->StartsListItem() || !line->lacksMarker) {
                // Only true item starts without a marker are left out, so false answers are the
                // same in both tallies and the difference lies in the hits and misses.
                Count("list-item starts, less those whose marker was lost", line->StartsListItem(),
                      index == 0 && isItem, *line);
            }
        }
    }

    // Every judged line enters the tally, but only a disagreement leaves a mistake, worded from
    // the truth's side: missed when the truth says yes, false when it says no.
    void Count(const std::string& name, bool isTrue, bool isFound, const Typeset::CLineTruth& line)
    {
        evaluation.results[{name, document.source}].Add(isTrue, isFound);
        if (isTrue != isFound) {
            evaluation.mistakes.push_back(
                DescribeMistake(name + (isTrue ? ": missed" : ": false"), document, pageIndex, line.line->Text()));
        }
    }
};

// Compares how the document operation set out the paragraphs of a page with how they were set: the side of each and
// whether it is justified, and its three indents. A paragraph whose lines come from several is not judged.
class CLayoutJudge {
public:
    CLayoutJudge(const CRecognizedDocument& document, int pageIndex, CEvaluation& evaluation)
        : document(document),
          pageIndex(pageIndex),
          truth(document.truth, pageIndex),
          resolution(document.truth.pages[pageIndex].print.resolution),
          evaluation(evaluation)
    {
    }

    void JudgeElement(const Json& element)
    {
        for (const Json& paragraph : element.value("paragraphs", Json::array())) {
            JudgeParagraph(paragraph);
        }
        for (const Json& cell : element.value("cells", Json::array())) {
            JudgeElement(cell);
        }
    }

private:
    // Indents nearer than this to the truth, in 1/7200 inch, are right.
    static constexpr int IndentTolerance = 150;
    // A point is 1/72 inch, which makes 100 units of 1/7200 inch. The tolerance of 150 units is
    // thus 1.5 points, or 6.25 pixels at 300 pixels per inch.
    static constexpr int UnitsPerPoint = 100;

    const CRecognizedDocument& document;
    const int pageIndex;
    const Typeset::CPageTruth truth;
    const int resolution;
    CEvaluation& evaluation;

    void JudgeParagraph(const Json& paragraph)
    {
        const Typeset::CParagraphTruth* source = nullptr;
        const Typeset::CPrintedLine* firstLine = nullptr;
        int lineCount = 0;
        for (const Json& box : paragraph.at("lines")) {
            const auto [left, top, right, bottom] = box.get<std::array<int, 4>>();
            const std::optional<Typeset::CLineTruth> line = truth.At({left, top, right, bottom});
            // One box without a printed line, or with a line of another paragraph, drops the whole
            // paragraph before anything is counted.
            if (!line || (source != nullptr && line->paragraph != source)) {
                return;
            }
            source = line->paragraph;
            firstLine = firstLine != nullptr ? firstLine : line->line;
            ++lineCount;
        }
        // Reached with no source only when the paragraph has no boxes at all.
        if (source == nullptr) {
            return;
        }
        const Typeset::CParagraphFormat& format = source->format;
        // Indexed by the value of Side, so the names have to stay in the order of that
        // enumeration.
        constexpr std::array SideNames = {"left", "center", "right"};
        // A single line shows nothing stretched, and a justified paragraph's last line is set as the others of its
        // side, so one line looks the same whether it is written justified or not.
        const bool isJustified = format.alignment == Typeset::Alignment::Justified;
        // A justified right-to-left paragraph of several lines is right only when written as
        // "right" and justified, since SideOf gives the side where its lines start.
        const bool isAligned =
            paragraph.value("alignment", std::string()) == SideNames[static_cast<int>(SideOf(format))] &&
            (lineCount == 1 || paragraph.value("justified", false) == isJustified);
        const std::string text = paragraph.value("text", std::string());
        const auto sideOf = [](const std::string& side, bool isJustified) {
            return side + (isJustified ? " justified" : "");
        };
        Count("paragraph alignment and justification", isAligned,
              "(" + sideOf(paragraph.value("alignment", std::string()), paragraph.value("justified", false)) + " for " +
                  sideOf(SideNames[static_cast<int>(SideOf(format))], isJustified) + ", " + LinesName(lineCount) +
                  ") " + text);
        // Where the first line starts is all that a single line shows; the other lines show the two sides.
        const auto unitsOf = [&](double pixels) {
            // The truth is in pixels of the page: 25 pixels at 300 per inch become 600 units.
            return static_cast<int>(std::lround(pixels * TextLayout::UnitsPerInch / resolution));
        };
        const auto foundOf = [&](const char* key) {
            // The written indents are in points, so 6 becomes 600 units, and a missing key counts
            // as 0.
            return static_cast<int>(std::lround(paragraph.value(key, 0.0) * UnitsPerPoint));
        };
        const bool isRightToLeft = paragraph.value("right_to_left", false);
        // The direction that was written, not the true one, picks near and far for the found and
        // the true indents alike. Left is thus compared with left and right with right even when
        // the direction came out wrong.
        const int foundNear = foundOf(isRightToLeft ? "right_indent" : "left_indent");
        const int foundFar = foundOf(isRightToLeft ? "left_indent" : "right_indent");
        const int foundFirst = foundOf("first_line_indent");
        const int trueNear = unitsOf(IndentOf(format, isRightToLeft ? Indent::Right : Indent::Left));
        const int trueFar = unitsOf(IndentOf(format, isRightToLeft ? Indent::Left : Indent::Right));
        const int trueFirst = unitsOf(VisibleFirstLineIndent(*source, *firstLine));
        const auto isNear = [](int found, int expected) { return std::abs(found - expected) <= IndentTolerance; };
        // Found indents of 0 near and 1800 first against true ones of 720 and 1080 both start the
        // first line at 1800. That is right for a single line, but with two lines the near indent
        // is off by 720 and the paragraph is wrong.
        const bool areNear = isNear(foundNear + foundFirst, trueNear + trueFirst) &&
                             (lineCount == 1 || (isNear(foundNear, trueNear) && isNear(foundFar, trueFar)));
        const std::string indents = std::to_string(foundNear) + '/' + std::to_string(trueNear) + ' ' +
                                    std::to_string(foundFar) + '/' + std::to_string(trueFar) + ' ' +
                                    std::to_string(foundFirst) + '/' + std::to_string(trueFirst);
        // The tolerance is spelled out in the name, so it has to be changed together with
        // IndentTolerance.
        Count("paragraph indents within 150 units", areNear,
              "(near, far and first line, found/true: " + indents + ", " + LinesName(lineCount) + ") " + text);
    }

    // Where the ink of a paragraph's first line starts, from its start indent. A list item whose marker is set flush
    // against an end-aligned tab stop is given the first-line indent where the pen starts, before the tab; its line
    // starts where the marker's ink does.
    static double VisibleFirstLineIndent(const Typeset::CParagraphTruth& paragraph, const Typeset::CPrintedLine& line)
    {
        const Typeset::CParagraphFormat& format = paragraph.format;
        // The emptiness checks guard the calls of front() here and below. Where any condition
        // fails, the plain first-line indent is the answer.
        const bool hasMarkerTab = paragraph.role == Typeset::Role::ListItem && line.indexInParagraph == 0 &&
                                  !format.tabs.empty() && format.tabs.front().alignment == Typeset::TabAlignment::End &&
                                  !line.words.empty();
        if (!hasMarkerTab) {
            return format.firstLineIndent;
        }
        // With the tab stop at 60, a marker 20 wide and a start indent of 30, the ink starts at
        // 40, which is 10 from the start indent.
        const double markerStart = format.tabs.front().position - line.words.front().Box().Width();
        // A marker too wide for its tab stop would give a start before the pen: at a width of 50
        // the example yields -20, and a first-line indent of 0 wins.
        return std::max(format.firstLineIndent, markerStart - format.startIndent);
    }

    static std::string LinesName(int count) { return count == 1 ? "1 line" : std::to_string(count) + " lines"; }

    // The share of right answers is the recall of the tally.
    void Count(const std::string& name, bool isRight, const std::string& text)
    {
        // Nothing is ever added as false under these names, so their precision prints as 1 and
        // says nothing.
        evaluation.results[{name, document.source}].Add(true, isRight);
        if (!isRight) {
            evaluation.mistakes.push_back(DescribeMistake(name + ": wrong", document, pageIndex, text));
        }
    }
};

// The document operation takes the documents one at a time, so only the first ones go through it; their figures are
// those of the whole analysis.
constexpr int DocumentOperationDocumentCount = 400;

// The first item of a sequence begins the run, whatever the network says of it.
void JudgeSequence(const CSequenceQuestion& question, Source source, CEvaluation& evaluation)
{
    const std::string name = Tsl::ToUtf8(question.recipe.name);
    for (std::size_t item = 1; item < question.labels.size(); ++item) {
        // An item without a label has no known truth and enters neither the tally nor the
        // calibration.
        if (const std::optional<bool> label = question.labels[item]) {
            const double answer = question.answers[item];
            evaluation.models[{name, source}].Add(*label, answer > 0.5);
            // The key has no source, so the bins of a model gather its answers from exact,
            // simulated and scanned documents together.
            evaluation.calibration[{name, BinOf(answer)}].Add({1, *label, answer});
        }
    }
}

} // namespace

void JudgeLayout(const CRecognizedDocument& document, int pageIndex, const Json& page, CEvaluation& evaluation)
{
    CLayoutJudge judge(document, pageIndex, evaluation);
    for (const Json& element : page.value("elements", Json::array())) {
        judge.JudgeElement(element);
    }
}

namespace {

// The index is the document's place in the corpus and decides whether the document operation runs.
// Everything is written into the local evaluation, so calls for different documents share no
// results.
CEvaluation EvaluateDocument(const CRecognizedDocument& document, int index, const CModelSet& models,
                             const CRehearsalOptions& settings)
{
    CEvaluation evaluation;
    const Operations operations =
        index < DocumentOperationDocumentCount ? Operations::PageAndDocument : Operations::Page;
    const CAnswerers answerers{models, static_cast<int>(GetStages().size())};
    // A model of letter spacing is judged as it was trained, with the detector on, which the library runs only when
    // asked; the figures of the whole analysis then include what it writes.
    const bool judgesSpacing =
        std::ranges::any_of(models, [](const auto& model) { return GetStages()[StageOf(model.first)].detectsSpacing; });
    const SpacingDetection spacing = judgesSpacing ? SpacingDetection::On : SpacingDetection::Off;
    // Only two fields are taken from the settings; runsPagesAlone and onSequence are set here,
    // whatever the caller put into them. Pages run alone only where the document operation runs
    // too, since only JudgeDocument uses that output.
    const CRehearsalOptions options{.splitsFlowsAnew = settings.splitsFlowsAnew,
                                    .detectsLogicalStructure = settings.detectsLogicalStructure,
                                    .runsPagesAlone = operations == Operations::PageAndDocument,
                                    .onSequence = [&](const CSequenceQuestion& question) {
                                        if (models.contains(question.recipe.name)) {
                                            JudgeSequence(question, document.source, evaluation);
                                        }
                                    }};
    const auto onQuestion = [&](const CQuestion& question) {
        // The truth answers for a model that was not trained, which would say nothing of it.
        if (!models.contains(question.recipe.name)) {
            return;
        }
        const std::string name = Tsl::ToUtf8(question.recipe.name);
        // A recipe with a scope gets a separate tally for each scope, while the calibration below
        // stays under the plain name and pools them.
        const std::string scope =
            question.recipe.scope != nullptr
                ? name + ", " + std::string(question.recipe.scope(question.featureNames, question.features))
                : name;
        evaluation.models[{scope, document.source}].Add(question.label, question.answer > 0.5);
        evaluation.calibration[{name, BinOf(question.answer)}].Add({1, question.label, question.answer});
    };
    const CRehearsal rehearsal = Rehearse(document, operations, spacing, answerers, onQuestion, options);
    // From here on index counts pages and hides the parameter, which counts documents. The
    // position of a page in the output is taken as its index in the truth, so both have to be in
    // the same order.
    for (int index = 0; index < std::ssize(rehearsal.pages); ++index) {
        CPageJudge judge(document, index, evaluation);
        for (const Json& element : rehearsal.pages[index].value("elements", Json::array())) {
            judge.JudgeElement(element);
        }
    }
    for (int index = 0; index < std::ssize(rehearsal.documentPages); ++index) {
        JudgeLayout(document, index, rehearsal.documentPages[index], evaluation);
    }
    if (!rehearsal.documentPages.empty()) {
        JudgeDocument(document, rehearsal.documentPages, rehearsal.pages, rehearsal.pagesAlone, evaluation);
    }
    return evaluation;
}

// Serves every map whose values can add another of their kind. Looking up a key that the total
// lacks creates a zero entry first, so keys that occur in a single document are kept.
template<class Tallies>
void AddTallies(Tallies& total, const Tallies& part)
{
    for (const auto& [key, tally] : part) {
        total[key].Add(tally);
    }
}

void PrintSizes(const CModelSet& models, std::ostream& output)
{
    constexpr int BytesPerKilobyte = 1024;
    output << "| model | features | samples | trees | depth | KB |\n|---|--:|--:|--:|--:|--:|\n";
    for (const auto& [name, model] : models) {
        output << "| " << Tsl::ToUtf8(name) << " | " << model.featureNames.Size() << " | " << model.sampleCount
               << " | ";
        // A network's samples are the items of its sequences, and its size is that of its recurrent state.
        if (model.network != nullptr) {
            // A model is measured by storing it to memory. The trees are read only when there is
            // no network, so one of the two has to be present.
            output << "recurrent, state " << GetRecipe(name).network.stateSize << " | - | "
                   << Tsl::StoreToMemory(*model.network).bytes.Size() / BytesPerKilobyte << " |\n";
            continue;
        }
        output << model.trees->TreeCount() << " | " << GetRecipe(name).shape.depth << " | "
               << Tsl::StoreToMemory(*model.trees).bytes.Size() / BytesPerKilobyte << " |\n";
    }
}

void PrintTallies(std::string_view heading, const CEvaluation::CTallies& tallies, std::ostream& output)
{
    output << "\n| " << heading << " | reading | true cases | precision | recall | F1 |\n|---|---|--:|--:|--:|--:|\n";
    output << std::fixed << std::setprecision(4);
    for (const auto& [key, tally] : tallies) {
        const auto& [name, source] = key;
        // True cases are the hits and the misses; false answers show only in the precision and F1.
        output << "| " << name << " | " << NameOf(source) << " | " << tally.hitCount + tally.missedCount << " | "
               << tally.Precision() << " | " << tally.Recall() << " | " << tally.F1() << " |\n";
    }
}

void PrintShares(const CEvaluation& evaluation, std::ostream& output)
{
    output << "\n| after the document operation | reading | cases | right |\n|---|---|--:|--:|\n";
    output << std::fixed << std::setprecision(4);
    for (const auto& [key, share] : evaluation.shares) {
        output << "| " << key.first << " | " << NameOf(key.second) << " | " << share.count << " | " << share.Value()
               << " |\n";
    }
}

// A ratio above 1 means too many were found: 12 found for 8 true ones print as 1.5. Without true
// ones it prints as 1 whatever was found, so read it together with the two counts.
void PrintCounts(const CEvaluation& evaluation, std::ostream& output)
{
    output << "\n| counted after the document operation | reading | found | true | found per true |\n"
              "|---|---|--:|--:|--:|\n";
    output << std::fixed << std::setprecision(4);
    for (const auto& [key, counts] : evaluation.counts) {
        output << "| " << key.first << " | " << NameOf(key.second) << " | " << counts.foundCount << " | "
               << counts.trueCount << " | "
               << (counts.trueCount > 0 ? static_cast<double>(counts.foundCount) / counts.trueCount : 1.0) << " |\n";
    }
}

void PrintCalibration(const CEvaluation& evaluation, std::ostream& output)
{
    output << "\n| model | probability from | questions | mean probability | true share |\n|---|--:|--:|--:|--:|\n";
    for (const auto& [key, bin] : evaluation.calibration) {
        // The bins made in JudgeSequence and EvaluateDocument come into being with their first
        // question, so their count is at least 1 when it divides.
        output << "| " << key.first << " | " << std::setprecision(1) << key.second << std::setprecision(4) << " | "
               << bin.count << " | " << bin.answerSum / bin.count << " | "
               << static_cast<double>(bin.trueCount) / bin.count << " |\n";
    }
}

} // namespace

void CShare::Add(bool isRight)
{
    Add({.rightCount = isRight, .count = 1});
}

void CShare::Add(const CShare& other)
{
    rightCount += other.rightCount;
    count += other.count;
}

// Share takes the wrong answers as the rest, not the total: 3 right of 4 are passed as 3 and 1.
double CShare::Value() const
{
    return Share(rightCount, count - rightCount);
}

// The page is numbered from 1 here, so page index 2 of the document with seed 17 reads as 17/3
// after the name of its source.
std::string DescribeMistake(const std::string& what, const CRecognizedDocument& document, int pageIndex,
                            const std::string& text)
{
    return what + ": " + NameOf(document.source) + ' ' + std::to_string(document.seed) + '/' +
           std::to_string(pageIndex + 1) + ' ' + text;
}

void CComparedCounts::Add(const CComparedCounts& other)
{
    foundCount += other.foundCount;
    trueCount += other.trueCount;
}

// The answers are kept as a sum, because means of bins of different sizes could not simply be
// added.
void CCalibrationBin::Add(const CCalibrationBin& other)
{
    count += other.count;
    trueCount += other.trueCount;
    answerSum += other.answerSum;
}

// A rightly given no falls into none of the three counts, so a tally cannot tell how many
// questions were asked.
void CTally::Add(bool truth, bool answer)
{
    Add({.hitCount = truth && answer, .falseCount = !truth && answer, .missedCount = truth && !answer});
}

void CTally::Add(const CTally& other)
{
    hitCount += other.hitCount;
    falseCount += other.falseCount;
    missedCount += other.missedCount;
}

double CTally::Precision() const
{
    return Share(hitCount, falseCount);
}

double CTally::Recall() const
{
    return Share(hitCount, missedCount);
}

// This equals the harmonic mean of precision and recall. Hits 6, false 2 and missed 4 give a
// precision of 0.75, a recall of 0.6 and an F1 of 12 / 18, about 0.667.
double CTally::F1() const
{
    return Share(2 * hitCount, falseCount + missedCount);
}

CEvaluation Evaluate(const CCorpus& corpus, const CModelSet& models, const CRehearsalOptions& settings)
{
    // Sized before the loop so that each call writes only its own element and the vector never
    // moves. Adding the parts in index order below keeps the totals and the list of mistakes
    // independent of the order in which documents are finished.
    std::vector<CEvaluation> parts(corpus.Size());
    corpus.ForEach([&](const CRecognizedDocument& document, int index) {
        parts[index] = EvaluateDocument(document, index, models, settings);
    });

    CEvaluation total;
    for (const CEvaluation& part : parts) {
        AddTallies(total.models, part.models);
        AddTallies(total.calibration, part.calibration);
        AddTallies(total.results, part.results);
        AddTallies(total.shares, part.shares);
        AddTallies(total.counts, part.counts);
        total.mistakes.insert(total.mistakes.end(), part.mistakes.begin(), part.mistakes.end());
    }
    return total;
}

void PrintReport(const CModelSet& models, const CEvaluation& evaluation, std::ostream& output)
{
    PrintSizes(models, output);
    // Has to come before PrintCalibration, which sets only the precision and relies on the fixed
    // notation that this call leaves on the stream. The stream keeps these settings after the
    // report.
    PrintTallies("model", evaluation.models, output);
    PrintCalibration(evaluation, output);
    PrintTallies("result", evaluation.results, output);
    PrintShares(evaluation, output);
    PrintCounts(evaluation, output);
}

} // namespace Train
