#pragma once

#include "layout/pagesizes/PageSectionInfo.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/results/DocumentPrimarySection.h"
#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

class CBriefLineAllocator;

/// Groups the page sections of a batch, in document order, into the primary sections of the document: runs of
/// sections of one series that the output writes as one host section. A short section that interrupts the run of a
/// series is turned into a frame of a neighbouring section of the run. Lengths are in 1/7200 inch.
class CDocumentSectionsBuilder {
public:
    /// Makes the primary sections of the batch once, after every analysed page has its structure, and gives them and
    /// the pages their paper. The sections go to the batch's document results.
    static void Build(CBriefLineAllocator& document);
    /// With the logical structure, once the frames and breaks are final: whether the columns of each primary section
    /// are of one height on its last page.
    static void SetUniformColumns(CBriefLineAllocator& document);
    /// The space above every section of every analysed page, once the pages have their margins.
    static void SetSpacesAbove(CBriefLineAllocator& document);

    /// `pages` holds the page records of the whole document, by page index, with their section infos.
    CDocumentSectionsBuilder(std::span<CPageSectionsGeometry* const> pages, const ILumoraParams& params,
                             Tsl::CPointerArray<CDocumentPrimarySection>& primarySections);

    /// Finds the series and the primary sections; the page-size step runs afterwards.
    void BuildSections();

private:
    struct CRectSum {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = 0;
        std::int64_t bottom = 0;
        int count = 0;

        void Add(const Tsl::CRect& rect);
        Tsl::CRect Mean() const;
    };
    struct CRunStatistics {
        int tallestBody = 0;
        CRectSum headers;
        CRectSum footers;
        CRectSum bodies;
        int widestSection = 0;
        int tallestSection = 0;
        int sectionCount = 0;
    };

    /// A section this far down its page does not end a run for want of room below it: 4 inches.
    static constexpr int HighOnPage = 28800;
    /// Less free space than this below a section is no gap: 10/9 of 2 inches.
    static constexpr int LeastGapBelow = 16000;
    /// A footer far below the section, in its own heights, still closes the gap.
    static constexpr int FooterHeightsBelow = 20;
    /// Body columns narrower than half, or lower than a twentieth, of the page's sections are no body.
    static constexpr int BodyWidthFactor = 2;
    static constexpr int BodyHeightFactor = 20;
    /// Less coverage than this, in per cent, is a small series.
    static constexpr int SmallCoverage = 31;

    const std::span<CPageSectionsGeometry* const> pages;
    const ILumoraParams& params;
    Tsl::CPointerArray<CDocumentPrimarySection>& primarySections;
    Tsl::CArray<CPageSectionInfo*> infos;
    Tsl::CPointerArray<CPageSeries> series;
    Tsl::CArray<CPageSectionInfo*> run;
    CRunStatistics statistics;

    bool CanJoinRun(int index, bool& drop, bool merged) const;
    bool CanJoinSeries(const CPageSectionInfo& last, const CPageSectionInfo& next, bool merged) const;
    bool CanAbsorbInterruption(int index) const;
    bool AreRunningTitlesCompatible(const CPageSectionsGeometry& page) const;
    bool HasPageBreakGap(const CPageSectionInfo& last, const CPageSectionInfo& next) const;
    static bool StartsLower(const CPageSectionInfo& last, const CPageSectionInfo& next);
    bool CanAbsorbSection(const CPageSectionInfo& interruption) const;
    static bool HasBody(const CPageSectionInfo& info);
    void MergeSection(int index);
    void CloseRun();
    void AddToRunStatistics(const CPageSectionInfo& info);

    static Tsl::CPointerArray<CPageSectionsGeometry> CollectPageSections(CBriefLineAllocator& document);
    static void WritePagePapers(std::span<CPageSectionsGeometry* const> pages);
};

/// Whether the columns of a primary section are of one height on its last page, and take most of that page.
/// `columnHeights` are those of the section on that page, in 1/7200 inch; `usableHeight` is the page's height less
/// its reserved heights at the top and the bottom.
bool HasUniformColumns(std::span<const int> columnHeights, int usableHeight);

} // namespace Lumora
