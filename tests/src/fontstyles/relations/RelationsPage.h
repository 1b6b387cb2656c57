#pragma once

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tests/support/BriefDocument.h"

#include <initializer_list>

namespace Lumora {

/// One analysed page as font-style text, with a storage in which the tests draw clusters over its lines.
class CRelationsPage {
public:
    /// A piece of a line: the line's place among the lines of the page, and the symbols from `begin` to `end`.
    struct CPiece {
        int line = 0;
        int begin = 0;
        int end = 0;
    };

    explicit CRelationsPage(Tsl::CPtr<Host::CPage> page)
        : document({Analysed(std::move(page))}), batch(document.Batch().GetDocumentStructure()), storage(batch)
    {
        batch.AddPage(document.Page(0));
    }

    CFSText& Text() const { return *batch.Entries()[0]; }
    CFSLine& Line(int index) const { return *batch.Lines()[index]; }
    int LineLength(int index) const { return Line(index).symbols.Size(); }

    CFSCluster& Cluster(std::initializer_list<CPiece> pieces, Tsl::CFlags<FSClusterStyleFlag> flags = {})
    {
        CFSTextRanges ranges;
        for (const CPiece& piece : pieces) {
            ranges.Add({piece.begin, piece.end, &Line(piece.line)});
        }
        CFSCluster& cluster =
            storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), flags, 1, ranges));
        storage.Placement().AddCluster(cluster);
        return cluster;
    }

    /// The weight of the relation between two clusters in a kind.
    Tsl::rational Weight(FSRelationKind kind, const CFSCluster& first, const CFSCluster& second) const
    {
        return storage.Relations(kind).GetWeight(first.id, second.id);
    }

    CBriefDocumentOfPages document;
    CFSTextsBatch batch;
    CFSClustersStorage storage;
};

} // namespace Lumora
