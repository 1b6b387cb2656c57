/*
 * Wraps host pages in a minimal document structure and creates a brief page for each, without
 * running the analysis steps of the document operation. The structure, the private storages and
 * the batch share one page index, which is the position in the list given to the constructor.
 * Pages can be marked as unloaded, and sections can be supplied later. A separate helper runs the
 * page operation on a single page.
 */
#include "tests/support/BriefDocument.h"

#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "host/fonts/FontClasses.h"
#include "hostapi/textlayout/PageInfo.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"
#include "tests/support/PagesOnlyStructure.h"

namespace Lumora {

// Only the pages of a document structure.
class CBriefDocumentOfPages::CStructure final : public CPagesOnlyStructure {
public:
    explicit CStructure(const std::vector<Tsl::CPtr<CHeldPage>>& pages) : pages(pages) {}

    int GetPageCount() const override { return static_cast<int>(pages.size()); }
    // An index out of range throws here, whereas FindPage answers an unknown id with null.
    TextLayout::IDocumentPage& GetPage(int index) const override { return *pages.at(index); }
    TextLayout::IDocumentPage* FindPage(DocumentProcessing::PageId id) const override
    {
        return id >= 0 && id < GetPageCount() ? pages[id].Get() : nullptr;
    }
    // The cast to a reference throws std::bad_cast for a page of another class.
    void LoadPage(TextLayout::IDocumentPage& page) override { dynamic_cast<CHeldPage&>(page).SetLoaded(true); }
    bool UnloadPage(TextLayout::IDocumentPage& page) override
    {
        dynamic_cast<CHeldPage&>(page).SetLoaded(false);
        return true;
    }
    void NotifyPageChanged(TextLayout::IDocumentPage& /*page*/) override {}
    std::span<const Tsl::CPtr<TextLayout::IDocumentSection>> GetSections() const override { return sections; }

    std::vector<Tsl::CPtr<TextLayout::IDocumentSection>> sections;

private:
    // This is a reference to the list of the owning document, not a copy, so that list must
    // outlive the structure.
    const std::vector<Tsl::CPtr<CHeldPage>>& pages;
};

CHeldPage::CHeldPage(int index, Tsl::CPtr<Host::CPage> page)
    : index(index),
      page(std::move(page)),
      storedInfo(Tsl::CreateObject<TextLayout::IPageInfo>(TextLayout::IPageInfo::ClassName))
{
    // The plain name would mean the constructor's parameter, which has already been moved from.
    storedInfo->ReadPage(*this->page);
}

CBriefDocumentOfPages::CBriefDocumentOfPages(const std::vector<Tsl::CPtr<Host::CPage>>& hostPages,
                                             const std::vector<int>& unloaded, ProcessingFlags flags)
    : params(Tsl::MakeObject<CLumoraParams>())
{
    // The document operation sets text in the host's fonts, which a host offers before it loads the library.
    Host::RegisterFontClasses();
    params->SetFlags({}, flags);
    std::vector<CPagePrivateStorage*> storagePointers;
    for (const Tsl::CPtr<Host::CPage>& page : hostPages) {
        pages.push_back(Tsl::MakeObject<CHeldPage>(static_cast<int>(pages.size()), page));
        // pages and storages grow together, so both indices agree.
        storages.push_back(std::make_unique<CPagePrivateStorage>(static_cast<int>(storages.size())));
        // The pointers stay valid while storages grows, because just the unique_ptrs move and not
        // what they own.
        storagePointers.push_back(storages.back().get());
    }
    for (const int index : unloaded) {
        // The marks are set before the brief pages are created, so that the batch meets these
        // pages unloaded. The indices must be valid positions in hostPages.
        pages[index]->SetLoaded(false);
    }
    structure = Tsl::MakeObject<CStructure>(pages);
    // The batch gets no font factories here.
    batch = std::make_unique<CBriefLineAllocator>(*structure, *params, nullptr, storagePointers);
    for (const Tsl::CPtr<CHeldPage>& page : pages) {
        batch->CreateBriefPage(*page);
    }
}

// Defined here, where CStructure is a complete type, which destroying it requires.
CBriefDocumentOfPages::~CBriefDocumentOfPages() = default;

void CBriefDocumentOfPages::SetSections(std::vector<Tsl::CPtr<TextLayout::IDocumentSection>> sections)
{
    // Spans taken earlier from GetSections refer to the old list and must not be used after this.
    structure->sections = std::move(sections);
}

Tsl::CPtr<Host::CPage> Analysed(Tsl::CPtr<Host::CPage> page)
{
    const auto params = Tsl::MakeObject<CLumoraParams>();
    // The blocks are listed before the call, so the operation works on those the page had at the
    // start; its results go into the same page, which is handed back.
    const auto blocks = page->ListBlocks();
    CTextLumorizer().ProcessPage(page.Get(), blocks, params.Get(), nullptr, nullptr);
    return page;
}

} // namespace Lumora
