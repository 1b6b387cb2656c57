/*
 * Runs the four variant finders in turn on one page storage, after checking that the kinds they
 * build on were enabled.
 */
#include "fontstyles/relations/FSInsideFamilyRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSBoldRelationFinder.h"
#include "fontstyles/relations/FSVariantRelationFinders.h"
#include "tessil/Errors.h"

namespace Lumora {

void CFSInsideFamilyRelationsFinder::Find(CFSClustersStorage& storage)
{
    for (const FSRelationKind kind :
         {FSRelationKind::InlineContact, FSRelationKind::InlineContactOnLeft, FSRelationKind::InlineContactOnRight,
          FSRelationKind::InterlineContact, FSRelationKind::ParagraphDominant}) {
        TSL_ASSERT(storage.Relations(kind).IsEnabled());
    }
    // Nothing is added to these two kinds here; enabling them only marks them as computed.
    storage.Relations(FSRelationKind::Unused16).Enable();
    storage.Relations(FSRelationKind::Unused17).Enable();
    // Each finder has stored its relations by the time the next one starts.
    CFSSubSuperScriptRelationFinder(storage).FindRelations();
    CFSItalicRelationFinder(storage).FindRelations();
    CFSSmallCapsRelationFinder(storage).FindRelations();
    CFSBoldRelationFinder(storage).FindRelations();
}

} // namespace Lumora
