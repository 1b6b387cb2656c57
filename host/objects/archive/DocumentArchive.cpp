/*
 * Turns a document into one block of bytes in memory and builds a document back from such a block.
 * Storing first numbers the document's own styles, footnote groups and list objects, then writes
 * the pages and running titles to memory files of their own, which gives numbers to further
 * objects that they name. The shared objects then go to the archive ahead of those contents, so
 * that loading can resolve a number as soon as it meets one. Most functions here serve both
 * directions, so the order of their calls is itself the file format, and a step added or moved
 * must change storing and loading alike.
 */
#include "host/objects/archive/DocumentArchive.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/archive/ValueArchive.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/document/FootnoteGroups.h"
#include "host/objects/document/Lists.h"
#include "host/objects/structure/PageInfo.h"
#include "tessil/PropertySetImpl.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Host {

using namespace TextLayout;
using namespace Archive;
using DocumentProcessing::PageId;

namespace {

// Version 1 added the document's lists; a document of version 0 loads without them.
constexpr int DocumentArchiveVersion = 1;
constexpr int FirstVersionWithLists = 1;
/// Far deeper than any list that the document operation writes, and shallow enough that a damaged file cannot run
/// the loading of nested lists out of stack.
constexpr int DeepestSubList = 64;

// A part of the document that is stored before the objects that it names, and so written to a file of its own first.
Tsl::CMemoryFile StorePart(CDocumentObjects& objects, const auto& store)
{
    // The part shares the number tables in objects with the outer archive. An object first named
    // inside the part therefore gets its number there, and is written later with the shared
    // objects.
    Tsl::CMemoryFile part;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(part);
    CPageArchiver archiver(archive, &objects);
    store(archiver, archive);
    return part;
}

// Reverses StorePart: takes the bytes from the outer archive, opens them as an archive under the
// same name and runs load over them. The callback must return a value, which is passed on to the
// caller, so one with nothing to give back returns true.
template<class Load>
auto LoadPart(CDocumentObjects& objects, Tsl::CArchive& archive, const Load& load)
{
    const auto bytes = archive.Read<Tsl::CArray<std::uint8_t>>();
    const Tsl::CMemoryFile part{bytes, Tsl::CUnicodeString(archive.UnicodeName())};
    Tsl::CArchive nested = Tsl::CArchive::ForLoading(part);
    CPageArchiver archiver(nested, &objects);
    auto result = load(archiver, nested);
    // A part must be read to its last byte. Bytes left over mean that the reading did not follow
    // the order of the writing.
    nested.Check(nested.BytesLeft() == 0);
    return result;
}

// Works in both directions without asking which: the locals start with the group's values, the
// archive writes or replaces them, and the setters put them back. When storing, the setters merely
// repeat what the group already holds.
void SerializeFootnoteGroup(Tsl::CArchive& archive, IFootnoteGroup& group)
{
    FootnoteNumbering numbering = group.GetNumbering();
    bool isContinuous = group.IsContinuous();
    bool hasSeparator = group.HasSeparator();
    SerializeEnum(archive, numbering, FootnoteNumbering::Decimal, FootnoteNumbering::AsterisksOnly);
    archive.Serialize(isContinuous);
    archive.Serialize(hasSeparator);
    group.SetNumbering(numbering);
    group.SetContinuous(isContinuous);
    group.SetSeparator(hasSeparator);
}

void SerializeListLevels(Tsl::CArchive& archive, Tsl::CArray<CListLevelFormat>& levels)
{
    // The five fields have no tags or names in the file, so their order here is what tells them
    // apart when loading.
    SerializeEach(archive, levels, [&](CListLevelFormat& level) {
        archive.Serialize(level.index);
        archive.SerializeSmallValue(level.numbering);
        archive.Serialize(level.startValue);
        archive.Serialize(level.bullet);
        archive.Serialize(level.levelText);
    });
}

// Tells whether a number read from a file is one of the numberings listed here. A numbering added
// to the enumeration must be added to this array too, or lists that use it fail the check in
// SerializeList.
bool IsListNumbering(int code)
{
    using enum ListNumbering;
    constexpr std::array Numberings{Undescribed,
                                    Decimal,
                                    UpperRoman,
                                    LowerRoman,
                                    UpperLetter,
                                    LowerLetter,
                                    JapaneseNumerals,
                                    Circled,
                                    Bullet,
                                    DecimalWithSectionMark,
                                    DecimalInBrackets,
                                    ChineseNumerals,
                                    ChineseFinancialNumerals,
                                    HebrewLetters,
                                    CyrillicLetters,
                                    BurmeseDigits,
                                    None};
    return std::ranges::find(Numberings, static_cast<ListNumbering>(code)) != Numberings.end();
}

// The view is copied into a string of its own, which loading can overwrite. The setter runs only
// when loading, so storing leaves the object untouched.
void SerializeText(Tsl::CArchive& archive, std::u16string_view stored, const auto& set)
{
    Tsl::CUnicodeString text(stored);
    archive.Serialize(text);
    if (archive.IsLoading()) {
        set(text);
    }
}

// Declared ahead because lists and items call each other: a list serializes its items, and an item
// its nested list.
void SerializeList(Tsl::CArchive& archive, ISimpleList& list, int depth);

// An item's name, place and the data that the list search kept of its line.
void SerializeListItem(Tsl::CArchive& archive, IListItem& item, int depth)
{
    SerializeText(archive, item.GetName(), [&](const Tsl::CUnicodeString& name) { item.SetName(name); });
    Tsl::CArray<int> numberPath(item.GetNumberPath());
    archive.Serialize(numberPath);
    PageId page = item.GetPage();
    archive.Serialize(page);
    bool isInMainFlow = item.IsInMainFlow();
    archive.Serialize(isInMainFlow);
    // Each optional piece of an item is preceded by a flag. When loading, the flag read from the
    // file replaces the one computed from the item, and it alone decides whether the piece
    // follows.
    bool hasFinderData = item.GetFinderData() != nullptr;
    archive.Serialize(hasFinderData);
    if (hasFinderData) {
        Tsl::CPtr<ISimpleListFinderData> data = item.GetFinderData();
        // Loading needs a new object to read into. Storing uses the item's own data, and setting
        // it again below changes nothing.
        if (archive.IsLoading()) {
            data = Tsl::MakeObject<CSimpleListFinderData>();
        }
        Tsl::CheckCast<CSimpleListFinderData>(*data).Serialize(archive);
        item.SetFinderData(data.Get());
    }
    bool hasSubList = item.GetSubList() != nullptr;
    archive.Serialize(hasSubList);
    if (hasSubList) {
        // A top list has depth 0 and passes it to its items, so the first nested list gets 1. An
        // item of a list at depth 63 may still hold a list, at depth 64, but an item of that one
        // may not. The check also runs when storing, so a list nested too deeply fails there and
        // not only when it is read back.
        archive.Check(depth < DeepestSubList);
        SerializeList(archive, archive.IsStoring() ? *item.GetSubList() : item.EditSubList(), depth + 1);
    }
    // The plain values wait in locals until here. The name, the finder data and the nested list
    // were already put into the item as they were read.
    if (archive.IsLoading()) {
        item.SetNumberPath(numberPath.Span());
        item.SetPage(page);
        item.SetInMainFlow(isInMainFlow);
    }
}

void SerializeList(Tsl::CArchive& archive, ISimpleList& list, int depth)
{
    int numbering = static_cast<int>(list.GetNumbering());
    archive.SerializeSmallValue(numbering);
    // The number is checked before it is cast and given to the list below, so a value outside the
    // known numberings never reaches the list.
    archive.Check(IsListNumbering(numbering));
    char16_t bullet = list.GetBullet();
    archive.Serialize(bullet);
    bool isContinuation = list.IsContinuation();
    archive.Serialize(isContinuation);
    SerializeText(archive, list.GetPrefix(), [&](const Tsl::CUnicodeString& text) { list.SetPrefix(text); });
    SerializeText(archive, list.GetNumeratorPrefix(),
                  [&](const Tsl::CUnicodeString& text) { list.SetNumeratorPrefix(text); });
    SerializeText(archive, list.GetNumeratorSuffix(),
                  [&](const Tsl::CUnicodeString& text) { list.SetNumeratorSuffix(text); });
    if (archive.IsLoading()) {
        list.SetNumbering(static_cast<ListNumbering>(numbering));
        list.SetBullet(bullet);
        list.SetContinuation(isContinuation);
    }
    const int count = archive.SerializeSmallCount(static_cast<int>(list.GetItems().size()));
    for (int index = 0; index < count; ++index) {
        // When loading, the count comes from the file and AddItem makes one item per turn, to be
        // filled at once. Items thus return in their stored order.
        SerializeListItem(archive, archive.IsStoring() ? *list.GetItems()[index] : list.AddItem(), depth);
    }
}

// The lists that the last document operation wrote, so that a loaded document reads them before any other call.
void SerializeLists(Tsl::CArchive& archive, IListCollection& lists)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(lists.GetLists().size()));
    for (int index = 0; index < count; ++index) {
        SerializeList(archive, archive.IsStoring() ? *lists.GetLists()[index] : lists.AddList(), 0);
    }
}

} // namespace

// The parts of a document and the order in which they are stored.
class CDocumentArchiver {
public:
    // An archiver serves one Store or one Load: its number tables and own counts start empty, and
    // are filled as that one call goes on.
    explicit CDocumentArchiver(Tsl::CArchive& archive) : archive(archive) {}

    void Store(CDocument& document);
    Tsl::CPtr<CDocument> Load(Tsl::CPtr<IPageStore> pageStore);

private:
    // A page as it waits between the two passes of storing: its content is written early, to find
    // the objects that it names, and goes to the archive only after those objects.
    struct CStoredPage {
        PageId id = DocumentProcessing::NoPageId;
        bool takesPart = true;
        Tsl::CMemoryFile content;
    };

    void NumberDocumentObjects(CDocumentStructure& structure);
    std::vector<CStoredPage> StorePages(CDocument& document);
    void SerializeStyles(CDocumentStructure& structure);
    void SerializeFootnoteGroups(CDocumentStructure& structure);
    void SerializeListFormats(CDocumentStructure& structure);
    void SerializeFormats(IListFormats& formats);
    void SerializeInstances(IListFormats& formats);
    static void SerializeRunningTitles(CPageArchiver& archiver, Tsl::CArchive& archive,
                                       IRunningTitleCollection& titles);

    Tsl::CArchive& archive;
    // Number tables for styles, footnote groups and list instances, shared with the page
    // archivers. Numbers start at 1 and follow the order in which objects are first met.
    CDocumentObjects objects;
    /// The formats of list instances, the document's own first.
    CObjectNumbers<IListFormat> listFormats;
    // How many of the first numbers belong to the document's own collections; higher numbers are
    // objects met only through contents. With 5 own styles and one more named by a page, the own
    // count is 5 and that style has number 6.
    int ownStyleCount = 0;
    int ownGroupCount = 0;
    int ownFormatCount = 0;
    int ownInstanceCount = 0;
};

// The first three steps must come before any writing of shared objects. The own objects are
// numbered first to get the lowest numbers, and the pages and titles are then written to parts so
// that the tables are complete when their counts are written.
void CDocumentArchiver::Store(CDocument& document)
{
    CDocumentStructure& structure = document.GetStructure();
    NumberDocumentObjects(structure);
    const std::vector<CStoredPage> pages = StorePages(document);
    const Tsl::CMemoryFile titles = StorePart(objects, [&](CPageArchiver& archiver, Tsl::CArchive& part) {
        SerializeRunningTitles(archiver, part, structure.GetRunningTitles());
    });

    archive.SerializeVersion(DocumentArchiveVersion);
    archive.Serialize(CArchiveAccess::NextPageIdOf(document));
    archive.Serialize(CArchiveAccess::ChangedPagesOf(document));
    Tsl::CheckCast<Tsl::CPropertySetImpl>(document.GetNamedObjects()).Serialize(archive);
    SerializeStyles(structure);
    SerializeFootnoteGroups(structure);
    SerializeListFormats(structure);
    SerializeLists(archive, structure.GetLists());
    archive.Write(titles.bytes);
    archive.WriteSmallValue(static_cast<int>(pages.size()));
    for (const CStoredPage& page : pages) {
        archive.Write(page.id);
        archive.Write(page.takesPart);
        // The info is taken from the page itself and not from its content, which StorePages may
        // have unloaded again by now.
        Tsl::CheckCast<CPageInfo>(document.FindPage(page.id)->GetStoredPageInfo()).Serialize(archive);
        archive.Write(page.content.bytes);
    }
}

// Reads in the order in which Store writes. Shared objects are rebuilt and numbered first, then
// the running titles and pages look them up by number.
Tsl::CPtr<CDocument> CDocumentArchiver::Load(Tsl::CPtr<IPageStore> pageStore)
{
    auto document = Tsl::MakeObject<CDocument>(std::move(pageStore));
    CDocumentStructure& structure = document->GetStructure();
    const int version = archive.SerializeVersion(DocumentArchiveVersion);
    const auto nextPageId = archive.Read<PageId>();
    const auto changedPages = archive.Read<Tsl::CArray<PageId>>();
    Tsl::CheckCast<Tsl::CPropertySetImpl>(document->GetNamedObjects()).Serialize(archive);
    SerializeStyles(structure);
    SerializeFootnoteGroups(structure);
    SerializeListFormats(structure);
    // In a document of version 0 the running titles follow the list formats directly, so trying to
    // read lists there would take the bytes of the titles for a list count.
    if (version >= FirstVersionWithLists) {
        SerializeLists(archive, structure.GetLists());
    }
    LoadPart(objects, archive, [&](CPageArchiver& archiver, Tsl::CArchive& part) {
        SerializeRunningTitles(archiver, part, structure.GetRunningTitles());
        return true;
    });

    const int pageCount = archive.SerializeSmallCount(0, sizeof(PageId));
    // Pages come in with identities from beyond every stored one, so that none of them is taken before its page.
    archive.Check(nextPageId <= std::numeric_limits<PageId>::max() - pageCount);
    // With a stored next identity of 8 and pages stored as 7 and 3, the pages come in as 8 and 9
    // and are renumbered to 7 and 3. The check above keeps this counting within the range of
    // PageId.
    CArchiveAccess::NextPageIdOf(*document) = nextPageId;
    for (int i = 0; i < pageCount; ++i) {
        const auto id = archive.Read<PageId>();
        // A stored identity must be real, lie below the next one to be given out, and not be in
        // the document yet, so a page stored twice is refused.
        archive.Check(id != DocumentProcessing::NoPageId && id < nextPageId && document->FindPage(id) == nullptr);
        const bool takesPart = archive.ReadBool();
        // The info stands before the content in the file, while the page can be added only once
        // its content is loaded. The info therefore waits in a local and is copied into the page
        // afterwards.
        CPageInfo storedInfo;
        storedInfo.Serialize(archive);
        Tsl::CPtr<CPage> content =
            LoadPart(objects, archive, [](CPageArchiver& archiver, Tsl::CArchive&) { return archiver.LoadPage(); });
        CDocumentPage& page = document->AddPage(content);
        document->RenumberPage(page, id);
        content->JoinDocument(id, &structure.GetStyles());
        page.SetTakesPart(takesPart);
        auto& pageInfo = Tsl::CheckCast<CPageInfo>(page.GetStoredPageInfo());
        pageInfo.CopyFrom(storedInfo);
        pageInfo.CopyNumberingFrom(storedInfo);
        // Each page is unloaded before the next is read, so the contents do not pile up in memory
        // while a long document loads.
        structure.UnloadPage(page);
    }
    // This can be checked only now, when all pages have come in under their stored identities.
    for (const PageId id : changedPages) {
        archive.Check(document->FindPage(id) != nullptr);
    }
    // Both values are set last, because adding pages has moved the counter past the stored one. In
    // the example above it goes back from 10 to 8.
    CArchiveAccess::NextPageIdOf(*document) = nextPageId;
    CArchiveAccess::ChangedPagesOf(*document) = changedPages;
    return document;
}

// The document's own objects come first, in their order, so that loading can give them back to the document.
void CDocumentArchiver::NumberDocumentObjects(CDocumentStructure& structure)
{
    for (const auto& style : structure.GetStyles().GetStyles()) {
        objects.styles.NumberOf(*style);
    }
    ownStyleCount = objects.styles.Count();
    for (const auto& group : structure.GetFootnoteGroups().GetGroups()) {
        objects.footnoteGroups.NumberOf(*group);
    }
    ownGroupCount = objects.footnoteGroups.Count();
    auto& formats = Tsl::CheckCast<CListFormats>(structure.GetListFormats());
    for (const auto& format : CArchiveAccess::FormatsOf(formats)) {
        listFormats.NumberOf(*format);
    }
    // Only the instances are numbered here. A format that an instance names without the document's
    // collection holding it gets its number later, in SerializeListFormats, and so lies above
    // ownFormatCount.
    for (const auto& instance : CArchiveAccess::InstancesOf(formats)) {
        objects.listInstances.NumberOf(*instance);
    }
    ownFormatCount = listFormats.Count();
    ownInstanceCount = objects.listInstances.Count();
}

std::vector<CDocumentArchiver::CStoredPage> CDocumentArchiver::StorePages(CDocument& document)
{
    std::vector<CStoredPage> pages;
    for (int index = 0; index < document.GetPageCount(); ++index) {
        CDocumentPage& page = document.GetPage(index);
        TSL_ASSERT(!page.IsBeingWritten());
        // Storing leaves the loaded state of pages as it was: a page brought in only for this is
        // unloaded again, and one that was loaded stays so.
        const bool wasLoaded = page.IsLoaded();
        document.GetStructure().LoadPage(page);
        pages.push_back(
            {page.GetId(), page.TakesPart(), StorePart(objects, [&](CPageArchiver& archiver, Tsl::CArchive&) {
                 archiver.StorePage(page.GetContent());
             })});
        if (!wasLoaded) {
            document.GetStructure().UnloadPage(page);
        }
    }
    return pages;
}

// All styles that the pages name, by value; then which of them the document's collection holds, and its
// registrations.
void CDocumentArchiver::SerializeStyles(CDocumentStructure& structure)
{
    auto& collection = Tsl::CheckCast<CStyleCollection>(structure.GetStyles());
    CPageArchiver archiver(archive, &objects);
    const int count = archive.SerializeSmallCount(objects.styles.Count());
    for (int number = 1; number <= count; ++number) {
        Tsl::CPtr<IParagraphStyle> style = objects.styles.Find(number);
        archiver.SerializeStyleContent(style);
        if (archive.IsLoading()) {
            // The styles must get the same numbers as when they were stored, since pages and
            // registrations name them by number. A style that already had a number, or took
            // another one, would shift the meaning of those references.
            archive.Check(objects.styles.NumberOf(*style) == number);
        }
    }
    archive.SerializeSmallValue(ownStyleCount);
    // At least one own style is required, in both directions, whereas footnote groups, list
    // formats and list instances may have none.
    archive.Check(0 < ownStyleCount && ownStyleCount <= count);
    auto& styles = CArchiveAccess::StylesOf(collection);
    if (archive.IsLoading()) {
        // The styles that the new document started with give way to the stored ones, which are
        // added in the order of their numbers.
        styles.DeleteAll();
        for (int number = 1; number <= ownStyleCount; ++number) {
            styles.Add(Tsl::CPtr<IParagraphStyle>(objects.styles.Find(number)));
        }
    }
    SerializeEach(archive, CArchiveAccess::RegistrationsOf(collection),
                  [&](CArchiveAccess::CStyleRegistration& registration) {
                      archive.SerializeSmallValue(registration.kind);
                      archive.Serialize(registration.level);
                      // The zero is only a placeholder that loading overwrites. A number that
                      // finds no style, whatever its value, fails the check below.
                      int number = archive.IsStoring() ? objects.styles.NumberOf(*registration.style) : 0;
                      archive.SerializeSmallValue(number);
                      registration.style = objects.styles.Find(number);
                      archive.Check(registration.style != nullptr);
                  });
    archive.Serialize(CArchiveAccess::CreatedCountOf(collection));
}

void CDocumentArchiver::SerializeFootnoteGroups(CDocumentStructure& structure)
{
    const int count = archive.SerializeSmallCount(objects.footnoteGroups.Count());
    // The own count goes before the groups, unlike with styles, because loading must know for each
    // group how to create it. With 5 groups of which 3 are own, numbers 1 to 3 are added to the
    // document's collection, and 4 and 5 are made as separate objects.
    archive.SerializeSmallValue(ownGroupCount);
    archive.Check(0 <= ownGroupCount && ownGroupCount <= count);
    for (int number = 1; number <= count; ++number) {
        Tsl::CPtr<IFootnoteGroup> group = objects.footnoteGroups.Find(number);
        if (archive.IsLoading()) {
            group = number <= ownGroupCount ? Tsl::CPtr<IFootnoteGroup>(&structure.GetFootnoteGroups().AddGroup())
                                            : Tsl::MakeObject<CFootnoteGroup>();
            objects.footnoteGroups.NumberOf(*group);
        }
        SerializeFootnoteGroup(archive, *group);
    }
}

// Formats with their levels, then instances by the numbers of their formats.
void CDocumentArchiver::SerializeListFormats(CDocumentStructure& structure)
{
    // Instances met in the pages may name formats that the document's collection does not hold.
    // These must be numbered before SerializeFormats writes the count; when loading, the numbers
    // come from the file instead.
    if (archive.IsStoring()) {
        for (int number = 1; number <= objects.listInstances.Count(); ++number) {
            if (IListFormat* format = objects.listInstances.Find(number)->GetFormat()) {
                listFormats.NumberOf(*format);
            }
        }
    }
    SerializeFormats(structure.GetListFormats());
    SerializeInstances(structure.GetListFormats());
}

void CDocumentArchiver::SerializeFormats(IListFormats& formats)
{
    const int count = archive.SerializeSmallCount(listFormats.Count());
    archive.SerializeSmallValue(ownFormatCount);
    archive.Check(0 <= ownFormatCount && ownFormatCount <= count);
    for (int number = 1; number <= count; ++number) {
        Tsl::CArray<CListLevelFormat> levels;
        if (archive.IsStoring()) {
            levels = Tsl::CArray<CListLevelFormat>(listFormats.Find(number)->GetLevels());
        }
        // Levels pass through a local array: a copy of the format's levels when storing, and an
        // empty one to be filled when loading, whose levels are then added to the new format one
        // by one.
        SerializeListLevels(archive, levels);
        if (archive.IsLoading()) {
            const Tsl::CPtr<IListFormat> format = number <= ownFormatCount
                                                      ? Tsl::CPtr<IListFormat>(&formats.CreateFormat())
                                                      : Tsl::MakeObject<CListFormat>();
            for (const CListLevelFormat& level : levels) {
                format->AddLevel(level);
            }
            listFormats.NumberOf(*format);
        }
    }
}

void CDocumentArchiver::SerializeInstances(IListFormats& formats)
{
    const int count = archive.SerializeSmallCount(objects.listInstances.Count());
    archive.SerializeSmallValue(ownInstanceCount);
    archive.Check(0 <= ownInstanceCount && ownInstanceCount <= count);
    for (int number = 1; number <= count; ++number) {
        const IListInstance* stored = objects.listInstances.Find(number);
        // Format number 0 stands for an instance without a format. When loading, no instance has
        // this number yet, so the value starts at 0 and is replaced by the stored one.
        int formatNumber =
            stored != nullptr && stored->GetFormat() != nullptr ? listFormats.NumberOf(*stored->GetFormat()) : 0;
        archive.SerializeSmallValue(formatNumber);
        if (archive.IsStoring()) {
            continue;
        }
        const Tsl::CPtr<IListInstance> instance = number <= ownInstanceCount
                                                      ? Tsl::CPtr<IListInstance>(&formats.CreateInstance())
                                                      : Tsl::MakeObject<CListInstance>();
        IListFormat* format = formatNumber == 0 ? nullptr : listFormats.Find(formatNumber);
        // Zero is accepted and leaves the instance without a format; any other number must find a
        // format that SerializeFormats has already loaded.
        archive.Check(formatNumber == 0 || format != nullptr);
        if (format != nullptr) {
            instance->SetFormat(*format);
        }
        // Numbering each instance as soon as it is made gives it the number that the pages use for
        // it, since the loop follows the stored order.
        objects.listInstances.NumberOf(*instance);
    }
}

void CDocumentArchiver::SerializeRunningTitles(CPageArchiver& archiver, Tsl::CArchive& part,
                                               IRunningTitleCollection& titles)
{
    const int count = part.SerializeSmallCount(static_cast<int>(titles.GetTitles().size()));
    for (int i = 0; i < count; ++i) {
        IRunningTitle& title = part.IsStoring() ? *titles.GetTitles()[i] : titles.AddTitle();
        // Titles are loaded before the pages, so these are bare identities whose pages are not in
        // the document yet.
        Tsl::CArray<PageId> pages(title.GetPages());
        part.Serialize(pages);
        bool hasOnePair = title.HasOnePair();
        part.Serialize(hasOnePair);
        if (part.IsLoading()) {
            for (const PageId page : pages) {
                title.AddPage(page);
            }
            title.SetOnePair(hasOnePair);
        }
        for (const RunningTitlePair pair : {RunningTitlePair::First, RunningTitlePair::Second}) {
            for (const RunningTitleSide side : {RunningTitleSide::Header, RunningTitleSide::Footer}) {
                IRunningTitleContainer* container = title.GetContainer(pair, side);
                bool exists = container != nullptr;
                // Four flags are written for each title, header before footer and first pair
                // before second. A title with only a first footer gives false, true, false, false,
                // and its one container follows the second flag. Loading calls EditContainer only
                // where the flag is set.
                part.Serialize(exists);
                if (exists) {
                    archiver.SerializeRunningTitleContainer(part.IsStoring() ? *container
                                                                             : title.EditContainer(pair, side));
                }
            }
        }
    }
}

Tsl::CMemoryFile StoreDocument(CDocument& document)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    CDocumentArchiver(archive).Store(document);
    return file;
}

Tsl::CPtr<CDocument> LoadDocument(const Tsl::CMemoryFile& file, Tsl::CPtr<IPageStore> pageStore)
{
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    Tsl::CPtr<CDocument> document = CDocumentArchiver(archive).Load(std::move(pageStore));
    // The document must use up the whole file; anything after the last page is refused, just as in
    // a part.
    archive.Check(archive.BytesLeft() == 0);
    return document;
}

} // namespace Host
