#pragma once

#include "entry/Progress.h"

namespace Lumora {

class CBriefLineAllocator;
class CParagraphStylesPrivateInfoStorage;
class ILumoraParams;

/// The output step of the document pass: writes everything that the analysis of a batch found into the host, for
/// the pages loaded now, and the document's sections from the first page up to the last page of the chunk. It runs
/// once for every chunk of pages that is loaded for writing.
class COutDocumentStructure {
public:
    static constexpr int NoPage = -1;

    struct CRecord {
        CBriefLineAllocator& document;
        /// The index of the last page of the chunk.
        int lastPage = 0;
        CLumoraProgressRange progress;
        const ILumoraParams& params;
        /// What the paragraph styles of earlier batches and calls left.
        CParagraphStylesPrivateInfoStorage& paragraphStyles;
        /// The last page of the chunk or batch before, which is written and unloaded: the joins at the break between
        /// the two open it again. NoPage where no written page comes just before the chunk.
        int carriedPage = NoPage;
    };

    static void Write(CRecord& record);

private:
    static constexpr int AfterFormattings = 40;
    static constexpr int AfterResults = 60;
    static constexpr int AfterSections = 75;
    static constexpr int AfterParagraphs = 80;

    static void WriteResults(const CRecord& record);
    static void WriteReadingOrder(const CRecord& record);
    static void WriteSections(const CRecord& record);
    static void UnifyColors(const CRecord& record);
    static void WriteParagraphParams(const CRecord& record);
    static void WriteParagraphStyles(const CRecord& record);
    static void ReleasePages(const CRecord& record);
    static void JoinCrossPageParagraphs(const CRecord& record);
};

} // namespace Lumora
