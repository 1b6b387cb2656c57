#pragma once

#include <optional>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CLumoraProgressRange;
class ILumoraParams;

/// The steps of the analysis of a batch, in their order. Without the logical structure, the trivial structures
/// follow the first steps, and the analysis ends there.
enum class DocumentStep {
    RightToLeft,
    SeparatorClasses,
    LineSpacing,
    FlowedElements,
    ElementInflation,
    TrivialStructures,
    RunningTitles,
    BodyText,
    Captions,
    GarbageBlocks,
    ColumnBaseModifiers,
    PageStructures,
    FrameBackgrounds,
    Footnotes,
    Headings,
    Contents,
    SeparatorStructure,
    DocumentSections,
    FloatedFrames,
    FramePlacements,
    FrameMargins,
    PageBreaks,
    UniformColumns,
    SectionSpaces,
    Lists
};

/// The document-level analysis of one batch, in the fixed order in which each step reads what the steps before it
/// left in the brief pages and the document results. Pages analysed in this batch are analysed one by one; the others
/// take part only in the steps over the whole batch. A stop ends it at the next report of progress.
class CBatchAnalysis {
public:
    CBatchAnalysis(CBriefLineAllocator& batch, CLumoraProgressRange& range);

    /// Runs the steps up to and including `last`, or all of them; the tests of a step stop after it.
    void Run(std::optional<DocumentStep> last = std::nullopt);

private:
    // Each step returns false when the analysis is to end after it.
    using CStepFunction = bool (CBatchAnalysis::*)();
    struct CStep {
        DocumentStep name;
        CStepFunction run;
    };

    CBriefLineAllocator& batch;
    CLumoraProgressRange& range;
    const ILumoraParams& params;

    static const CStep Steps[];

    bool DetectRightToLeft();
    bool ClassifySeparators();
    bool CalcLineSpacing();
    bool SplitFlowedElements();
    bool InflateElements();
    bool BuildTrivialStructures();
    bool FindRunningTitles();
    bool FindBodyText();
    bool FindCaptions();
    bool FilterGarbageBlocks();
    bool FindColumnBaseModifiers();
    bool FindPageStructures();
    bool FindFrameBackgrounds();
    bool FindFootnotes();
    bool FindHeadings();
    bool FindContents();
    bool ClassifySeparatorsInStructure();
    bool BuildDocumentSections();
    bool FindFloatedFrames();
    bool PlaceFrames();
    bool CalcFrameMargins();
    bool FindPageBreaks();
    bool FindUniformColumns();
    bool CalcSectionSpaces();
    bool FindLists();

    // The pages whose content was read in this batch.
    template<class Action>
    void ForEachAnalysedPage(Action action) const;
};

} // namespace Lumora
