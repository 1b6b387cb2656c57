#include "lists/document/SimpleListClassifier.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "lists/document/SimpleListHypothesisFeatures.h"
#include "lists/document/SimpleListNodeHypothesis.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/results/SimpleListLineInfo.h"
#include "tessil/FileSystem.h"
#include "tessil/MemoryManager.h"
#include "tessil/Registry.h"

#include <filesystem>

namespace Lumora {

namespace {

// A move of the list search as the trainer sees it: the line, the item that would be its parent (none for the top of
// a list) and the parent's last child, which would come before it.
class CListJoinParts final : public IClassifiedParts {
public:
    CListJoinParts(const CSimpleListNodeHypothesis& parent, const CSimpleListLineInfo& line)
        : parent(parent), line(line)
    {
    }

    int Count() const override { return PartCount; }

    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        TSL_ASSERT(0 <= part && part < PartCount);
        const CSimpleListLineInfo* record = &line;
        if (part == ParentPart) {
            record = parent.GetLineInfo();
        } else if (part == PreviousPart) {
            record = parent.GetChildren().IsEmpty() ? nullptr : parent.GetLastChild().GetLineInfo();
        }
        // An item read back from the host's lists has no line on a page of this batch.
        if (record != nullptr && record->line != nullptr) {
            visit(record->pageIndex, record->line->GetLetterRect());
        }
    }

private:
    static constexpr int ParentPart = 1;
    static constexpr int PreviousPart = 2;
    static constexpr int PartCount = 3;

    const CSimpleListNodeHypothesis& parent;
    const CSimpleListLineInfo& line;
};

} // namespace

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
    return static_cast<float>(classifier.Classify(features, CListJoinParts(parent, line)).Probability(PositiveClass));
}

float CSimpleListClassifier::ContinuationBonus(const CSimpleListHypothesisFeatures& features)
{
    const float continuation = features.values[CSimpleListHypothesisFeatures::ContinuationPosition];
    const float numeratorSuffix = features.values[CSimpleListHypothesisFeatures::NumeratorSuffixPosition];
    return continuation > 0 && numeratorSuffix <= 0 ? 0.0F : continuation;
}

} // namespace Lumora
