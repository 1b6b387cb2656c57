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
#include <optional>
#include <vector>

namespace Lumora {

namespace {

// A move of the list search as the trainer sees it. First the line, the item that would be its parent (none for the
// top of a list) and the parent's last child, which would come before it: what the features compare. Then where the
// move puts the line in the tree, which those three do not show when they have no lines: the node that will hold the
// line, the node at that node's depth on the branch of the item placed last (the same node, but where the move opens
// a node without a line beside it), that item, and the items that the move sets a level below the line, which only the
// move above the list does: every item read so far. Last, the nodes of the branch of the item placed last that stand
// at the line's depth or deeper, from the item up, one part each. A part of a node without a line has no box.
class CListJoinParts final : public IClassifiedParts {
public:
    CListJoinParts(const CSimpleListNodeHypothesis& parent, const CSimpleListLineInfo& line)
        : parent(parent), line(line)
    {
    }

    int Count() const override { return static_cast<int>(Nodes().size()) + 1; }

    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        TSL_ASSERT(0 <= part && part < Count());
        if (part == LinePart) {
            return VisitLine(&line, visit);
        }
        const CSimpleListNodeHypothesis* node = Nodes()[part - 1];
        if (node == nullptr) {
            return;
        }
        if (part == LoweredPart) {
            return VisitItemsOf(*node, visit);
        }
        VisitLine(node->GetLineInfo(), visit);
    }

private:
    static constexpr int LinePart = 0;
    // After the line, its parent, the item before it, the node that will hold it, the node beside that and the item
    // placed last.
    static constexpr int LoweredPart = 6;

    const CSimpleListNodeHypothesis& parent;
    const CSimpleListLineInfo& line;
    // The nodes of the parts after the line; walked only when a part is asked for.
    mutable std::optional<std::vector<const CSimpleListNodeHypothesis*>> nodes;

    const std::vector<const CSimpleListNodeHypothesis*>& Nodes() const
    {
        if (!nodes) {
            nodes = FindNodes();
        }
        return *nodes;
    }

    static void VisitLine(const CSimpleListLineInfo* record, const CBoxVisitor& visit)
    {
        // An item read back from the host's lists has no line on a page of this batch.
        if (record != nullptr && record->line != nullptr) {
            visit(record->pageIndex, record->line->GetLetterRect());
        }
    }

    static void VisitItemsOf(const CSimpleListNodeHypothesis& node, const CBoxVisitor& visit)
    {
        VisitLine(node.GetLineInfo(), visit);
        for (const Tsl::CPtr<CSimpleListNodeHypothesis>& child : node.GetChildren()) {
            VisitItemsOf(*child, visit);
        }
    }

    // The move above the list has made the list read so far a node without a line, the only child of a new root.
    const CSimpleListNodeHypothesis* LoweredGroup() const
    {
        const auto& children = parent.GetChildren();
        const bool isAboveList = parent.IsRoot() && children.Size() == 1 && children[0]->GetLineInfo() == nullptr;
        return isAboveList ? children[0].Get() : nullptr;
    }

    static int DepthOf(const CSimpleListNodeHypothesis& node)
    {
        int depth = 0;
        for (const CSimpleListNodeHypothesis* above = node.GetParent(); above != nullptr; above = above->GetParent()) {
            ++depth;
        }
        return depth;
    }

    static const CSimpleListNodeHypothesis& LastLeafOf(const CSimpleListNodeHypothesis& node)
    {
        const CSimpleListNodeHypothesis* leaf = &node;
        while (!leaf->GetChildren().IsEmpty()) {
            leaf = &leaf->GetLastChild();
        }
        return *leaf;
    }

    std::vector<const CSimpleListNodeHypothesis*> FindNodes() const
    {
        const CSimpleListNodeHypothesis* root = &parent;
        while (root->GetParent() != nullptr) {
            root = root->GetParent();
        }
        // Every move but the one under an empty node leaves the item placed last at the end of the last branch; that
        // one has just opened the empty node there, which has no child yet, and the item ends the branch beside it.
        const CSimpleListNodeHypothesis* place = &parent;
        const CSimpleListNodeHypothesis* last = &LastLeafOf(*root);
        if (last->GetLineInfo() == nullptr && last->GetParent() != nullptr) {
            place = last;
            const auto& siblings = last->GetParent()->GetChildren();
            TSL_ASSERT(siblings.Size() >= 2);
            last = &LastLeafOf(*siblings[siblings.Size() - 2]);
        }
        const int lineDepth = DepthOf(*place) + 1;
        std::vector<const CSimpleListNodeHypothesis*> branch;
        const CSimpleListNodeHypothesis* head = nullptr;
        for (const CSimpleListNodeHypothesis* node = last; node != nullptr; node = node->GetParent()) {
            const int depth = DepthOf(*node);
            if (depth >= lineDepth) {
                branch.push_back(node);
            } else if (depth == lineDepth - 1 && !node->IsRoot()) {
                head = node;
            }
        }
        const CSimpleListNodeHypothesis* previous = parent.GetChildren().IsEmpty() ? nullptr : &parent.GetLastChild();
        std::vector<const CSimpleListNodeHypothesis*> found = {&parent, previous, place, head, last, LoweredGroup()};
        found.insert(found.end(), branch.begin(), branch.end());
        return found;
    }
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
