#pragma once

#include "host/objects/document/RunningTitles.h"
#include "hostapi/document/Outline.h"
#include "hostapi/textlayout/PageStructure.h"
#include "tessil/Array.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Host {

/// Grows with every change that can alter which group a footnote of a document's pages gives: a page footnote made,
/// placed, numbered or let go, a page structure emptied, and the pages of a document added, removed or moved. What
/// indexes the footnotes of pages is sound as long as the count stays where it was when the index was built.
std::uint64_t FootnoteChangeCount();
void NoteFootnoteChange();

/// The state of the footnotes of one page structure: it takes a new value of the count above with every change to
/// them, so that no two states of any structure of the process share a value.
using CFootnoteVersion = std::atomic<std::uint64_t>;
void NoteFootnoteChange(CFootnoteVersion& version);

/// The structure of a page in memory. It shares the page's named objects, and owns all the rest. While its page is
/// unloaded, the parts that are read only with the page, the outline entries, the reading order and the items of the
/// running titles, may lie as bytes: they come back, as new objects, when anything asks for them.
class CPageStructure : public TextLayout::IPageStructure {
public:
    using CBlockId = DocumentProcessing::CBlockId;
    using RunningTitleSide = TextLayout::RunningTitleSide;

    explicit CPageStructure(Tsl::CPtr<Tsl::IPropertySet> pageNamedObjects);
    ~CPageStructure() override;

    void Reset() override
    {
        layout = {};
        NoteFootnoteChange(*footnoteVersion);
    }

    Tsl::CRect GetPageRect() const override { return layout.pageRect; }
    TextLayout::CPageFormat GetPageFormat() const override { return layout.format; }
    void SetPageRect(const Tsl::CRect& rect, TextLayout::CPageFormat format) override;
    TextLayout::CPageMargins GetMargins() const override { return layout.margins; }
    void SetMargins(const TextLayout::CPageMargins& margins) override { layout.margins = margins; }
    Tsl::CRect GetContentRect() const override { return layout.contentRect; }
    void SetContentRect(const Tsl::CRect& rect) override { layout.contentRect = rect; }
    bool HasPageBreak() const override { return layout.hasPageBreak; }
    void SetPageBreak(bool hasPageBreak) override { layout.hasPageBreak = hasPageBreak; }
    bool HasColumnBreak() const override { return layout.hasColumnBreak; }
    void SetColumnBreak(bool hasColumnBreak) override { layout.hasColumnBreak = hasColumnBreak; }
    bool IsRightToLeft() const override { return layout.isRightToLeft; }
    void SetRightToLeft(bool isRightToLeft) override { layout.isRightToLeft = isRightToLeft; }
    bool IsRightHandPage() const override { return layout.isRightHandPage; }
    void SetRightHandPage(bool isRightHand) override { layout.isRightHandPage = isRightHand; }

    Image::CColor GetBackgroundColor() const override { return layout.backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { layout.backgroundColor = color; }
    std::u16string_view GetPageLabel() const override { return pageLabel; }
    void SetPageLabel(std::u16string_view label) override { pageLabel = label; }

    std::span<const Tsl::CPtr<TextLayout::IPageSection>> GetSections() const override { return layout.sections.Span(); }
    TextLayout::IPageSection& AddSection(const Tsl::CRect& rect) override;
    std::span<const Tsl::CPtr<TextLayout::IPageContainer>> GetContainers() const override
    {
        return layout.containers.Span();
    }
    TextLayout::IPageContainer& AddContainer(TextLayout::PageContainerKind kind) override;

    void BindFootnoteName(std::u16string_view name, TextLayout::IPageFootnote& footnote) override;
    TextLayout::IPageFootnote* FindFootnote(std::u16string_view name) const override;
    Tsl::CArray<Tsl::CUnicodeString> GetFootnoteNames() const override;

    /// Changes whenever a footnote of the structure is made, placed, numbered or let go, or the structure is emptied.
    std::uint64_t GetFootnoteVersion() const { return footnoteVersion->load(std::memory_order_relaxed); }

    TextLayout::IRunningTitleContainer* GetRunningTitle(RunningTitleSide side) const override;
    TextLayout::IRunningTitleContainer& EditRunningTitle(RunningTitleSide side) override;
    void RemoveRunningTitles() override { runningTitles = {}; }

    std::span<const TextLayout::CPageBackground> GetBackgrounds() const override { return layout.backgrounds.Span(); }
    TextLayout::CPageBackground& AddBackground() override;
    void DeleteBackground(int index) override;
    std::span<const TextLayout::CPageLine> GetLines() const override { return layout.lines.Span(); }
    TextLayout::CPageLine& AddLine() override { return layout.lines.AddNew(); }
    void SetLine(int index, const TextLayout::CPageLine& line) override;
    void DeleteLine(int index) override;

    std::span<const TextLayout::COutlineEntry> GetOutlineEntries() const override;
    void ClearOutlineEntries() override;
    TextLayout::COutlineEntry& AddOutlineEntry() override;

    Tsl::IPropertySet& GetNamedObjects() const override { return *namedObjects; }

    std::span<const CBlockId> GetReadingOrder() const override;
    void SetReadingOrder(std::span<const CBlockId> blockIds) override;

    /// Puts the outline entries, the reading order and the items of the running titles away as bytes, which name the
    /// document's objects by the given numbering.
    void StowUnreadParts(const std::shared_ptr<CStowage>& stowage);
    /// Lets every list of the structure hold only what it holds, since an unloaded page keeps its structure.
    void DropSpareRoom();

private:
    struct CFootnoteName {
        Tsl::CUnicodeString name;
        Tsl::CPtr<TextLayout::IPageFootnote> footnote;
    };

    /// The part that a reset drops.
    struct CLayout {
        Tsl::CRect pageRect;
        TextLayout::CPageFormat format;
        TextLayout::CPageMargins margins;
        Tsl::CRect contentRect;
        bool hasPageBreak = false;
        bool hasColumnBreak = false;
        bool isRightToLeft = false;
        bool isRightHandPage = false;
        Image::CColor backgroundColor;
        Tsl::CObjectArray<TextLayout::IPageSection> sections;
        Tsl::CObjectArray<TextLayout::IPageContainer> containers;
        Tsl::CArray<CFootnoteName> footnoteNames;
        Tsl::CArray<TextLayout::CPageBackground> backgrounds;
        Tsl::CArray<TextLayout::CPageLine> lines;
    };

    CLayout layout;
    // Shared with the footnotes of the sections, which may outlive the structure.
    std::shared_ptr<CFootnoteVersion> footnoteVersion = std::make_shared<CFootnoteVersion>();
    std::u16string pageLabel;
    // Asking for the entries or the order brings both back, which a reader may do.
    mutable Tsl::CArray<CBlockId> readingOrder;
    mutable Tsl::CArray<TextLayout::COutlineEntry> outlineEntries;
    mutable CStowedPart stowedUnreadParts;
    std::array<Tsl::CPtr<CRunningTitleContainer>, 2> runningTitles;
    Tsl::CPtr<Tsl::IPropertySet> namedObjects;

    void UnstowUnreadParts() const;
    void SerializeUnreadParts(CPageArchiver& archiver) const;
};

} // namespace Host
