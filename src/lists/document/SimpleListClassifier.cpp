#include "lists/document/SimpleListClassifier.h"

#include "entry/patterns/PatternsFolder.h"
#include "lists/document/SimpleListHypothesisFeatures.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

const CSimpleListClassifier& CSimpleListClassifier::GetModel()
{
    // The model outlives the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CSimpleListClassifier model;
    return model;
}

CSimpleListClassifier::CSimpleListClassifier()
{
    classifier.Load(*LoadPatternsCollection(u"Lumora.SimpleListHypothesis.pat"), u"IsChildItem2.",
                    CSimpleListHypothesisFeatures());
    TSL_ASSERT(classifier.HasAllInputs());
}

float CSimpleListClassifier::Classify(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis& parent,
                                      const CSimpleListLineInfo& line, float& bonus) const
{
    const CSimpleListHypothesisFeatures features =
        CSimpleListHypothesisFeaturesCalculator::CalcFeatures(context, parent, line);
    bonus = ContinuationBonus(features);
    const Tsl::CRect place = line.line != nullptr ? line.line->GetLetterRect() : Tsl::CRect();
    return static_cast<float>(classifier.Classify(features, place).Probability(PositiveClass));
}

float CSimpleListClassifier::ContinuationBonus(const CSimpleListHypothesisFeatures& features)
{
    const float continuation = features.values[CSimpleListHypothesisFeatures::ContinuationPosition];
    const float numeratorSuffix = features.values[CSimpleListHypothesisFeatures::NumeratorSuffixPosition];
    return continuation > 0 && numeratorSuffix <= 0 ? 0.0F : continuation;
}

} // namespace Lumora
