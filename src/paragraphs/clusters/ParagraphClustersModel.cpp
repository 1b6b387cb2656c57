/*
 * Answers whether two paragraphs share their layout by computing the cluster features of each and
 * putting the pair to one classifier. The single instance is built on the first call of Get, which
 * loads the model.
 */
#include "paragraphs/clusters/ParagraphClustersModel.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "paragraphs/alignment/StreamParagraphParts.h"
#include "paragraphs/clusters/ParagraphClusterFeatures.h"
#include "paragraphs/horizontal/ParagraphAlignmentInfo.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

const CParagraphClustersModel& CParagraphClustersModel::Get()
{
    // The model outlives the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CParagraphClustersModel model;
    return model;
}

CParagraphClustersModel::CParagraphClustersModel()
{
    classifier.Load(*LoadPatternsCollectionUnlessTraining(FileName), ModelName, CParagraphClusterPairFeatures());
}

bool CParagraphClustersModel::IsSameCluster(const CParagraphAlignmentInfo& current,
                                            const CParagraphAlignmentInfo& reference) const
{
    TSL_ASSERT(classifier.HasModel() || CClassifierInterceptor::Current() != nullptr);
    CParagraphClusterPairFeatures features;
    // The order of the pair matters: the current paragraph goes first and the reference second, in
    // the features as in the parts below, so exchanging the arguments may change the answer.
    features.first = CParagraphClusterFeatures::Calculate(current);
    features.second = CParagraphClusterFeatures::Calculate(reference);
    const CStreamParagraphParts parts({&current.paragraph, &reference.paragraph});
    return classifier.Classify(features, parts).PreferredClass() == PositiveClass;
}

} // namespace Lumora
