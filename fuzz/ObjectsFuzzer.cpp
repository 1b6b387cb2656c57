// An input is a letter that says what is stored, and then the stored form: 'P' a property set, 'F' a font summary,
// 'D' a distribution, 'H' the structure hypotheses of a page, 'B' the body-text records of a page, 'E' the headings of
// a page, 'T' its contents entries and targets, 'U' its outline items, 'A' a page, 'S' a saved document, and any other
// letter, such as 'O', an object behind its class name (the records of the pages, the font-style clusters, the
// paragraph styles, the parameters).

#include "fuzz/Fuzzer.h"
#include "host/objects/HostClasses.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/archive/PageArchive.h"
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

// False when the bytes are refused.
template<class Value>
bool Load(std::span<const std::uint8_t> bytes)
{
    Value value;
    return Fuzz::LoadAndCheckRoundTrip(bytes, value);
}

// A stored page is refused with a check error, or loads into a page that is stored the same again.
bool LoadPage(std::span<const std::uint8_t> bytes)
{
    Tsl::CPtr<Host::CPage> page;
    try {
        page = Host::LoadPage({Tsl::CArray<std::uint8_t>(bytes)});
    } catch (const Tsl::CCheckException&) {
        return false;
    }
    const Tsl::CMemoryFile stored = Host::StorePage(*page);
    TSL_ASSERT(Host::StorePage(*Host::LoadPage(stored)).bytes == stored.bytes);
    return true;
}

// A stored document, the same.
bool LoadDocument(std::span<const std::uint8_t> bytes)
{
    Tsl::CPtr<Host::CDocument> document;
    try {
        document = Host::LoadDocument({Tsl::CArray<std::uint8_t>(bytes)}, Tsl::MakeObject<Host::CArchivingPageStore>());
    } catch (const Tsl::CCheckException&) {
        return false;
    }
    const Tsl::CMemoryFile stored = Host::StoreDocument(*document);
    const auto again = Host::LoadDocument(stored, Tsl::MakeObject<Host::CArchivingPageStore>());
    TSL_ASSERT(Host::StoreDocument(*again).bytes == stored.bytes);
    return true;
}

bool LoadAny(char kind, std::span<const std::uint8_t> bytes)
{
    switch (kind) {
    case 'P':
        return Load<Tsl::CPropertySetImpl>(bytes);
    case 'F':
        return Load<Lumora::CPreFontSummary>(bytes);
    case 'D':
        return Load<Lumora::CValueDistribution>(bytes);
    case 'H':
        return Load<CStoredHypotheses>(bytes);
    case 'B':
        return Load<CBodyStatistics>(bytes);
    case 'E':
        return Load<CStoredHeadings>(bytes);
    case 'T':
        return Load<CStoredContents>(bytes);
    case 'U':
        return Load<CStoredOutline>(bytes);
    case 'A':
        return LoadPage(bytes);
    case 'S':
        return LoadDocument(bytes);
    default:
        return Load<CAnyObject>(bytes);
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Host::RegisterHostClasses();
    const std::span bytes(data + 1, size - 1);
    if (!LoadAny(static_cast<char>(data[0]), bytes)) {
        Fuzz::OnRefused();
    }
    return 0;
}
