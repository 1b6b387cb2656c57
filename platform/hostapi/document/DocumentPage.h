#pragma once

#include "hostapi/document/Document.h"
#include "tessil/Object.h"

namespace Tsl {
class IPropertySet;
}
namespace DocumentProcessing {
class IPage;
}

namespace TextLayout {

class IPageInfo;
class IPageStructure;
class IPdfOutline;

/// A page of a document as the document structure lists it. The page's content (blocks, texts, elements) exists only
/// while the page is loaded; what is listed as answering while unloaded is kept apart and always answers. Loading
/// gives back every object with its identity, though perhaps at another address, so nothing that the content hands
/// out may be kept across an unload. Pages start unloaded.
class IDocumentPage : public virtual Tsl::IObject {
public:
    /// The source page index of a page that has no PDF outline source.
    static constexpr int NoSourcePage = -1;

    virtual DocumentProcessing::PageId GetId() const = 0;
    /// Its place in the document, from 0.
    virtual int GetIndex() const = 0;
    /// Whether the document operation is to analyse it. One that takes no part is never loaded by it.
    virtual bool TakesPart() const = 0;
    virtual bool IsLoaded() const = 0;

    /// The page's content; null while it is not loaded.
    virtual DocumentProcessing::IPage* GetPage() const = 0;

    /// Writing the document's results into a loaded page is bracketed by these two.
    virtual void BeginWriteOut() = 0;
    virtual void EndWriteOut() = 0;

    // These answer while the page is not loaded.

    /// How the page was laid out when it was last written: sections, columns, frames, footnotes, running titles, the
    /// page rectangle, the outline entries and the reading order.
    virtual IPageStructure& GetStructure() const = 0;
    /// The page's number, resolution and sizes, as the document operation last saw them.
    virtual IPageInfo& GetStoredPageInfo() const = 0;
    /// Named objects that the page operation leaves for the document operation, such as "Lumora.PageInfo".
    virtual Tsl::IPropertySet& GetNamedObjects() const = 0;

    /// The outline of the file that the page came from; null when it has none. Pages of one file give the same object.
    virtual IPdfOutline* GetPdfOutline() const = 0;
    /// The page's index among the pages of that file, or NoSourcePage.
    virtual int GetSourcePageIndex() const = 0;
};

} // namespace TextLayout
