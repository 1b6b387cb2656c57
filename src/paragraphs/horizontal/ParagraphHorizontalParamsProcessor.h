#pragma once

#include "paragraphs/indents/ParagraphIndents.h"

#include <span>
#include <vector>

namespace Lumora {

struct CParagraphAlignmentInfo;
struct CParagraphAlignmentItemStatistics;
struct CParagraphIndentItemStatistics;
class CTextStreamItem;

/// The trained way to the alignment, justification and indents of the paragraphs of one stream item: models decide
/// each paragraph's alignment and which of its measured indents are real, consecutive paragraphs that a model finds
/// alike take the values of the one that shows them best, and the results go into the host paragraphs.
class CParagraphHorizontalParamsProcessor {
public:
    CParagraphHorizontalParamsProcessor(const CTextStreamItem& item, const CIndentsMode& mode) : item(item), mode(mode)
    {
    }

    void Process() const;

private:
    using CGroup = std::vector<CParagraphAlignmentInfo*>;
    /// Right indents are made alike only among this many paragraphs at least.
    static constexpr int MinHarmonisedParagraphs = 3;

    const CTextStreamItem& item;
    CIndentsMode mode;

    /// The statistics are those of the item, which the decisions do not change.
    void Decide(CParagraphAlignmentInfo& record, const CParagraphAlignmentItemStatistics& alignmentStatistics,
                const CParagraphIndentItemStatistics& indentStatistics) const;
    void UnifyClusters(std::span<CParagraphAlignmentInfo* const> records) const;
    static bool IsSameCluster(const CParagraphAlignmentInfo& current, const CParagraphAlignmentInfo& reference);
    static const CParagraphAlignmentInfo& FindReference(const CGroup& group);
    void FinishCluster(const CGroup& group) const;
    static const CParagraphAlignmentInfo* ChooseRepresentative(const CGroup& group);
    static bool IndentsDiffer(const CParagraphAlignmentInfo& member, const CParagraphAlignmentInfo& representative);
    void HarmoniseRightIndents(std::span<CParagraphAlignmentInfo* const> records) const;
};

} // namespace Lumora
