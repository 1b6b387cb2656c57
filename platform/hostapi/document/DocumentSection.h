#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/document/Document.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/textlayout/Frames.h"
#include "hostapi/textlayout/Margins.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Image {
class IRegion;
}

namespace TextLayout {

class IDocumentElement;
class IFootnoteGroup;
class IPageElement;

/// An element that a flow refers to, by the page and the identity of its block, so that the flow outlives the loading
/// and unloading of the page.
struct CFlowElement {
    int pageIndex = 0;
    DocumentProcessing::CBlockId blockId;
    /// The value of the page stream that showed the element, carried for the host.
    int streamValue = 0;
    /// The element that a floating element is anchored in; null when it is anchored in none.
    DocumentProcessing::CBlockId anchorBlockId;

    friend bool operator==(const CFlowElement&, const CFlowElement&) = default;
};

enum class FlowItemFlag : std::uint32_t {
    /// The item's page is not loaded, so its element cannot be read.
    PageNotLoaded = 1 << 0,
    /// The item floats, anchored in another element, and is no part of the running text.
    Anchored = 1 << 1
};
TSL_DECLARE_FLAGS(FlowItemFlag);
using FlowItemFlags = Tsl::CFlags<FlowItemFlag>;

/// One place of a flow: a paragraph of a text, or an element that is no text (a table, a picture, a barcode).
class IFlowItem : public virtual Tsl::IObject {
public:
    /// Null when the item's page is not loaded. Paragraphs cast to IParagraph.
    virtual IDocumentElement* GetElement() const = 0;
    virtual FlowItemFlags GetFlags() const = 0;
    virtual int GetPageIndex() const = 0;
};

/// Text that runs on across columns and pages: the elements that the output linked into it, in order, each once.
/// A flow refers to the pages' elements and copies none. Its items show the texts' own paragraphs, one item each;
/// joining a paragraph with the next one of the flow joins the two items, the first of which stays valid.
class IDocumentFlow : public virtual Tsl::IObject {
public:
    /// Adds an element of a page, loaded or kept from an earlier chunk; an element already in the flow is not added
    /// again.
    virtual void AddElement(int pageIndex, IPageElement& element, int streamValue, IPageElement* anchor) = 0;
    virtual std::span<const CFlowElement> GetElements() const = 0;

    /// Null for an empty flow, and after the last item. Items stay valid until the flow changes otherwise than by
    /// joining paragraphs.
    virtual IFlowItem* GetFirstItem() const = 0;
    virtual IFlowItem* GetNextItem(const IFlowItem& item) const = 0;
};

/// The columns of a section's main flow.
struct CDocumentColumns {
    Tsl::CArray<CColumnBounds> columns;
    bool hasSeparatorLines = false;
    bool isRightToLeft = false;
};

/// A frame of a frame group: its own flow, how it is drawn, and its region in 1/7200 inch relative to the group.
class IDocumentFrame : public virtual Tsl::IObject {
public:
    virtual IDocumentFlow& GetFlow() const = 0;
    virtual const CFrameLook& GetLook() const = 0;
    virtual void SetLook(const CFrameLook& look) = 0;
    virtual const Image::IRegion& GetRegion() const = 0;
    /// The frame keeps a copy.
    virtual void SetRegion(const Image::IRegion& region) = 0;
};

/// Frames that float together in a section. The region is in 1/7200 inch, relative to the section's text area.
class IDocumentFrameGroup : public virtual Tsl::IObject {
public:
    virtual const CFrameGroupProperties& GetProperties() const = 0;
    virtual void SetProperties(const CFrameGroupProperties& properties) = 0;
    virtual const Image::IRegion& GetRegion() const = 0;
    /// The group keeps a copy.
    virtual void SetRegion(const Image::IRegion& region) = 0;

    virtual std::span<const Tsl::CPtr<IDocumentFrame>> GetFrames() const = 0;
    virtual IDocumentFrame& AddFrame() = 0;
};

/// Where a footnote's anchor stands: in a column of the section, given by its bounds, or at a point of its page.
struct CFootnoteAnchor {
    /// The footnote's number; -1 for one without.
    int number = -1;
    /// The group whose series numbers the footnote; it stays alive as long as the footnote refers to it.
    Tsl::CPtr<IFootnoteGroup> group;
    int column = 0;
    std::optional<CColumnBounds> columnBounds;
    /// In 1/7200 inch from the top left corner of the page's content.
    std::optional<Tsl::CPoint> position;
};

/// A footnote, which stays one with all its parts on several pages.
class IDocumentFootnote : public virtual Tsl::IObject {
public:
    virtual IDocumentFlow& GetFlow() const = 0;
    virtual const CFootnoteAnchor& GetAnchor() const = 0;
    virtual void SetAnchor(const CFootnoteAnchor& anchor) = 0;
    /// The reference names bound to it, in the order of binding.
    virtual std::span<const Tsl::CUnicodeString> GetReferenceNames() const = 0;
};

/// How a section begins. Lengths are in 1/7200 inch.
struct CSectionProperties {
    /// The section is the first of its page, and how far below the page's top its text begins.
    bool isFirstOnPage = false;
    int firstPageDistance = 0;
    /// The section begins on a new page.
    bool startsPage = false;
    bool hasUniformColumns = true;

    friend bool operator==(const CSectionProperties&, const CSectionProperties&) = default;
};

/// The margins and the paper that a run of pages of a section share. Lengths are in 1/7200 inch.
struct CSectionPaper {
    CPageMargins margins;
    /// On pages with an odd index from 0, the right margin stands where the left one does on the others.
    bool hasMirroredMargins = false;
    Tsl::CSize pageSize;
    /// How many pages a sheet takes, and which of them begins: 1 and 0 for single pages.
    int pagesPerSheet = 1;
    int firstPageOfSheet = 0;

    friend bool operator==(const CSectionPaper&, const CSectionPaper&) = default;
};

/// A run of pages of the document with one arrangement: a main flow through its columns, frame groups and footnotes.
class IDocumentSection : public virtual Tsl::IObject {
public:
    /// The index of the first and the last page that its flows reach, or -1 when they reach none.
    virtual int GetFirstPageIndex() const = 0;
    virtual int GetLastPageIndex() const = 0;

    virtual const CSectionProperties& GetProperties() const = 0;
    virtual void SetProperties(const CSectionProperties& properties) = 0;
    virtual const CSectionPaper& GetPaper() const = 0;
    virtual void SetPaper(const CSectionPaper& paper) = 0;
    virtual bool IsRightToLeft() const = 0;
    virtual void SetRightToLeft(bool isRightToLeft) = 0;

    /// Null until it is made. A section of frames alone has none.
    virtual IDocumentFlow* GetMainFlow() const = 0;
    /// Makes the main flow when there is none.
    virtual IDocumentFlow& EditMainFlow() = 0;
    virtual const CDocumentColumns& GetColumns() const = 0;
    virtual void SetColumns(const CDocumentColumns& columns) = 0;

    virtual std::span<const Tsl::CPtr<IDocumentFrameGroup>> GetFrameGroups() const = 0;
    virtual IDocumentFrameGroup& AddFrameGroup() = 0;
    virtual std::span<const Tsl::CPtr<IDocumentFootnote>> GetFootnotes() const = 0;
    virtual IDocumentFootnote& AddFootnote() = 0;

    /// The flows besides the main one: those of the frames, group by group, then those of the footnotes.
    virtual Tsl::CArray<IDocumentFlow*> GetFurtherFlows() const = 0;
};

} // namespace TextLayout
