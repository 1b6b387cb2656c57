#include "lists/document/SimpleListClassifier.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "lists/document/SimpleListHypothesisFeatures.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/FileSystem.h"
#include "tessil/MemoryManager.h"
#include "tessil/Registry.h"

#include <filesystem>

namespace Lumora {

const CSimpleListClassifier& CSimpleListClassifier::GetModel()
{
    // The model outlives the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CSimpleListClassifier model;
    return model;
}

namespace {

constexpr std::u16string_view ModelFileName = u"Lumora.SimpleListHypothesis.pat";

// Without its file the model is an empty entry, which judges nothing; a file that is there must load.
Tsl::CPtr<IPatternsCollection> LoadModelFile()
{
    const Tsl::CUnicodeString path = Tsl::FileSystem::Merge(GetPatternsFolder(), ModelFileName);
    if (!std::filesystem::exists(std::filesystem::path(Tsl::ToUtf8(path)))) {
        return Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
    }
    return LoadPatternsCollection(ModelFileName);
}

} // namespace

CSimpleListClassifier::CSimpleListClassifier()
{
    classifier.Load(*LoadModelFile(), u"IsChildItem2.", CSimpleListHypothesisFeatures());
    TSL_ASSERT(classifier.HasAllInputs());
}

// The trainer answers in the place of a model that it is still making.
bool CSimpleListClassifier::CanJudge() const
{
    return classifier.HasModel() || CClassifierInterceptor::Current() != nullptr;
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
