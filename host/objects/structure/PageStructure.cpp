/*
 * Implements the tree of a page's structure: sections with columns, frame groups and footnotes,
 * containers with streams of elements, running titles, backgrounds and lines. CPageStructure owns
 * the top level and creates the parts, each of which creates and owns its own parts below.
 * Footnotes share a version with their structure and renew it on each change, so that a reader can
 * tell by comparing numbers whether something moved. The outline entries and the reading order can
 * be stowed away, and every access to them brings them back first.
 */
#include "host/objects/structure/PageStructure.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/image/Region.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/document/Outline.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/Errors.h"
#include "tessil/PropertySet.h"

#include <atomic>

namespace Host {

using namespace TextLayout;
using DocumentProcessing::CTextOrientation;

namespace {

// Pages are analysed on several threads at once.
std::atomic<std::uint64_t> footnoteChanges = 0;

// The structure of an unloaded page stays in memory as long as the document, so its lists hold no room to grow.
template<class T>
void DropSpareRoom(Tsl::CArray<T>& array)
{
    array.SetBufferSize(array.Size());
}

// Objects that are not of the given class are passed over, as the arrays hold interfaces, which do
// not offer this operation.
template<class Owner, class T>
void DropSpareRoomOfEach(const Tsl::CObjectArray<T>& objects)
{
    for (const Tsl::CPtr<T>& object : objects) {
        if (auto* own = dynamic_cast<Owner*>(object.Get())) {
            own->DropSpareRoom();
        }
    }
}

// An ordered list of elements together with the region they take up. The two are filled
// separately: adding an element does not extend the region, so the caller adds that part too.
class CElementStream final : public IElementStream {
public:
    std::span<const Tsl::CPtr<IPageElement>> GetElements() const override { return elements.Span(); }
    void AddElement(IPageElement& element) override { elements.Add(&element); }
    const Image::IRegion& GetRegion() const override { return *region; }
    void AddRegion(const Image::IRegion& part) override { region->Add(part); }
    CTextOrientation GetOrientation() const override { return orientation; }
    void SetOrientation(const CTextOrientation& newOrientation) override { orientation = newOrientation; }

    // The qualifier is needed because the member hides the free function of the same name.
    void DropSpareRoom() { Host::DropSpareRoom(elements); }

private:
    Tsl::CObjectArray<IPageElement> elements;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
    CTextOrientation orientation;
};

class CPageFrame final : public IPageFrame {
public:
    // The stream can be edited even through a constant frame, as the constness covers the pointer
    // and not what it points to.
    IElementStream& GetStream() const override { return *stream; }
    const CFrameLook& GetLook() const override { return look; }
    void SetLook(const CFrameLook& newLook) override { look = newLook; }
    const Image::IRegion& GetRegion() const override { return *region; }
    void SetRegion(const Image::IRegion& newRegion) override { region->Assign(newRegion); }

    void DropSpareRoom() { stream->DropSpareRoom(); }

private:
    Tsl::CPtr<CElementStream> stream = Tsl::MakeObject<CElementStream>();
    CFrameLook look;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
};

class CPageFrameGroup final : public IPageFrameGroup {
public:
    const CFrameGroupProperties& GetProperties() const override { return properties; }
    void SetProperties(const CFrameGroupProperties& newProperties) override { properties = newProperties; }
    const Image::IRegion& GetRegion() const override { return *region; }
    void SetRegion(const Image::IRegion& newRegion) override { region->Assign(newRegion); }
    std::span<const Tsl::CPtr<IPageFrame>> GetFrames() const override { return frames.Span(); }
    IPageFrame& AddFrame() override { return *frames.AddNew(Tsl::MakeObject<CPageFrame>()); }

    void DropSpareRoom()
    {
        // The list of frames is trimmed first, then the stream inside each frame.
        Host::DropSpareRoom(frames);
        DropSpareRoomOfEach<CPageFrame>(frames);
    }

private:
    CFrameGroupProperties properties;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
    Tsl::CObjectArray<IPageFrame> frames;
};

// A footnote that reports its creation, its destruction and each change of its placement or number
// through the version it shares with the structure. Edits of its stream are not reported here.
class CPageFootnote final : public IPageFootnote {
public:
    explicit CPageFootnote(std::shared_ptr<CFootnoteVersion> structureVersion) : version(std::move(structureVersion))
    {
        NoteFootnoteChange(*version);
    }
    // Others may hold the footnote longer than the structure lives. The shared ownership of the
    // version keeps this last report valid.
    ~CPageFootnote() override { NoteFootnoteChange(*version); }

    IElementStream& GetStream() const override { return *stream; }
    const CFootnotePlacement& GetPlacement() const override { return placement; }
    void SetPlacement(const CFootnotePlacement& newPlacement) override
    {
        placement = newPlacement;
        NoteFootnoteChange(*version);
    }
    int GetNumber() const override { return number; }
    IFootnoteGroup* GetGroup() const override { return group.Get(); }
    void SetNumber(int newNumber, IFootnoteGroup* newGroup) override
    {
        number = newNumber;
        group = newGroup;
        // The report follows the assignments and is made even if the new values equal the old
        // ones.
        NoteFootnoteChange(*version);
    }

    void DropSpareRoom() { stream->DropSpareRoom(); }

private:
    Tsl::CPtr<CElementStream> stream = Tsl::MakeObject<CElementStream>();
    CFootnotePlacement placement;
    // Stands for no number until SetNumber is called.
    int number = -1;
    Tsl::CPtr<IFootnoteGroup> group;
    std::shared_ptr<CFootnoteVersion> version;
};

class CPageSection final : public IPageSection {
public:
    CPageSection(const Tsl::CRect& sectionRect, std::shared_ptr<CFootnoteVersion> structureVersion)
        : rect(sectionRect), footnoteVersion(std::move(structureVersion))
    {
    }

    Tsl::CRect GetRect() const override { return rect; }
    void SetRect(const Tsl::CRect& newRect) override { rect = newRect; }
    const CPageSectionProperties& GetProperties() const override { return properties; }
    void SetProperties(const CPageSectionProperties& newProperties) override { properties = newProperties; }

    std::span<const Tsl::CRect> GetColumns() const override { return columns.Span(); }
    void AddColumn(const Tsl::CRect& columnRect) override { columns.Add(columnRect); }
    const CColumnSettings& GetColumnSettings() const override { return columnSettings; }
    void SetColumnSettings(const CColumnSettings& settings) override { columnSettings = settings; }
    IElementStream& GetColumnStream() const override { return *columnStream; }

    std::span<const Tsl::CPtr<IPageFrameGroup>> GetFrameGroups() const override { return frameGroups.Span(); }
    IPageFrameGroup& AddFrameGroup() override { return *frameGroups.AddNew(Tsl::MakeObject<CPageFrameGroup>()); }
    std::span<const Tsl::CPtr<IPageFootnote>> GetFootnotes() const override { return footnotes.Span(); }
    // Each footnote gets the section's version, which is that of the whole structure, so a change
    // in any section shows in the same place.
    IPageFootnote& AddFootnote() override { return *footnotes.AddNew(Tsl::MakeObject<CPageFootnote>(footnoteVersion)); }

    void DropSpareRoom()
    {
        Host::DropSpareRoom(columns);
        columnStream->DropSpareRoom();
        Host::DropSpareRoom(frameGroups);
        DropSpareRoomOfEach<CPageFrameGroup>(frameGroups);
        Host::DropSpareRoom(footnotes);
        DropSpareRoomOfEach<CPageFootnote>(footnotes);
    }

private:
    Tsl::CRect rect;
    CPageSectionProperties properties;
    Tsl::CArray<Tsl::CRect> columns;
    CColumnSettings columnSettings;
    Tsl::CPtr<CElementStream> columnStream = Tsl::MakeObject<CElementStream>();
    Tsl::CObjectArray<IPageFrameGroup> frameGroups;
    Tsl::CObjectArray<IPageFootnote> footnotes;
    std::shared_ptr<CFootnoteVersion> footnoteVersion;
};

class CPageContainer final : public IPageContainer {
public:
    explicit CPageContainer(PageContainerKind containerKind) : kind(containerKind) {}

    PageContainerKind GetKind() const override { return kind; }
    Tsl::CRect GetRect() const override { return rect; }
    void SetRect(const Tsl::CRect& newRect) override { rect = newRect; }
    IElementStream& GetStream() const override { return *stream; }

    void DropSpareRoom() { stream->DropSpareRoom(); }

private:
    PageContainerKind kind;
    Tsl::CRect rect;
    Tsl::CPtr<CElementStream> stream = Tsl::MakeObject<CElementStream>();
};

// The result indexes the array of running titles, which has one place for each side, so the
// enumeration's values must stay 0 and 1.
int SideIndex(RunningTitleSide side)
{
    const int index = static_cast<int>(side);
    TSL_ASSERT(index == 0 || index == 1);
    return index;
}

} // namespace

std::uint64_t FootnoteChangeCount()
{
    // Relaxed order is enough, since the number only tells that something changed and does not
    // guard other data. A reader on another thread needs its own means to see the changed
    // footnotes.
    return footnoteChanges.load(std::memory_order_relaxed);
}

// Raises the common count without marking any structure, for a change that belongs to none in
// particular.
void NoteFootnoteChange()
{
    footnoteChanges.fetch_add(1, std::memory_order_relaxed);
}

void NoteFootnoteChange(CFootnoteVersion& version)
{
    // The addition returns the old count, so one more is the value this change has made. If the
    // count was 7, it becomes 8 and the version stores 8. As the addition is atomic, two threads
    // cannot get the same value.
    version.store(footnoteChanges.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// A new structure takes a value of its own, which one that has gone at the same address cannot have had.
CPageStructure::CPageStructure(Tsl::CPtr<Tsl::IPropertySet> pageNamedObjects)
    : namedObjects(std::move(pageNamedObjects))
{
    TSL_ASSERT(namedObjects != nullptr);
    // Without this the version would keep its initial value until the first footnote is made, and
    // new structures could not be told apart by it.
    NoteFootnoteChange(*footnoteVersion);
}

CPageStructure::~CPageStructure() = default;

void CPageStructure::SetPageRect(const Tsl::CRect& rect, CPageFormat format)
{
    layout.pageRect = rect;
    layout.format = format;
}

IPageSection& CPageStructure::AddSection(const Tsl::CRect& rect)
{
    // The structure owns the section, and the reference stays good for as long as the section
    // does, even if the array grows, because the array holds pointers.
    return *layout.sections.AddNew(Tsl::MakeObject<CPageSection>(rect, footnoteVersion));
}

IPageContainer& CPageStructure::AddContainer(PageContainerKind kind)
{
    return *layout.containers.AddNew(Tsl::MakeObject<CPageContainer>(kind));
}

// Names are unique: binding a known name again points it at the new footnote and keeps its place
// in the list. The search is linear.
void CPageStructure::BindFootnoteName(std::u16string_view name, IPageFootnote& footnote)
{
    TSL_ASSERT(!name.empty());
    for (CFootnoteName& entry : layout.footnoteNames) {
        if (entry.name == name) {
            entry.footnote = &footnote;
            return;
        }
    }
    layout.footnoteNames.Add({Tsl::CUnicodeString(name), Tsl::CPtr<IPageFootnote>(&footnote)});
}

// Null means that the name has not been bound.
IPageFootnote* CPageStructure::FindFootnote(std::u16string_view name) const
{
    for (const CFootnoteName& entry : layout.footnoteNames) {
        if (entry.name == name) {
            return entry.footnote.Get();
        }
    }
    return nullptr;
}

Tsl::CArray<Tsl::CUnicodeString> CPageStructure::GetFootnoteNames() const
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    for (const CFootnoteName& entry : layout.footnoteNames) {
        names.Add(entry.name);
    }
    return names;
}

IRunningTitleContainer* CPageStructure::GetRunningTitle(RunningTitleSide side) const
{
    // Null as long as nobody has asked to edit the title of that side; reading does not create it.
    return runningTitles[SideIndex(side)].Get();
}

IRunningTitleContainer& CPageStructure::EditRunningTitle(RunningTitleSide side)
{
    auto& container = runningTitles[SideIndex(side)];
    // The container is made at the first request and kept, so later calls return the same one.
    if (container == nullptr) {
        container = Tsl::MakeObject<CRunningTitleContainer>();
    }
    return *container;
}

std::span<const COutlineEntry> CPageStructure::GetOutlineEntries() const
{
    // The lists are empty while stowed, so they must be restored before the span is taken. The
    // span ends with the next change of the list or the next stowing.
    UnstowUnreadParts();
    return outlineEntries.Span();
}

void CPageStructure::ClearOutlineEntries()
{
    // Needed even though the entries are about to go: the reading order is stowed with them, and a
    // later restore would bring the old entries back.
    UnstowUnreadParts();
    outlineEntries.DeleteAll();
}

COutlineEntry& CPageStructure::AddOutlineEntry()
{
    UnstowUnreadParts();
    return outlineEntries.AddNew();
}

std::span<const DocumentProcessing::CBlockId> CPageStructure::GetReadingOrder() const
{
    UnstowUnreadParts();
    return readingOrder.Span();
}

void CPageStructure::SetReadingOrder(std::span<const CBlockId> blockIds)
{
    // The outline entries share the stowage, so they are restored before the order is replaced.
    // Otherwise the next restore would overwrite the new order with the stowed one.
    UnstowUnreadParts();
    readingOrder = Tsl::CArray<CBlockId>(blockIds);
}

void CPageStructure::StowUnreadParts(const std::shared_ptr<CStowage>& stowage)
{
    // While the parts are stowed the lists are empty, and stowing again would lose the real
    // content. Two empty lists are not worth stowing, but one filled list is enough to stow both.
    if (!stowedUnreadParts.IsStowed() && !(outlineEntries.IsEmpty() && readingOrder.IsEmpty())) {
        stowedUnreadParts.Stow(stowage, [this](CPageArchiver& archiver) { SerializeUnreadParts(archiver); });
        // The lists may be freed only after Stow, whose callback writes them out.
        outlineEntries.FreeBuffer();
        readingOrder.FreeBuffer();
    }
    // Running titles keep track of their own items, so they are told even when the lists above had
    // nothing to stow.
    for (const Tsl::CPtr<CRunningTitleContainer>& container : runningTitles) {
        if (container != nullptr) {
            container->StowItems(stowage);
        }
    }
}

void CPageStructure::DropSpareRoom()
{
    // Each list is trimmed at its own level, and then the objects in it trim theirs, down to the
    // streams of elements.
    Host::DropSpareRoom(layout.sections);
    DropSpareRoomOfEach<CPageSection>(layout.sections);
    Host::DropSpareRoom(layout.containers);
    DropSpareRoomOfEach<CPageContainer>(layout.containers);
    Host::DropSpareRoom(layout.footnoteNames);
    Host::DropSpareRoom(layout.backgrounds);
    Host::DropSpareRoom(layout.lines);
    Host::DropSpareRoom(readingOrder);
    for (const Tsl::CPtr<CRunningTitleContainer>& container : runningTitles) {
        if (container != nullptr) {
            container->DropSpareRoom();
        }
    }
}

// Does nothing when the parts are in memory, so each accessor can call it without a check. It is
// constant because restoring changes where the content is kept and not what it is.
void CPageStructure::UnstowUnreadParts() const
{
    if (stowedUnreadParts.IsStowed()) {
        stowedUnreadParts.Unstow([this](CPageArchiver& archiver) { SerializeUnreadParts(archiver); });
    }
}

// Serves both stowing and restoring, so the two directions cannot differ in order. A list added
// here also has to be freed in StowUnreadParts and restored by its accessors.
void CPageStructure::SerializeUnreadParts(CPageArchiver& archiver) const
{
    archiver.SerializeOutlineEntries(outlineEntries);
    archiver.SerializeReadingOrder(readingOrder);
}

CPageBackground& CPageStructure::AddBackground()
{
    CPageBackground& background = layout.backgrounds.AddNew();
    // The region is made at once, so that a caller can fill it through the returned reference
    // without creating one.
    background.region = Tsl::MakeObject<CRegion>();
    return background;
}

// Backgrounds after the deleted one move down by one index, so a caller who deletes several should
// go from the last to the first.
void CPageStructure::DeleteBackground(int index)
{
    TSL_ASSERT(layout.backgrounds.IsValidIndex(index));
    layout.backgrounds.DeleteAt(index);
}

void CPageStructure::SetLine(int index, const CPageLine& line)
{
    TSL_ASSERT(layout.lines.IsValidIndex(index));
    // Replaces the whole line, so a caller who changes one property starts from a copy of the
    // present one.
    layout.lines[index] = line;
}

void CPageStructure::DeleteLine(int index)
{
    TSL_ASSERT(layout.lines.IsValidIndex(index));
    // Later lines move down by one, and indexes kept from before no longer fit them.
    layout.lines.DeleteAt(index);
}

} // namespace Host
