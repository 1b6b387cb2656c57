#pragma once

namespace Lumora {

class CFSClustersStorage;

/// Finds on a page storage which clusters are the shifted-script, italic, small-capitals and bold variants of
/// which others. The contacts and the paragraph dominants of the storage must have been found.
class CFSInsideFamilyRelationsFinder {
public:
    static void Find(CFSClustersStorage& storage);
};

} // namespace Lumora
