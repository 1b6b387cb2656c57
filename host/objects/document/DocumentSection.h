#pragma once

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/FootnoteGroups.h"
#include "tessil/Array.h"

#include <optional>
#include <unordered_set>
#include <utility>

namespace TextLayout {
class IText;
}

namespace Host {

class CDocumentStructure;

class CFlowItem final : public TextLayout::IFlowItem {
public:
    CFlowItem(Tsl::CPtr<TextLayout::IDocumentElement> itemElement, TextLayout::FlowItemFlags itemFlags, int page)
        : element(std::move(itemElement)), flags(itemFlags), pageIndex(page)
    {
    }

    TextLayout::IDocumentElement* GetElement() const override { return element.Get(); }
    TextLayout::FlowItemFlags GetFlags() const override { return flags; }
    int GetPageIndex() const override { return pageIndex; }

    /// Its place in the flow's list of items.
    int position = 0;

private:
    Tsl::CPtr<TextLayout::IDocumentElement> element;
    TextLayout::FlowItemFlags flags;
    int pageIndex;
};

/// A flow that refers to its elements by page and block. Its items are made from the pages as they are when the walk
/// begins, and made again when a page of the flow was loaded or unloaded since, or a text of it gained or lost
/// paragraphs. The paragraphs of its texts are shown as CFlowParagraph items; the document structure remembers which
/// of them were joined, so the joins hold when the items are made again. The elements of an unloaded page that follow
/// one another with the same flags show as one item.
class CDocumentFlow final : public TextLayout::IDocumentFlow {
public:
    explicit CDocumentFlow(CDocumentStructure& owner) : structure(owner) {}

    void AddElement(int pageIndex, TextLayout::IPageElement& element, int streamValue,
                    TextLayout::IPageElement* anchor) override;
    std::span<const TextLayout::CFlowElement> GetElements() const override { return elements.Span(); }
    TextLayout::IFlowItem* GetFirstItem() const override;
    TextLayout::IFlowItem* GetNextItem(const TextLayout::IFlowItem& item) const override;

    /// The lowest and highest page index that its elements reach, or -1 when it has none.
    int GetFirstPageIndex() const { return firstPageIndex; }
    int GetLastPageIndex() const { return lastPageIndex; }

    /// Joins the paragraph of the item with that of the next one. False, and no change, when the next item is no
    /// paragraph, either page is not loaded, or the item's paragraph has no mark.
    bool JoinWithNext(const CFlowItem& item);

    /// Lets go of the items, which the next walk makes again, and of the spare room of the elements.
    void DropItems();

private:
    CDocumentStructure& structure;
    Tsl::CArray<TextLayout::CFlowElement> elements;
    /// Every element came at the same page as the one before it or at a later one.
    bool areElementsInPageOrder = true;
    /// The page and block of every element, while elements are being added out of the order of the pages: each chunk
    /// of the output adds the elements of every page written so far, and the main flow of a long document has tens of
    /// thousands.
    struct CElementKeyHash {
        std::size_t operator()(const std::pair<int, DocumentProcessing::CBlockId>& key) const;
    };
    std::optional<std::unordered_set<std::pair<int, DocumentProcessing::CBlockId>, CElementKeyHash>> addedElements;
    /// Kept as elements are added, since the paragraphs of every written page ask the sections for the pages that
    /// they span and elements are never taken out.
    int firstPageIndex = -1;
    int lastPageIndex = -1;
    mutable Tsl::CObjectArray<CFlowItem> items;
    /// Whether the page of each element was loaded when the items were made, and the paragraphs revision of each
    /// element that was a loaded text then (-1 for the others).
    mutable Tsl::CArray<bool> pagesLoaded;
    mutable Tsl::CArray<int> textRevisions;
    mutable bool hasItems = false;

    bool AreItemsStale() const;
    /// The paragraphs revision of the element when it is a text of a loaded page, else -1.
    int TextRevisionOf(const TextLayout::CFlowElement& entry) const;
    void MakeItems() const;
    void AddItemsOf(const TextLayout::CFlowElement& entry) const;
    /// Whether no element of the page has the block yet; keeps what the next question needs.
    bool IsNewElement(int pageIndex, const DocumentProcessing::CBlockId& blockId);
    void AddParagraphItem(int pageIndex, TextLayout::IText& text, int paragraphIndex,
                          TextLayout::FlowItemFlags flags) const;
};

class CDocumentFrame final : public TextLayout::IDocumentFrame {
public:
    explicit CDocumentFrame(CDocumentStructure& owner);

    TextLayout::IDocumentFlow& GetFlow() const override { return *flow; }
    const TextLayout::CFrameLook& GetLook() const override { return look; }
    void SetLook(const TextLayout::CFrameLook& newLook) override { look = newLook; }
    const Image::IRegion& GetRegion() const override { return *region; }
    void SetRegion(const Image::IRegion& newRegion) override;

private:
    Tsl::CPtr<CDocumentFlow> flow;
    TextLayout::CFrameLook look;
    Tsl::CPtr<Image::IRegion> region;
};

class CDocumentFrameGroup final : public TextLayout::IDocumentFrameGroup {
public:
    explicit CDocumentFrameGroup(CDocumentStructure& owner);

    const TextLayout::CFrameGroupProperties& GetProperties() const override { return properties; }
    void SetProperties(const TextLayout::CFrameGroupProperties& newProperties) override { properties = newProperties; }
    const Image::IRegion& GetRegion() const override { return *region; }
    void SetRegion(const Image::IRegion& newRegion) override;
    std::span<const Tsl::CPtr<TextLayout::IDocumentFrame>> GetFrames() const override { return frames.Span(); }
    TextLayout::IDocumentFrame& AddFrame() override;

private:
    CDocumentStructure& structure;
    TextLayout::CFrameGroupProperties properties;
    Tsl::CPtr<Image::IRegion> region;
    Tsl::CObjectArray<TextLayout::IDocumentFrame> frames;
};

class CDocumentFootnote final : public TextLayout::IDocumentFootnote {
public:
    explicit CDocumentFootnote(CDocumentStructure& owner);

    TextLayout::IDocumentFlow& GetFlow() const override { return *flow; }
    const TextLayout::CFootnoteAnchor& GetAnchor() const override { return anchor; }
    void SetAnchor(const TextLayout::CFootnoteAnchor& newAnchor) override { anchor = newAnchor; }
    std::span<const Tsl::CUnicodeString> GetReferenceNames() const override { return referenceNames.Span(); }

    void AddReferenceName(std::u16string_view name);

private:
    Tsl::CPtr<CDocumentFlow> flow;
    TextLayout::CFootnoteAnchor anchor;
    Tsl::CArray<Tsl::CUnicodeString> referenceNames;
};

class CDocumentSection final : public TextLayout::IDocumentSection {
public:
    explicit CDocumentSection(CDocumentStructure& owner) : structure(owner) {}

    int GetFirstPageIndex() const override;
    int GetLastPageIndex() const override;

    const TextLayout::CSectionProperties& GetProperties() const override { return properties; }
    void SetProperties(const TextLayout::CSectionProperties& newProperties) override { properties = newProperties; }
    const TextLayout::CSectionPaper& GetPaper() const override { return paper; }
    void SetPaper(const TextLayout::CSectionPaper& newPaper) override { paper = newPaper; }
    bool IsRightToLeft() const override { return isRightToLeft; }
    void SetRightToLeft(bool rightToLeft) override { isRightToLeft = rightToLeft; }

    TextLayout::IDocumentFlow* GetMainFlow() const override { return mainFlow.Get(); }
    TextLayout::IDocumentFlow& EditMainFlow() override;
    const TextLayout::CDocumentColumns& GetColumns() const override { return columns; }
    void SetColumns(const TextLayout::CDocumentColumns& newColumns) override { columns = newColumns; }

    std::span<const Tsl::CPtr<TextLayout::IDocumentFrameGroup>> GetFrameGroups() const override
    {
        return frameGroups.Span();
    }
    TextLayout::IDocumentFrameGroup& AddFrameGroup() override;
    std::span<const Tsl::CPtr<TextLayout::IDocumentFootnote>> GetFootnotes() const override { return footnotes.Span(); }
    TextLayout::IDocumentFootnote& AddFootnote() override;

    Tsl::CArray<TextLayout::IDocumentFlow*> GetFurtherFlows() const override;
    /// The main flow first, when there is one.
    Tsl::CArray<TextLayout::IDocumentFlow*> GetAllFlows() const;
    /// Lets every flow go of its items, as at the end of a walk.
    void DropItemsOfFlows();

private:
    CDocumentStructure& structure;
    TextLayout::CSectionProperties properties;
    TextLayout::CSectionPaper paper;
    bool isRightToLeft = false;
    Tsl::CPtr<CDocumentFlow> mainFlow;
    TextLayout::CDocumentColumns columns;
    Tsl::CObjectArray<TextLayout::IDocumentFrameGroup> frameGroups;
    Tsl::CObjectArray<TextLayout::IDocumentFootnote> footnotes;

    /// Calls the action with every flow, the main flow first, without gathering them.
    template<typename Action>
    void ForEachFlow(const Action& action) const;
};

} // namespace Host
