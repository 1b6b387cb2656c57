/*
 * Gives each line of a page its probability of beginning a list item. The features calculator is
 * built first, from the whole page; then each line is described, classified and given its result
 * in place.
 */
#include "lists/items/ListItemsClassifier.h"

#include "entry/patterns/PatternsClassifier.h"
#include "entry/patterns/PatternsFolder.h"
#include "lists/items/ListItemsFeaturesCalculator.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

namespace {

// A line that no parser accepts can still be an item whose marker was misread.
constexpr float NoMarkerFactor = 0.75F;

CPatternsClassifier LoadClassifier()
{
    CPatternsClassifier classifier;
    classifier.Load(*LoadPatternsCollection(u"Lumora.ListItems.pat"), u"IsListItem4.", CListItemFeatures());
    TSL_ASSERT(classifier.HasAllInputs());
    return classifier;
}

// The model is a function-local static, so it is loaded once, on the first call, and shared by
// later ones.
float CalcProbability(const CListItemFeatures& features, const Tsl::CRect& place)
{
    static const CPatternsClassifier classifier = LoadClassifier();
    const auto probability = static_cast<float>(classifier.Classify(features, place).Probability(PositiveClass));
    // Without a marker, an estimate of 0.8 drops to 0.6.
    return features.HasMarker() ? probability : probability * NoMarkerFactor;
}

} // namespace

void CListItemsClassifier::ClassifyPage(std::span<IPreOutText* const> texts, DocumentProcessing::BlockList blocks)
{
    // Must see all texts before the first line is classified, because page totals are among the
    // features.
    const CListItemsFeaturesCalculator calculator(texts, blocks);
    for (IPreOutText* text : texts) {
        for (int index = 0; index < text->GetLineCount(); ++index) {
            IPreOutLine& line = text->GetLine(index);
            line.SetListItemProbability(CalcProbability(calculator.CalcLineFeatures(*text, index), line.ImageRect()));
        }
    }
}

} // namespace Lumora
