#pragma once

#include "pagemodel/results/DocumentResults.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/MemoryManager.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"
#include "textmodel/letters/PreFontSummary.h"

#include <optional>

namespace TextLayout {
class IDocumentPage;
class IDocumentStructure;
} // namespace TextLayout

namespace Lumora {

class CBatchCarryOver;
class CBriefLine;
class CBriefPage;
class CBriefParagraph;
class CFSFormattingsTable;
class CPagePrivateStorage;
class ILumoraFontFactories;
class ILumoraParams;

/// One batch of the document pass: the brief page of every page of the document, in page order, the results that
/// the analyses of the batch leave for each other, and the memory of all brief lines. Only one exists in a process
/// at a time, since the brief texts take their lines from it without being handed it.
class CBriefLineAllocator {
public:
    /// `pageStorages` holds the private storage of every page of the document, by page index; they outlive the
    /// batch. What the run keeps from one batch for the next may be null, and outlives the batch. Registering a second
    /// allocator while one exists is an internal error.
    CBriefLineAllocator(TextLayout::IDocumentStructure& documentStructure, const ILumoraParams& params,
                        const ILumoraFontFactories* fontFactories, std::span<CPagePrivateStorage* const> pageStorages,
                        CBatchCarryOver* carryOver = nullptr);
    CBriefLineAllocator(const CBriefLineAllocator&) = delete;
    CBriefLineAllocator& operator=(const CBriefLineAllocator&) = delete;
    /// Frees the pages first, then every brief line at once.
    ~CBriefLineAllocator();

    /// The line blocks of the allocator that exists now, for CBriefLine.
    static Tsl::CBlockManager& GetCurrentLineBlocks();

    TextLayout::IDocumentStructure& GetDocumentStructure() const { return documentStructure; }
    const ILumoraParams& GetParams() const { return params; }
    /// May be null.
    const ILumoraFontFactories* GetFontFactories() const { return fontFactories; }
    CPagePrivateStorage& GetPageStorage(int pageIndex) const;
    /// May be null.
    CBatchCarryOver* GetCarryOver() const { return carryOver; }

    int GetPageCount() const { return pages.Size(); }
    CBriefPage& GetPage(int pageIndex) const { return *pages[pageIndex]; }
    std::span<CBriefPage* const> GetPages() const { return pages.Span(); }
    /// Builds the brief page of the next page of the document.
    CBriefPage& CreateBriefPage(TextLayout::IDocumentPage& hostPage);
    /// The brief page of the host page that the host knows by this key, or null.
    CBriefPage* FindBriefPage(int pageKey) const;
    /// Whether no two pages share a key, so that a key names one page.
    bool HasDistinctPageKeys() const { return pagesByKey.Size() == pages.Size(); }

    /// Set once the pre-font finder has summarised every page; reading it before is an internal error.
    const CPreFontRecord& GetDocumentSummary() const;
    void SetDocumentSummary(const CPreFontRecord& summary) { documentSummary = summary; }

    CFSFormattingsTable& GetFormattingsTable() const { return *formattingsTable; }
    CDocumentResults& GetDocumentResults() const { return *documentResults; }

    /// Checks the consistency of every brief text; changes nothing.
    void CheckTexts() const;

    /// Appends the lines of the paragraph, in order.
    static void AppendBlockLines(Tsl::CArray<CBriefLine*>& lines, const CBriefParagraph& paragraph);
    /// Appends each paragraph that a run of the lines covers whole, from its first line on and in order.
    static void GroupLinesByBlock(std::span<CBriefLine* const> lines, Tsl::CArray<CBriefParagraph*>& paragraphs);
    static void AppendLines(Tsl::CArray<CBriefLine*>& destination, std::span<CBriefLine* const> source, int position);

private:
    /// Lines are small and many, and all die with the batch.
    static constexpr std::size_t LineBlocksPageSize = 65536;

    TextLayout::IDocumentStructure& documentStructure;
    const ILumoraParams& params;
    const ILumoraFontFactories* fontFactories;
    Tsl::CArray<CPagePrivateStorage*> pageStorages;
    CBatchCarryOver* carryOver;
    Tsl::CBlockManager lineBlocks;
    Tsl::CPointerArray<CBriefPage> pages;
    /// The first page of each key, since results that are kept by page key look their pages up in every chunk.
    Tsl::CMap<int, CBriefPage*> pagesByKey;
    std::optional<CPreFontRecord> documentSummary;
    Tsl::CPtrOwner<CFSFormattingsTable> formattingsTable;
    Tsl::CPtrOwner<CDocumentResults> documentResults;
};

} // namespace Lumora
