#pragma once

#include "pagemodel/results/OutlineResult.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefDaBlock;
class CBriefPage;
class CLumoraSection;
class CRunningTitle;

/// What the document pass decides about the layout of one page: its content rectangle, format, margins, number,
/// and the flags of its breaks and direction, its sections from top to bottom and the reading order of its blocks.
/// The brief page owns it and makes it when it is built; the page layout fills it, and the output writes it into
/// the host page. It owns the sections, and none of the blocks.
class CPagePrimaryStructure {
public:
    /// The format code of a page whose size nobody has determined.
    static constexpr int UndeterminedFormat = 5;

    /// The page must be built up to its primary structure.
    explicit CPagePrimaryStructure(const CBriefPage& page);
    CPagePrimaryStructure(const CPagePrimaryStructure&) = delete;
    CPagePrimaryStructure& operator=(const CPagePrimaryStructure&) = delete;
    ~CPagePrimaryStructure();

    const CBriefPage& GetPage() const { return page; }
    /// In 1/7200 inch.
    const Tsl::CRect& GetContentRect() const { return contentRect; }
    int GetFormatCode() const { return formatCode; }
    bool IsLandscape() const { return isLandscape; }
    /// Sets the sheet of the page and its size.
    void SetPageFormat(const Tsl::CRect& rect, int code, bool landscape);
    /// Left, top, right and bottom, in 1/7200 inch.
    const Tsl::CRect& GetMargins() const { return margins; }
    void SetMargins(const Tsl::CRect& newMargins) { margins = newMargins; }
    /// The printed number; the page's place in the document, from 1, until the running titles find another.
    int GetPageNumber() const { return pageNumber; }
    /// How the printed number is written: the running titles' kind of numbering, 0 until they find one.
    int GetNumberingKind() const { return numberingKind; }
    /// The running titles read the page's number.
    bool IsPageNumberFound() const { return isPageNumberFound; }
    /// The number printed on the page and its kind of numbering, as its running titles read them.
    void SetPageNumber(int number, int kind);
    bool HasPageBreak() const { return hasPageBreak; }
    void SetPageBreak(bool pageBreak) { hasPageBreak = pageBreak; }
    bool HasColumnBreaks() const { return hasColumnBreaks; }
    void SetColumnBreaks(bool columnBreaks) { hasColumnBreaks = columnBreaks; }
    bool IsRightToLeft() const { return isRightToLeft; }
    void SetRightToLeft(bool rightToLeft) { isRightToLeft = rightToLeft; }

    /// Null until the running titles are found; not owned.
    const CRunningTitle* GetRunningTitle() const { return runningTitle; }
    /// Once, for a page of this batch. Its elements become running titles, and the page takes the number that the
    /// title's group read for it.
    void SetRunningTitle(const CRunningTitle& titles);

    /// From top to bottom.
    const Tsl::CPointerArray<CLumoraSection>& GetSections() const { return sections; }
    Tsl::CPointerArray<CLumoraSection>& GetSections() { return sections; }
    /// Deletes a section that no longer has columns or frames.
    void RemoveSection(const CLumoraSection* section);

    /// The blocks of the page in reading order.
    const Tsl::CArray<CBriefDaBlock*>& GetBlockOrder() const { return blockOrder; }
    Tsl::CArray<CBriefDaBlock*>& GetBlockOrder() { return blockOrder; }
    /// By the blocks' order numbers, those without one first; equal numbers in no particular order.
    void SortBlockOrder();

    /// The entries of the page's outline, in reading order; the heading finder makes them.
    const Tsl::CArray<COutlineResult>& GetOutlineResults() const { return outlineResults; }
    void SetOutlineResults(Tsl::CArray<COutlineResult> results) { outlineResults = std::move(results); }

    /// Writes the page's values, its reading order and its running titles into the loaded host page.
    void WriteToHost() const;

private:
    const CBriefPage& page;
    Tsl::CRect contentRect;
    int formatCode = UndeterminedFormat;
    bool isLandscape = false;
    Tsl::CRect margins;
    int pageNumber;
    int numberingKind = 0;
    bool isPageNumberFound = false;
    bool hasPageBreak = true;
    bool hasColumnBreaks = false;
    bool isRightToLeft = false;
    const CRunningTitle* runningTitle = nullptr;
    Tsl::CPointerArray<CLumoraSection> sections;
    Tsl::CArray<CBriefDaBlock*> blockOrder;
    Tsl::CArray<COutlineResult> outlineResults;
};

} // namespace Lumora
