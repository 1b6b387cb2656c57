#include "tools/train/Rehearsal.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsClassifier.h"
#include "host/objects/services/PageContext.h"
#include "host/ocr/HostPageBuilder.h"

namespace Train {

namespace {

// Answers for all models while one page is analysed.
class CPrompter final : public Lumora::CClassifierInterceptor {
public:
    CPrompter(Typeset::CPageTruth truth, const CModelSet& models,
              const std::function<void(const CQuestion&)>& onQuestion)
        : truth(std::move(truth)), models(models), onQuestion(onQuestion)
    {
    }

    std::optional<Kelpa::CClassificationResult> OnClassify(const Lumora::CPatternsClassifier& classifier,
                                                           std::span<const float> features,
                                                           const Tsl::CRect& place) override
    {
        const CRecipe& recipe = GetRecipe(classifier.ModelName());
        const std::optional<Typeset::CLineTruth> line = truth.At(place);
        const std::optional<bool> label = line ? recipe.label(*line) : std::nullopt;
        const auto model = models.find(recipe.name);
        const Kelpa::CClassificationResult answer = model != models.end()
                                                        ? model->second.trees->Classify(features)
                                                        : Kelpa::CClassificationResult(label.value_or(false));
        if (label) {
            onQuestion({recipe, classifier.FeatureNames(), features, *label, answer.Probability(1)});
        }
        return answer;
    }

private:
    const Typeset::CPageTruth truth;
    const CModelSet& models;
    const std::function<void(const CQuestion&)>& onQuestion;
};

} // namespace

std::vector<Tsl::CPtr<Host::CPage>> Rehearse(const CRecognizedDocument& document, const CModelSet& models,
                                             const std::function<void(const CQuestion&)>& onQuestion)
{
    const auto params = Tsl::MakeObject<Lumora::CLumoraParams>();
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    for (int index = 0; index < std::ssize(document.pages); ++index) {
        CPrompter prompter({document.truth, index}, models, onQuestion);
        Host::CPage& page = *pages.emplace_back(Host::BuildHostPage(document.pages[index], index));
        const auto context = Tsl::MakeObject<Host::CPageContext>();
        Lumora::CTextLumorizer().ProcessPage(&page, page.ListBlocks(), params.Get(), context.Get(), nullptr);
    }
    return pages;
}

} // namespace Train
