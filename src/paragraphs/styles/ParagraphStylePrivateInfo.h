#pragma once

#include "tessil/Guid.h"
#include "tessil/Map.h"

namespace Tsl {
class CArchive;
}

namespace Lumora {

/// What is kept of one paragraph style that the style finder wrote into the host document, so that a later batch or
/// call finds it again: the host style's identifier, the pages whose paragraphs have it, and how much text it had.
struct CParagraphStylePrivateInfo {
    /// Null for none.
    Tsl::CGuid id;
    /// The host identities of the pages that hold its paragraphs.
    Tsl::CHashTable<int> pageIds;
    bool isSpecial = false;
    int charCount = 0;
    int lineCount = 0;

    bool HasId() const { return !id.IsNull(); }
    /// Keeps only the pages that are still kept, and shrinks the counts in proportion, rounding up.
    void KeepPages(const Tsl::CHashTable<int>& keptPageIds);

    void Serialize(Tsl::CArchive& archive);

private:
    void SerializePageIds(Tsl::CArchive& archive);
};

} // namespace Lumora
