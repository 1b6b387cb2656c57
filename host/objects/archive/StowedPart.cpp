#include "host/objects/archive/StowedPart.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "tessil/Errors.h"

#include <utility>

namespace Host {

void CStowedPart::Stow(std::shared_ptr<CDocumentObjects> objects, const CSerializer& store)
{
    TSL_ASSERT(!IsStowed() && objects != nullptr);
    Tsl::CMemoryFile file;
    Tsl::CArchive storing = Tsl::CArchive::ForStoring(file);
    CPageArchiver archiver(storing, objects.get());
    store(archiver);
    bytes = std::move(file.bytes);
    // The part lies here for long; what the archive set aside beyond it would lie with it.
    bytes.SetBufferSize(bytes.Size());
    documentObjects = std::move(objects);
}

void CStowedPart::Unstow(const CSerializer& load)
{
    TSL_ASSERT(IsStowed());
    Tsl::CMemoryFile file;
    file.bytes = std::move(bytes);
    const std::shared_ptr<CDocumentObjects> objects = std::exchange(documentObjects, nullptr);
    Tsl::CArchive loading = Tsl::CArchive::ForLoading(file);
    CPageArchiver archiver(loading, objects.get());
    load(archiver);
    TSL_ASSERT(loading.BytesLeft() == 0);
}

void CStowedPart::Drop()
{
    bytes.FreeBuffer();
    documentObjects = nullptr;
}

} // namespace Host
