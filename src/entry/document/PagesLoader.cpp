/*
 * Takes each page of a document through a fixed chain of states, one step per AdvancePage call,
 * and loads or unloads the host page as the step requires. Loading weighs a page and adds it to
 * the current batch; opening it for write-out takes it off again, so the batch totals follow the
 * states. The caller asks the pool tests whether there is room and chooses the page to advance, as
 * AdvancePage itself checks no limit. A separate decision, renewed whenever a brief page is
 * finished, settles whether the document is small enough to stay loaded.
 */
#include "entry/document/PagesLoader.h"

#include "entry/settings/DebugOptions.h"
#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "lumora/LumoraParams.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <limits>

namespace Lumora {

namespace {

// A block costs as much to hold as this many recognised characters.
constexpr int BlockWeight = 100;

// These limits count as full once reached. A page of 30 blocks and 2000 characters weighs 100 * 30
// + 2000 = 5000, so 1000 such pages fill a batch by weight, well before the 2000 allowed by count.
constexpr int BriefPagesCountLimit = 2000;
constexpr int BriefPagesCountLimitSavingMemory = 500;
constexpr int BriefPagesWeightLimit = 5000000;
constexpr int BriefPagesWeightLimitSavingMemory = 1000000;
// Never more loaded pages than this, whatever the page pool allows.
constexpr int LoadedPagesCountCeiling = 50;
constexpr int LoadedPagesCountCeilingSavingMemory = 10;
// With pages of weight 5000, 40 of them reach this limit, before the ceiling of 50 pages does.
constexpr int LoadedPagesWeightLimit = 200000;
constexpr int LoadedPagesWeightLimitSavingMemory = 50000;

// A limit from the settings, where a value below 1 still lets one page through.
int SettingOrBuiltIn(const Tsl::CCacheSetup<int>& setting, int builtIn)
{
    const int value = setting.GetValue();
    return value == DebugOptions::BuiltInLimit ? builtIn : std::max(value, 1);
}

void CountBlocks(const DocumentProcessing::IBlock& block, int& count)
{
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& child : block.GetChildren()) {
        // A container adds nothing itself, but the blocks inside it are counted. The root that the
        // count starts from is never counted either.
        if (child->GetType() != DocumentProcessing::BlockType::Container) {
            ++count;
        }
        CountBlocks(*child, count);
    }
}

void CountCharacters(const DocumentProcessing::IBlock& block, const TextLayout::IElementStore& store,
                     std::int64_t& count)
{
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& child : block.GetChildren()) {
        // Blocks without a text in the store add nothing, yet their children are still searched.
        if (const TextLayout::IText* text = store.FindText(child->GetId())) {
            count += text->GetRecognizedText().GetLength();
        }
        CountCharacters(*child, store, count);
    }
}

// What holding the page costs: its blocks, and the characters of its texts.
int WeighPage(const DocumentProcessing::IPage& page)
{
    int blockCount = 0;
    CountBlocks(page.GetLayout().GetRoot(), blockCount);
    std::int64_t characterCount = 0;
    CountCharacters(page.GetLayout().GetRoot(), page.GetElementStore(), characterCount);
    // The sum is formed in 64 bits and then capped, since 21474837 blocks alone would weigh
    // 2147483700, more than a 32-bit int holds.
    const std::int64_t weight = std::int64_t{BlockWeight} * blockCount + characterCount;
    return static_cast<int>(std::min<std::int64_t>(weight, std::numeric_limits<int>::max()));
}

} // namespace

CPagesLoader::CPagesLoader(TextLayout::IDocumentStructure& structure, const ILumoraParams& params)
    : structure(structure), params(params)
{
    const int count = structure.GetPageCount();
    // Records are added in page order, excluded pages too, so an index means the same page here as
    // in the document structure. Whether a page takes part is asked only once.
    for (int index = 0; index < count; ++index) {
        TextLayout::IDocumentPage& page = structure.GetPage(index);
        records.Add({&page, page.TakesPart() ? PageState::Pending : PageState::Excluded});
    }
}

CPagesLoader::~CPagesLoader()
{
    // An exception that left a destructor would end the program, so a library error while
    // releasing is reported as a warning instead.
    try {
        ReleaseAll();
    } catch (const Tsl::CException& error) {
        Tsl::Warning(error);
    }
}

// The current state alone picks the step; the expected state is only compared afterwards, to catch
// a caller that has lost track. Excluded and Done have no next step and end in the assertion.
void CPagesLoader::AdvancePage(int index, PageState expected)
{
    CPageRecord& record = records[index];
    switch (record.state) {
    case PageState::Pending:
        Load(record);
        break;
    case PageState::Loaded:
        FinishBriefPage(record);
        break;
    case PageState::BriefPageBuilt:
        OpenForWriteOut(record);
        break;
    case PageState::OpenedForWriteOut:
        FinishWriteOut(record);
        break;
    case PageState::Written:
        // The host page was already unloaded when the write-out finished, so only the state
        // changes.
        record.state = PageState::Done;
        break;
    default:
        TSL_ASSERT(false);
    }
    TSL_ASSERT(record.state == expected);
}

int CPagesLoader::CountPagesInState(PageState state) const
{
    return static_cast<int>(std::ranges::count(records, state, &CPageRecord::state));
}

bool CPagesLoader::IsBriefPoolFull() const
{
    const bool savesMemory = params.HasFlag(QF_SaveMemory);
    const int countLimit = SettingOrBuiltIn(DebugOptions::BriefPagesCountLimit,
                                            savesMemory ? BriefPagesCountLimitSavingMemory : BriefPagesCountLimit);
    const int weightLimit = SettingOrBuiltIn(DebugOptions::BriefPagesWeightLimit,
                                             savesMemory ? BriefPagesWeightLimitSavingMemory : BriefPagesWeightLimit);
    // Either limit is enough. The test sees only pages already in the batch, so the page that
    // crosses the weight limit still gets in: at 4999999 the batch has room for one more of
    // whatever weight.
    return batchPageCount >= countLimit || batchWeight >= weightLimit;
}

bool CPagesLoader::IsLoadedPoolFull(int count, std::int64_t weight) const
{
    const bool savesMemory = params.HasFlag(QF_SaveMemory);
    const int pagePool = std::max(params.GetPagePoolSize(), 1);
    // The built-in count is the smaller of page pool and ceiling: a pool of 30 gives 30, and one
    // of 200 gives 50, or 10 when saving memory. A value from the settings replaces that result
    // altogether.
    const int countLimit = SettingOrBuiltIn(
        DebugOptions::LoadedPagesCountLimit,
        std::min(pagePool, savesMemory ? LoadedPagesCountCeilingSavingMemory : LoadedPagesCountCeiling));
    const int weightLimit = SettingOrBuiltIn(DebugOptions::LoadedPagesWeightLimit,
                                             savesMemory ? LoadedPagesWeightLimitSavingMemory : LoadedPagesWeightLimit);
    return count >= countLimit || weight >= weightLimit;
}

void CPagesLoader::ReleaseAll()
{
    for (CPageRecord& record : records) {
        // A write-out still open is ended first, while its page is loaded. Whether to unload is
        // asked of the page and not read from the state, because a page with a built brief page
        // may be in the host or not.
        if (record.state == PageState::OpenedForWriteOut) {
            record.page->EndWriteOut();
        }
        if (record.page->IsLoaded()) {
            structure.UnloadPage(*record.page);
        }
        if (record.state != PageState::Excluded) {
            record.state = PageState::Done;
        }
    }
    batchPageCount = 0;
    batchWeight = 0;
}

void CPagesLoader::Load(CPageRecord& record)
{
    structure.LoadPage(*record.page);
    // A page enters a batch once only, so it must not have a weight yet; a second weighing would
    // add it to the totals twice.
    TSL_ASSERT(record.weight == NotWeighed);
    TSL_ASSERT(record.page->IsLoaded());
    const DocumentProcessing::IPage* page = record.page->GetPage();
    TSL_ASSERT(page != nullptr);
    record.weight = WeighPage(*page);
    record.state = PageState::Loaded;
    ++batchPageCount;
    batchWeight += std::max(record.weight, 0);
}

void CPagesLoader::FinishBriefPage(CPageRecord& record)
{
    TSL_ASSERT(record.page->IsLoaded());
    // The state is set before the decision below, so that this page is already among those it
    // covers.
    record.state = PageState::BriefPageBuilt;
    UpdateKeepLoaded();
}

void CPagesLoader::OpenForWriteOut(CPageRecord& record)
{
    // The page may have been unloaded since its brief page was built. Loading it here bypasses
    // Load, so it is neither weighed nor counted again and leaves the batch with the weight it
    // came in with.
    if (!record.page->IsLoaded()) {
        structure.LoadPage(*record.page);
    }
    record.page->BeginWriteOut();
    record.state = PageState::OpenedForWriteOut;
    --batchPageCount;
    batchWeight -= std::max(record.weight, 0);
}

void CPagesLoader::FinishWriteOut(CPageRecord& record)
{
    TSL_ASSERT(record.page->IsLoaded());
    // The write-out has to end while the page is still loaded, so the unloading follows it.
    record.page->EndWriteOut();
    structure.UnloadPage(*record.page);
    record.state = PageState::Written;
}

// Every page that takes part counts, whatever its progress, so that the decision is made for the whole document.
void CPagesLoader::UpdateKeepLoaded()
{
    // Once the flag is false it never turns true again, and later calls go straight to the loop at
    // the end.
    if (keepsPagesLoaded) {
        int count = 0;
        std::int64_t weight = 0;
        for (const CPageRecord& record : records) {
            if (record.state != PageState::Excluded) {
                ++count;
                // Pages not loaded yet count as pages but weigh 0. With the built-in limits, a
                // document of 60 pages fails at its first finished page because 60 >= 50, while
                // one of 20 heavy pages fails only when the weights known so far reach the limit.
                weight += std::max(record.weight, 0);
            }
        }
        keepsPagesLoaded = !IsLoadedPoolFull(count, weight);
        if (keepsPagesLoaded) {
            return;
        }
    }
    for (CPageRecord& record : records) {
        // A page in state Loaded is passed over because its brief page is still being made from
        // it, and an opened one because its write-out needs it.
        if (record.state == PageState::BriefPageBuilt && record.page->IsLoaded()) {
            Unload(record);
        }
    }
}

void CPagesLoader::Unload(CPageRecord& record)
{
    TSL_ASSERT(structure.UnloadPage(*record.page));
}

} // namespace Lumora
