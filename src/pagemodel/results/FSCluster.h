#pragma once

#include "pagemodel/results/FSClusterFormatting.h"
#include "pagemodel/results/FSClusterIntegralFeatures.h"
#include "pagemodel/results/FSSymbolStatistics.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/Map.h"
#include "tessil/Ptr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Lumora {

class CFSClustersStorage;
class CFSFontChoice;
struct CFSFamilyMembership;
struct CFSPdfFontStyle;
struct CFSSerializedCluster;

enum class FSClusterStyleFlag : std::uint32_t {
    DropCap = 0x1,
    Italic = 0x2,
    Strikeout = 0x4,
    SmallCaps = 0x8,
    /// The text of the cluster's page is laid out in columns.
    ColumnsBased = 0x10
};
TSL_DECLARE_FLAGS(FSClusterStyleFlag);

/// A group of symbols of the font-style texts of a batch that are taken to share one formatting, with every
/// statistic that the merging, the font detection and the writers read. A cluster is born from a style run of a
/// line, from a stored cluster of an earlier batch, or as the union of other clusters; its ranges and statistics
/// never change after that. Only its family, font choice and formatting are set later. Its storage owns it.
class CFSCluster {
public:
    /// The owners of the records that the family step and the font detection give a cluster; each comes with the
    /// function that deletes it.
    using CFamilyOwner = std::unique_ptr<CFSFamilyMembership, void (*)(CFSFamilyMembership*)>;
    using CFontChoiceOwner = std::unique_ptr<CFSFontChoice, void (*)(CFSFontChoice*)>;

    /// From a style run of a line.
    CFSCluster(CFSClustersStorage& storage, std::uint32_t id, Tsl::CFlags<FSClusterStyleFlag> styleFlags, int writing,
               const CFSTextRanges& ranges);
    /// For a cluster that the document stored from an earlier batch; the record must outlive the cluster.
    CFSCluster(CFSClustersStorage& storage, std::uint32_t id, const CFSSerializedCluster& record);
    /// The union of clusters none of which has a family, a font choice or a formatting yet; at most one of them
    /// may stand for a stored record.
    CFSCluster(CFSClustersStorage& storage, std::uint32_t id, std::span<const CFSCluster* const> sources);
    CFSCluster(const CFSCluster&) = delete;
    CFSCluster& operator=(const CFSCluster&) = delete;
    ~CFSCluster();

    /// Writes the cluster for the document, under the id that the map gives its own; its formatting must be set.
    void SaveToRecord(const Tsl::CMap<std::uint32_t, std::uint32_t>& storedIds, CFSSerializedCluster& record) const;

    /// More than half of the graphical symbols carry PDF font data.
    bool IsPdfStyleDominant() const;
    int GetSymbolCountOnPage(int pageIndex) const;
    /// The CJK scripts of the languages of the cluster's pages, as an OR of script flags.
    std::uint32_t GetPagesCjkScripts() const;

    CFSClustersStorage* const storage;
    const std::uint32_t id;
    Tsl::CFlags<FSClusterStyleFlag> styleFlags;
    /// One of the writings of GetCharWriting; 0 when undefined.
    int writing = 0;
    /// Null for a cluster born in this batch.
    const CFSSerializedCluster* storedRecord = nullptr;
    /// Every range of the cluster, and those that carry its own style key, which are the same.
    CFSTextRanges ranges;
    CFSTextRanges keyRanges;
    /// Index of a PDF font style of the batch -> symbols that carry it.
    Tsl::CMap<std::uint32_t, std::uint32_t> pdfStyleCounts;
    std::uint32_t pdfStyledSymbolCount = 0;
    /// The style of the largest count; null for none.
    const CFSPdfFontStyle* dominantPdfStyle = nullptr;
    /// Presentation form -> symbols.
    Tsl::CMap<char16_t, std::uint32_t> charCounts;
    int symbolCount = 0;
    /// Of the ranges when the cluster was born; 0 for one built from a stored record.
    int rangeLength = 0;
    /// The graphical symbols: the length by which merging measures a cluster.
    int length = 0;
    CFSSymbolStatistics symbolStatistics;
    std::array<std::uint32_t, 5> heightClassCounts{};
    /// Of the pages of the symbols, in dots per inch, weighed by symbols; at least 1.
    int resolution = 1;
    /// Of the symbols that the statistics take; 0 and 128 when none.
    int meanBlackArea = 0;
    int meanBinarizationThreshold = NoThreshold;
    /// Page indexes of the batch on which the cluster has symbols, and how many.
    Tsl::CDynamicBitSet pages;
    Tsl::CMap<std::uint32_t, std::uint32_t> pageSymbolCounts;
    /// Those of a stored record and the changes of line along the ranges.
    std::uint32_t lineCount = 0;
    /// The same for the texts of blocks and table cells.
    std::uint32_t textCount = 0;
    CFSClusterIntegralFeatures integralFeatures;

    CFamilyOwner family{nullptr, nullptr};
    CFontChoiceOwner fontChoice{nullptr, nullptr};
    Tsl::CPtrOwner<CFSClusterFormatting> formatting;

private:
    static constexpr int NoThreshold = 128;

    void CountPdfStyles();
    void UpdatePdfStyles();
    void CountChars();
    void CountSymbols();
    void CountLinesAndTexts(std::uint32_t storedLines, std::uint32_t storedTexts);
    void CountPages();
    void AverageResolution();
    void AverageBinarization();
    void CountHeightClasses();
    void ComputeIntegralFeatures();
    void AddSource(const CFSCluster& source);
    void MergeWeightedMeans(std::span<const CFSCluster* const> sources);
};

} // namespace Lumora
