#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/Rational.h"

#include <optional>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;

/// Sets or clears the bold flag in the formatting of every font-style cluster of a batch that does not stand for a
/// stored record: a bold variant of its family is bold, a dominant PDF style that tells the weight decides next, then
/// what the family says of its other variants, and last the cluster's stroke boldness against a bar that follows the
/// boldness of the text on its pages. Every cluster must have its formatting. Lives
/// for one batch; borrows the storage and the families.
class CFSBoldDetector {
public:
    /// Each family lists its members; every cluster of the storage is in one.
    CFSBoldDetector(const CFSClustersStorage& storage, std::span<const std::span<CFSCluster* const>> families);

    void Detect();

private:
    /// The weight bits of a PDF font style.
    static constexpr unsigned PdfBoldBit = 0x1;
    static constexpr unsigned PdfRegularBit = 0x2;
    /// Boldness is the stroke thickness per mille of the x-height; below this it was not measured well.
    static constexpr int MinBoldness = 130;
    /// The samples that a boldness needs: ten for every twenty drawn symbols.
    static constexpr int SamplesPerSymbols = 10;
    static constexpr int SymbolsPerSample = 20;
    /// A page's mean takes no boldness above this, which only headings reach.
    static constexpr int MaxPageBoldness = 280;
    /// A page is fully measured at this many symbols of measured boldness.
    static constexpr int FullPageWeight = 1000;
    /// The bar: 240 without evidence, or seven sixths of the pages' mean held within 220 to 280.
    static constexpr int DefaultBar = 240;
    static constexpr int MinBar = 220;
    static constexpr int MaxBar = 280;
    static constexpr int BarNumerator = 7;
    static constexpr int BarDenominator = 6;
    /// An italic variant is bolder than its parent only by a fifth, in boldness and thickness both.
    static constexpr Tsl::rational BolderItalic{6, 5};

    struct CPageRecord {
        int weight = 0;
        int meanBoldness = 0;
        int meanHeight = 0;
    };

    const CFSClustersStorage& storage;
    std::span<const std::span<CFSCluster* const>> families;
    Tsl::CMap<const CFSCluster*, int> boldness;
    Tsl::CArray<CPageRecord> pageRecords;
    Tsl::CMap<const CFSCluster*, bool> processed;

    int KeptBoldness(const CFSCluster& cluster) const;
    void BuildPageRecords();
    bool IsBold(const CFSCluster& cluster, std::span<CFSCluster* const> family) const;
    std::optional<bool> DecideByPdfStyle(const CFSCluster& cluster) const;
    std::optional<bool> DecideByFamily(const CFSCluster& cluster, std::span<CFSCluster* const> family) const;
    bool DecideByBoldness(const CFSCluster& cluster) const;
    int Threshold(const CFSCluster& cluster) const;
    static int MeanHeight(const CFSCluster& cluster);
};

} // namespace Lumora
