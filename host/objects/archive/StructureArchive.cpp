/*
 * Stores a page's structure in an archive and loads it back, with the same methods serving both
 * directions. A method takes the present value into a local, passes it through the archive, which
 * writes or overwrites it, and sets it back. The order of these calls is therefore the stored
 * format. SerializeStructure drives the rest: it passes the page's own values, empties the
 * structure when loading, and goes on to sections, containers, footnote names, running titles,
 * backgrounds, lines, outline and reading order. Streams and running titles reach their elements
 * through SerializeElementReference, which looks some of them up in the page's store, so those
 * must be in the store before the structure is loaded.
 */
#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/archive/ValueArchive.h"
#include "host/objects/document/RunningTitles.h"
#include "host/objects/structure/PageStructure.h"
#include "hostapi/document/FootnoteGroups.h"
#include "hostapi/document/Outline.h"

#include <algorithm>

namespace Host {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Archive;

namespace {

// How a stream names an element: as the element of its block in the page's store, or with all of its content.
constexpr int NoElement = 0;
// Only the block id follows, so loading needs a page store that holds an element with this id.
constexpr int StoredElement = 1;
// The element follows with its content, through SerializeElement, and needs no store.
constexpr int OwnElement = 2;

// Passes the words by reference, so the same loop writes them when storing and fills them when
// loading.
void SerializeBlockId(Tsl::CArchive& archive, CBlockId& id)
{
    for (std::uint32_t& word : id.words) {
        archive.Serialize(word);
    }
}

// The two enumerators after a value bound its accepted range. An enumerator added beyond Vertical
// or HalfTurn needs the bound here to move with it.
void SerializeOrientation(Tsl::CArchive& archive, CTextOrientation& orientation)
{
    SerializeEnum(archive, orientation.direction, WritingDirection::NoText, WritingDirection::Vertical);
    SerializeEnum(archive, orientation.rotation, Rotation::Unknown, Rotation::HalfTurn);
    archive.Serialize(orientation.isMirrored);
}

// The order of the list, left, top, right, bottom, is the stored order.
void SerializeMargins(Tsl::CArchive& archive, CPageMargins& margins)
{
    for (int* side : {&margins.left, &margins.top, &margins.right, &margins.bottom}) {
        archive.Serialize(*side);
    }
}

// Regions of the structure are kept by their objects, which are filled in place.
void SerializeRegionInto(Tsl::CArchive& archive, const Image::IRegion& current, const auto& set)
{
    // One scratch region serves both directions. Storing fills it from the current region; loading
    // leaves the current one unread and hands the result to the given setter.
    CRegion region;
    if (archive.IsStoring()) {
        region.Assign(current);
    }
    region.Serialize(archive);
    if (archive.IsLoading()) {
        set(region);
    }
}

// Works on the copy that SerializeFrameGroups took from the group and sets back afterwards. The
// group's region is not among the properties and follows as its own record.
void SerializeFrameGroupProperties(Tsl::CArchive& archive, CFrameGroupProperties& properties)
{
    archive.Serialize(properties.referenceName);
    archive.Serialize(properties.isAfterAnchor);
    archive.Serialize(properties.isBetweenTexts);
    archive.Serialize(properties.anchorOffset);
    archive.Serialize(properties.sectionOffset);
    archive.Serialize(properties.anchorColumn);
    archive.Serialize(properties.isOnOddPage);
    SerializeEnum(archive, properties.placement, FramePlacement::TextOnLeft, FramePlacement::TopAndBottom);
    archive.Serialize(properties.hasPicturesOnly);
    SerializeMargins(archive, properties.margins);
}

void SerializeFrameLook(Tsl::CArchive& archive, CFrameLook& look)
{
    archive.Serialize(look.borderSides);
    SerializeColor(archive, look.backgroundColor);
    SerializeEnum(archive, look.borderStyle, FrameBorderStyle::None, FrameBorderStyle::Dotted);
}

// The footnote's number and group are not part of the placement; SerializeFootnotes passes them
// right after it.
void SerializePlacement(Tsl::CArchive& archive, CFootnotePlacement& placement)
{
    placement.id.Serialize(archive);
    SerializePoint(archive, placement.anchorPoint);
    archive.Serialize(placement.column);
    archive.Serialize(placement.bounds.left);
    archive.Serialize(placement.bounds.right);
    archive.Serialize(placement.continuesPrevious);
    archive.Serialize(placement.isContinued);
}

// The line's block goes by its id alone, and nothing here looks the block up.
void SerializeLine(Tsl::CArchive& archive, CPageLine& line)
{
    SerializePoint(archive, line.start);
    SerializePoint(archive, line.end);
    archive.Serialize(line.isMarked);
    SerializeEnum(archive, line.kind, PageLineKind::Plain, PageLineKind::FrameBox);
    archive.Serialize(line.width);
    SerializeBlockId(archive, line.blockId);
    SerializeEnum(archive, line.style, PageLineStyle::None, PageLineStyle::Dotted);
}

// The bookmark names are a list of their own inside the entry, so entries differ in stored size
// and can be read only in sequence.
void SerializeOutlineEntry(Tsl::CArchive& archive, COutlineEntry& entry)
{
    archive.Serialize(entry.level);
    archive.Serialize(entry.title);
    SerializePoint(archive, entry.position);
    archive.Serialize(entry.flags);
    SerializeEach(archive, entry.bookmarkNames, [&](Tsl::CUnicodeString& name) { archive.Serialize(name); });
}

} // namespace

// Loading replaces what the structure held. The page's own values are read first, then the
// structure is emptied and given them, and after that the nested objects are added one by one as
// they are read.
void CPageArchiver::SerializeStructure(CPageStructure& structure)
{
    // The archive works on copies of the present values. When loading, the copies are overwritten
    // and the structure is not changed until the last of them, the label, has been read.
    Tsl::CRect pageRect = structure.GetPageRect();
    CPageFormat format = structure.GetPageFormat();
    CPageMargins margins = structure.GetMargins();
    Tsl::CRect contentRect = structure.GetContentRect();
    // The places in this array are fixed: 0 is the page break, 1 the column break, 2
    // right-to-left, 3 the right-hand page. The setters below pick the values by the same indexes.
    bool flags[] = {structure.HasPageBreak(), structure.HasColumnBreak(), structure.IsRightToLeft(),
                    structure.IsRightHandPage()};
    Image::CColor color = structure.GetBackgroundColor();
    Tsl::CUnicodeString label(structure.GetPageLabel());
    archive.Serialize(pageRect);
    SerializeEnum(archive, format.paperSize, PaperSize::A3, PaperSize::Custom);
    archive.Serialize(format.isLandscape);
    SerializeMargins(archive, margins);
    archive.Serialize(contentRect);
    for (bool& flag : flags) {
        archive.Serialize(flag);
    }
    SerializeColor(archive, color);
    archive.Serialize(label);
    if (archive.IsLoading()) {
        structure.Reset();
        // A side without a running title in the archive is skipped later on, so a title left here
        // would stay on the loaded page. The outline entries are likewise added below, not
        // replaced.
        structure.RemoveRunningTitles();
        structure.ClearOutlineEntries();
        structure.SetPageRect(pageRect, format);
        structure.SetMargins(margins);
        structure.SetContentRect(contentRect);
        structure.SetPageBreak(flags[0]);
        structure.SetColumnBreak(flags[1]);
        structure.SetRightToLeft(flags[2]);
        structure.SetRightHandPage(flags[3]);
        structure.SetBackgroundColor(color);
        structure.SetPageLabel(label);
    }
    // Sections go before the footnote names, because a name is stored as the index of a section
    // and of a footnote in it, and both must exist when the name is bound.
    SerializeSections(structure);
    SerializeContainers(structure);
    SerializeFootnoteNames(structure);
    // The side itself is not written, so the order, header and then footer, is what tells the two
    // apart.
    for (const RunningTitleSide side : {RunningTitleSide::Header, RunningTitleSide::Footer}) {
        SerializeRunningTitle(structure, side);
    }
    SerializeBackgrounds(structure);

    // Lines, outline entries and reading order go through copies as whole lists. When loading, the
    // structure gets them only after the three lists have been read.
    Tsl::CArray<CPageLine> lines(structure.GetLines());
    SerializeEach(archive, lines, [&](CPageLine& line) { SerializeLine(archive, line); });
    Tsl::CArray<COutlineEntry> entries(structure.GetOutlineEntries());
    SerializeOutlineEntries(entries);
    Tsl::CArray<CBlockId> order(structure.GetReadingOrder());
    SerializeReadingOrder(order);
    if (archive.IsLoading()) {
        for (const CPageLine& line : lines) {
            structure.AddLine() = line;
        }
        for (const COutlineEntry& entry : entries) {
            structure.AddOutlineEntry() = entry;
        }
        structure.SetReadingOrder(order.Span());
    }
}

// One loop serves both directions: storing takes the section at index i, loading adds a new one
// and then fills it in the same way.
void CPageArchiver::SerializeSections(CPageStructure& structure)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(structure.GetSections().size()));
    for (int i = 0; i < count; ++i) {
        // The rectangle goes ahead of everything else in a section because AddSection needs it to
        // make the section.
        Tsl::CRect rect = archive.IsStoring() ? structure.GetSections()[i]->GetRect() : Tsl::CRect{};
        archive.Serialize(rect);
        IPageSection& section = archive.IsStoring() ? *structure.GetSections()[i] : structure.AddSection(rect);
        // Taken from the section also when loading, so a property that the archive lacks keeps the
        // value a new section has.
        CPageSectionProperties properties = section.GetProperties();
        archive.Serialize(properties.isFirstOnPage);
        archive.Serialize(properties.spaceAbove);
        archive.Serialize(properties.isRightToLeft);
        archive.Serialize(properties.isFromHost);
        // A section of the first version keeps a new section's false, which the output gave every section whose
        // page an earlier batch had written.
        if (version >= UniformColumnsVersion) {
            // An archive below that version has no value at this place. Reading one regardless
            // would take it from the columns that follow and shift everything after it.
            archive.Serialize(properties.hasUniformColumns);
        }
        section.SetProperties(properties);
        Tsl::CArray<Tsl::CRect> columns(section.GetColumns());
        archive.Serialize(columns);
        CColumnSettings settings = section.GetColumnSettings();
        archive.Serialize(settings.isRightToLeft);
        archive.Serialize(settings.hasSeparatorAbove);
        archive.Serialize(settings.hasSeparators);
        section.SetColumnSettings(settings);
        // Columns are added only when loading; a section being stored has them already and would
        // get them twice.
        if (archive.IsLoading()) {
            for (const Tsl::CRect& column : columns) {
                section.AddColumn(column);
            }
        }
        SerializeStream(section.GetColumnStream());
        SerializeFrameGroups(section);
        SerializeFootnotes(section);
    }
}

// Groups and their frames nest in the archive as they do in the section: a group's properties and
// region, its frame count, then the look, region and stream of one frame after another.
void CPageArchiver::SerializeFrameGroups(IPageSection& section)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(section.GetFrameGroups().size()));
    for (int i = 0; i < count; ++i) {
        IPageFrameGroup& group = archive.IsStoring() ? *section.GetFrameGroups()[i] : section.AddFrameGroup();
        CFrameGroupProperties properties = group.GetProperties();
        SerializeFrameGroupProperties(archive, properties);
        group.SetProperties(properties);
        // The setter passed here runs only when loading, since SerializeRegionInto calls it in
        // that direction alone.
        SerializeRegionInto(archive, group.GetRegion(), [&](const CRegion& region) { group.SetRegion(region); });
        const int frameCount = archive.SerializeSmallCount(static_cast<int>(group.GetFrames().size()));
        for (int j = 0; j < frameCount; ++j) {
            IPageFrame& frame = archive.IsStoring() ? *group.GetFrames()[j] : group.AddFrame();
            CFrameLook look = frame.GetLook();
            SerializeFrameLook(archive, look);
            frame.SetLook(look);
            SerializeRegionInto(archive, frame.GetRegion(), [&](const CRegion& region) { frame.SetRegion(region); });
            SerializeStream(frame.GetStream());
        }
    }
}

// A footnote is stored as its placement, number, group number and stream, in that order. The group
// is resolved before the number is set, because SetNumber takes both together.
void CPageArchiver::SerializeFootnotes(IPageSection& section)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(section.GetFootnotes().size()));
    for (int i = 0; i < count; ++i) {
        IPageFootnote& footnote = archive.IsStoring() ? *section.GetFootnotes()[i] : section.AddFootnote();
        CFootnotePlacement placement = footnote.GetPlacement();
        SerializePlacement(archive, placement);
        footnote.SetPlacement(placement);
        int number = footnote.GetNumber();
        archive.Serialize(number);
        // The group is the document's, named by its number.
        int groupNumber = 0;
        // Zero stands for a footnote without a group. Storing one that has a group requires the
        // document's objects, since only they can give the group its number.
        if (archive.IsStoring() && footnote.GetGroup() != nullptr) {
            TSL_ASSERT(documentObjects != nullptr);
            groupNumber = documentObjects->footnoteGroups.NumberOf(*footnote.GetGroup());
        }
        archive.SerializeSmallValue(groupNumber);
        // Tested before the next line uses documentObjects: a page loaded without a document may
        // hold only footnotes whose group number is zero.
        archive.Check(groupNumber == 0 || documentObjects != nullptr);
        // The lookup also runs when storing, where it has to lead back to the group that was just
        // numbered.
        IFootnoteGroup* group = groupNumber == 0 ? nullptr : documentObjects->footnoteGroups.Find(groupNumber);
        // A number that the document does not know is refused instead of being taken for a
        // footnote without a group.
        archive.Check(groupNumber == 0 || group != nullptr);
        footnote.SetNumber(number, group);
        SerializeStream(footnote.GetStream());
    }
}

// The kind is stored ahead of the rectangle and the stream because AddContainer needs it to make
// the container. The empty kind used when loading is overwritten before that call.
void CPageArchiver::SerializeContainers(CPageStructure& structure)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(structure.GetContainers().size()));
    for (int i = 0; i < count; ++i) {
        PageContainerKind kind = archive.IsStoring() ? structure.GetContainers()[i]->GetKind() : PageContainerKind{};
        SerializeEnum(archive, kind, PageContainerKind::Artefacts, PageContainerKind::Garbage);
        IPageContainer& container = archive.IsStoring() ? *structure.GetContainers()[i] : structure.AddContainer(kind);
        Tsl::CRect rect = container.GetRect();
        archive.Serialize(rect);
        container.SetRect(rect);
        SerializeStream(container.GetStream());
    }
}

// A name stands for a footnote of a section, by the places of both.
void CPageArchiver::SerializeFootnoteNames(CPageStructure& structure)
{
    // The names are held in a local array, so binding one to its footnote while loading does not
    // change the array being walked.
    Tsl::CArray<Tsl::CUnicodeString> names = structure.GetFootnoteNames();
    SerializeEach(archive, names, [&](Tsl::CUnicodeString& name) {
        archive.Serialize(name);
        // Holds in both directions: an empty name can be neither stored nor loaded.
        archive.Check(!name.IsEmpty());
        int sectionIndex = 0;
        int footnoteIndex = 0;
        if (archive.IsStoring()) {
            const IPageFootnote* footnote = structure.FindFootnote(name);
            const auto sections = structure.GetSections();
            // The index is declared outside the loop because its value after the break is what
            // gets stored. For the third footnote of the second section, the search fails in
            // section 0, succeeds in section 1 at place 2, and the pair written is 1 and 2.
            for (sectionIndex = 0; sectionIndex < std::ssize(sections); ++sectionIndex) {
                const auto footnotes = sections[sectionIndex]->GetFootnotes();
                const auto found = std::ranges::find(footnotes, footnote, &Tsl::CPtr<IPageFootnote>::Get);
                if (found != footnotes.end()) {
                    footnoteIndex = static_cast<int>(found - footnotes.begin());
                    break;
                }
            }
            // A footnote found in no section leaves the index equal to the number of sections,
            // which this catches.
            TSL_ASSERT(sectionIndex < std::ssize(sections));
        }
        archive.SerializeSmallValue(sectionIndex);
        archive.SerializeSmallValue(footnoteIndex);
        if (archive.IsLoading()) {
            const auto sections = structure.GetSections();
            // The section index must pass before it is used on the next line; the footnote index
            // is then measured against that very section.
            archive.Check(0 <= sectionIndex && sectionIndex < std::ssize(sections));
            const auto footnotes = sections[sectionIndex]->GetFootnotes();
            archive.Check(0 <= footnoteIndex && footnoteIndex < std::ssize(footnotes));
            structure.BindFootnoteName(name, *footnotes[footnoteIndex]);
        }
    });
}

// A flag tells whether the side has a title, and nothing else follows when it has none. The
// container found here is used only when storing, where the flag has shown that it is not null;
// loading fills the one EditRunningTitle gives.
void CPageArchiver::SerializeRunningTitle(CPageStructure& structure, RunningTitleSide side)
{
    IRunningTitleContainer* container = structure.GetRunningTitle(side);
    bool exists = container != nullptr;
    archive.Serialize(exists);
    if (!exists) {
        return;
    }
    SerializeRunningTitleContainer(archive.IsStoring() ? *container : structure.EditRunningTitle(side));
}

// Nothing here empties the title, so one that is to be loaded should come without elements or
// items of its own; those read are added to it.
void CPageArchiver::SerializeRunningTitleContainer(IRunningTitleContainer& title)
{
    IRunningTitleContainer* container = &title;
    Tsl::CRect rect = container->GetRect();
    Tsl::CRect separatorRect = container->GetSeparatorRect();
    bool isInverted = container->IsInverted();
    bool hasSeparator = container->HasSeparator();
    archive.Serialize(rect);
    archive.Serialize(separatorRect);
    archive.Serialize(isInverted);
    archive.Serialize(hasSeparator);
    container->SetRect(rect);
    container->SetInverted(isInverted);
    // The separator's flag and rectangle are set in one call, so both have to be read before it.
    container->SetSeparator(hasSeparator, separatorRect);

    Tsl::CObjectArray<IPageElement> elements(container->GetElements());
    SerializeEach(archive, elements, [&](Tsl::CPtr<IPageElement>& element) {
        SerializeElementReference(element);
        // A reference may be null as far as SerializeElementReference is concerned; a running
        // title does not accept one.
        archive.Check(element != nullptr);
        if (archive.IsLoading()) {
            container->AddElement(*element);
        }
    });
    SerializeRunningTitleItems(*container);
}

// An item is made only after its type, picture page and picture block are read, since
// AddPictureItem needs the latter two. They are therefore stored for text items as well, which
// keeps the start of both kinds of item alike.
void CPageArchiver::SerializeRunningTitleItems(IRunningTitleContainer& container)
{
    const int itemCount = archive.SerializeSmallCount(static_cast<int>(container.GetItems().size()));
    for (int i = 0; i < itemCount; ++i) {
        IRunningTitleItem* item = archive.IsStoring() ? container.GetItems()[i].Get() : nullptr;
        RunningTitleItemType type = item != nullptr ? item->GetType() : RunningTitleItemType{};
        PageId picturePage = item != nullptr ? item->GetPicturePage() : NoPageId;
        CBlockId pictureBlock = item != nullptr ? item->GetPictureBlock() : CBlockId{};
        SerializeEnum(archive, type, RunningTitleItemType::Text, RunningTitleItemType::Picture);
        archive.Serialize(picturePage);
        SerializeBlockId(archive, pictureBlock);
        if (archive.IsLoading()) {
            // A type other than Text leads to a picture item, so a new type needs a case of its
            // own here.
            item = type == RunningTitleItemType::Text ? &container.AddTextItem()
                                                      : &container.AddPictureItem(picturePage, pictureBlock);
        }
        // From here on the item is set in both directions: taken from the container when storing,
        // just added when loading.
        Tsl::CRect itemRect = item->GetRect();
        archive.Serialize(itemRect);
        item->SetRect(itemRect);
        if (type == RunningTitleItemType::Text) {
            // A new text item already has a text, which is filled in place.
            SerializeText(Tsl::CheckCast<CText>(item->GetText()));
        }
    }
}

// Works on the list it is given and leaves the structure alone; SerializeStructure passes a copy
// and sets it when loading.
void CPageArchiver::SerializeReadingOrder(Tsl::CArray<CBlockId>& order)
{
    SerializeEach(archive, order, [&](CBlockId& id) { SerializeBlockId(archive, id); });
}

void CPageArchiver::SerializeOutlineEntries(Tsl::CArray<COutlineEntry>& entries)
{
    SerializeEach(archive, entries, [&](COutlineEntry& entry) { SerializeOutlineEntry(archive, entry); });
}

void CPageArchiver::SerializeBackgrounds(CPageStructure& structure)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(structure.GetBackgrounds().size()));
    for (int i = 0; i < count; ++i) {
        CPageBackground background = archive.IsStoring() ? structure.GetBackgrounds()[i] : CPageBackground{};
        SerializeColor(archive, background.color);
        SerializeBlockId(archive, background.blockId);
        // The region is optional, and the flag keeps a missing one apart from an empty one.
        bool hasRegion = background.region != nullptr;
        archive.Serialize(hasRegion);
        if (hasRegion) {
            // A region is made in both directions. When storing, it is a copy that only the local
            // background holds, so the structure's own region is not replaced.
            auto region = Tsl::MakeObject<CRegion>();
            if (archive.IsStoring()) {
                region->Assign(*background.region);
            }
            region->Serialize(archive);
            background.region = region;
        }
        if (archive.IsLoading()) {
            structure.AddBackground() = background;
        }
    }
}

// Shared by sections, frames, footnotes and containers, so a change of the format here changes all
// four. Elements go first, then the region, then the orientation.
void CPageArchiver::SerializeStream(IElementStream& stream)
{
    Tsl::CObjectArray<IPageElement> streamElements(stream.GetElements());
    SerializeEach(archive, streamElements, [&](Tsl::CPtr<IPageElement>& element) {
        SerializeElementReference(element);
        archive.Check(element != nullptr);
        if (archive.IsLoading()) {
            stream.AddElement(*element);
        }
    });
    // The stream takes its region through AddRegion, unlike groups and frames, which have theirs
    // set.
    SerializeRegionInto(archive, stream.GetRegion(), [&](const CRegion& region) { stream.AddRegion(region); });
    CTextOrientation orientation = stream.GetOrientation();
    SerializeOrientation(archive, orientation);
    stream.SetOrientation(orientation);
}

// The structure's elements are mostly those of the page's store; others come with their content.
void CPageArchiver::SerializeElementReference(Tsl::CPtr<IPageElement>& element)
{
    int kind = NoElement;
    // The kind is chosen only when storing; when loading, the archive supplies it and the element
    // passed in does not matter.
    if (archive.IsStoring() && element) {
        // The store must hold this very object, not just one with the same id. If block 7 in the
        // store is another object than the element with block id 7 in the stream, the element is
        // written with its content, for the id alone would bring back the wrong one.
        kind = pageStore != nullptr && pageStore->FindElement(element->GetBlockId()) == element.Get() ? StoredElement
                                                                                                      : OwnElement;
    }
    archive.SerializeSmallValue(kind);
    // Whatever passes this is one of the three kinds, so the last branch below can take OwnElement
    // for granted.
    archive.Check(NoElement <= kind && kind <= OwnElement);
    if (kind == NoElement) {
        element = nullptr;
    } else if (kind == StoredElement) {
        CBlockId id = element ? element->GetBlockId() : CBlockId{};
        SerializeBlockId(archive, id);
        // A page without a store cannot resolve an id, and this must be known before the lookup on
        // the next line.
        archive.Check(pageStore != nullptr);
        element = pageStore->FindElement(id);
        // An id missing from the store is refused here, so that null keeps the single meaning of
        // NoElement.
        archive.Check(element != nullptr);
    } else {
        SerializeElement(element);
    }
}

} // namespace Host
