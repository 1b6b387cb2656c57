#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/SeparatorBlock.h"

namespace Host {

/// A rule, solid and printed unless it is told otherwise.
class CSeparatorBlock final
    : public CBlock<DocumentProcessing::ISeparatorBlock, DocumentProcessing::BlockType::Separator> {
public:
    /// The ends of the rule's centre line may come in either order. The region is the box around the rule.
    CSeparatorBlock(Tsl::CPoint oneEnd, Tsl::CPoint otherEnd, int ruleThickness);

    Tsl::CPoint GetStart() const override { return start; }
    Tsl::CPoint GetEnd() const override { return end; }
    int GetThickness() const override { return thickness; }
    DocumentProcessing::SeparatorStyle GetStyle() const override { return style; }
    bool IsWhite() const override { return isWhite; }

    void SetStyle(DocumentProcessing::SeparatorStyle value) { style = value; }
    void SetWhite(bool value) { isWhite = value; }

private:
    Tsl::CPoint start;
    Tsl::CPoint end;
    int thickness;
    DocumentProcessing::SeparatorStyle style = DocumentProcessing::SeparatorStyle::Solid;
    bool isWhite = false;
};

/// Its region is the union of its rules' regions.
class CSeparatorsBoxBlock final
    : public CBlock<DocumentProcessing::ISeparatorsBoxBlock, DocumentProcessing::BlockType::SeparatorsBox> {
public:
    explicit CSeparatorsBoxBlock(const Tsl::CObjectArray<CSeparatorBlock>& separators);

    int GetSeparatorCount() const override { return children.Size(); }
    const DocumentProcessing::ISeparatorBlock& GetSeparator(int index) const override;
};

} // namespace Host
