/*
 * Keeps parts of objects as bytes while they are not needed. Stow runs the owner's serializer
 * through a CPageArchiver and leaves the bytes in memory or in the stowage's file; Unstow fetches
 * them and runs the loading serializer. Both use the same stowage, since the bytes name the
 * document's objects by its numbering.
 */
#include "host/objects/archive/StowedPart.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <utility>

namespace Host {

namespace {

constexpr std::u16string_view StowageFileName = u"the temporary file of stowed parts";

void Require(bool isDone, std::string_view what)
{
    if (!isDone) {
        throw Tsl::CFileException(StowageFileName, what);
    }
}

} // namespace

CStowage::CStowage(bool onDisk)
{
    if (onDisk) {
        file.reset(std::tmpfile());
        // Each part is written and read in one piece, so a buffer would only lie in memory.
        Require(file != nullptr && std::setvbuf(file.get(), nullptr, _IONBF, 0) == 0, "cannot be made");
    }
}

std::int64_t CStowage::Append(std::span<const std::uint8_t> part)
{
    TSL_ASSERT(IsOnDisk());
    const std::scoped_lock lock(mutex);
    // Read moves the same stream position, so each write seeks first. The end moves on after a
    // full write alone, so the next part overwrites a failed one. Parts of 100 and 40 bytes begin
    // at 0 and 100 and leave the end at 140.
    Require(fseeko(file.get(), end, SEEK_SET) == 0 &&
                std::fwrite(part.data(), 1, part.size(), file.get()) == part.size(),
            "cannot be written");
    const std::int64_t offset = end;
    end += static_cast<std::int64_t>(part.size());
    return offset;
}

Tsl::CArray<std::uint8_t> CStowage::Read(std::int64_t offset, int size)
{
    TSL_ASSERT(IsOnDisk() && offset >= 0 && size >= 0 && offset + size <= end);
    Tsl::CArray<std::uint8_t> part;
    part.SetSize(size);
    const std::scoped_lock lock(mutex);
    Require(fseeko(file.get(), offset, SEEK_SET) == 0 &&
                std::fread(part.Span().data(), 1, part.Span().size(), file.get()) == part.Span().size(),
            "cannot be read");
    return part;
}

void CStowedPart::Stow(std::shared_ptr<CStowage> where, const CSerializer& store)
{
    TSL_ASSERT(!IsStowed() && where != nullptr);
    Tsl::CMemoryFile file;
    Tsl::CArchive storing = Tsl::CArchive::ForStoring(file);
    CPageArchiver archiver(storing, &where->GetObjects());
    store(archiver);
    if (where->IsOnDisk()) {
        // A part that every chunk of a long document reads, and seldom changes, would fill the file anew each time.
        const bool isUnchanged = isBack && stowage == where && size == file.bytes.Size() &&
                                 std::ranges::equal(where->Read(offset, size).Span(), file.bytes.Span());
        // An unchanged part keeps its offset and size. Sizes are compared before bytes, so a part
        // of another length costs no read.
        if (!isUnchanged) {
            offset = where->Append(file.bytes.Span());
            size = file.bytes.Size();
        }
    } else {
        bytes = std::move(file.bytes);
        // The part lies here for long; what the archive set aside beyond it would lie with it.
        bytes.SetBufferSize(bytes.Size());
    }
    // Set last, so that an exception while storing or writing leaves the part unstowed.
    stowage = std::move(where);
    isBack = false;
}

void CStowedPart::Unstow(const CSerializer& load)
{
    TSL_ASSERT(IsStowed());
    Tsl::CMemoryFile file;
    file.bytes = stowage->IsOnDisk() ? stowage->Read(offset, size) : std::move(bytes);
    // Keeps the stowage and its numbering alive for the load, since the member may be cleared
    // below.
    const std::shared_ptr<CStowage> where = stowage;
    isBack = where->IsOnDisk();
    if (!isBack) {
        stowage = nullptr;
    }
    Tsl::CArchive loading = Tsl::CArchive::ForLoading(file);
    CPageArchiver archiver(loading, &where->GetObjects());
    load(archiver);
    TSL_ASSERT(loading.BytesLeft() == 0);
}

// Bytes in the file stay there, but with isBack false the next Stow appends without comparing.
void CStowedPart::Drop()
{
    bytes.FreeBuffer();
    stowage = nullptr;
    isBack = false;
}

} // namespace Host
