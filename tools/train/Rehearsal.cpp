/*
 * Runs the library's page operation on each page of a recognised document and, when asked, the
 * document operation on the whole, while answering the questions that the library puts to its
 * classifiers. A prompter works out each question's label from the truth about the current page or
 * document, then answers from the model set, from that truth, or leaves the answer to the library.
 * Labelled questions go to the caller's callbacks, which is how samples are gathered. The prompter
 * sees the truth through two pointers, so the page must be set before its page operation and the
 * document before the document operation. The results come back as JSON with boxes in image
 * coordinates.
 */
#include "tools/train/Rehearsal.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsClassifier.h"
#include "host/fonts/CachedFontServices.h"
#include "host/fonts/FontClasses.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/services/PageContext.h"
#include "host/ocr/HostPageBuilder.h"
#include "lumora/LumoraFontFactories.h"
#include "tessil/Registry.h"
#include "tools/lumora/DocumentJson.h"

#include <algorithm>
#include <mutex>

namespace Train {

namespace {

// Answers for all models while a document is analysed: the set's models for themselves, the others with the truth.
class CPrompter final : public Lumora::CClassifierInterceptor {
public:
    CPrompter(const CAnswerers& answerers, const std::function<void(const CQuestion&)>& onQuestion,
              const std::function<void(const CSequenceQuestion&)>& onSequence)
        : answerers(answerers), onQuestion(onQuestion), onSequence(onSequence)
    {
    }

    /// The page whose page operation runs.
    void SetPage(const Typeset::CPageTruth* page) { currentPage = page; }
    /// The document whose document operation runs.
    void SetDocument(const CDocumentTruth* document) { currentDocument = document; }

    // Page questions are labelled by the line found at `place`. With no page set, no line there or
    // no label rule in the recipe, the label stays empty and `Answer` still decides what the
    // library gets.
    std::optional<Kelpa::CClassificationResult> OnClassify(const Lumora::CPatternsClassifier& classifier,
                                                           std::span<const float> features,
                                                           const Tsl::CRect& place) override
    {
        const CRecipe& recipe = GetRecipe(classifier.ModelName());
        const std::optional<Typeset::CLineTruth> line = currentPage != nullptr ? currentPage->At(place) : std::nullopt;
        const std::optional<bool> label = line && recipe.label != nullptr ? recipe.label(*line) : std::nullopt;
        return Answer(recipe, classifier, features, label);
    }

    std::optional<Kelpa::CClassificationResult> OnClassifyParts(const Lumora::CPatternsClassifier& classifier,
                                                                std::span<const float> features,
                                                                const Lumora::IClassifiedParts& parts) override
    {
        const CRecipe& recipe = GetRecipe(classifier.ModelName());
        // The document is set just before the document operation, so a parts question asked during
        // a page operation has no label.
        const std::optional<bool> label = recipe.partsLabel != nullptr && currentDocument != nullptr
                                              ? recipe.partsLabel(CPartsTruth(*currentDocument, parts))
                                              : std::nullopt;
        return Answer(recipe, classifier, features, label);
    }

    // A trained network of the set answers for itself; without one the truth answers, and an item that it does not
    // know is left undecided, neither split from the item before nor joined to it.
    std::optional<std::vector<float>> OnClassifySequence(std::u16string_view modelName,
                                                         std::span<const Tsl::CUnicodeString> featureNames,
                                                         std::span<const float> features,
                                                         const Lumora::IClassifiedParts& parts) override
    {
        constexpr float Undecided = 0.5F;
        const CRecipe& recipe = GetRecipe(modelName);
        const auto model = answerers.models.find(recipe.name);
        // Returning nothing leaves the sequence to the library. That happens without a rule or a
        // document, and for a model of an earlier stage that the set lacks: with `stage` 2, a
        // missing model of stage 1 is passed over, while a missing one of stage 2 is answered by
        // the truth.
        if (recipe.sequenceLabel == nullptr || currentDocument == nullptr ||
            (model == answerers.models.end() && StageOf(recipe.name) < answerers.stage)) {
            return std::nullopt;
        }
        const CPartsTruth truth(*currentDocument, parts);
        // One entry for each item, in the order of the parts; the truth's answers below keep that
        // order and length.
        std::vector<std::optional<bool>> labels(parts.Count());
        for (int part = 0; part < parts.Count(); ++part) {
            labels[part] = recipe.sequenceLabel(truth, part);
        }
        std::vector<float> answers;
        // A set entry for a recipe with a sequence rule must hold a network, since it is
        // dereferenced unchecked.
        if (model != answerers.models.end()) {
            answers = RunSequenceNetwork(*model->second.network, featureNames, features);
        } else {
            // Labels true, unknown, false become 1, 0.5, 0.
            std::ranges::transform(labels, std::back_inserter(answers), [](std::optional<bool> label) {
                return label ? static_cast<float>(*label) : Undecided;
            });
        }
        // The callback is optional, and calling an empty `std::function` throws, so it is tested
        // first. One known item is enough for the sequence to be reported; the unknown ones stay
        // empty in `labels`.
        if (onSequence && std::ranges::any_of(labels, [](std::optional<bool> label) { return label.has_value(); })) {
            // The question refers to the local labels and answers, so a callback must copy what it
            // wants to keep.
            onSequence({recipe, featureNames, features, labels, answers});
        }
        return answers;
    }

private:
    // These are references, not copies: the answerers and both callbacks must outlive the
    // prompter, and a temporary passed for one of them would dangle.
    const CAnswerers& answerers;
    const std::function<void(const CQuestion&)>& onQuestion;
    const std::function<void(const CSequenceQuestion&)>& onSequence;
    const Typeset::CPageTruth* currentPage = nullptr;
    const CDocumentTruth* currentDocument = nullptr;

    // Shared end of page and parts questions. A model in the set classifies the features;
    // otherwise the truth is the answer, except that an earlier stage's model goes to the
    // library's own classifier if that has one loaded. In this last case nothing is reported, even
    // when the label is known.
    std::optional<Kelpa::CClassificationResult> Answer(const CRecipe& recipe,
                                                       const Lumora::CPatternsClassifier& classifier,
                                                       std::span<const float> features, std::optional<bool> label)
    {
        const auto model = answerers.models.find(recipe.name);
        if (model == answerers.models.end() && StageOf(recipe.name) < answerers.stage && classifier.HasModel()) {
            return std::nullopt;
        }
        // A question without a label is answered with no when the truth has to answer.
        bool truth = label.value_or(false);
        // The oracle changes only the answer, and only for a first-round model; the label reported
        // below stays the real one. If the set holds the model, its trees answer and the oracle's
        // result goes unused.
        if (label && recipe.oracle != nullptr &&
            std::ranges::find(answerers.firstRound, recipe.name) != answerers.firstRound.end()) {
            truth = recipe.oracle(*label, classifier.FeatureNames(), features);
        }
        const Kelpa::CClassificationResult answer = model != answerers.models.end()
                                                        ? model->second.trees->Classify(features)
                                                        : Kelpa::CClassificationResult(truth);
        // Reported whoever answered, so the receiver can compare the label with the probability
        // that the library was given. An unlabelled question gets its answer but yields no sample.
        if (label) {
            onQuestion({recipe, classifier.FeatureNames(), features, *label, answer.Probability(1)});
        }
        return answer;
    }
};

// The fonts that the runner offers, made once; a host registers their classes before it loads the library.
const Lumora::ILumoraFontFactories* FontFactories()
{
    // The language runs this initialiser once even if several threads arrive together. The static
    // keeps ownership, so the raw pointer returned stays valid for later calls.
    static const Tsl::CPtr<Lumora::ILumoraFontFactories> factories = [] {
        Host::RegisterFontClasses();
        auto made = Tsl::CreateObject<Lumora::ILumoraFontFactories>(Lumora::ILumoraFontFactories::ClassName);
        const Host::CCachedFontServices services;
        made->SetNormalFontFactory(services.GetFontFactory(Fonts::FontKind::Installed));
        made->SetPdfFontFactory(services.GetFontFactory(Fonts::FontKind::PdfTextLayer));
        return made;
    }();
    return factories.Get();
}

// Element i is the id of page i, the same order as the turns that are passed beside these ids to
// the document's truth.
std::vector<std::int32_t> PageIdsOf(const Host::CDocument& document)
{
    std::vector<std::int32_t> ids;
    ids.reserve(document.GetPageCount());
    for (int index = 0; index < document.GetPageCount(); ++index) {
        ids.push_back(document.GetPage(index).GetId());
    }
    return ids;
}

// The boxes of the output stand where they are on the image that was read, however the reader turned the page.
Typeset::CPageTruth::CToImage TurnToImage(const Host::CPageTurn& turn)
{
    // The turn is captured by reference, so the function must not outlive the recognised page that
    // holds it.
    return [&turn](const Tsl::CRect& box) { return turn.ToImage(box); };
}

// The page operation of a host that wants the fonts of each page written by the page operation itself.
Host::Json ProcessPageAlone(const CRecognizedDocument& document, int index, const Lumora::ILumoraParams& params,
                            const CAnswerers& answerers)
{
    // A clone, because the caller goes on using its own parameters for the remaining pages and for
    // the document operation.
    const Tsl::CPtr<Lumora::ILumoraParams> ownFonts = Lumora::CloneLumoraParams(params);
    ownFonts->SetFontDetectionMode(Lumora::FontDetectionMode::Fast);
    // Both callbacks are named variables since the prompter keeps references to them. Single
    // questions are called without a test and need a real function that does nothing; the sequence
    // callback may stay empty.
    const std::function<void(const CQuestion&)> ignoreQuestion = [](const CQuestion&) {};
    const std::function<void(const CSequenceQuestion&)> ignoreSequence;
    const Typeset::CPageTruth pageTruth(document.truth, index, TurnToImage(document.pages[index].turn));
    CPrompter quiet(answerers, ignoreQuestion, ignoreSequence);
    quiet.SetPage(&pageTruth);
    // Built afresh from the recognised page, so that this run does not start from what the first
    // one wrote.
    const Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(document.pages[index], index);
    const auto context = Tsl::MakeObject<Host::CPageContext>();
    Lumora::CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), ownFonts.Get(), context.Get(), nullptr);
    Host::Json json = Host::PageToJson(*page, index);
    Host::MoveBoxes(json, TurnToImage(document.pages[index].turn));
    return json;
}

} // namespace

// Pages are processed in order, and each result is turned into JSON before its page is put away.
// `onQuestion` is called untested and must not be empty. With `Operations::Page` the function
// returns after the pages, leaving `documentPages` empty.
CRehearsal Rehearse(const CRecognizedDocument& document, Operations operations, SpacingDetection spacing,
                    const CAnswerers& answerers, const std::function<void(const CQuestion&)>& onQuestion,
                    const CRehearsalOptions& options)
{
    const auto params = Tsl::MakeObject<Lumora::CLumoraParams>();
    if (spacing == SpacingDetection::On) {
        // Added to the attributes already set, so the defaults stay on.
        params->SetFontDetectionAttributes(params->GetFontDetectionAttributes() | Lumora::FDA_DetectSpacing);
    }
    params->SetFlag(Lumora::QF_ReextractParagraphsOnDocumentLevel, options.splitsFlowsAnew);
    params->SetFlag(Lumora::QF_NeedDetectLogicalStructure, options.detectsLogicalStructure);
    CPrompter prompter(answerers, onQuestion, options.onSequence);
    CRehearsal rehearsal;
    // The pages are put away as a host does before the document operation.
    const auto hostDocument = Tsl::MakeObject<Host::CDocument>();
    for (int index = 0; index < std::ssize(document.pages); ++index) {
        // Lives for one pass of the loop, while the prompter holds a pointer to it; the next pass
        // replaces that pointer.
        const Typeset::CPageTruth pageTruth(document.truth, index, TurnToImage(document.pages[index].turn));
        prompter.SetPage(&pageTruth);
        const Tsl::CPtr<Host::CPage> page = Host::BuildHostPage(document.pages[index], index);
        const auto context = Tsl::MakeObject<Host::CPageContext>();
        Lumora::CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), params.Get(), context.Get(), nullptr);
        // Taken before the page is unloaded below, and its boxes are then moved from the turned
        // page back to the image.
        rehearsal.pages.push_back(Host::PageToJson(*page, index));
        Host::MoveBoxes(rehearsal.pages.back(), TurnToImage(document.pages[index].turn));
        if (options.runsPagesAlone) {
            rehearsal.pagesAlone.push_back(ProcessPageAlone(document, index, *params, answerers));
        }
        hostDocument->GetStructure().UnloadPage(hostDocument->AddPage(page));
    }
    // The last page's truth is gone by now, so the pointer must be cleared. Page questions asked
    // from here on have no label.
    prompter.SetPage(nullptr);
    if (operations == Operations::Page) {
        return rehearsal;
    }

    // Entry i belongs to page i, matching the ids from `PageIdsOf`.
    std::vector<Typeset::CPageTruth::CToImage> toImage;
    toImage.reserve(document.pages.size());
    for (const Host::COcrPage& page : document.pages) {
        toImage.push_back(TurnToImage(page.turn));
    }
    const CDocumentTruth truth(document.truth, PageIdsOf(*hostDocument), toImage);
    prompter.SetDocument(&truth);
    // One mutex for the whole process. The lock is held until the return, so it covers reading the
    // pages out as well; the page operations above run outside it and can overlap between threads.
    static std::mutex documentOperation;
    const std::scoped_lock lock(documentOperation);
    Lumora::CTextLumorizer().ProcessDocument(hostDocument.Get(), params.Get(), FontFactories(), nullptr);
    Runner::ForEachPageJson(*hostDocument, [&rehearsal, &document](int index, Host::Json& json) {
        Host::MoveBoxes(json, TurnToImage(document.pages[index].turn));
        rehearsal.documentPages.push_back(std::move(json));
    });
    return rehearsal;
}

// Parts and sequence rules get their truth from the document, which is set only for that
// operation. Recipes with nothing but a line label give false, as does an empty list.
bool NeedsDocumentOperation(std::span<const CRecipe> recipes)
{
    return std::ranges::any_of(
        recipes, [](const CRecipe& recipe) { return recipe.partsLabel != nullptr || recipe.sequenceLabel != nullptr; });
}

} // namespace Train
