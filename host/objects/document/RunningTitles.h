#pragma once

#include "host/objects/archive/StowedPart.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/Array.h"

#include <array>
#include <memory>

namespace Host {

class CText;

/// A piece of a running title's template. A text item owns its text, which starts without paragraphs.
class CRunningTitleItem final : public TextLayout::IRunningTitleItem {
public:
    using CBlockId = DocumentProcessing::CBlockId;
    using PageId = DocumentProcessing::PageId;

    /// A text item.
    CRunningTitleItem();
    /// A picture item.
    CRunningTitleItem(PageId page, const CBlockId& block);
    ~CRunningTitleItem() override;

    TextLayout::RunningTitleItemType GetType() const override { return type; }
    Tsl::CRect GetRect() const override { return rect; }
    void SetRect(const Tsl::CRect& newRect) override { rect = newRect; }
    TextLayout::IText& GetText() const override;
    PageId GetPicturePage() const override { return picturePage; }
    const CBlockId& GetPictureBlock() const override { return pictureBlock; }

private:
    TextLayout::RunningTitleItemType type;
    Tsl::CRect rect;
    Tsl::CPtr<CText> text;
    PageId picturePage = DocumentProcessing::NoPageId;
    CBlockId pictureBlock;
};

/// A header or a footer. Its items may lie as bytes for a while: they come back, as new objects, when anything asks for
/// them.
class CRunningTitleContainer final : public TextLayout::IRunningTitleContainer {
public:
    Tsl::CRect GetRect() const override { return rect; }
    void SetRect(const Tsl::CRect& newRect) override { rect = newRect; }
    bool IsInverted() const override { return isInverted; }
    void SetInverted(bool inverted) override { isInverted = inverted; }
    bool HasSeparator() const override { return hasSeparator; }
    Tsl::CRect GetSeparatorRect() const override { return separatorRect; }
    void SetSeparator(bool separator, const Tsl::CRect& newRect) override;

    std::span<const Tsl::CPtr<TextLayout::IPageElement>> GetElements() const override { return elements.Span(); }
    void AddElement(TextLayout::IPageElement& element) override { elements.Add(Tsl::CPtr(&element)); }

    std::span<const Tsl::CPtr<TextLayout::IRunningTitleItem>> GetItems() const override;
    TextLayout::IRunningTitleItem& AddTextItem() override;
    TextLayout::IRunningTitleItem& AddPictureItem(DocumentProcessing::PageId page,
                                                  const DocumentProcessing::CBlockId& block) override;

    /// Puts the items away as bytes in the stowage.
    void StowItems(std::shared_ptr<CStowage> stowage);
    /// Lets the list of elements hold only what it holds.
    void DropSpareRoom() { elements.SetBufferSize(elements.Size()); }

private:
    Tsl::CRect rect;
    bool isInverted = false;
    bool hasSeparator = false;
    Tsl::CRect separatorRect;
    Tsl::CObjectArray<TextLayout::IPageElement> elements;
    // Asking for the items brings them back, which a reader may do.
    mutable Tsl::CObjectArray<TextLayout::IRunningTitleItem> items;
    mutable CStowedPart stowedItems;

    void UnstowItems() const;
};

class CRunningTitle final : public TextLayout::IRunningTitle {
public:
    using PageId = DocumentProcessing::PageId;
    using RunningTitlePair = TextLayout::RunningTitlePair;
    using RunningTitleSide = TextLayout::RunningTitleSide;

    std::span<const PageId> GetPages() const override { return pages.Span(); }
    void AddPage(PageId page) override { pages.Add(page); }
    void RemovePage(PageId page) override;

    bool HasOnePair() const override { return hasOnePair; }
    void SetOnePair(bool onePair) override { hasOnePair = onePair; }
    TextLayout::IRunningTitleContainer* GetContainer(RunningTitlePair pair, RunningTitleSide side) const override;
    TextLayout::IRunningTitleContainer& EditContainer(RunningTitlePair pair, RunningTitleSide side) override;

    /// Puts the items of every container away as bytes in the stowage.
    void StowItems(const std::shared_ptr<CStowage>& stowage);

private:
    static constexpr int PairCount = 2;
    static constexpr int SideCount = 2;

    Tsl::CArray<PageId> pages;
    bool hasOnePair = true;
    std::array<Tsl::CPtr<CRunningTitleContainer>, PairCount * SideCount> containers;
    static int SlotOf(RunningTitlePair pair, RunningTitleSide side);
};

class CRunningTitleCollection final : public TextLayout::IRunningTitleCollection {
public:
    std::span<const Tsl::CPtr<TextLayout::IRunningTitle>> GetTitles() const override { return titles.Span(); }
    TextLayout::IRunningTitle& AddTitle() override;
    void Complete() override;

    /// Puts the templates of every title away as bytes in the stowage. A long document has a title for every few
    /// pages, and the output writes the templates only of the titles of its chunk.
    void StowItems(const std::shared_ptr<CStowage>& stowage);

private:
    Tsl::CObjectArray<TextLayout::IRunningTitle> titles;
};

} // namespace Host
