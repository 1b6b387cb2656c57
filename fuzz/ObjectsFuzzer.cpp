// An input is a letter that says what is stored, and then the stored form: 'P' a property set, 'F' a font summary,
// 'D' a distribution, 'H' the structure hypotheses of a page, 'B' the body-text records of a page, 'E' the headings of
// a page, 'T' its contents entries and targets, 'O' its outline items, 'A' a page, 'S' a saved document, and any other
// letter an object behind its class name.

#include "fuzz/Fuzzer.h"
#include "host/objects/HostClasses.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/archive/PageArchive.h"
#include "notes/footnotes/FootNoteArchive.h"
#include "pagemodel/results/HeadingHypothesis.h"
#include "pagemodel/results/HypothesesArchive.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "pagemodel/results/PdfOutline.h"
#include "pagemodel/results/PreBodyClusterStatistics.h"
#include "pagemodel/results/TocResults.h"
#include "tessil/PropertySetImpl.h"
#include "tessil/Registry.h"
#include "textmodel/letters/PreFontSummary.h"
#include "util/ValueDistribution.h"

namespace {

// An object of any class that the library or the host registers, behind its class name.
struct CAnyObject {
    Tsl::CPtr<Tsl::IObject> object;

    void Serialize(Tsl::CArchive& archive) { Tsl::SerializeObject(archive, object); }
};

// The sections and columns that a page keeps of its last analysis.
struct CStoredHypotheses {
    Lumora::CPageStructureHypotheses hypotheses;

    void Serialize(Tsl::CArchive& archive) { Lumora::CHypothesesArchive::Serialize(archive, hypotheses); }
};

// The records that a page keeps of its share of the body text.
struct CBodyStatistics {
    Tsl::CArray<Lumora::CPreBodyClusterStatistics> records;

    void Serialize(Tsl::CArchive& archive) { Lumora::SerializeBodyStatistics(archive, records); }
};

// The decided headings that a page keeps.
struct CStoredHeadings {
    Lumora::CHeadingHypotheses headings;

    void Serialize(Tsl::CArchive& archive) { Lumora::SerializeStoredHeadings(archive, headings); }
};

// The contents entries and their targets that a page keeps, in the order in which it keeps them.
struct CStoredContents {
    Tsl::CArray<Lumora::CTocItem> items;
    Tsl::CArray<Lumora::CTocArea> areas;

    void Serialize(Tsl::CArchive& archive)
    {
        Lumora::SerializeTocItems(archive, items);
        Lumora::SerializeTocAreas(archive, areas);
    }
};

// The outline items that a page keeps.
struct CStoredOutline {
    Tsl::CArray<Lumora::CPdfOutlineItem> items;

    void Serialize(Tsl::CArchive& archive) { Lumora::SerializePdfOutline(archive, items); }
};

template<class Value>
void Load(std::span<const std::uint8_t> bytes)
{
    Value value;
    Fuzz::LoadAndCheckRoundTrip(bytes, value);
}

// A stored page is refused with a check error, or loads into a page that is stored the same again.
void LoadPage(std::span<const std::uint8_t> bytes)
{
    Tsl::CPtr<Host::CPage> page;
    try {
        page = Host::LoadPage({Tsl::CArray<std::uint8_t>(bytes)});
    } catch (const Tsl::CCheckException&) {
        return;
    }
    const Tsl::CMemoryFile stored = Host::StorePage(*page);
    TSL_ASSERT(Host::StorePage(*Host::LoadPage(stored)).bytes == stored.bytes);
}

// A stored document, the same.
void LoadDocument(std::span<const std::uint8_t> bytes)
{
    Tsl::CPtr<Host::CDocument> document;
    try {
        document = Host::LoadDocument({Tsl::CArray<std::uint8_t>(bytes)}, Tsl::MakeObject<Host::CArchivingPageStore>());
    } catch (const Tsl::CCheckException&) {
        return;
    }
    const Tsl::CMemoryFile stored = Host::StoreDocument(*document);
    const auto again = Host::LoadDocument(stored, Tsl::MakeObject<Host::CArchivingPageStore>());
    TSL_ASSERT(Host::StoreDocument(*again).bytes == stored.bytes);
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Host::RegisterHostClasses();
    const std::span bytes(data + 1, size - 1);
    switch (data[0]) {
    case 'P':
        Load<Tsl::CPropertySetImpl>(bytes);
        break;
    case 'F':
        Load<Lumora::CPreFontSummary>(bytes);
        break;
    case 'D':
        Load<Lumora::CValueDistribution>(bytes);
        break;
    case 'H':
        Load<CStoredHypotheses>(bytes);
        break;
    case 'B':
        Load<CBodyStatistics>(bytes);
        break;
    case 'E':
        Load<CStoredHeadings>(bytes);
        break;
    case 'T':
        Load<CStoredContents>(bytes);
        break;
    case 'O':
        Load<CStoredOutline>(bytes);
        break;
    case 'A':
        LoadPage(bytes);
        break;
    case 'S':
        LoadDocument(bytes);
        break;
    case 'N':
        Load<Lumora::CStoredFootNotes>(bytes);
        break;
    default:
        Load<CAnyObject>(bytes);
    }
    return 0;
}
