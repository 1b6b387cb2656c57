/*
 * Turns a page into archive bytes and back through one CPageArchiver. The Serialize methods run
 * the same lines in both directions, writing variables while storing and filling them while
 * loading, so the order of calls is the stored format and must match between StorePage and
 * LoadPage. These two are written apart because the page's constructor needs the size, resolution
 * and index first. After these leading values come the layout, the element store and, unless the
 * content alone is stored, the structure and the named objects.
 */
#include "host/objects/archive/PageArchive.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/archive/ValueArchive.h"
#include "host/objects/structure/PageStructure.h"
#include "host/objects/text/ParagraphStyle.h"
#include "tessil/PropertySetImpl.h"
#include "tessil/Registry.h"

namespace Host {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Archive;

namespace {

void SerializeKind(Tsl::CArchive& archive, PageKind& kind)
{
    SerializeEnum(archive, kind, PageKind::Ordinary, PageKind::Slide);
    // The enum is bounded by its two ends above; this list also refuses a number between them that
    // is none of the four kinds.
    archive.Check(kind == PageKind::Ordinary || kind == PageKind::Form || kind == PageKind::Spreadsheet ||
                  kind == PageKind::Slide);
}

void SerializeImage(Tsl::CArchive& archive, Image::CPageImage& image)
{
    SerializeEnum(archive, image.depth, Image::ColorDepth::BlackAndWhite, Image::ColorDepth::Color);
    SerializeColor(archive, image.paperColor);
    SerializeColor(archive, image.dynamicRange.blackPoint);
    SerializeColor(archive, image.dynamicRange.whitePoint);
}

// A photo wins over a synthetic page: one for which both hold is stored as Camera, and one for
// which neither holds as Scanner.
ImageSource SourceOf(const CPage& page)
{
    return page.IsPhoto() ? ImageSource::Camera : page.IsSynthetic() ? ImageSource::Rendering : ImageSource::Scanner;
}

} // namespace

Tsl::CMemoryFile StorePage(const CPage& page)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    CPageArchiver(archive).StorePage(page);
    return file;
}

Tsl::CPtr<CPage> LoadPage(const Tsl::CMemoryFile& file)
{
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    Tsl::CPtr<CPage> page = CPageArchiver(archive).LoadPage();
    // Bytes left over after the page mean that the file does not hold what was read from it, so it
    // counts as damaged.
    archive.Check(archive.BytesLeft() == 0);
    return page;
}

void CPageArchiver::StorePage(const CPage& page)
{
    version = archive.SerializeVersion(CurrentVersion);
    // Local copies, since the serializers take references that loading writes to, while the stored
    // page is const.
    Tsl::CSize size = page.GetImageSize();
    int resolution = page.GetResolution();
    PageKind kind = page.GetKind();
    ImageSource source = SourceOf(page);
    Image::CPageImage image = page.GetImage();
    CBlockLayout& layout = page.GetLayout();
    SerializeSize(archive, size);
    archive.Serialize(resolution);
    archive.Write(CArchiveAccess::PageIndexOf(layout));
    SerializeKind(archive, kind);
    SerializeEnum(archive, source, ImageSource::Scanner, ImageSource::Rendering);
    SerializeImage(archive, image);

    SerializeLayout(layout);
    SerializeStore(Tsl::CheckCast<CElementStore>(page.GetElementStore()));
    // Tells LoadPage whether the last two parts follow, since loading goes by this stored flag and
    // not by its own isContentOnly.
    archive.Write(isContentOnly);
    if (!isContentOnly) {
        SerializeStructure(Tsl::CheckCast<CPageStructure>(page.GetStructure()));
        Tsl::CheckCast<Tsl::CPropertySetImpl>(page.GetNamedObjects()).Serialize(archive);
    }
}

Tsl::CPtr<CPage> CPageArchiver::LoadPage()
{
    // Versions 0 to 1 are taken. The number stays in the archiver because sections of version 0
    // lack the uniform-columns flag.
    version = archive.SerializeVersion(CurrentVersion, FirstVersion);
    Tsl::CSize size;
    SerializeSize(archive, size);
    const int resolution = archive.Read<int>();
    // As the page information that a document keeps of an unloaded page demands, or the document could not be stored.
    archive.Check(size.width >= 0 && size.height >= 0 && resolution >= 0);
    const int pageIndex = archive.Read<int>();
    PageKind kind{};
    SerializeKind(archive, kind);
    ImageSource source{};
    SerializeEnum(archive, source, ImageSource::Scanner, ImageSource::Rendering);
    Image::CPageImage image;
    SerializeImage(archive, image);

    auto page = Tsl::MakeObject<CPage>(size, resolution, pageIndex);
    page->SetKind(kind);
    page->SetImageSource(source);
    page->SetImage(image);
    SerializeLayout(page->GetLayout());
    SerializeStore(Tsl::CheckCast<CElementStore>(page->GetElementStore()));
    // For a page stored as content only, the structure and the named objects stay as the
    // constructor left them.
    if (!archive.ReadBool()) {
        SerializeStructure(Tsl::CheckCast<CPageStructure>(page->GetStructure()));
        Tsl::CheckCast<Tsl::CPropertySetImpl>(page->GetNamedObjects()).Serialize(archive);
    }
    return page;
}

void CPageArchiver::SerializeLayout(CBlockLayout& layout)
{
    archive.Serialize(CArchiveAccess::BlockCountOf(layout));
    bool allowsCorrection = layout.AllowsCorrection();
    archive.Serialize(allowsCorrection);
    layout.SetAllowsCorrection(allowsCorrection);
    CContainerBlock& root = CArchiveAccess::RootOf(layout);
    SerializeChildren(CArchiveAccess::ChildrenOf(root));
    SerializeCommonState(root);
    SerializeNamedObjects(layout.GetNamedObjects());
}

// Besides objects of registered classes, a layout names blocks, which have a stored form of their own here.
void CPageArchiver::SerializeNamedObjects(Tsl::IPropertySet& objects)
{
    // Values that are null, or neither blocks nor of a registered class, are left out without an
    // error and are missing after loading.
    Tsl::CArray<Tsl::CUnicodeString> names;
    if (archive.IsStoring()) {
        for (const Tsl::CUnicodeString& name : objects.GetNames()) {
            const Tsl::IObject* value = objects.GetValue(name);
            if (value != nullptr && (dynamic_cast<const IBlock*>(value) != nullptr || HasRegisteredClassName(*value))) {
                names.Add(name);
            }
        }
    }
    SerializeEach(archive, names, [&](Tsl::CUnicodeString& name) {
        archive.Serialize(name);
        archive.Check(!name.IsEmpty());
        // Null while loading, so isBlock starts as false and then takes the stored flag, which
        // picks the branch.
        Tsl::CPtr<Tsl::IObject> value = archive.IsStoring() ? objects.GetValue(name) : nullptr;
        bool isBlock = dynamic_cast<IBlock*>(value.Get()) != nullptr;
        archive.Serialize(isBlock);
        if (isBlock) {
            Tsl::CPtr<IBlock> block = dynamic_cast<IBlock*>(value.Get());
            SerializeBlock(block);
            archive.Check(block != nullptr);
            value = block;
        } else {
            Tsl::SerializeObject(archive, value);
            // Storing left out null values above, so a null here means a damaged archive.
            archive.Check(value != nullptr);
        }
        if (archive.IsLoading()) {
            objects.SetValue(name, value);
        }
    });
}

void CPageArchiver::SerializeStore(CElementStore& store)
{
    bool isFinal = store.HasFinalFormatting();
    archive.Serialize(isFinal);
    store.SetFinalFormatting(isFinal);
    pageStore = &store;
    TextLayout::IStyleCollection* pageStyles = store.GetStyles();
    // The styles of a page that belongs to a document are the document's, and not the page's to store.
    bool hasOwnStyles = pageStyles != nullptr && documentObjects == nullptr;
    archive.Serialize(hasOwnStyles);
    // Loading overwrites the flag, and a stored true for a store without a style collection would
    // dereference null below.
    archive.Check(!hasOwnStyles || pageStyles != nullptr);
    if (hasOwnStyles) {
        SerializeStyleCollection(Tsl::CheckCast<CStyleCollection>(*pageStyles));
    }

    auto& stored = CArchiveAccess::ElementsOf(store);
    Tsl::CObjectArray<IPageElement> all;
    for (const auto& [id, element] : stored) {
        all.Add(element);
    }
    SerializeEach(archive, all, [&](Tsl::CPtr<IPageElement>& element) {
        SerializeElement(element);
        archive.Check(element != nullptr);
        if (archive.IsLoading()) {
            // The map is keyed by block identity: when two stored elements name the same block,
            // the second emplace inserts nothing and gives false, and the archive is refused.
            archive.Check(stored.emplace(element->GetBlockId(), element).second);
        }
    });
}

} // namespace Host
