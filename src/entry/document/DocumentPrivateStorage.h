#pragma once

#include "entry/document/PagesPrivateStorage.h"
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"
#include "tessil/Array.h"
#include "tessil/Map.h"

namespace DocumentProcessing {
class IDocument;
}

namespace Lumora {

class ILumoraParams;

/// What one run of the document pass keeps of a document between calls: the objects of the document's named objects
/// that belong to the library, each made empty when the document has none yet. The document must outlive it.
class CDocumentPrivateStorage {
public:
    explicit CDocumentPrivateStorage(DocumentProcessing::IDocument& document) : document(document) {}

    /// Finds or makes every object.
    void Load();

    CFSSerializedPdfFontStylesStorage& PdfFontStyles() const { return *pdfFontStyles; }
    CFSSerializedClustersStorage& FontStyleClusters() const { return *fontStyleClusters; }
    CFSStoredFontStyles FontStyles() const { return {*fontStyleClusters, *pdfFontStyles}; }
    CPagesPrivateStorage& Pages() const { return *pages; }
    CParagraphStylesPrivateInfoStorage& ParagraphStyles() const { return *paragraphStyles; }

    /// The identities of the document's pages in order; those whose records still hold; and those that changed.
    struct CPageIds {
        Tsl::CArray<int> all;
        Tsl::CHashTable<int> kept;
        Tsl::CHashTable<int> changed;
    };
    CPageIds CollectPageIds() const;
    /// Lets go of what is stored of the pages that changed or left the document, and gives every page its record.
    void PruneFontStyleClusters(const ILumoraParams& params);

private:
    DocumentProcessing::IDocument& document;
    // In the order in which they are found or made; they are let go in the opposite one.
    Tsl::CPtr<CFSSerializedClustersStorage> fontStyleClusters;
    Tsl::CPtr<CFSSerializedPdfFontStylesStorage> pdfFontStyles;
    Tsl::CPtr<CParagraphStylesPrivateInfoStorage> paragraphStyles;
    Tsl::CPtr<CPagesPrivateStorage> pages;
};

/// The named object as the PDF font styles of a document. An internal error for an object of another class.
CFSSerializedPdfFontStylesStorage& GetPdfFontStylesStorage(Tsl::IObject& object);

} // namespace Lumora
