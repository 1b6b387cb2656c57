#pragma once

#include "entry/patterns/PatternsClassifier.h"

namespace Lumora {

struct CParagraphAlignmentInfo;

/// The trained model that tells whether a paragraph shares its horizontal layout with the reference paragraph of the
/// group before it. It is read from "Lumora.ParagraphClusters.pat" once for the process and shared by every thread.
class CParagraphClustersModel {
public:
    static constexpr std::u16string_view FileName = u"Lumora.ParagraphClusters.pat";
    static constexpr std::u16string_view ModelName = u"ParagraphClusters_8.";

    static const CParagraphClustersModel& Get();

    /// Both paragraphs must have lines.
    bool IsSameCluster(const CParagraphAlignmentInfo& current, const CParagraphAlignmentInfo& reference) const;

private:
    CPatternsClassifier classifier;

    CParagraphClustersModel();
};

} // namespace Lumora
