#pragma once

#include "entry/Progress.h"
#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "pagemodel/BriefLineAllocator.h"

namespace Lumora {

class CPagesLoader;
class CPagesPrivateStorage;
class CParagraphStylesPrivateInfoStorage;

/// One batch of the document pass: the brief model of the whole document while the batch lasts. It builds the brief
/// pages, has them analysed, and writes the structure of the pages that it loaded into the host, a chunk of pages at
/// a time, as many as may be loaded at once. Everything that it is given must outlive it.
class CBriefDocument {
public:
    CBriefDocument(const ILumoraFontFactories* fontFactories, CPagesLoader& loader,
                   TextLayout::IDocumentStructure& structure, const ILumoraParams& params,
                   const CPagesPrivateStorage& pageStorages, CParagraphStylesPrivateInfoStorage& paragraphStyles,
                   const CFSStoredFontStyles& storedFontStyles, CLumoraProgressRange& range,
                   CBatchCarryOver& carryOver);

    void Process();

private:
    // The shares of a batch's progress: the brief pages take the first, the analysis the second of what is left,
    // and the write-out the rest.
    static constexpr int BriefPagesShareNumerator = 2;
    static constexpr int BriefPagesShareDenominator = 5;
    static constexpr int AnalysisShareNumerator = 1;
    static constexpr int AnalysisShareDenominator = 3;

    const ILumoraFontFactories* fontFactories;
    CPagesLoader& loader;
    CBriefLineAllocator lineAllocator;
    CParagraphStylesPrivateInfoStorage& paragraphStyles;
    CFSStoredFontStyles storedFontStyles;
    CLumoraProgressRange& range;

    bool IsStopped() const { return range.Monitor().IsStopped(); }

    void BuildBriefPages();
    void Analyse();
    void WriteResult();
    int SelectChunk(int first, int& carriedPage);
    void WriteChunk(int lastPage, int carriedPage, CLumoraProgressRange& writeRange, int pagesToWrite);
};

} // namespace Lumora
