#pragma once

#include "pagemodel/results/FootNote.h"
#include "tessil/Array.h"
#include "tessil/Guid.h"
#include "tessil/PointerArray.h"

namespace Tsl {
class CArchive;
}

namespace Lumora {

class CBriefLineAllocator;

/// A line of a batch by its place: the page's index in the document, the text's index among the page's texts and
/// the line's index in that text.
struct CStoredLinePlace {
    int page = 0;
    int text = 0;
    int line = 0;
};

/// The footnotes of a batch in a form that refers to their lines only by place, so that it can be stored and read
/// back over the same pages. Damaged bytes, and places that the pages do not hold, raise "ERR_BAD_ARCHIVE".
class CStoredFootNotes {
public:
    struct CAnchor {
        CStoredLinePlace line;
        int start = 0;
        int length = 0;
    };
    struct CContent {
        CStoredLinePlace firstLine;
        int lineCount = 0;
        int markLength = 0;
        bool isMarkerApart = false;
    };
    struct CFootNoteRecord {
        Tsl::CGuid id;
        int value = -1;
        Tsl::CArray<CAnchor> anchors;
        Tsl::CArray<CContent> contents;
    };
    struct CGroupRecord {
        int numberingKind = 0;
        bool isContinuous = false;
        Tsl::CArray<CFootNoteRecord> footNotes;
    };

    CStoredFootNotes() = default;
    /// The groups of the batch's document results.
    explicit CStoredFootNotes(const CBriefLineAllocator& batch);

    const Tsl::CArray<CGroupRecord>& GetGroups() const { return groups; }
    Tsl::CArray<CGroupRecord>& GetGroups() { return groups; }

    void Serialize(Tsl::CArchive& archive);
    /// The footnote groups over the batch's lines, without host groups.
    Tsl::CPointerArray<CFootNoteGroup> Restore(const CBriefLineAllocator& batch) const;

private:
    Tsl::CArray<CGroupRecord> groups;
};

} // namespace Lumora
