/*
 * Provides pages and a document structure that record what is done to them, for tests of code that
 * loads, unloads and writes out pages. The structure passes loading and unloading on to the pages,
 * which build their content at the first load and drop it when unloaded. Counters and lists on
 * both are public, so that a test can read afterwards what happened.
 */
#pragma once

#include "host/objects/Page.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "tests/support/PagesOnlyStructure.h"

#include <functional>
#include <string>
#include <vector>

namespace Lumora {

// A page of a fixed number of text blocks that is really built when loaded, and forgotten when unloaded.
class CCountedPage final : public TextLayout::IDocumentPage {
public:
    CCountedPage(int index, int blockCount, bool takesPart) : index(index), blockCount(blockCount), takesPart(takesPart)
    {
    }

    /// Builds the page's content with `build` in place of its text blocks.
    std::function<void(Host::CPage&)> build;

    // Counts the times the content was really built; loading a page that is already loaded doesn't
    // add to it.
    int loadCount = 0;
    std::vector<std::string> writeOuts;

    // The id equals the index, and CPagesOnly::FindPage relies on this.
    DocumentProcessing::PageId GetId() const override { return index; }
    int GetIndex() const override { return index; }
    bool TakesPart() const override { return takesPart; }
    bool IsLoaded() const override { return page != nullptr; }
    DocumentProcessing::IPage* GetPage() const override { return page.Get(); }
    void BeginWriteOut() override { writeOuts.emplace_back("begin"); }
    void EndWriteOut() override { writeOuts.emplace_back("end"); }
    // This and the other members that call Unused fail an assertion, so a test notices when code
    // starts to need them.
    TextLayout::IPageStructure& GetStructure() const override { Unused(); }
    TextLayout::IPageInfo& GetStoredPageInfo() const override { Unused(); }
    Tsl::IPropertySet& GetNamedObjects() const override { Unused(); }
    TextLayout::IPdfOutline* GetPdfOutline() const override { return nullptr; }
    int GetSourcePageIndex() const override { return NoSourcePage; }

    void Load()
    {
        if (page == nullptr) {
            ++loadCount;
            page = Tsl::MakeObject<Host::CPage>(Tsl::CSize{2480, 3508}, 300, index);
            for (int block = 0; block < blockCount; ++block) {
                // Blocks are 80 high and start 100 apart: block 0 covers 100 to 180, block 1
                // covers 200 to 280. Up to 34 of them fit into the height of 3508.
                page->AddText({100, 100 + block * 100, 2000, 180 + block * 100});
            }
            // Runs after the blocks are added, so a page that should hold only what `build` makes
            // needs a block count of 0. It runs again at each reload.
            if (build) {
                build(*page);
            }
        }
    }
    // Gives up this object's reference only; the page lives on while someone else holds one.
    void Unload() { page = nullptr; }

private:
    int index;
    int blockCount;
    bool takesPart;
    Tsl::CPtr<Host::CPage> page;

    [[noreturn]] static void Unused() { TSL_ASSERT(false); }
};

// Only the pages of a document structure.
class CPagesOnly final : public CPagesOnlyStructure {
public:
    // A page has to stand at the position given by its own index, as both lookups below use it.
    std::vector<Tsl::CPtr<CCountedPage>> pages;
    bool unloadFails = false;
    std::vector<int> changedPages;

    int GetPageCount() const override { return static_cast<int>(pages.size()); }
    TextLayout::IDocumentPage& GetPage(int index) const override { return *pages.at(index); }
    TextLayout::IDocumentPage* FindPage(DocumentProcessing::PageId id) const override { return pages.at(id).Get(); }
    // The cast throws for a page of another class.
    void LoadPage(TextLayout::IDocumentPage& page) override { dynamic_cast<CCountedPage&>(page).Load(); }
    bool UnloadPage(TextLayout::IDocumentPage& page) override
    {
        if (unloadFails) {
            // Thrown before the page is touched, so it stays loaded, as after a failed write to
            // disk.
            throw Tsl::CFileException(u"page", "the disk is full");
        }
        dynamic_cast<CCountedPage&>(page).Unload();
        return true;
    }
    // Keeps one entry per call, in order, so repeated notices for a page can be seen.
    void NotifyPageChanged(TextLayout::IDocumentPage& page) override { changedPages.push_back(page.GetIndex()); }
};

} // namespace Lumora
