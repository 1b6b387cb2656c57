#pragma once

#include "host/objects/document/FootnoteGroups.h"
#include "host/objects/document/Lists.h"
#include "host/objects/document/RunningTitles.h"
#include "host/objects/text/ParagraphStyle.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "tessil/Array.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace TextLayout {
class IPageStructure;
}

namespace Host {

class CDocument;
class CPageStructure;

/// The structure of an in-memory document, which the document owns. It loads and unloads the document's pages, keeps
/// what lasts between calls, and holds the sections that the output writes.
class CDocumentStructure final : public TextLayout::IDocumentStructure {
public:
    using IDocumentPage = TextLayout::IDocumentPage;

    explicit CDocumentStructure(CDocument& owner);
    ~CDocumentStructure() override;

    int GetPageCount() const override;
    IDocumentPage& GetPage(int index) const override;
    IDocumentPage* FindPage(DocumentProcessing::PageId id) const override;
    void LoadPage(IDocumentPage& page) override;
    bool UnloadPage(IDocumentPage& page) override;
    void NotifyPageChanged(IDocumentPage& page) override;

    CStyleCollection& GetStyles() const override { return *styles; }
    TextLayout::IRunningTitleCollection& GetRunningTitles() const override { return *runningTitles; }
    TextLayout::IFootnoteGroupCollection& GetFootnoteGroups() const override { return *footnoteGroups; }
    TextLayout::IListCollection& GetLists() const override { return *lists; }
    TextLayout::IListFormats& GetListFormats() const override { return *listFormats; }

    /// The output begins with reading order, when the analysis, which reads the templates of all running titles, is
    /// over: they go away as bytes until someone asks for them again.
    void SetStage(TextLayout::OutputStage newStage) override;
    std::span<const Tsl::CPtr<TextLayout::IDocumentSection>> GetSections() const override { return sections.Span(); }
    void ClearSections() override { sections.DeleteAll(); }
    void RemoveSectionsFrom(int index) override;
    TextLayout::IDocumentSection& AddSection() override;

    void RegisterReferenceName(std::u16string_view name) override;
    void BindReferenceName(std::u16string_view name, TextLayout::IDocumentFootnote& footnote) override;
    TextLayout::IDocumentFootnote* FindFootnote(std::u16string_view name) const override;
    TextLayout::IFootnoteGroup* ResolveFootnoteGroup(const Tsl::CGuid& footnoteId) const override;

    void Complete() override;

    TextLayout::OutputStage GetStage() const { return stage; }
    int GetCompletionCount() const { return completionCount; }
    CDocument& GetDocument() const { return owner; }
    /// Whether some flow joined that paragraph of a text of the page to the paragraph before it, which ends on an
    /// earlier block, column or page.
    bool ContinuesParagraph(int pageIndex, const TextLayout::IText& text, int paragraphIndex) const;
    /// The joins of the flows outlive the sections, which each chunk of the output writes anew, but not the call of
    /// the document operation: the next call, which takes the structure again, begins without them. They are never
    /// stored.
    void AddParagraphJoin(DocumentProcessing::PageId pageId, const DocumentProcessing::CBlockId& blockId,
                          int paragraphIndex);
    bool IsParagraphJoined(DocumentProcessing::PageId pageId, const DocumentProcessing::CBlockId& blockId,
                           int paragraphIndex) const;
    void ForgetParagraphJoins() { joins.clear(); }

private:
    struct CReferenceName {
        Tsl::CUnicodeString name;
        /// Null until the name is bound.
        Tsl::CPtr<TextLayout::IDocumentFootnote> footnote;
    };

    /// A paragraph of a text that a flow joined to the paragraph before it.
    struct CParagraphJoin {
        DocumentProcessing::PageId pageId{};
        DocumentProcessing::CBlockId blockId;
        int paragraphIndex = 0;

        friend bool operator==(const CParagraphJoin&, const CParagraphJoin&) = default;
    };
    struct CParagraphJoinHash {
        std::size_t operator()(const CParagraphJoin& join) const;
    };

    CDocument& owner;
    Tsl::CPtr<CStyleCollection> styles;
    Tsl::CPtr<CRunningTitleCollection> runningTitles;
    Tsl::CPtr<CFootnoteGroupCollection> footnoteGroups;
    Tsl::CPtr<CListCollection> lists;
    Tsl::CPtr<CListFormats> listFormats;
    TextLayout::OutputStage stage = TextLayout::OutputStage::ReadingOrder;
    Tsl::CObjectArray<TextLayout::IDocumentSection> sections;
    struct CGuidHash {
        std::size_t operator()(const Tsl::CGuid& id) const { return id.HashKey(); }
    };

    Tsl::CArray<CReferenceName> referenceNames;
    /// The place of each name in referenceNames: a long document has a name for every footnote, and the output looks
    /// each one up in every chunk.
    std::unordered_map<std::u16string, int> referenceNameIndex;
    /// What a page gave the footnote groups below when it was last read, and the state of its structure then.
    struct CPageFootnoteIds {
        const TextLayout::IPageStructure* structure = nullptr;
        /// Null for a structure of another kind, which tells no state and is read every time.
        const CPageStructure* versioned = nullptr;
        std::uint64_t version = 0;
        /// Each identifier of the page's footnotes with a group once.
        std::vector<Tsl::CGuid> ids;
    };
    /// A page that has a footnote of an identifier with a group, and the group of the first such footnote there.
    struct CFootnoteSource {
        int pageIndex = 0;
        TextLayout::IFootnoteGroup* group = nullptr;
    };

    /// The pages of each footnote identifier, in page order: the first one gives the group. After any footnote of any
    /// page changed, only the pages whose structures changed are read again, since the output asks in every chunk
    /// and a chunk changes the footnotes of its own pages.
    mutable std::unordered_map<Tsl::CGuid, std::vector<CFootnoteSource>, CGuidHash> groupsOfFootnotes;
    /// By page index.
    mutable std::vector<CPageFootnoteIds> footnoteIdsOfPages;
    mutable std::optional<std::uint64_t> groupsOfFootnotesChangeCount;
    /// Every paragraph of a loaded page asks for its join each time that a flow shows it, and a long document has
    /// one at nearly every page break.
    std::unordered_set<CParagraphJoin, CParagraphJoinHash> joins;
    int completionCount = 0;
    /// The place of the name in referenceNames, or NotFound.
    int FindName(std::u16string_view name) const;
    void UpdateFootnoteGroups() const;
    void ReadFootnoteGroups(int pageIndex) const;
    void ForgetFootnoteGroups(int pageIndex) const;
};

/// Registered as "Text.DocumentStructureCreator": gives the structure of a CDocument, whose pages it unloads first,
/// since the document operation expects pages to start unloaded. A call of the document operation takes the structure
/// once, so it also forgets the paragraph joins of the call before.
class CDocumentStructureCreator final : public TextLayout::IDocumentStructureCreator {
public:
    static constexpr std::u16string_view ClassName = IDocumentStructureCreator::ClassName;

    Tsl::CPtr<TextLayout::IDocumentStructure> GetStructure(DocumentProcessing::IDocument& document) const override;
};

} // namespace Host
