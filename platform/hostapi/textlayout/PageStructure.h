#pragma once

#include "hostapi/blocks/BlockId.h"
#include "hostapi/blocks/Orientation.h"
#include "hostapi/image/Color.h"
#include "hostapi/textlayout/Frames.h"
#include "hostapi/textlayout/Margins.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <span>
#include <string_view>

namespace Tsl {
class IPropertySet;
}

namespace Image {
class IRegion;
}

namespace TextLayout {

class IFootnoteGroup;
class IPageElement;
class IRunningTitleContainer;
struct COutlineEntry;

/// Page elements that are read one after another. They stay in the store as well.
class IElementStream : public virtual Tsl::IObject {
public:
    virtual std::span<const Tsl::CPtr<IPageElement>> GetElements() const = 0;
    virtual void AddElement(IPageElement& element) = 0;

    /// The room that the stream takes on the page, in 1/7200 inch; empty at first.
    virtual const Image::IRegion& GetRegion() const = 0;
    virtual void AddRegion(const Image::IRegion& region) = 0;

    /// How the stream's texts lie on the page.
    virtual DocumentProcessing::CTextOrientation GetOrientation() const = 0;
    virtual void SetOrientation(const DocumentProcessing::CTextOrientation& orientation) = 0;
};

/// A frame of a page's frame group: its stream, how it is drawn, and its region in 1/7200 inch relative to the group.
class IPageFrame : public virtual Tsl::IObject {
public:
    virtual IElementStream& GetStream() const = 0;
    virtual const CFrameLook& GetLook() const = 0;
    virtual void SetLook(const CFrameLook& look) = 0;
    virtual const Image::IRegion& GetRegion() const = 0;
    /// The frame keeps a copy.
    virtual void SetRegion(const Image::IRegion& region) = 0;
};

/// Frames that float together in a section of a page. The region is in 1/7200 inch, from the top left corner of the
/// page's content.
class IPageFrameGroup : public virtual Tsl::IObject {
public:
    virtual const CFrameGroupProperties& GetProperties() const = 0;
    virtual void SetProperties(const CFrameGroupProperties& properties) = 0;
    virtual const Image::IRegion& GetRegion() const = 0;
    /// The group keeps a copy.
    virtual void SetRegion(const Image::IRegion& region) = 0;

    virtual std::span<const Tsl::CPtr<IPageFrame>> GetFrames() const = 0;
    virtual IPageFrame& AddFrame() = 0;
};

/// The part of a footnote that lies on one page.
class IPageFootnote : public virtual Tsl::IObject {
public:
    virtual IElementStream& GetStream() const = 0;
    virtual const CFootnotePlacement& GetPlacement() const = 0;
    virtual void SetPlacement(const CFootnotePlacement& placement) = 0;
    /// The footnote's number, -1 for one without, and the group whose series numbers it; the group may be null.
    virtual int GetNumber() const = 0;
    virtual IFootnoteGroup* GetGroup() const = 0;
    virtual void SetNumber(int number, IFootnoteGroup* group) = 0;
};

/// How the columns of a section lie, besides their bounds.
struct CColumnSettings {
    bool isRightToLeft = false;
    /// A rule runs above the section.
    bool hasSeparatorAbove = false;
    /// Rules run between the columns.
    bool hasSeparators = false;

    friend bool operator==(const CColumnSettings&, const CColumnSettings&) = default;
};

/// What the output tells of a section, besides its rectangle. Lengths are in 1/7200 inch.
struct CPageSectionProperties {
    bool isFirstOnPage = false;
    /// The empty space above the section.
    int spaceAbove = 0;
    bool isRightToLeft = false;
    /// The host took the section from its own document rather than from an analysis.
    bool isFromHost = false;
    /// The document section that ends with this one has columns of one height. Kept with the page, so that a section
    /// whose last page was written by an earlier batch keeps the flag.
    bool hasUniformColumns = false;

    friend bool operator==(const CPageSectionProperties&, const CPageSectionProperties&) = default;
};

/// A horizontal band of a page with one arrangement of columns. Rectangles are in 1/7200 inch. A section without
/// columns has no column layout: it holds frames or footnotes alone.
class IPageSection : public virtual Tsl::IObject {
public:
    virtual Tsl::CRect GetRect() const = 0;
    virtual void SetRect(const Tsl::CRect& rect) = 0;
    virtual const CPageSectionProperties& GetProperties() const = 0;
    virtual void SetProperties(const CPageSectionProperties& properties) = 0;

    /// From left to right; a new section has none. Their bounds are measured from the top left corner of the page's
    /// content.
    virtual std::span<const Tsl::CRect> GetColumns() const = 0;
    virtual void AddColumn(const Tsl::CRect& rect) = 0;
    virtual const CColumnSettings& GetColumnSettings() const = 0;
    virtual void SetColumnSettings(const CColumnSettings& settings) = 0;
    /// The one stream that runs through all the columns; empty at first.
    virtual IElementStream& GetColumnStream() const = 0;

    /// In the order of addition.
    virtual std::span<const Tsl::CPtr<IPageFrameGroup>> GetFrameGroups() const = 0;
    virtual IPageFrameGroup& AddFrameGroup() = 0;
    virtual std::span<const Tsl::CPtr<IPageFootnote>> GetFootnotes() const = 0;
    virtual IPageFootnote& AddFootnote() = 0;
};

/// A stream of a page that stands outside the sections.
enum class PageContainerKind { Artefacts, Garbage };

class IPageContainer : public virtual Tsl::IObject {
public:
    virtual PageContainerKind GetKind() const = 0;
    /// In 1/7200 inch from the top left corner of the page's content.
    virtual Tsl::CRect GetRect() const = 0;
    virtual void SetRect(const Tsl::CRect& rect) = 0;
    virtual IElementStream& GetStream() const = 0;
};

/// An area of colour behind the text of a page.
struct CPageBackground {
    Image::CColor color;
    /// In pixels; a copy of the block's region.
    Tsl::CPtr<Image::IRegion> region;
    DocumentProcessing::CBlockId blockId;
};

/// What a ruling line of a page is for.
enum class PageLineKind {
    Plain = 0,
    InTable = 1,
    InPicture = 2,
    Underline = 3,
    Decoration = 4,
    FootnoteSeparator = 5,
    FrameBorder = 6,
    ColumnSeparator = 7,
    SectionSeparator = 8,
    TextBorder = 9,
    FrameBox = 10
};

enum class PageLineStyle { None = -1, Solid = 0, Dotted = 1 };

/// A ruling line of a page, horizontal or vertical. Points and width are in 1/7200 inch, from the top left corner of
/// the page's content.
struct CPageLine {
    Tsl::CPoint start;
    Tsl::CPoint end;
    /// The host's own mark of the separator that the line was drawn from.
    bool isMarked = false;
    PageLineKind kind = PageLineKind::Plain;
    int width = 0;
    DocumentProcessing::CBlockId blockId;
    PageLineStyle style = PageLineStyle::Solid;

    friend bool operator==(const CPageLine&, const CPageLine&) = default;
};

enum class PaperSize { A3, A4, A5, Letter, Legal, Custom };

struct CPageFormat {
    PaperSize paperSize = PaperSize::Custom;
    bool isLandscape = false;

    friend bool operator==(const CPageFormat&, const CPageFormat&) = default;
};

enum class RunningTitleSide;

/// How the elements of a page are laid out. The page owns the structure, and the structure owns its sections. The
/// structure answers while the page is not loaded: it is what the document operation reads of pages that it does not
/// load again.
class IPageStructure : public virtual Tsl::IObject {
public:
    /// Makes the structure like a new one, but for the reading order, the label, the outline entries, the running
    /// titles and the named objects. The elements stay in the store.
    virtual void Reset() = 0;

    /// The sheet of paper, in 1/7200 inch from the top left corner of the image.
    virtual Tsl::CRect GetPageRect() const = 0;
    virtual CPageFormat GetPageFormat() const = 0;
    virtual void SetPageRect(const Tsl::CRect& rect, CPageFormat format) = 0;
    virtual CPageMargins GetMargins() const = 0;
    virtual void SetMargins(const CPageMargins& margins) = 0;
    /// The bounds of the page's content, in 1/7200 inch like the page rectangle. Positions in the sections, frames,
    /// containers and lines are measured from its top left corner.
    virtual Tsl::CRect GetContentRect() const = 0;
    virtual void SetContentRect(const Tsl::CRect& rect) = 0;
    /// The page begins after a hard break, rather than because the one before is full.
    virtual bool HasPageBreak() const = 0;
    virtual void SetPageBreak(bool hasPageBreak) = 0;
    /// Its last column ends with a break rather than because it is full.
    virtual bool HasColumnBreak() const = 0;
    virtual void SetColumnBreak(bool hasColumnBreak) = 0;
    virtual bool IsRightToLeft() const = 0;
    virtual void SetRightToLeft(bool isRightToLeft) = 0;
    /// The page is the right one of a spread.
    virtual bool IsRightHandPage() const = 0;
    virtual void SetRightHandPage(bool isRightHand) = 0;

    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;
    /// What the page's source file calls it, such as "iv"; may be empty.
    virtual std::u16string_view GetPageLabel() const = 0;
    virtual void SetPageLabel(std::u16string_view label) = 0;

    /// From top to bottom.
    virtual std::span<const Tsl::CPtr<IPageSection>> GetSections() const = 0;
    virtual IPageSection& AddSection(const Tsl::CRect& rect) = 0;
    /// In the order of addition.
    virtual std::span<const Tsl::CPtr<IPageContainer>> GetContainers() const = 0;
    virtual IPageContainer& AddContainer(PageContainerKind kind) = 0;

    /// Makes the footnote known by the name that its anchors bear; binding a name again moves it.
    virtual void BindFootnoteName(std::u16string_view name, IPageFootnote& footnote) = 0;
    /// Null for an unknown name.
    virtual IPageFootnote* FindFootnote(std::u16string_view name) const = 0;
    /// In the order of binding.
    virtual Tsl::CArray<Tsl::CUnicodeString> GetFootnoteNames() const = 0;

    /// Null when the page has no such container; Reset leaves them, and RemoveRunningTitles drops both.
    virtual IRunningTitleContainer* GetRunningTitle(RunningTitleSide side) const = 0;
    virtual IRunningTitleContainer& EditRunningTitle(RunningTitleSide side) = 0;
    virtual void RemoveRunningTitles() = 0;

    virtual std::span<const CPageBackground> GetBackgrounds() const = 0;
    virtual CPageBackground& AddBackground() = 0;
    /// An internal error for a bad index, and then nothing changes.
    virtual void DeleteBackground(int index) = 0;
    virtual std::span<const CPageLine> GetLines() const = 0;
    virtual CPageLine& AddLine() = 0;
    virtual void SetLine(int index, const CPageLine& line) = 0;
    virtual void DeleteLine(int index) = 0;

    virtual std::span<const COutlineEntry> GetOutlineEntries() const = 0;
    virtual void ClearOutlineEntries() = 0;
    virtual COutlineEntry& AddOutlineEntry() = 0;

    /// The page's named objects, the same set as the page's own.
    virtual Tsl::IPropertySet& GetNamedObjects() const = 0;

    /// The blocks that have elements, without those of table cells.
    virtual std::span<const DocumentProcessing::CBlockId> GetReadingOrder() const = 0;
    virtual void SetReadingOrder(std::span<const DocumentProcessing::CBlockId> blockIds) = 0;
};

} // namespace TextLayout
