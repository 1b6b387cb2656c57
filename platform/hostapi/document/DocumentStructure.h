#pragma once

#include "hostapi/document/Document.h"
#include "hostapi/document/DocumentSection.h"
#include "tessil/Guid.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace TextLayout {

class IDocumentFootnote;
class IDocumentPage;
class IDocumentSection;
class IFootnoteGroup;
class IFootnoteGroupCollection;
class IListCollection;
class IListFormats;
class IRunningTitleCollection;
class IStyleCollection;

/// Where the document output stands in writing one chunk of pages: first the reading order of the pages, then the
/// sections, then the paragraphs and styles.
enum class OutputStage { ReadingOrder = 0, Paragraphs = 1 };

/// The document as the document operation works on it: its pages, which it loads and unloads, and the structure that
/// the output writes. The document owns it, and it owns what it hands out. One thread works on it at a time.
///
/// The output runs once per chunk of pages, and each run writes the sections of all pages so far: it keeps those that
/// it would write again as they stand, removes the others and writes them again. Removing sections leaves the pages'
/// own structures and elements alone.
class IDocumentStructure : public virtual Tsl::IObject {
public:
    // Pages

    virtual int GetPageCount() const = 0;
    /// An internal error for a bad index.
    virtual IDocumentPage& GetPage(int index) const = 0;
    /// Null when no page has the identity.
    virtual IDocumentPage* FindPage(DocumentProcessing::PageId id) const = 0;

    /// Loading a loaded page changes nothing.
    virtual void LoadPage(IDocumentPage& page) = 0;
    /// Keeps all of the page and frees its content; false when that failed, and then the page stays loaded.
    virtual bool UnloadPage(IDocumentPage& page) = 0;
    /// Tells that a page's content no longer agrees with what the document operation stored for it.
    virtual void NotifyPageChanged(IDocumentPage& page) = 0;

    // What lasts between calls

    /// The document's paragraph styles.
    virtual IStyleCollection& GetStyles() const = 0;
    /// These exist even when empty.
    virtual IRunningTitleCollection& GetRunningTitles() const = 0;
    virtual IFootnoteGroupCollection& GetFootnoteGroups() const = 0;
    virtual IListCollection& GetLists() const = 0;
    /// The numbering formats of the older list interface, which paragraphs refer to.
    virtual IListFormats& GetListFormats() const = 0;

    // Output

    virtual void SetStage(OutputStage stage) = 0;
    virtual std::span<const Tsl::CPtr<IDocumentSection>> GetSections() const = 0;
    virtual void ClearSections() = 0;
    /// Removes the sections from that index on; those before it stay as they are. An index beyond the count is an
    /// internal error.
    virtual void RemoveSectionsFrom(int index) = 0;
    virtual IDocumentSection& AddSection() = 0;

    /// Makes a reference name known, and binds it to the footnote that it names. Binding an unregistered name is an
    /// internal error.
    virtual void RegisterReferenceName(std::u16string_view name) = 0;
    virtual void BindReferenceName(std::u16string_view name, IDocumentFootnote& footnote) = 0;
    /// Null for a name without a footnote.
    virtual IDocumentFootnote* FindFootnote(std::u16string_view name) const = 0;
    /// The footnote group that the footnote of a stored identifier belongs to; null when none is known.
    virtual IFootnoteGroup* ResolveFootnoteGroup(const Tsl::CGuid& footnoteId) const = 0;

    /// The output of a chunk is complete. A stopped operation does not call it.
    virtual void Complete() = 0;
};

/// Registered as "Text.DocumentStructureCreator". Each call gives the one structure of the document.
class IDocumentStructureCreator : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Text.DocumentStructureCreator";

    /// An internal error for a document that the host did not make.
    virtual Tsl::CPtr<IDocumentStructure> GetStructure(DocumentProcessing::IDocument& document) const = 0;
};

} // namespace TextLayout
