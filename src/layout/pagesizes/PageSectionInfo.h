#pragma once

#include "pagemodel/results/DocumentPrimarySection.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

#include <optional>

namespace TextLayout {
class IPageSection;
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CLumoraSection;
class CPageSectionInfo;
class CPageSeries;

/// What the section geometry needs to know of a brief page.
struct CSectionsPage {
    /// From 0, in the document. Its parity decides which margins a page takes.
    int index = 0;
    /// Dots per inch.
    int resolution = 0;
    /// In pixels.
    Tsl::CSize imageSize;
    /// 0, 1 or 2, from the host's two answers about the kind of the page image.
    int imageKind = 0;
    /// Analysed in this batch; otherwise its sections are those that the host kept from an earlier one.
    bool isAnalysed = false;
    /// The part of the page that the layout uses, in 1/7200 inch.
    Tsl::CRect contentRect;

    /// In 1/7200 inch.
    Tsl::CSize Size() const;
};

/// The paper of one page, as the page-size step placed it around the page's content.
struct CPagePaper {
    /// The sheet, in 1/7200 inch from the top left corner of the image.
    Tsl::CRect pageRect;
    /// One of the standard sizes or the size derived from the content.
    int formatId = 0;
    bool isLandscape = false;
    CSectionMargins margins;

    bool operator==(const CPagePaper&) const = default;
};

/// The geometry of one page and of its sections, in 1/7200 inch, as the document sections builder keeps it.
class CPageSectionsGeometry {
public:
    /// Null where the geometry was drawn by hand.
    CBriefPage* briefPage = nullptr;
    CSectionsPage page;
    /// Every section rectangle and the running titles.
    Tsl::CRect wholeRect;
    /// Every section rectangle.
    Tsl::CRect sectionsRect;
    /// Every section's content rectangle.
    Tsl::CRect columnsRect;
    /// The running title at the top; empty when there is none.
    Tsl::CRect headerRect;
    /// The running title at the bottom; empty when there is none.
    Tsl::CRect footerRect;
    /// Those of the page's elements that are not texts.
    Tsl::CArray<Tsl::CRect> nonTextElementRects;
    /// Owned, in the order of the page's sections.
    Tsl::CPointerArray<CPageSectionInfo> sections;

    CPageSectionsGeometry();
    /// Measures a page analysed in this batch from its primary structure, which must exist.
    static Tsl::CPtrOwner<CPageSectionsGeometry> CalcContentRect(CBriefPage& page);
    /// Measures a page kept from an earlier batch from the sections that the host stored for it; a page that a later
    /// batch analyses gets no sections.
    static Tsl::CPtrOwner<CPageSectionsGeometry> CalcPageRect(CBriefPage& page);
    CPageSectionsGeometry(const CPageSectionsGeometry&) = delete;
    CPageSectionsGeometry& operator=(const CPageSectionsGeometry&) = delete;
    ~CPageSectionsGeometry();

    /// The bounding boxes of the page's elements. Those of a page kept from an earlier batch are measured when first
    /// asked for, since only a section of one page without columns needs them.
    const Tsl::CRect& ElementsRect() const;
    /// The page's own size in 1/7200 inch.
    Tsl::CSize PageSize() const { return page.Size(); }
    /// Grows the page's rectangles by a section's.
    void AddSectionRects(const Tsl::CRect& sectionRect, const Tsl::CRect& contentRect);

    bool HasPaper() const { return paper.has_value(); }
    const CPagePaper& Paper() const;
    void SetPaper(const CPagePaper& value) { paper = value; }

private:
    std::optional<CPagePaper> paper;
    mutable Tsl::CRect elementsRect;
    /// The host's sections of a kept page whose elements are not measured yet; null once they are.
    mutable const TextLayout::IPageStructure* unmeasuredStructure = nullptr;

    void AddStoredSection(const TextLayout::IPageStructure& structure, int index);
    void AddAnalysedSection(CLumoraSection& section, int index, int count);
};

/// One section of a page, as the series and the primary sections see it. Rectangles are in 1/7200 inch.
class CPageSectionInfo {
public:
    CPageSectionsGeometry* geometry = nullptr;
    /// The section of an analysed page; null otherwise.
    CLumoraSection* section = nullptr;
    /// The section that the host kept for a page of an earlier batch; null otherwise.
    TextLayout::IPageSection* hostSection = nullptr;
    /// Null until the series are found.
    CPageSeries* series = nullptr;
    /// The following item of the series.
    CPageSectionInfo* next = nullptr;

    /// The content rectangle united with the frames.
    Tsl::CRect sectionRect;
    bool isRightToLeft = false;
    bool isLast = false;
    bool isFirst = false;
    /// A column element's block has host text-block type 2.
    bool hasTypeTwoBlock = false;
    /// A column or the section holds parts of footnotes.
    bool hasFootnotes = false;
    /// A column element is a text.
    bool hasText = false;
    /// Some column holds an element.
    bool hasColumnElements = false;
    bool hasFrames = false;
    /// A short single column of text with a heading in it, such as a title above columns: it does not continue a
    /// series of several columns.
    bool isHeadingSection = false;
    /// One per column, in the section's order of columns.
    CColumnEntries columnBounds;
    /// The union of the columns, widened to the outer column bounds.
    Tsl::CRect contentRect;

    const CSectionsPage& Page() const { return geometry->page; }
    int ColumnCount() const { return columnBounds.Size(); }
    /// The index of the section on its page.
    int IndexInPage() const;
    /// Right of the last column minus left of the first, in the order of reading.
    int ColumnSpan() const;

    /// Puts everything of the section into one frame, in place of its columns and frames.
    void ConvertToSingleFrame();
    /// Takes in a section of the same page that has no columns and no footnotes, as a frame. The other section is
    /// left empty.
    void AbsorbColumnlessSection(CPageSectionInfo& other);
    /// Deletes the info, which must be empty, from its page, and its section from the page's structure.
    void RemoveFromPage();
    /// Measures the section of an analysed page again.
    void FillFromSection();

private:
    void AddFrameRect(const Tsl::CRect& rect);
    void RecalcRect();
    static bool IsHeadingSection(const CLumoraSection& section);
};

/// Section infos in document order that continue one another: the same direction and the same columns.
class CPageSeries {
public:
    /// In the order they were added; not owned.
    Tsl::CArray<CPageSectionInfo*> items;
    bool isClosed = false;
    /// The sum over the items of their content area in per cent of their page area.
    int coverage = 0;
    int distinctPages = 0;
};

} // namespace Lumora
