#pragma once

#include "host/objects/archive/DocumentObjects.h"
#include "tessil/Array.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

namespace Host {

class CPageArchiver;

/// Where the stowed parts of one document lie: the numbering by which their bytes name the document's objects, and,
/// for a document that keeps its unloaded pages on disk, a temporary file that takes the bytes too. The file only
/// grows while the document lives: a part that is brought back and stowed again is written anew, unless its bytes are
/// those that it was brought back from. Safe on several threads.
class CStowage {
public:
    /// `onDisk`: the bytes go to a temporary file; a Tsl::CFileException when it cannot be made.
    explicit CStowage(bool onDisk);

    CDocumentObjects& GetObjects() { return objects; }
    bool IsOnDisk() const { return file != nullptr; }
    /// Writes the bytes at the end of the file and returns where they begin.
    std::int64_t Append(std::span<const std::uint8_t> bytes);
    Tsl::CArray<std::uint8_t> Read(std::int64_t offset, int size);

private:
    struct CCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    CDocumentObjects objects;
    std::unique_ptr<std::FILE, CCloser> file;
    std::int64_t end = 0;
    std::mutex mutex;
};

/// A part of an object that lies as bytes while no one asks for it, such as the outline entries of a page's structure
/// while the page is unloaded. The bytes name the document's objects by numbers of the stowage's numbering, which
/// they keep alive, and lie in its file when it has one.
class CStowedPart {
public:
    using CSerializer = std::function<void(CPageArchiver&)>;

    bool IsStowed() const { return stowage != nullptr && !isBack; }
    /// `store` writes the part; the owner frees the objects afterwards.
    void Stow(std::shared_ptr<CStowage> where, const CSerializer& store);
    /// `load` makes the part again from the bytes, which are gone afterwards, so that it reads them once. The part
    /// must be stowed.
    void Unstow(const CSerializer& load);
    /// The part was replaced as a whole, and the bytes are of no use.
    void Drop();

private:
    /// Empty while the bytes lie in the stowage's file.
    Tsl::CArray<std::uint8_t> bytes;
    std::int64_t offset = 0;
    int size = 0;
    /// The part was brought back from the stowage's file, which still holds the bytes at offset and size.
    bool isBack = false;
    /// Null when the part was never stowed, or came back from memory.
    std::shared_ptr<CStowage> stowage;
};

} // namespace Host
