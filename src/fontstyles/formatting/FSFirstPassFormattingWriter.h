#pragma once

#include "pagemodel/results/FSTextRanges.h"

namespace Lumora {

class CFSClustersStorage;
class CFSFontsManager;
class CFSTextsBatch;
class CFSFormattingsTable;
struct CFSFormatting;

/// Gives every character of a clustered batch the index of its formatting in the document's table, in the
/// formatting runs of its brief text: the formattings of the clusters and of their variants, with the underline
/// added where a character is underlined, and a default for characters of no cluster that have no formatting yet.
/// Every character of the batch is written exactly once. The formattings of the clusters carry the ascent and
/// descent of their face from the fonts manager.
class CFSFirstPassFormattingWriter {
public:
    CFSFirstPassFormattingWriter(const CFSTextsBatch& batch, const CFSClustersStorage& storage,
                                 const CFSFontsManager& fontsManager, CFSFormattingsTable& table);

    void Write();

private:
    const CFSTextsBatch& batch;
    const CFSClustersStorage& storage;
    const CFSFontsManager& fontsManager;
    CFSFormattingsTable& table;
    CFSTextRanges underlinedRanges;
    CFSTextRanges writtenRanges;
    int defaultFormattingIndex = -1;

    void CollectUnderlinedRanges();
    void WriteClusters();
    void WriteUnclusteredText();
    void WriteRanges(const CFSTextRanges& ranges, const CFSFormatting& formatting);
    void FillUnformatted(const CFSTextRange& range);
};

} // namespace Lumora
