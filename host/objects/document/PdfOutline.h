#pragma once

#include "hostapi/document/Outline.h"
#include "tessil/Array.h"

namespace Host {

/// An entry of a file's outline, built by the host from the file.
class CPdfOutlineItem final : public TextLayout::IPdfOutlineItem {
public:
    struct CTarget {
        /// Among the pages of the file.
        int page = 0;
        std::optional<Tsl::rational> x;
        std::optional<Tsl::rational> y;
    };

    CPdfOutlineItem() = default;
    CPdfOutlineItem(std::u16string_view itemTitle, int itemLevel, const CTarget& itemTarget);

    std::span<const Tsl::CPtr<TextLayout::IPdfOutlineItem>> GetChildren() const override { return children.Span(); }
    std::u16string_view GetTitle() const override { return title; }
    int GetLevel() const override { return level; }
    bool IsBold() const override { return isBold; }
    bool IsItalic() const override { return isItalic; }
    int GetTargetPage() const override { return target.page; }
    std::optional<Tsl::rational> GetTargetX() const override { return target.x; }
    std::optional<Tsl::rational> GetTargetY() const override { return target.y; }

    CPdfOutlineItem& AddChild(std::u16string_view childTitle, const CTarget& childTarget);
    void SetStyle(bool bold, bool italic);

private:
    Tsl::CObjectArray<TextLayout::IPdfOutlineItem> children;
    Tsl::CUnicodeString title;
    int level = 0;
    bool isBold = false;
    bool isItalic = false;
    CTarget target;
};

/// The outline of one file; the pages of the file share it.
class CPdfOutline final : public TextLayout::IPdfOutline {
public:
    const TextLayout::IPdfOutlineItem& GetRoot() const override { return *root; }
    CPdfOutlineItem& EditRoot() { return *root; }

private:
    Tsl::CPtr<CPdfOutlineItem> root = Tsl::MakeObject<CPdfOutlineItem>();
};

} // namespace Host
