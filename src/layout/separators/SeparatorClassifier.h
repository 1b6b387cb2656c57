#pragma once

#include "pagemodel/results/SeparatorClass.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class CBriefText;
class CDocumentResults;
class CFootNoteGroup;
class CLumoraColumn;
class CLumoraSection;
class CPageElementPrimaryResult;
struct CBriefSeparator;

/// Gives the separators of the analysed pages their classes (SeparatorClass), in three passes over image pixels: a
/// first one before any structure is known, which finds the rules inside tables and pictures and the underlines; one
/// over the decided sections, columns and frames of a page, which also writes what the classes imply (frame borders,
/// the rules beside columns and between sections, and the boxed-text results); and one that finds the rules above
/// footnotes. Nothing of it is owned here.
class CSeparatorClassifier {
public:
    /// What the structure pass of one page works with. It borrows the document results.
    struct CContext {
        CDocumentResults& results;
        /// The page's separators in page order, filled when the pass starts.
        Tsl::CArray<CBriefSeparator*> separators;
    };

    /// The first pass on every page of the batch. A page whose content was not read must have no separators.
    static void ClassifyBatch(CBriefLineAllocator& batch);
    /// The first pass on one analysed page.
    static void Classify(CBriefPage& page);
    /// Gives `separatorClass` to the unclassified separators that lie in the element's rectangle.
    static void MarkSeparatorsInside(CBriefPage& page, const CBriefPageElement& element, SeparatorClass separatorClass);
    /// Finds the unclassified horizontal rules that underline a line of an upright text.
    static void MarkUnderlines(CBriefPage& page);

private:
    static void MarkSeparatorsInPictures(CBriefPage& page);
};

} // namespace Lumora
