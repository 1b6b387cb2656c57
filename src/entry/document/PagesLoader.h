#pragma once

#include "tessil/Array.h"

#include <cstdint>

namespace TextLayout {
class IDocumentPage;
class IDocumentStructure;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;

/// How far the document pass has come with a page. A page only ever moves on.
enum class PageState {
    /// The host said that the page takes no part; it is never loaded.
    Excluded = 0,
    Pending = 1,
    /// Loaded into the current batch and weighed.
    Loaded = 2,
    /// Its brief page is built; the host page may have been unloaded again.
    BriefPageBuilt = 3,
    /// Loaded again, and its write-out has begun.
    OpenedForWriteOut = 4,
    /// Its write-out has ended, and the host page is unloaded.
    Written = 5,
    Done = 6
};

/// Decides which pages of a document the pass has loaded in the host at which moment, within the limits on a batch
/// and on the pages loaded at once. The weight of a page measures what it costs to hold it. The document structure
/// and the parameters must outlive the loader.
class CPagesLoader {
public:
    static constexpr int NotWeighed = -1;

    CPagesLoader(TextLayout::IDocumentStructure& structure, const ILumoraParams& params);
    CPagesLoader(const CPagesLoader&) = delete;
    CPagesLoader& operator=(const CPagesLoader&) = delete;
    /// Releases every page. A failure to unload one is only a warning.
    ~CPagesLoader();

    int PageCount() const { return records.Size(); }
    TextLayout::IDocumentPage& Page(int index) const { return *records[index].page; }
    PageState State(int index) const { return records[index].state; }
    int Weight(int index) const { return records[index].weight; }

    /// Takes the page one state further, which must bring it to `expected`.
    void AdvancePage(int index, PageState expected);
    int CountPagesInState(PageState state) const;
    /// No further page may be loaded into the current batch.
    bool IsBriefPoolFull() const;
    /// So many pages, of so much weight together, may not stay loaded at once.
    bool IsLoadedPoolFull(int count, std::int64_t weight) const;
    /// Ends the write-out of the opened pages, unloads every page, and marks all that take part done.
    void ReleaseAll();

private:
    struct CPageRecord {
        TextLayout::IDocumentPage* page = nullptr;
        PageState state = PageState::Excluded;
        int weight = NotWeighed;
    };

    TextLayout::IDocumentStructure& structure;
    const ILumoraParams& params;
    Tsl::CArray<CPageRecord> records;
    // Until the whole document is found not to fit, pages stay loaded from their loading to their write-out.
    bool keepsPagesLoaded = true;
    // The pages of the current batch, loaded or with their brief pages built, and their weight: asked before every
    // page of the document is added to a batch, so kept as the pages move on.
    int batchPageCount = 0;
    std::int64_t batchWeight = 0;

    void Load(CPageRecord& record);
    void FinishBriefPage(CPageRecord& record);
    void OpenForWriteOut(CPageRecord& record);
    void FinishWriteOut(CPageRecord& record);
    void UpdateKeepLoaded();
    void Unload(CPageRecord& record);
};

} // namespace Lumora
