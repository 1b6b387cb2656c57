#pragma once

namespace Lumora {

class CBriefLineAllocator;
class CLumoraProgressRange;
class ILumoraParams;

/// The document-level analysis of one batch, in the fixed order in which each step reads what the steps before it
/// left in the brief pages and the document results. Pages loaded in this batch are analysed one by one; the others
/// take part only in the steps over the whole batch. A stop ends it at the next report of progress.
class CBatchAnalysis {
public:
    CBatchAnalysis(CBriefLineAllocator& batch, CLumoraProgressRange& range);

    void Run();

private:
    static constexpr int BodyTextFound = 20;
    static constexpr int BlocksClassified = 30;
    static constexpr int PageStructuresFound = 60;

    CBriefLineAllocator& batch;
    CLumoraProgressRange& range;
    const ILumoraParams& params;

    bool FindsLogicalStructure() const;
};

} // namespace Lumora
