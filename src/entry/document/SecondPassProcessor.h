#pragma once

namespace Lumora {

class CBriefLineAllocator;

/// Corrections that the output applies to the pages of a batch while it writes them.
class CSecondPassProcessor {
public:
    /// Gives every character of the loaded pages its final font: the formattings that the clustering of font styles
    /// found, in the modes that cluster, or else a default where a character has none.
    static void WriteFormattings(const CBriefLineAllocator& batch);
    /// Gives the texts of the barcodes on the loaded pages the document's barcode style, and its formatting to every
    /// character that has none.
    static void WriteCharParams(const CBriefLineAllocator& batch);
    /// Splits every running-title group without a host object where two neighbouring loaded pages differ clearly in
    /// height, since one template cannot stand on both, and then updates the running titles.
    static void SplitRunningTitleGroups(CBriefLineAllocator& batch);
    /// Writes the template of every running-title group that reaches a loaded page, once, adds the loaded pages to
    /// it, and gives the pages' running titles their final characters.
    static void UpdateRunningTitles(CBriefLineAllocator& batch);
};

} // namespace Lumora
