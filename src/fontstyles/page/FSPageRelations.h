#pragma once

#include <span>

namespace Lumora {

class CFSBlock;
class CFSClustersStorage;
class CFSText;

/// Where the clusters of a scope meet: side by side in a line, one after the other in a text, and in one line,
/// paragraph or block.
void FindSimpleRelations(CFSClustersStorage& storage);
/// Which cluster dominates each paragraph of the scope.
void FindParagraphDominantRelations(CFSClustersStorage& storage);
/// The rows and columns that clusters share in the tables among the blocks.
void FindTableRelations(CFSClustersStorage& storage, std::span<const CFSBlock* const> blocks);
/// The cluster with the most symbols of the page, and the clusters of its running titles and page numbers.
void FindStructureRelations(const CFSText& page, CFSClustersStorage& pageStorage);
/// The bold, italic, small-capital and shifted members of the families of the page's clusters.
void FindFamilyRelations(CFSClustersStorage& pageStorage);

} // namespace Lumora
