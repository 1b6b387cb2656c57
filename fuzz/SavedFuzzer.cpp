// An input is a saved document behind six bytes of parameters: the variant and the switches of SetParams, as two and
// four bytes, lowest first. A damaged document must be refused at its load with a check error. One that loads goes
// through the document operation in batches of two pages, so that each batch reads the stored records of pages that
// it does not load, and is then saved and must load once more. Any other failure is a finding.
//
// Changes at random bytes of a saved document nearly always land in the pages' content, so the mutator mostly takes
// one of the document's named objects, which hold the records that the document operation keeps, changes it as stored
// bytes until it loads again, and saves the document around it. Now and then it changes a parameter or any byte.

#include "entry/params/LumoraParams.h"
#include "fuzz/DocumentOperation.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/ParamsComment.h"
#include "host/objects/HostClasses.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/archive/DocumentArchive.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

// libFuzzer's own changes. Absent when inputs are only replayed.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t HeaderSize = 6;
// Changed records that are refused before one loads; then the change goes to the whole input.
constexpr int RecordAttempts = 8;
// One change in so many goes to a parameter, and one to any byte of the input.
constexpr unsigned ChangeKinds = 16;

void Prepare()
{
    static const bool prepared = [] {
        Host::RegisterHostClasses();
        Fuzz::UseBatchesOfTwoPages();
        return true;
    }();
    static_cast<void>(prepared);
}

Tsl::CPtr<Lumora::ILumoraParams> ParamsOf(const std::uint8_t* header)
{
    std::uint16_t variant = 0;
    std::uint32_t switches = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        variant |= static_cast<std::uint16_t>(header[i] << (8 * i));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        switches |= static_cast<std::uint32_t>(header[2 + i]) << (8 * i);
    }
    auto params = Tsl::MakeObject<Lumora::CLumoraParams>();
    Fuzz::SetParams(*params, variant, switches);
    return params;
}

// Null when the document is refused.
Tsl::CPtr<Host::CDocument> LoadSaved(std::span<const std::uint8_t> bytes)
{
    try {
        return Host::LoadDocument({Tsl::CArray<std::uint8_t>(bytes)}, Tsl::MakeObject<Host::CArchivingPageStore>());
    } catch (const Tsl::CCheckException&) {
        return nullptr;
    }
}

// A stored object of the class, changed until it loads; null when none of the attempts loads.
Tsl::CPtr<Tsl::IObject> ChangedObject(const Tsl::IObject& object, std::size_t room)
{
    const Tsl::CUnicodeString className = Tsl::GetObjectClassName(object);
    const Tsl::CMemoryFile stored = Tsl::StoreToMemory(object);
    for (int attempt = 0; attempt < RecordAttempts; ++attempt) {
        std::vector<std::uint8_t> bytes(stored.bytes.begin(), stored.bytes.end());
        bytes.resize(bytes.size() + room);
        bytes.resize(LLVMFuzzerMutate(bytes.data(), stored.bytes.Size(), bytes.size()));
        Tsl::CPtr<Tsl::IObject> changed = Tsl::DoCreateObject(className);
        try {
            Tsl::LoadFromMemory({Tsl::CArray<std::uint8_t>(std::span<const std::uint8_t>(bytes))}, *changed);
            return changed;
        } catch (const Tsl::CCheckException&) {
        }
    }
    return nullptr;
}

// The input with one named object of its document changed, or nothing when its document is refused or no change of
// the object loads.
std::optional<Tsl::CMemoryFile> ChangeNamedObject(std::span<const std::uint8_t> input, std::size_t maxSize,
                                                  std::minstd_rand& random)
{
    const Tsl::CPtr<Host::CDocument> document = LoadSaved(input.subspan(HeaderSize));
    if (document == nullptr) {
        return std::nullopt;
    }
    Tsl::IPropertySet& objects = document->GetNamedObjects();
    const Tsl::CArray<Tsl::CUnicodeString> names = objects.GetNames();
    if (names.IsEmpty()) {
        return std::nullopt;
    }
    const Tsl::CUnicodeString& name = names[static_cast<int>(random() % names.Size())];
    const Tsl::IObject* object = objects.GetValue(name);
    if (object == nullptr || !Tsl::HasRegisteredClassName(*object)) {
        return std::nullopt;
    }
    const Tsl::CPtr<Tsl::IObject> changed = ChangedObject(*object, maxSize - std::min(maxSize, input.size()));
    if (changed == nullptr) {
        return std::nullopt;
    }
    objects.SetValue(name, changed);
    return Host::StoreDocument(*document);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Prepare();
    std::minstd_rand random(seed);
    const unsigned kind = random() % ChangeKinds;
    if (size < HeaderSize || kind == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    if (kind == 1) {
        data[random() % HeaderSize] = static_cast<std::uint8_t>(random());
        return size;
    }
    const std::optional<Tsl::CMemoryFile> saved = ChangeNamedObject({data, size}, maxSize, random);
    if (!saved || HeaderSize + saved->bytes.Size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::memcpy(data + HeaderSize, saved->bytes.data(), saved->bytes.Size());
    return HeaderSize + saved->bytes.Size();
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    const Tsl::CPtr<Host::CDocument> document =
        size < HeaderSize ? nullptr : LoadSaved({data + HeaderSize, size - HeaderSize});
    if (document == nullptr) {
        Fuzz::OnRefused();
        return 0;
    }
    Fuzz::ProcessDocument(*document, *ParamsOf(data));
    Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CArchivingPageStore>());
    return 0;
}
