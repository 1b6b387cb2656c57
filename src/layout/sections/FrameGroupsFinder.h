#pragma once

#include "tessil/Array.h"

namespace Lumora {

struct CColumnLayoutHypothesis;
struct CFrameHypothesis;

/// Joins the frames of a division into columns, best pair first, wherever the box around two frames meets no
/// column text, their block numbers follow each other, and the two fill the box well.
class CFrameGroupsFinder {
public:
    explicit CFrameGroupsFinder(CColumnLayoutHypothesis& layout) : layout(layout) {}

    void MergeGroups();

    /// How well the two frames fill the box around them, in thousandths; 0 when they may not be joined.
    int GetRelation(const CFrameHypothesis& first, const CFrameHypothesis& second) const;

private:
    struct CFramePairRelation {
        CFrameHypothesis* first = nullptr;
        CFrameHypothesis* second = nullptr;
        int value = 0;
    };

    CColumnLayoutHypothesis& layout;
    // Every pair twice, once each way round.
    Tsl::CArray<CFramePairRelation> relations;

    void AddRelation(CFrameHypothesis& first, CFrameHypothesis& second);
    void RemoveRelationsOf(const CFrameHypothesis& frame);
    void SortRelations();
};

} // namespace Lumora
