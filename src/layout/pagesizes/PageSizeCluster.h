#pragma once

#include "layout/pagesizes/PageSectionInfo.h"
#include "pagemodel/results/DocumentPrimarySection.h"
#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

/// The paper sizes that a page may be given. The size derived from the content has no entry in the table.
enum class PaperSizeId { A3 = 0, A4 = 1, A5 = 2, Letter = 3, Legal = 4, FromContent = 5 };

/// A paper size and how it is turned.
struct CPaperSizeChoice {
    PaperSizeId id = PaperSizeId::FromContent;
    bool isLandscape = false;

    bool operator==(const CPaperSizeChoice&) const = default;
};

/// The portrait size of a standard paper, in 1/7200 inch; an internal error for the size derived from the content.
Tsl::CSize StandardPaperSize(PaperSizeId id);
/// The size of a choice, turned when it is landscape.
Tsl::CSize ChoiceSize(CPaperSizeChoice choice);

/// The largest space between the content and the extent of the pages, kept apart for the two sides of odd and even
/// pages, in 1/7200 inch.
struct CParityMargins {
    int top = 0;
    int bottom = 0;
    int oddLeft = 0;
    int oddRight = 0;
    int evenLeft = 0;
    int evenRight = 0;
};

/// One primary section in a page-size cluster: where its content lies on each of its pages, and how much room the
/// content leaves up to the extent of the pages. In 1/7200 inch.
class CPageSizeClusterSection {
public:
    CDocumentPrimarySection* section = nullptr;
    /// Among the primary sections of the document.
    int index = 0;
    /// One per page of the section, in its order.
    Tsl::CArray<CPageSectionsGeometry*> pages;
    CParityMargins margins;
    /// Of every content rectangle.
    Tsl::CSize contentSize;
    /// One per page, in the section's order.
    Tsl::CArray<Tsl::CRect> contentRects;

    int PageCount() const { return pages.Size(); }
    /// The least that each margin must keep, with the sides exchanged on odd pages of facing pages.
    CSectionMargins MinimalMargins(bool isMirrored) const;
    /// Whether the content with its minimal margins fits the paper.
    bool Fits(Tsl::CSize paper, bool isMirrored) const;
};

/// What a paper size gives one primary section: its margins and a sheet for each of its pages. In 1/7200 inch.
struct CSectionPageParams {
    CSectionMargins margins;
    /// Below the content of a section of one page, so that its margins balance.
    int extraOffset = 0;
    /// One per page of the section.
    Tsl::CArray<Tsl::CRect> paperRects;
};

/// One paper size tried for a cluster.
class CPageSizeHypothesis {
public:
    struct CEntry {
        CSectionPageParams params;
        int pageCount = 0;
    };

    CPaperSizeChoice choice;
    Tsl::CSize size;
    bool isMirrored = false;
    /// One per primary section of the cluster.
    Tsl::CArray<CEntry> entries;
    /// Lower is better.
    int score = 0;
};

/// Primary sections that share one paper size, and the sizes tried for them, best first.
class CPageSizeCluster {
public:
    /// One entry for each primary section whose index is in the set.
    CPageSizeCluster(const Tsl::CDynamicBitSet& members, std::span<CDocumentPrimarySection* const> primarySections);

    Tsl::CPointerArray<CPageSizeClusterSection> sections;
    Tsl::CPointerArray<CPageSizeHypothesis> hypotheses;
};

} // namespace Lumora
