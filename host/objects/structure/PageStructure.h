#pragma once

#include "hostapi/textlayout/PageStructure.h"
#include "tessil/Array.h"

#include <string>

namespace Host {

class CPageStructure : public TextLayout::IPageStructure {
public:
    using CBlockId = DocumentProcessing::CBlockId;

    void Reset() override { layout = {}; }

    Tsl::CRect GetPageRect() const override { return layout.pageRect; }
    TextLayout::CPageFormat GetPageFormat() const override { return layout.format; }
    void SetPageRect(const Tsl::CRect& rect, TextLayout::CPageFormat format) override;
    TextLayout::CPageMargins GetMargins() const override { return layout.margins; }
    void SetMargins(const TextLayout::CPageMargins& margins) override { layout.margins = margins; }
    bool HasPageBreak() const override { return layout.hasPageBreak; }
    void SetPageBreak(bool hasPageBreak) override { layout.hasPageBreak = hasPageBreak; }

    Image::CColor GetBackgroundColor() const override { return layout.backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { layout.backgroundColor = color; }
    std::u16string_view GetPageLabel() const override { return pageLabel; }
    void SetPageLabel(std::u16string_view label) override { pageLabel = label; }

    std::span<const Tsl::CPtr<TextLayout::IPageSection>> GetSections() const override { return layout.sections.Span(); }
    TextLayout::IPageSection& AddSection(const Tsl::CRect& rect) override;

    std::span<const CBlockId> GetReadingOrder() const override { return readingOrder.Span(); }
    void SetReadingOrder(std::span<const CBlockId> blockIds) override
    {
        readingOrder = Tsl::CArray<CBlockId>(blockIds);
    }

private:
    /// The part that a reset drops.
    struct CLayout {
        Tsl::CRect pageRect;
        TextLayout::CPageFormat format;
        TextLayout::CPageMargins margins;
        bool hasPageBreak = false;
        Image::CColor backgroundColor;
        Tsl::CObjectArray<TextLayout::IPageSection> sections;
    };

    CLayout layout;
    std::u16string pageLabel;
    Tsl::CArray<CBlockId> readingOrder;
};

} // namespace Host
